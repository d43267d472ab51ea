// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow.h"
#include "chartwidgets.h"
#include "analysiswindow.h"
#include "contentset.h"
#include "documentwindow.h"
#include "settingswindow.h"
#include "startup.h"
#include "mainwindow.h"
#include "housereadings.h"
#include "languagelayer.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "settings.h"
#include "testprogram.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

namespace
{
// Looks a child up by object name and type anywhere below the window; qFatal stops the whole run
// on a miss, so a renamed or missing control fails at once with its name instead of giving a null
// pointer to the next call.
template <typename T> T* find(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// Menu entries are found the same way, by object name, with the same fatal stop when none matches.
QAction* action(QWidget* window, const char* name)
{
    return find<QAction>(window, QLatin1String(name));
}

// A music device that notes what it is told.
class CountingDevice : public MusicDevice
{
public:
    // The log is not owned: the caller's list must outlive the device, since every call writes
    // through this pointer.
    explicit CountingDevice(QStringList* log) : log_(log) {}
    // Each call only appends its own name, so a test can count how often a command came, as the
    // "close" entries are counted as stops of the music.
    void open(const QString&) override { *log_ << "open"; }
    void play() override { *log_ << "play"; }
    void close() override { *log_ << "close"; }

private:
    // Shared with the test, which reads the entries back after the window has driven the device.
    QStringList* log_;
};

} // namespace

// Each test builds its own MainWindow over the shared test program, whose English database
// initTestCase opens once; folder_ holds the temporary program files and databases for the whole
// run, so it must live as long as the class.
class TestMainWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir folder_;

