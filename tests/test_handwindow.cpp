// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysiswindow.h"
#include "mainwindow.h"
#include "handcastwindow.h"
#include "handlinefield.h"
#include "journal.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "mnemonics.h"
#include "picturefile.h"
#include "programjournal.h"
#include "readingdatabase.h"
#include "documentwindow.h"
#include "shieldwidget.h"
#include "testprogram.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

namespace
{

// The worked example's sixteen rows, 1 for one point and 2 for two, and the fifteen house codes
// they give.
const QList<int> kWorkedRows{1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1};
const analysis::HouseCodes kWorked{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                   1111, 2112, 2121, 1121, 2222, 1212, 1212};

void finishReveal(MainWindow& w)
{
    // Drives the reveal by hand instead of waiting for timers, at most 1000 ticks; QVERIFY fails
    // if the texts are still hidden by then.
    for (int i = 0; i < 1000 && !w.board().textsShown(); ++i)
        w.revealTick();
    QVERIFY(w.board().textsShown());
}

// The first chart (by its mothers' bits) in which the chosen house perfects by that mode.
std::optional<std::pair<analysis::HouseCodes, int>> chartWith(analysis::Mode mode)
{
    // Samples one pattern in seven of the 65536 sixteen-bit patterns; bit n set gives line n two
    // points, clear gives one. For example bits 0 makes every row 1.
    for (int bits = 0; bits < 65536; bits += 7) {
        HandCast hand;
        for (int line = 0; line < 16; ++line)
            hand.setRow(line, (bits >> line) & 1 ? 2 : 1);
        const auto codes = hand.houseCodes();
        // Houses 2 to 12 are tried as the quesited; the first chart and house whose findings
        // include `mode` are returned.
        for (int house = 2; house <= 12; ++house) {
            const auto found = analysis::findPerfection(codes, house);
            for (int i = 0; i < found.count; ++i)
                if (found.found[i].mode == mode) return std::make_pair(codes, house);
        }
    }
    // No sampled chart showed the mode; the caller's QVERIFY then fails.
    return std::nullopt;
}

} // namespace

class TestHandWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before every test: a temporary program, an English database opened with the
        // default key, and a journal inside the temporary folder.
        testsupport::useTemporaryProgram(dir_);
        testsupport::app().program.setDatabase(ReadingDatabase::open(testsupport::buildEnglishDatabase(dir_.path()),
                                                 kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
        testsupport::recordInJournal();
        testsupport::app().program.journal().setPath(dir_.filePath("journal/journal.db"));
        testsupport::setLanguage("engl");
    }

    // Keys and dots give the worked example; the chosen reading shows it on the main window
    // as a cast one, and the journal keeps it marked as cast by hand, reopening as it was.
    void handCastReachesTheMainWindowAndTheJournal()
    {
        auto main = std::make_unique<MainWindow>(testsupport::app().program);
        auto* hand = testsupport::app().program.handCastWindow();
        // No reading can be chosen before all sixteen lines are in.
        QVERIFY(!hand->readingButton(0)->isEnabled());
        for (int line = 0; line < 16; ++line) {
            HandLineField* field = hand->line(line);
            // Odd lines go in by dots and even lines by keys, so both ways are used within one
            // cast.
            if (line % 2) {
                // As the hand moves: three dots for one point, four for two.
                for (int d = 0; d < kWorkedRows[line] + 2; ++d)
                    QTest::keyClick(field, Qt::Key_Space);
            } else {
                QTest::keyClick(field, kWorkedRows[line] == 1 ? Qt::Key_1 : Qt::Key_2);
            }
            if (line == 3) QCOMPARE(hand->motherName(0)->text(), FigureTable::name(1211, "engl"));
        }
        QCOMPARE(hand->motherName(1)->text(), FigureTable::name(2112, "engl"));
        QVERIFY(hand->readingButton(2)->isEnabled());
        // Each line field must give assistive tools a non-empty name.
        QVERIFY(!hand->line(5)->accessibleName().isEmpty());
        hand->readingButton(2)->click();
        // Choosing a reading closes the hand window; QTRY waits until the program no longer has
        // one.
        QTRY_VERIFY(!testsupport::app().program.existing<HandCastWindow>());
        QCOMPARE(main->houseCodes(), kWorked);
        // Reading button 2 gives Affirmations, which the journal keeps as mode 2.
        QCOMPARE(main->lastMode(), ReadingMode::Affirmations);
        finishReveal(*main);

        Journal* journal = testsupport::app().program.journal().journal();
        QVERIFY(journal);
        // The newest entry is expected first; value(0) on an empty list gives a default entry,
        // which fails the byHand check instead of crashing.
        const JournalEntry entry = journal->list().value(0);
        QVERIFY(entry.byHand);
        QCOMPARE(entry.codes, kWorked);
        QCOMPARE(entry.mode, 2);
        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.cellText(0, 1), QString("Affirmations, cast by hand"));

        // A cast by the program is not marked.
        main->newQuestion();
        // Feeds the worked example's draws to the random source, so the program's cast has the
        // same chart and only the hand mark can differ.
        testsupport::feedWorkedExample();
        main->readingClicked(0);
        finishReveal(*main);
        QVERIFY(!journal->list().value(0).byHand);
    }

    // In row mode every click is one step: an empty line takes one point, one point becomes
    // two and two one. The line keeps the focus, so that it can be corrected at once.
    void clickTogglesARow_data()
    {
        QTest::addColumn<int>("before"); // the row entered by key first, 0 for none
        QTest::addColumn<QString>("clicks"); // c: a click, d: a double-click
        QTest::addColumn<int>("row");
        // One click gives 1, a second 2, a third 1 again: clicks cycle between the two values once
        // the line is filled.
        QTest::newRow("one click") << 0 << "c" << 1;
        QTest::newRow("two clicks") << 0 << "cc" << 2;
        QTest::newRow("three clicks") << 0 << "ccc" << 1;
        QTest::newRow("a double-click") << 0 << "d" << 2;
        QTest::newRow("two points corrected") << 2 << "c" << 1;
        QTest::newRow("one point corrected") << 1 << "c" << 2;
    }
    void clickTogglesARow()
    {
        QFETCH(int, before);
        QFETCH(QString, clicks);
        QFETCH(int, row);
        auto* hand = testsupport::app().program.handCastWindow();
        hand->show();
        QVERIFY(QTest::qWaitForWindowExposed(hand));
        HandLineField* field = hand->line(6);
        if (before) hand->enterRow(6, before);
        for (QChar c : clicks) {
            // Every letter starts with a full click; for 'd' the events that follow make that
            // click the first half of a double-click.
            QTest::mouseClick(field, Qt::LeftButton);
            if (c == 'd') {
                // What the desktop sends for the second click of a double-click.
                const QPointF at = QRectF(field->rect()).center();
                QMouseEvent second(QEvent::MouseButtonDblClick, at, field->mapToGlobal(at),
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                // A double-click must still count as one more step, so "d" ends at 2, as two
                // clicks do.
                QApplication::sendEvent(field, &second);
                QTest::mouseRelease(field, Qt::LeftButton);
            }
        }
        QCOMPARE(hand->cast().row(6), row);
        QCOMPARE(hand->cast().row(7), 0);
        QVERIFY(field->hasFocus());
        hand->close();
        // Waits until the window is gone, so the next test gets a fresh hand window.
        QTRY_VERIFY(!testsupport::app().program.existing<HandCastWindow>());
    }

    // The readings carry the main window's captions; the instructions say what a click does.
    void readingsAsInTheMainWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("clickSays");
        QTest::newRow("engl") << "engl" << "every further click";
        QTest::newRow("germ") << "germ" << "jeder weitere Klick";
        QTest::newRow("hrv") << "hrv" << "svaki sljedeći mijenja";
    }
    void readingsAsInTheMainWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, clickSays);
        testsupport::setLanguage(language);
        auto main = std::make_unique<MainWindow>(testsupport::app().program);
        auto* hand = testsupport::app().program.handCastWindow();
        hand->show();
        for (int i = 0; i < 3; ++i) {
            // The main window's cast buttons are found by object name, Command3(0) to Command3(2).
            auto* cast = main->findChild<QPushButton*>(QStringLiteral("Command3(%1)").arg(i));
            QVERIFY(cast);
            // mnemonics::plain removes the mnemonic marks before comparing, so only the words of
            // the captions have to match.
            QCOMPARE(mnemonics::plain(hand->readingButton(i)->text()),
                     mnemonics::plain(cast->text()));
        }
        auto* instructions = hand->findChild<QLabel*>("HandInstructions");
        QVERIFY(instructions);
        QVERIFY2(instructions->text().contains(clickSays), qPrintable(instructions->text()));
        hand->close();
        QTRY_VERIFY(!testsupport::app().program.existing<HandCastWindow>());
        // Back to English, so later tests find the English texts they expect.
        testsupport::setLanguage("engl");
    }

    // Until the sixteenth line the readings wait; Escape closes and the main window keeps its
    // chart.
    void incompleteCastAndEscape()
    {
        auto main = std::make_unique<MainWindow>(testsupport::app().program);
        auto* hand = testsupport::app().program.handCastWindow();
        for (int line = 0; line < 15; ++line)
            hand->enterRow(line, 1);
        // With fifteen lines the reading is refused and the main window gets no chart.
        QVERIFY(!hand->chooseReading(0));
        QCOMPARE(main->houseCodes(), analysis::HouseCodes{});
        hand->addDot(15);
        // Two dots make an even count, so the row is 2.
        hand->addDot(15);
        QCOMPARE(hand->cast().row(15), 2);
        hand->clearLine(15);
        // Clearing the sixteenth line disables the readings again.
        QVERIFY(!hand->readingButton(1)->isEnabled());
        hand->show();
        QTest::keyClick(hand, Qt::Key_Escape);
        QTRY_VERIFY(!testsupport::app().program.existing<HandCastWindow>());
    }

    // The shield follows the chosen house, and a reader finds every figure on it with what the
    // analysis found there.
    void shieldShowsEveryKindOfPerfection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("occupation") << int(analysis::Mode::Occupation);
        QTest::newRow("conjunction") << int(analysis::Mode::Conjunction);
        QTest::newRow("mutation") << int(analysis::Mode::Mutation);
        QTest::newRow("translation") << int(analysis::Mode::Translation);
    }
    void shieldShowsEveryKindOfPerfection()
    {
        QFETCH(int, mode);
        const auto chart = chartWith(analysis::Mode(mode));
        QVERIFY(chart);
        // `codes` holds the fifteen house codes and `house` the quesited house in which the mode
        // was found.
        const auto [codes, house] = *chart;
        AnalysisWindow* w = testsupport::app().program.openAnalysis(codes, nullptr, 0, 0);
        // Before a house is chosen the quesited is 0 and nothing is analysed for it.
        QCOMPARE(w->shield()->picture().found.perfection.quesited, 0);
        w->chooseHouse(house);
        const auto& found = w->shield()->picture().found;
        QCOMPARE(found.perfection.quesited, house);
        QVERIFY(found.perfection.count > 0);

        QAccessibleInterface* shield = QAccessible::queryAccessibleInterface(w->shield());
        QVERIFY(shield);
        // Fifteen figures, plus one child for the reconciler when the analysis has one.
        QCOMPARE(shield->childCount(), found.reconciler.present ? 16 : 15);
        const QString modeName = w->shield()->picture().labels.modes[mode];
        bool modeSaid = false;
        for (int i = 0; i < shield->childCount(); ++i) {
            const QString said = shield->child(i)->text(QAccessible::Name);
            // Children 0 to 14 follow the house codes in order; child 15, when present, is the
            // reconciler.
            QVERIFY(said.contains(
                FigureTable::name(i < 15 ? codes[i] : found.reconciler.code, "engl")));
            modeSaid = modeSaid || said.contains(modeName);
            // indexOfChild must invert child() for every index, or a reader would lose its place.
            QCOMPARE(shield->indexOfChild(shield->child(i)), i);
        }
        QVERIFY(modeSaid);
        QVERIFY(shield->child(0)->text(QAccessible::Name).contains("querent", Qt::CaseInsensitive));
        // Child house - 1 is the chosen house, numbered from 1, while child 0 is the first house,
        // the querent.
        QVERIFY(shield->child(house - 1)
                    ->text(QAccessible::Name)
                    .contains("question", Qt::CaseInsensitive));
        w->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
    }

    // A report written with the analysis carries the shield into its PDF; one without does not.
    void reportPdfCarriesTheShield()
    {
        // Any text the program asks for in a dialog gets this scripted answer.
        testsupport::app().dialogs.text = [](const QString&) { return QString("Move house?"); };
        auto main = std::make_unique<MainWindow>(testsupport::app().program);
        testsupport::feedWorkedExample();
        main->readingClicked(0);
        finishReveal(*main);
        auto pdfOfReport = [&] {
            // Saving the reading opens the document window with the report, which is then exported
            // as PDF.
            main->saveClicked();
            auto* document = testsupport::app().program.existing<DocumentWindow>();
            const QString path = dir_.filePath("report.pdf");
            QFile::remove(path);
            // Any failure gives an empty array, so the %PDF check fails instead of crashing.
            if (!document || !document->exportPdfTo(path)) return QByteArray();
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            // Cleared so that the next report starts from an empty document.
            document->setText(QString());
            return bytes;
        };
        const QByteArray plain = pdfOfReport();
        QVERIFY(plain.startsWith("%PDF"));
        // "/Subtype /Image" marks an image object in PDF; the report written without the analysis
        // has none.
        QVERIFY(!plain.contains("/Subtype /Image"));

        testsupport::app().program.openAnalysis(main->houseCodes(), main.get(), 0, 7);
        const QByteArray withAnalysis = pdfOfReport();
        QVERIFY(withAnalysis.contains("/Subtype /Image"));
        if (auto* a = testsupport::app().program.existing<AnalysisWindow>()) a->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
        // Drops the analysis, so reports in later tests do not carry the shield.
        testsupport::app().program.forgetAnalysis();
        testsupport::app().dialogs.text = nullptr;
    }

    // The shield and the main window's chart as PNG at print resolution and as SVG; both read
    // back. A place that cannot be written says why.
    void picturesReadBack()
    {
        auto main = std::make_unique<MainWindow>(testsupport::app().program);
        ShieldWidget shield;
        shield.setChart(kWorked, analysis::analyse(kWorked, 7), "engl");
        const ShieldDrawing shieldDrawing(shield.picture());
        // Both drawings go through the same checks through their common base type.
        const picturefile::WidgetDrawing chartDrawing(*main->centralWidget());
        for (const picturefile::Drawing* drawing :
             {static_cast<const picturefile::Drawing*>(&shieldDrawing),
              static_cast<const picturefile::Drawing*>(&chartDrawing)}) {
            const QString png = dir_.filePath("picture.png");
            const QString svg = dir_.filePath("picture.svg");
            // An empty string means the file was written; any other string is the error to show.
            QCOMPARE(picturefile::write(png, *drawing, "Shield"), QString());
            QCOMPARE(picturefile::write(svg, *drawing, "Shield"), QString());
            const QImage image(png);
            // The PNG is the logical size scaled from 96 dpi to kPrintDpi: a drawing 96 units wide
            // becomes kPrintDpi pixels wide.
            QCOMPARE(image.size(), (drawing->size() * picturefile::kPrintDpi / 96).toSize());
            // The centre pixel must not be 0, which would mean fully transparent black.
            QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != 0);
            QSvgRenderer renderer(svg);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBoxF().size(), drawing->size());
        }
        // A folder that does not exist must give a non-empty error text.
        QVERIFY(!picturefile::write(dir_.filePath("no/such/folder/x.png"), shieldDrawing, "x")
                     .isEmpty());
    }

    // "Save picture" asks before it replaces the file it really writes: a name typed without an
    // ending gets one after the dialog, and a link is named by the file it points to.
    void savePictureAsksAboutTheNameWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("replace");
        QTest::newRow("no ending, kept") << "chart" << false << false;
        QTest::newRow("no ending, replaced") << "chart" << false << true;
        QTest::newRow("whole name, kept") << "chart.png" << false << false;
        QTest::newRow("over a link, kept") << "chart" << true << false;
        QTest::newRow("over a link, replaced") << "chart" << true << true;
    }
    void savePictureAsksAboutTheNameWritten()
    {
        QFETCH(QString, typed);
        QFETCH(bool, link);
        QFETCH(bool, replace);
        testsupport::setLanguage("engl");
        QTemporaryDir dir;
        // The file really written is chart.png; in the link rows chart.png is a link to
        // elsewhere.png, which holds the old picture.
        const QString written = dir.filePath("chart.png");
        const QString target = dir.filePath("elsewhere.png");
        const QString old = link ? target : written;
        { QFile f(old); QVERIFY(f.open(QIODevice::WriteOnly)); f.write("old picture"); }
        if (link) QVERIFY(QFile::link(target, written));

        testsupport::ScriptedDialogs dialogs;
        // The dialog returns the typed name and the PNG filter; for "chart" the ending is added
        // afterwards, so the name that already exists is found only then.
        dialogs.fileToWrite = [&](const QString&, QString* filter) {
            *filter = "PNG image (*.png)";
            return dir.filePath(typed);
        };
        QStringList asked;
        dialogs.confirmation = [&](const QString& question) {
            asked << question;
            return replace;
        };
        ShieldWidget shield;
        shield.setChart(kWorked, analysis::analyse(kWorked, 7), "engl");
        picturefile::saveAs(nullptr, dialogs, ShieldDrawing(shield.picture()), "Shield");

        // Exactly one question, asked about the name after the ending was added.
        QCOMPARE(asked.size(), 1);
        if (link)
            QVERIFY2(asked[0].contains(QDir::toNativeSeparators(target)), qPrintable(asked[0]));
        else
            QCOMPARE(asked[0], QString("There is a file with the same name. Overwrite?"));
        QFile f(old);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old file holds a new PNG exactly when the answer was to replace it, and through the
        // link in the link rows.
        QCOMPARE(f.readAll().startsWith("\x89PNG"), replace);
        QCOMPARE(QFileInfo(written).isSymLink(), link); // a link stays a link
        // No error was shown to the user.
        QVERIFY(dialogs.told.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the windows need.
QTEST_MAIN(TestHandWindow)
#include "test_handwindow.moc"