    // The language is set before the window is built because the window takes its texts at
    // construction: a window opened in English keeps its English texts and check mark even after
    // another window is opened in Croatian. The unique_ptr deletes the window when the test ends
    // rather than closing it.
    std::unique_ptr<MainWindow> open(const QString& language)
    {
        testsupport::setLanguage(language);
        return std::make_unique<MainWindow>(testsupport::app().program);
    }

private slots:
    // Runs once before every other slot: the program is pointed at the temporary folder, and an
    // English database is built there and opened with the default key; QVERIFY fails here if the
    // open gave no database, since every reading below needs one.
    void initTestCase()
    {
        testsupport::useTemporaryProgram(folder_);
        testsupport::app().program.setDatabase(ReadingDatabase::open(testsupport::buildEnglishDatabase(folder_.path()),
                                                 kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
    }

    void controlsAsDesigned()
    {
        auto w = open("engl");
        QCOMPARE(w->windowTitle(), QString("Orvinel"));
        // 180 cells are 15 houses of 12 cells each, matching cell(h, i) with i from 0 to 11 used
        // below.
        QCOMPARE(w->findChildren<CellShape*>().size(), 180);
        for (const char* name : {"Shape1(0)", "shape6(11)", "Shape15(5)", "TekstGeo(15)",
                                 "Label16(1)", "infozoD(12)", "Command3(2)", "Image4", "Label15",
                                 "lijeviSvjedok", "desnisvjedok", "lblSudac", "Command1"})
            QVERIFY2(w->findChild<QWidget*>(name), name);
        // The house meaning boxes stop at index 12, so no box exists for 13.
        QVERIFY(!w->findChild<QWidget*>("infozoD(13)"));
        // Idle: buttons and pictures shown; cells, names, titles and texts hidden.
        QVERIFY(!find<QPushButton>(w.get(), "Command1")->isHidden());
        QVERIFY(!find<QWidget>(w.get(), "Image1")->isHidden());
        QVERIFY(find<QTextEdit>(w.get(), "TekstGeo(1)")->isHidden());
        QVERIFY(find<QLabel>(w.get(), "lblSudac")->isHidden());
        QVERIFY(find<CellShape>(w.get(), "Shape1(0)")->isHidden());
        // The reveal timer starts only when a reading is chosen, never when the window opens.
        QCOMPARE(w->revealTimer().isActive(), false);
    }

    // Each row names a language code, a control and its expected caption and tooltip; the caption
    // is compared only when the control is a push button or a label. "HRV" matches no language,
    // since codes are matched case by case.
    void languageTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("engl dragon") << "engl"
                                     << "Command1"
                                     << "Ask a question and visit the dragon's cave."
                                     << "Concentrate on your question";
        QTest::newRow("germ judge") << "germ"
                                    << "lblSudac"
                                    << "Richter"
                                    << "Ratschläge, Orientierungshilfe, Hinweis auf das "
                                       "Wesentliche, geistige Unterstützung";
        QTest::newRow("germ viewer picture") << "germ"
                                             << "Image1"
                                             << ""
                                             << "Figurenansicht";
        QTest::newRow("hrv witness of the past") << "hrv"
                                                 << "lijeviSvjedok"
                                                 << "Svjedok prošlosti"
                                                 << "Utjecaj proteklih događaja";
        QTest::newRow("hrv witness of the future") << "hrv"
                                                   << "desnisvjedok"
                                                   << "Svjedok budućnosti"
                                                   << "Utjecaj budućih događaja";
        QTest::newRow("engl witness of the past") << "engl"
                                                  << "lijeviSvjedok"
                                                  << "Testimony of the past"
                                                  << "Influence of past events";
        QTest::newRow("germ witness of the future") << "germ"
                                                    << "desnisvjedok"
                                                    << "Zeuge der Zukunft"
                                                    << "Einfluss der Zukunft, Zukunftsereignisse";
        QTest::newRow("engl house 6 meaning")
            << "engl"
            << "infozoD(6)"
            << ""
            << "Health, disease, subordinates, servants, everyday life, food and clothes";
        QTest::newRow("germ house 2 meaning")
            << "germ"
            << "infozoD(2)"
            << ""
            << "Geschäftstransaktionen, Reichtümer, Waren, Geld verdienen";
        // With no match the designed Croatian caption stays, and that button has no tooltip at
        // all.
        QTest::newRow("no match keeps the design") << "HRV"
                                                   << "Command3(2)"
                                                   << "Afirmacije: iznova se rađam"
                                                   << "";
        QTest::newRow("no match: Croatian picture tooltip") << "HRV"
                                                            << "Image1"
                                                            << ""
                                                            << "Aktiviraj preglednik";
        QTest::newRow("no match: no house meaning") << "HRV"
                                                    << "infozoD(1)"
                                                    << ""
                                                    << "";
    }
    // qobject_cast picks the caption check by type: a control that is neither button nor label has
    // only its tooltip compared.
    void languageTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        auto w = open(language);
        QWidget* c = find<QWidget>(w.get(), control);
        if (auto* b = qobject_cast<QPushButton*>(c)) QCOMPARE(b->text(), caption);
        if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->text(), caption);
        QCOMPARE(c->toolTip(), tooltip);
    }

    // Three windows live side by side here, each with the language in force when it was built,
    // which shows that a window's menus, check marks and held texts do not follow later language
    // changes.
    void menusAndHeldTexts()
    {
        auto engl = open("engl");
        QCOMPARE(action(engl.get(), "mnGeom")->text(), QString("New question"));
        QCOMPARE(action(engl.get(), "mnuINfo")->text(), QString("Info"));
        QCOMPARE(find<QMenu>(engl.get(), "mnuJezik")->title(), QString("Change language"));
        // texts() holds strings the window keeps for messages it may show later, so they are
        // checked without showing them.
        QCOMPARE(engl->texts().missingDatabaseMessage,
                 QString("I cannot find the database for this language!"));
        QVERIFY(!action(engl.get(), "mnuFont")->isVisible());
        QVERIFY(!action(engl.get(), "mnuHrv")->isVisible()); // no geom.db in this folder

        auto hrv = open("hrv");
        QVERIFY(action(hrv.get(), "mnuFont")->isVisible());
        // The Croatian window fills its house titles from its own language, unlike the English
        // one.
        QCOMPARE(hrv->texts().houseTitle[2], QString("Blizanci (Prvi nećak)"));

        // The language in force carries the check mark; a code that matches none, no entry.
        QVERIFY(action(engl.get(), "mnuEngl")->isChecked());
        QVERIFY(!action(engl.get(), "mnuGerm")->isChecked());
        QVERIFY(action(hrv.get(), "mnuHrv")->isChecked());
        QVERIFY(!action(hrv.get(), "mnuEngl")->isChecked());
        // The font entry is a command, not a language choice, so it never takes a check mark.
        QVERIFY(!action(hrv.get(), "mnuFont")->isCheckable());

        // "HRV" matches none: no entry is checked, menus keep the Croatian design text, and the
        // held texts stay empty.
        auto none = open("HRV");
        for (const char* entry : {"mnuEngl", "mnuGerm", "mnuHrv"})
            QVERIFY(!action(none.get(), entry)->isChecked());
        QCOMPARE(action(none.get(), "mnuExit")->text(), QString("Kraj"));
        QVERIFY(none->texts().missingDatabaseMessage.isEmpty());
        QVERIFY(none->texts().houseWord.isEmpty());
    }

    // The fake dialogs record every message in told; it is cleared first so only the message from
    // this trigger is compared. After the trigger all fifteen house name labels must carry the
    // program's shared font family.
    void fontFixSaysWhatItDid()
    {
        auto hrv = open("hrv");
        const QString face = testsupport::app().program.settings().sharedFont().family();
        auto& dialogs = testsupport::app().dialogs;
        dialogs.told.clear();
        action(hrv.get(), "mnuFont")->trigger();
        QCOMPARE(dialogs.told,
                 QStringList{QString("Imena figura sada se pišu fontom \"%1\".").arg(face)});
        for (int h = 1; h <= 15; ++h)
            QCOMPARE(find<QLabel>(hrv.get(), QString("Label%1").arg(h))->font().family(), face);
    }

    // No menu entry hides behind the bar's overflow button, in any language.
    void menuBarFits_data()
    {
        // "xx" stands for a code that matches no language, so the designed texts are measured as
        // well.
        QTest::addColumn<QString>("language");
        for (const char* code : {"hrv", "germ", "engl", "xx"})
            QTest::newRow(code) << code;
    }
    // When the bar's size hint is wider than the central widget, entries move behind the bar's
    // extension button; the font floor of 7 points keeps the fit from being reached by shrinking
    // the text without limit. The failure message prints both widths.
    void menuBarFits()
    {
        QFETCH(QString, language);
        auto w = open(language);
        QMenuBar* bar = w->menuBar();
        QVERIFY2(
            bar->sizeHint().width() <= w->centralWidget()->width(),
            qPrintable(
                QString("%1 > %2").arg(bar->sizeHint().width()).arg(w->centralWidget()->width())));
        QVERIFY(bar->font().pointSizeF() >= 7.0);
    }

    // Tries every figure name of every language in each of the 15 house labels; the window's own
    // language does not matter because the names are set directly. captionFits must hold for each
    // name, with the font never shrunk below 6 points to get there.
    void everyNameFitsEveryLabel()
    {
        auto w = open("engl");
        for (int h = 1; h <= 15; ++h) {
            for (const char* language : {"hrv", "germ", "engl"}) {
                for (const auto& figure : FigureTable::entries()) {
                    const QString name = FigureTable::name(figure.code, language);
                    w->setHouseName(h, name);
                    QVERIFY2(captionFits(w->label(h)),
                             qPrintable(QString("Label%1 %2").arg(h).arg(name)));
                    QVERIFY(w->label(h)->font().pointSizeF() >= 6.0);
                }
            }
        }
    }

    // The interval is written to the store and held in the settings so the reading uses 300 ms;
    // feedWorkedExample fixes the random draws, so the house codes and texts checked below are
    // known in advance.
    void readingBindsDrawsAndReveals()
    {
        SettingsStore::write("interval", "300");
        testsupport::app().program.settings().holdRevealInterval(300);
        auto w = open("engl");
        testsupport::feedWorkedExample();
        w->readingClicked(2);
        QCOMPARE(w->revealInterval(), 300);
        for (const char* name : {"Command1", "Command3(0)", "Command3(1)", "Command3(2)", "Image1",
                                 "Image2", "Image3", "Image4"})
            QVERIFY2(find<QWidget>(w.get(), name)->isHidden(), name);
        // houseCodes is indexed from zero: index 8 is house 9.
        QCOMPARE(w->houseCodes()[8], FigureCode(1111));
        // House 9 holds 1111: its box holds the affirmation of Via in the ninth house.
        auto db = testsupport::app().program.database();
        // The expected text comes straight from the afirmacije table, column kuca9, row 1111, and
        // must match both the text box and the ninth recordset the program keeps open.
        const QString expected =
            db->query("select kuca9 from afirmacije where id= 1111").text("kuca9");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(w->houseText(9)->toPlainText(), expected);
        QCOMPARE(testsupport::app().program.houseRecordsets()[8].text("kuca9"), expected);
        QVERIFY(w->houseText(9)->isHidden());
        // Drawn: house 10 holds 2112, named but hidden; cell 0 of house 1 shown.
        QCOMPARE(w->label(10)->text(), QString("Conjunction"));
        QCOMPARE(w->label(10)->toolTip(), QString("Coniunctio"));
        QVERIFY(w->label(10)->isHidden());
        QVERIFY(!w->cell(1, 0)->isHidden());
        // A drawn cell waiting to be revealed has a border and this fill; newQuestion later resets
        // it to no border and the green fill.
        QVERIFY(w->cell(10, 0)->bordered());
        QCOMPARE(w->cell(10, 0)->fill(), QColor(128, 255, 255));
        QVERIFY(w->revealTimer().isActive());
        QCOMPARE(w->revealTimer().interval(), 300);

        // 180 ticks, as many as there are cells, use the reading's interval; then the timer
        // switches to a 1000 ms finishing step, and one more tick ends the reveal: texts and names
        // shown, cells hidden again.
        for (int i = 0; i < 180; ++i)
            w->revealTick();
        QCOMPARE(w->revealTimer().interval(), 1000); // the finishing timer
        w->revealTick();
        QVERIFY(!w->revealTimer().isActive());
        QVERIFY(!w->houseText(9)->isHidden());
        QVERIFY(!w->label(10)->isHidden());
        QVERIFY(w->cell(1, 1)->isHidden());

        // A click on a text shows the figure; a click on the house brings the text back.
        QTest::mouseClick(w->houseText(7)->viewport(), Qt::LeftButton);
        QVERIFY(w->houseText(7)->isHidden());
        QVERIFY(!w->cell(7, 4)->isHidden());
        QVERIFY(!w->houseText(8)->isHidden());
        // The Label16 control of house 7 brings its text back and hides all twelve of its cells.
        QTest::mouseClick(find<QWidget>(w.get(), "Label16(7)"), Qt::LeftButton);
        QVERIFY(!w->houseText(7)->isHidden());
        for (int i = 0; i < 12; ++i)
            QVERIFY(w->cell(7, i)->isHidden());
        // A witness's figure shows no point that stands out in an empty place, its name clear of
        // its points and of its text box.
        for (int h : {13, 14}) {
            QTest::mouseClick(w->houseText(h)->viewport(), Qt::LeftButton);
            const auto lit = FigureTable::litCells(w->houseCodes()[h - 1]);
            for (int i = 0; i < 12; ++i) {
                if (!lit.test(i)) QVERIFY(w->cell(h, i)->isHidden());
                QVERIFY(!w->label(h)->geometry().intersects(w->cell(h, i)->geometry()));
            }
            QVERIFY(!w->label(h)->isHidden());
            QVERIFY(!w->label(h)->geometry().intersects(w->houseText(h)->geometry()));
        }

        // Saving is allowed while the chart is shown; newQuestion clears the chart, so saving
        // turns off and the idle buttons and pictures return.
        QVERIFY(w->saveAction()->isEnabled());
        w->newQuestion();
        QVERIFY(!w->saveAction()->isEnabled()); // nothing left to report
        QVERIFY(!find<QWidget>(w.get(), "Command3(1)")->isHidden());
        QVERIFY(!find<QWidget>(w.get(), "Image4")->isHidden());
        QVERIFY(w->houseText(9)->isHidden());
        QVERIFY(w->label(10)->isHidden());
        QVERIFY(!w->cell(10, 0)->bordered());
        QCOMPARE(w->cell(10, 0)->fill(), QColor(51, 153, 102));
        // The stored interval is cleared so later tests do not start at 300 ms.
        SettingsStore::write("interval", "");
    }

    // A speed set while the window is open holds from the next reading on; a reveal under way
    // keeps the pace it started with. The whole reveal takes what the settings window says.
    void speedAppliesFromTheNextReading_data()
    {
        // Opening interval, the one set before the first reading, and the one set at the twentieth
        // tick of that reading; 1 is the fastest setting, 500 the slowest and 150 the default.
        QTest::addColumn<int>("atOpening");
        QTest::addColumn<int>("beforeReading");
        QTest::addColumn<int>("duringReveal");
        QTest::newRow("default, then the fastest") << 150 << 1 << 500;
        QTest::newRow("slowest, then the default") << 500 << 150 << 1;
        QTest::newRow("unchanged") << 42 << 42 << 42;
    }
    // The window opens at atOpening yet the first reading runs at beforeReading, so the interval
    // is read when a reading starts, not when the window opens.
    void speedAppliesFromTheNextReading()
    {
        QFETCH(int, atOpening);
        QFETCH(int, beforeReading);
        QFETCH(int, duringReveal);
        Settings& settings = testsupport::app().program.settings();
        settings.holdRevealInterval(atOpening);
        auto w = open("engl");
        settings.holdRevealInterval(beforeReading);
        // Adds up each tick's interval until the texts show, capped at 1000 ticks so a reveal that
        // never ends fails instead of hanging. At tick 20 the setting changes; the first total
        // must still equal revealDuration(beforeReading), so a running reveal keeps its pace. In
        // the first row: opened at 150, first reading at 1, set to 500 mid-reveal, and the second
        // reading then starts at 500.
        auto reveal = [&] {
            int elapsed = 0, ticks = 0;
            while (!w->board().textsShown() && ticks < 1000) {
                elapsed += w->revealTimer().interval();
                w->revealTick();
                ++ticks;
                if (ticks == 20) settings.holdRevealInterval(duringReveal);
            }
            return elapsed;
        };
        w->readingClicked(0);
        QCOMPARE(w->revealTimer().interval(), beforeReading);
        QCOMPARE(reveal(), ChartBoard::revealDuration(beforeReading));
        w->newQuestion();
        w->readingClicked(1);
        QCOMPARE(w->revealTimer().interval(), duringReveal);
        QCOMPARE(reveal(), ChartBoard::revealDuration(duringReveal));
        // The fastest setting shows the whole chart within about a second.
        QVERIFY(ChartBoard::revealDuration(1) <= 2000);
        // The default is restored so tests after this one do not run at the last row's speed.
        settings.holdRevealInterval(kDefaultRevealInterval);
    }

    // Save / Print acts exactly while a chart is on the window, as often as the user likes;
    // disabled, its tip says why.
    void saveEnabledExactlyWithAChart()
    {
        auto w = open("engl");
        Program& program = testsupport::app().program;
        QStringList asked;
        // The fake text dialog records each prompt and answers "Rain?", so the number of prompts
        // shows how often the question was asked.
        testsupport::app().dialogs.text = [&asked](const QString& prompt) {
            asked << prompt;
            return QString("Rain?");
        };
        QVERIFY(!w->saveAction()->isEnabled());
        QVERIFY2(w->saveAction()->toolTip().contains("choose one of the three readings"),
                 qPrintable(w->saveAction()->toolTip()));
        // Calling the slot directly bypasses the disabled action, so the slot itself must refuse
        // when no chart is shown.
        w->saveClicked(); // as a shortcut would: nothing opens, nothing is asked
        QVERIFY(!program.existing<DocumentWindow>());
        QVERIFY(asked.isEmpty());

        testsupport::feedWorkedExample();
        w->readingClicked(0);
        // Saving turns on as soon as the reading is chosen, before the reveal finishes.
        QVERIFY(w->saveAction()->isEnabled()); // while the chart still appears, too
        w->saveClicked();
        // Each save asks the question again, one prompt per click.
        QCOMPARE(asked.size(), 1);
        QVERIFY(w->saveAction()->isEnabled());
        w->saveClicked();
        QCOMPARE(asked.size(), 2);
        QVERIFY(program.existing<DocumentWindow>());

        w->newQuestion();
        QVERIFY(!w->saveAction()->isEnabled());
        QVERIFY(!w->saveAction()->toolTip().isEmpty());
        // A chart cast by hand is a chart on the window as well.
        QVERIFY(w->showChart(ReadingMode::Business, w->houseCodes(), true));
        QVERIFY(w->saveAction()->isEnabled());
        w->newQuestion();
        // The hook captured the local list by reference, so it is cleared before the list goes out
        // of scope.
        testsupport::app().dialogs.text = nullptr;
        program.existing<DocumentWindow>()->close();
        // The document window disappears only after the event loop runs, so QTRY_VERIFY polls
        // until it is gone.
        QTRY_VERIFY(!program.existing<DocumentWindow>());
    }

    // The question is asked once per chart: asked again (Save / Print once more, the
    // analysis's "Add to report"), it comes filled in, and no answer keeps it.
    void questionAskedOncePerChart()
    {
        // The hook answers with whatever answer holds at the time of the call, so changing answer
        // changes the next reply; dialogs.offered records the text each question came filled in
        // with.
        auto w = open("engl");
        Program& program = testsupport::app().program;
        auto& dialogs = testsupport::app().dialogs;
        dialogs.offered.clear();
        QString answer = "Shall I move?";
        dialogs.text = [&answer](const QString&) { return answer; };
        testsupport::feedWorkedExample();
        w->readingClicked(0);
        // The reveal is run to its end, capped at 1000 ticks, so the save below sees a finished
        // chart.
        for (int i = 0; i < 1000 && !w->board().textsShown(); ++i)
            w->revealTick();
        w->saveClicked();
        auto* document = program.existing<DocumentWindow>();
        QVERIFY(document);
        QVERIFY(document->text().contains("Shall I move? ("));
        // The document is emptied after each save so each contains check sees only the newest
        // output.
        document->setText(QString());

        // An empty answer counts as cancelled: the output keeps the earlier question and the next
        // prompt offers it again.
        answer = QString(); // cancelled
        w->saveClicked();
        QVERIFY(document->text().contains("Shall I move? ("));
        document->setText(QString());
        QVERIFY(w->reportWithAnalysis(w->houseCodes()));
        QVERIFY(document->text().contains("Shall I move? ("));
        document->setText(QString());
        answer = "Shall I stay?";
        w->saveClicked();
        QVERIFY(document->text().contains("Shall I stay? ("));
        QCOMPARE(dialogs.offered,
                 (QStringList{"", "Shall I move?", "Shall I move?", "Shall I move?"}));

        // The next chart is asked afresh.
        w->newQuestion();
        testsupport::feedWorkedExample();
        w->readingClicked(1);
        w->saveClicked();
        // After newQuestion the next chart's question is offered empty again.
        QCOMPARE(dialogs.offered.last(), QString());
        dialogs.text = nullptr;
        document->close();
        QTRY_VERIFY(!program.existing<DocumentWindow>());
    }

    void windowsOpenedFromHereMinimiseIt()
    {
        auto w = open("engl");
        w->show();

        // An intro whose music device counts the times it is stopped.
        QStringList music;
        // The intro owns its CountingDevice through the unique_ptr; the local list outlives it
        // because the intro is closed before the test returns.
        auto* intro = new IntroWindow({testsupport::fedRandom(), testsupport::app().program.introMusicTicks(), QString()}, std::make_unique<CountingDevice>(&music));
        // Closing the intro then deletes it, so no intro is left to later tests.
        intro->setAttribute(Qt::WA_DeleteOnClose);
        testsupport::app().program.setIntro(intro);
        auto stops = [&music] { return int(music.count("close")); };
        // Clicking the Image3 picture opens the settings window, stops the intro's music once and
        // minimises the main window; closing settings deletes it, which empties the QPointer, and
        // the main window comes back.
        QTest::mouseClick(find<QWidget>(w.get(), "Image3"), Qt::LeftButton);
        QPointer<QWidget> settings = testsupport::app().program.existing<SettingsWindow>();
        QVERIFY(settings && settings->isVisible());
        QCOMPARE(stops(), 1);
        QTRY_VERIFY(w->isMinimized());
        settings->close();
        QTRY_VERIFY(!settings);
        QTRY_VERIFY(!w->isMinimized());
        intro->close();
    }

    void missingLanguageFileIsRefused()
    {
        // Only an English database exists at this point, since the German one is built later in
        // languageChangeKeepsTheChart, so choosing German must fail.
        SettingsStore::write("jezik", "engl");
        auto w = open("engl");
        QString shown;
        // The zero-delay timer fires inside the message box's own event loop, reads its text and
        // accepts it; without it the trigger would wait on the modal box.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        action(w.get(), "mnuGerm")->trigger();
        QCOMPARE(shown, QString("I cannot find the database for this language!"));
        // The refused language does not keep the check mark.
        QVERIFY(action(w.get(), "mnuEngl")->isChecked());
        // After the refusal the English entry keeps the check mark, and both the stored and the
        // held language code stay "engl".
        QVERIFY(!action(w.get(), "mnuGerm")->isChecked());
        QCOMPARE(SettingsStore::read("jezik"), QString("engl"));
        QCOMPARE(testsupport::app().program.settings().languageCode(), QString("engl"));
    }

    void languageChangeRestarts()
    {
        // A CountingProgram counts the intros it starts. The window is made with new and watched
        // through a QPointer because the language change removes it itself; changeLanguage starts
        // exactly one intro and stores the new code.
        testsupport::CountingProgram program(testsupport::app().dialogs);
        auto* w = new MainWindow(program);
        QPointer<MainWindow> guard(w);
        w->show();
        w->changeLanguage("hrv");
        const int starts = program.intros;
        QCOMPARE(starts, 1);
        QCOMPARE(SettingsStore::read("jezik"), QString("hrv"));
        QCOMPARE(program.settings().languageCode(), QString("hrv"));
        QTRY_VERIFY(!guard); // the old window is gone
    }

    // A language change keeps the chart on the window: the next main window shows it at once,
    // with its texts in the new language, and reopens its analysis if that was open.
    void languageChangeKeepsTheChart_data()
    {
        // Because the loop stops when its counter equals ticks, -1 is never reached and the reveal
        // runs until the texts show; 50 stops it mid-reveal.
        QTest::addColumn<int>("ticks"); // of the reveal before the change; -1: finished
        QTest::addColumn<bool>("analysis");
        QTest::newRow("while it appears") << 50 << false;
        QTest::newRow("finished") << -1 << false;
        QTest::newRow("with its analysis open") << -1 << true;
    }
    // A German database is built so the change succeeds, and the English path is saved so the
    // English database can be reopened at the end.
    void languageChangeKeepsTheChart()
    {
        QFETCH(int, ticks);
        QFETCH(bool, analysis);
        Program& program = testsupport::app().program;
        const QString english = program.database()->path();
        QVERIFY(!testsupport::buildDatabase(folder_.path(), "germ").isEmpty());
        testsupport::setLanguage("engl");
        SettingsStore::write("jezik", "engl");
        auto* w = new MainWindow(program);
        w->show();
        testsupport::feedWorkedExample();
        w->readingClicked(1);
        // Counts ticks up to ticks, stopping early once the texts show.
        for (int i = 0; i != ticks && !w->board().textsShown(); ++i)
            w->revealTick();
        if (analysis) {
            w->analysisAction()->trigger();
            QVERIFY(program.existing<AnalysisWindow>());
            program.existing<AnalysisWindow>()->chooseHouse(7);
        }
        const auto codes = w->houseCodes();
        QPointer<MainWindow> old(w);
        w->changeLanguage("germ");
        QTRY_VERIFY(!old);
        // The new German window shows the same codes at once, finished, in Business mode (reading
        // 1), with house 1's text queried from the now German database and German figure names.
        MainWindow* german = program.mainWindow();
        QVERIFY(german);
        QCOMPARE(german->houseCodes(), codes);
        QCOMPARE(german->lastMode(), ReadingMode::Business);
        QVERIFY(german->board().textsShown());
        QVERIFY(!german->revealTimer().isActive());
        QVERIFY(!german->houseText(1)->isHidden());
        QCOMPARE(german->houseText(1)->toPlainText(),
                 program.database()->query(readingQuery(ReadingMode::Business, 1, codes[0]))
                     .text("kuca1"));
        QCOMPARE(german->label(15)->text(), FigureTable::name(codes[14], "germ"));
        QVERIFY(german->saveAction()->isEnabled());
        QVERIFY(find<QWidget>(german, "Command3(0)")->isHidden());
        // The analysis comes back only when it was open before, with the same codes and chosen
        // house 7.
        auto* reopened = program.existing<AnalysisWindow>();
        QCOMPARE(reopened != nullptr, analysis);
        if (reopened) {
            QCOMPARE(reopened->codes(), codes);
            QCOMPARE(reopened->chosenHouse(), 7);
            reopened->close();
            QTRY_VERIFY(!program.existing<AnalysisWindow>());
        }
        // The analysis is forgotten and the English language, store entry and database restored so
        // the later test runs against the English data again.
        program.forgetAnalysis();
        delete german; // closing it would end the program
        testsupport::setLanguage("engl");
        SettingsStore::write("jezik", "engl");
        program.setDatabase(ReadingDatabase::open(english, kDefaultDatabaseKey));
    }

    // exitProgram must close the open house recordsets and drop the database; later tests would
    // find neither, so this test stays at the end.
    void exitReleasesEverything()
    {
        auto* w = new MainWindow(testsupport::app().program);
        testsupport::feedWorkedExample();
        w->readingClicked(0);
        QVERIFY(testsupport::app().program.houseRecordsets()[0].isOpen());
        w->exitProgram();
        QVERIFY(!testsupport::app().program.houseRecordsets()[0].isOpen());
        QVERIFY(!testsupport::app().program.database());
    }
};

// QTEST_MAIN creates the application object and runs the slots in declaration order, which this
// test order depends on: the German database appears only after the refusal test, and the exit
// test comes last.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
