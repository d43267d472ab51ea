// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cavereading.h"
#include "cavereport.h"
#include "chartcode.h"
#include "chartreport.h"
#include "documentfeed.h"
#include "documentwindow.h"
#include "fonts.h"
#include "languagelayer.h"
#include "mainwindow.h"
#include "pdfexport.h"
#include "printing.h"
#include "randomsource.h"
#include "rtf.h"
#include "savefile.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"
#include "userdialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QtTest>

#include <sys/stat.h>

#include "testsupport.h"

using namespace orvinel;

namespace
{
// Answers the next message box with the given button and keeps its text.
void answerNextMessageBox(QMessageBox::StandardButton button, QString* text)
{
    // With a delay of 0, the timer runs inside the box's own event loop. If the box has the
    // requested button, that button is clicked; otherwise the box is accepted. If no message box
    // is active at that moment, nothing happens and `text` keeps its value.
    QTimer::singleShot(0, [button, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (text) *text = box->text();
            box->button(button) ? box->button(button)->click() : box->accept();
        }
    });
}

// Answers the file dialog that opens next with the file, and keeps the folder and the name it
// suggested.
void answerNextFileDialog(const QString& path, QString* suggested = nullptr)
{
    // A file dialog can come up after a few event-loop turns, so the lambda reschedules itself
    // until a `QFileDialog` is the active modal widget.
    QTimer::singleShot(0, [path, suggested] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return answerNextFileDialog(path, suggested); // not up yet
        // The selection is read before `selectFile` replaces it, so `suggested` holds the path the
        // dialog offered.
        if (suggested) *suggested = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // as its Save button does
    });
}

// Answers the unsaved-text question with the button, and the file dialog after Save with path.
void answerUnsavedText(QMessageBox::StandardButton button, QString* text,
                       const QString& path = QString())
{
    // The lambda acts only on the box named "unsavedText". With any other box, or none, it returns
    // and `text` stays as it was, so callers can tell that no question came.
    QTimer::singleShot(0, [button, text, path] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != "unsavedText") return;
        *text = box->text();
        // The file-dialog answer is scheduled before the click, because the click leads to a modal
        // save dialog that `answerNextFileDialog` must find once it is up.
        if (button == QMessageBox::Save) answerNextFileDialog(path);
        box->button(button)->click();
    });
}

// Text typed as the user types it.
void type(DocumentWindow& w, const QString& text)
{
    // The text goes in as key events, so it counts as the user's change, unlike `insertText`,
    // which writes as the program.
    w.box()->setFocus();
    QTest::keyClicks(w.box(), text);
}

std::unique_ptr<DocumentWindow> viewer(const QString& language)
{
    testsupport::setLanguage(language);
    return std::make_unique<DocumentWindow>(
        DocumentWindow::Setup{QFont(QStringLiteral("DejaVu Sans")), QDir::tempPath()});
}

// The text in the fixed-pitch drawing face, one entry per paragraph that has any.
QStringList drawingRows(const QTextDocument* document)
{
    // For each paragraph, this joins the fragments whose families are exactly the drawing face and
    // that are marked fixed-pitch. A row such as "  *   (Dječak)" yields only "  * ".
    QStringList rows;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString row;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontFamilies().toStringList() == QStringList{DocumentWindow::drawingFace} &&
                format.fontFixedPitch())
                row += it.fragment().text();
        }
        if (!row.isEmpty()) rows << row;
    }
    return rows;
}

// An RTF file of lines of report text, some words bold, whose document holds exactly
// `characters` characters (the paragraph breaks and the one after the last paragraph
// counted); `text` gets its plain text.
QByteArray reportLines(qsizetype characters, QString* text)
{
    // The RTF opens with a one-font table and a size of 10 points (`\fs20` is in half points). The
    // `reserve` calls only size the buffers ahead.
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    rtf.reserve(characters * 11 / 10 + 100);
    text->clear();
    text->reserve(characters);
    // The +1 counts the paragraph separator that QTextDocument keeps after the last paragraph.
    // Each `\par` adds one '\n', which is also one character.
    for (int line = 1; text->size() + 1 < characters; ++line) {
        if (line > 1) {
            rtf += "\\par\r\n";
            *text += QLatin1Char('\n');
        }
        const QByteArray number = QByteArray::number(line);
        QByteArray words = "Line " + number + " of the report: the house shows the way. ";
        words.truncate(std::min<qsizetype>(words.size(), characters - 1 - text->size()));
        // The line's number in bold: formats must come through too.
        const qsizetype bold = std::min<qsizetype>(words.size(), 5 + number.size());
        rtf += words.left(5) + "\\b " + words.mid(5, bold - 5) + "\\b0 " + words.mid(bold);
        *text += QString::fromLatin1(words);
    }
    rtf += "}";
    return rtf;
}

// A disk that takes `capacity` bytes, at most `chunk` of them a write, and then is full.
class FillingDevice : public QIODevice
{
public:
    // The device opens itself write-only and unbuffered, so each write the caller makes reaches
    // `writeData` as it is.
    FillingDevice(qint64 capacity, qint64 chunk) : capacity_(capacity), chunk_(chunk)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Each call takes at most the smallest of the request, `chunk_` and the room left. For
    // capacity 60 and chunk 7, writing 100 bytes is taken as eight writes of 7, then one of 4, and
    // then -1 with the "no space" error.
    qint64 writeData(const char*, qint64 length) override
    {
        if (capacity_ == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min({length, chunk_, capacity_});
        capacity_ -= n;
        return n;
    }

private:
    // The bytes still free; when this reaches 0, every further write fails.
    qint64 capacity_;
    // The most bytes a single `writeData` call accepts.
    qint64 chunk_;
};

} // namespace

// `dir_` is shared by every test and lives as long as the test object.
class TestReport : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Runs once before the first test, so every slot works with the program that `testsupport` set
    // up on `dir_`.
    void initTestCase() { testsupport::useTemporaryProgram(dir_); }

    void figureDrawings_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("drawing");
        // Each digit of the code gives one row, top to bottom: a 1 draws "  * " and a 2 draws "*
        // *". Rows are joined with '\n', with no newline after the last row.
        QTest::newRow("Puer") << 1121 << "  * \n  * \n*  *\n  * ";
        QTest::newRow("Populus") << 2222 << "*  *\n*  *\n*  *\n*  *";
        QTest::newRow("Via") << 1111 << "  * \n  * \n  * \n  * ";
    }
    void figureDrawings()
    {
        QFETCH(int, code);
        QFETCH(QString, drawing);
        QCOMPARE(figureDrawing(code), drawing);
    }

    void sketchKeepsItsLastFigure()
    {
        FigureSketch sketch;
        sketch.sketchFigure(1121, "hrv");
        // A code of 0 after a real figure leaves the sketch as it was: both the name and the
        // drawing stay those of 1121.
        sketch.sketchFigure(0, "hrv");
        QCOMPARE(sketch.name, QString::fromUtf8("Dječak"));
        QCOMPARE(sketch.drawing, figureDrawing(1121));
    }

    void newDocumentWindow()
    {
        auto hrv = viewer("hrv");
        // A new window holds one empty paragraph ahead of the cursor, which sits at position 1
        // after it.
        QCOMPARE(hrv->text(), QString("\n"));
        QCOMPARE(hrv->box()->textCursor().position(), 1);
        QCOMPARE(hrv->windowTitle(), QString("Tiskanje"));
        QStringList menus;
        for (const char* name : {"mnuOtvor", "mnuSpeich", "mnuPrint", "mnuClose"})
            menus << hrv->findChild<QAction*>(name)->text();
        QCOMPARE(menus, (QStringList{"Otvori", "Pohrani", "Tiskaj", "Zatvori"}));
        QCOMPARE(viewer("germ")->findChild<QAction*>("mnuClose")->text(),
                 QString::fromUtf8("Schließen"));
        QCOMPARE(viewer("engl")->windowTitle(), QString("Print"));
        // A language code that matches nothing gives the Croatian title.
        QCOMPARE(viewer("xx")->windowTitle(), QString("Tiskanje"));
    }

    void resizingNeverGivesNegativeSizes()
    {
        auto w = viewer("engl");
        w->show();
        w->resize(20, 20);
        QApplication::processEvents();
        QVERIFY(w->box()->width() >= 0 && w->box()->height() >= 0);
        w->resize(900, 700);
        QApplication::processEvents();
        // For a 900 by 700 window, the box is expected to be round((900·15 − 700)/15) =
        // round(853.3) = 853 pixels wide.
        QCOMPARE(w->box()->width(), qRound((900 * 15 - 700) / 15.0));
    }

    void chartReportLineByLine()
    {
        testsupport::setLanguage("hrv");
        auto* main = new MainWindow(testsupport::app().program);
        // Mother 1 is 1121, so house 1 holds Puer ("Dječak").
        testsupport::feedRows({1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1, 2, 1});
        main->readingClicked(0);
        QCOMPARE(main->houseCodes()[0], FigureCode(1121));
        // The report asks for the question through this hook. An empty prompt gets "?" back, and
        // any other prompt gets the question.
        testsupport::app().dialogs.text = [](const QString& prompt) {
            return prompt.isEmpty() ? QString("?") : QString("Hoću li putovati?");
        };
        main->saveClicked();
        // Saving a report does not use up the chart: Save stays enabled.
        QVERIFY(main->saveAction()->isEnabled()); // the chart can be reported again
        auto* document =
            qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document && document->isVisible());

        const QStringList lines = document->text().split('\n');
        const QString date = shortDate("hrv", QDate::currentDate());
        // The report opens with two empty lines, then the question and date, then the chart code,
        // then a blank line. House 1's heading follows, with four drawing rows, and the last row
        // carries the figure's name in parentheses.
        QCOMPARE(lines.mid(0, 10),
                 (QStringList{"", "", "Hoću li putovati? (" + date + ")",
                              QString::fromUtf8("Šifra karte: ") +
                                  chartcode::fromHouses(main->houseCodes()),
                              "",
                              QString::fromUtf8("1. Kuća: Ovan (Prva majka)"), "  * ", "  * ",
                              "*  *", QString::fromUtf8("  *   (Dječak)")}));
        QCOMPARE(lines.at(10), main->houseText(1)->toPlainText()); // empty: no Croatian texts yet
        QCOMPARE(lines.at(11), QString());
        QCOMPARE(lines.at(12), QString::fromUtf8("2. Kuća: Bik (Prva kći)"));
        QVERIFY(lines.contains(QString::fromUtf8("Svjedok prošlosti")));
        QVERIFY(lines.contains("Sudac"));
        QVERIFY(document->text().endsWith('\n'));
        // Houses 13 to 15 carry no number and no house word.
        QVERIFY(!document->text().contains("\n13."));

        // A new question clears the chart, and with it the ability to report.
        main->newQuestion();
        QVERIFY(!main->saveAction()->isEnabled()); // no chart left to report
        document->close();
        delete main; // closing it would end the program
        // The window is gone only after later event-loop work, so QTRY_VERIFY polls until the
        // program no longer holds a document window.
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    void reportDates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        // Croatian writes the day and month without zeros and ends with a dot; German pads both to
        // two digits; English follows the system locale's short format.
        QTest::newRow("hrv") << "hrv" << QDate(2026, 12, 12) << "12. 12. 2026.";
        QTest::newRow("hrv, one digit") << "hrv" << QDate(2026, 3, 5) << "5. 3. 2026.";
        QTest::newRow("germ") << "germ" << QDate(2026, 12, 12) << "12.12.2026";
        QTest::newRow("germ, one digit") << "germ" << QDate(2026, 3, 5) << "05.03.2026";
        QTest::newRow("engl: the system's")
            << "engl" << QDate(2026, 3, 5)
            << QLocale().toString(QDate(2026, 3, 5), QLocale::ShortFormat);
    }
    void reportDates()
    {
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(shortDate(language, date), text);
    }

    // A report in German or Croatian carries the fifteen texts of that language, and after
    // saving and opening it again every letter is still right.
    void reportRoundTripInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("hrv") << "hrv";
        QTest::newRow("germ") << "germ";
    }
    void reportRoundTripInEachLanguage()
    {
        QFETCH(QString, language);
        QTemporaryDir folder;
        // A database in the test's language supplies the fifteen texts, and it is opened with the
        // default key.
        const QString file = testsupport::buildDatabase(folder.path(), language);
        QVERIFY(!file.isEmpty());
        testsupport::app().program.setDatabase(ReadingDatabase::open(file, kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
        testsupport::setLanguage(language);
        auto* main = new MainWindow(testsupport::app().program);
        testsupport::feedRows({2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 2});
        main->readingClicked(0);
        QStringList texts;
        for (int h = 1; h <= 15; ++h) {
            texts << main->houseText(h)->toPlainText();
            // Every house must have text, otherwise the round trip below would prove nothing for
            // that house.
            QVERIFY2(!texts.last().isEmpty(), qPrintable(QString("house %1 is empty").arg(h)));
        }
        testsupport::app().dialogs.text = [](const QString&) {
            // The question mixes Croatian and German letters, so both must survive saving to RTF
            // and reading it back.
            return QString::fromUtf8("Čekam li ključ? Größe, Übermaß");
        };
        main->saveClicked();
        auto* document =
            qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document);
        const QString path = folder.filePath("report.rtf");
        QVERIFY(document->saveToFile(path));
        // A new window in the same language reads the file, so nothing is carried over from the
        // window that wrote it.
        auto reopened = viewer(language);
        QVERIFY(reopened->loadFile(path));
        const QString text = reopened->text();
        QVERIFY(text.contains(QString::fromUtf8("Čekam li ključ? Größe, Übermaß")));
        for (int h = 1; h <= 15; ++h)
            QVERIFY2(text.contains(texts[h - 1]), qPrintable(QString("house %1").arg(h)));
        document->close();
        delete main; // closing it would end the program
        // The database is cleared so that later tests run without these texts.
        testsupport::app().program.setDatabase(nullptr);
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    // The asterisks stand in columns only in a fixed-pitch face; texts and headings keep theirs.
    void chartReportDrawingsAreFixedPitch()
    {
        // Font substitutions are installed first, so the drawing face resolves to a face that
        // really is fixed-pitch.
        installFontSubstitutions();
        QVERIFY(QFontInfo(QFont(DocumentWindow::drawingFace)).fixedPitch());
        testsupport::setLanguage("hrv");
        auto* main = new MainWindow(testsupport::app().program);
        testsupport::feedRows({1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2, 1, 2, 1});
        main->readingClicked(0);
        testsupport::app().dialogs.text = [](const QString&) { return QString("?"); };
        main->saveClicked();
        auto* document =
            qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document);
        QTextDocument* text = document->box()->document();
        const QStringList rows = drawingRows(text);
        // Each of the 15 houses draws four rows, so there are 60 rows.
        QCOMPARE(rows.size(), 15 * 4);
        QCOMPARE(rows.mid(0, 4), (QStringList{"  * ", "  * ", "*  *", "  * "}));
        for (const QString& row : rows)
            QVERIFY2(row == "  * " || row == "*  *", qPrintable(row));
        // The heading and the name beside the drawing stay in the insertion face.
        const QTextBlock heading = text->findBlock(int(document->text().indexOf("1. ")));
        QCOMPARE(heading.begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{"Arial"});
        // Four steps past the heading is the fourth drawing row, the one that also holds the name.
        const QTextBlock last = heading.next().next().next().next();
        QCOMPARE(last.text(), QString::fromUtf8("  *   (Dječak)"));
        QTextBlock::iterator name = last.begin();
        // The second fragment of that row is the name, which must be set in the insertion face and
        // not the drawing face.
        ++name;
        QCOMPARE(name.fragment().text(), QString::fromUtf8("  (Dječak)"));
        QCOMPARE(name.fragment().charFormat().fontFamilies().toStringList(), QStringList{"Arial"});

        // The saved file names the face as fixed-pitch.
        const QString path = dir_.filePath("drawings.rtf");
        QVERIFY(document->saveToFile(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // In the saved font table, `\fmodern` and `\fprq1` mark the face as fixed-pitch;
        // `\fcharset238` is the Central European character set.
        QVERIFY(saved.readAll().contains("\\fmodern\\fprq1\\fcharset238 Courier New;}"));

        document->close();
        delete main; // closing it would end the program
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    void germanHeadingOfHouseFour()
    {
        testsupport::setLanguage("germ");
        auto* main = new MainWindow(testsupport::app().program);
        main->readingClicked(1);
        // An empty answer stands for a cancelled prompt.
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
        main->saveClicked();
        auto* document =
            qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document->text().contains("\n4. Haus: Krebs (Vierte Mutter)\n"));
        // A cancelled prompt: blank and the German date.
        QVERIFY(
            document->text().startsWith("\n\n (" + shortDate("germ", QDate::currentDate()) + ")"));
        document->close();
        delete main; // closing it would end the program
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    void beforeAnyCastingNothingIsReported()
    {
        testsupport::setLanguage("engl");
        auto* main = new MainWindow(testsupport::app().program);
        bool asked = false;
        testsupport::app().dialogs.text = [&asked](const QString&) {
            asked = true;
            return QString();
        };
        // With no casting yet, Save is disabled. Calling it anyway must neither ask a question nor
        // open a window.
        QVERIFY(!main->saveAction()->isEnabled());
        main->saveClicked();
        QVERIFY(!testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(!asked);

        // A document window the user minimised comes back when the program shows it again.
        QAction* documents = main->findChild<QAction*>("mnuviewdok");
        // This menu action opens the document window. A window opened this way is empty apart from
        // its first paragraph.
        documents->trigger();
        auto* document =
            qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document && document->isVisible());
        QCOMPARE(document->text(), QString("\n"));
        document->showMinimized();
        QTRY_VERIFY(document->isMinimized());
        documents->trigger();
        QVERIFY(!document->isMinimized());
        QVERIFY(document->isVisible());
        document->close();
        delete main; // closing it would end the program
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    void saveOpenAndOverwrite()
    {
        auto w = viewer("engl");
        // Braces and a backslash are special in RTF, so they check the escaping. The Croatian
        // letters check character set 238.
        w->insertText(QString::fromUtf8("Kuća: čćđšž {braces} \\ back"));
        w->setDocumentCharset(238);
        const QString path = dir_.filePath("report.rtf");
        QVERIFY(w->saveToFile(path)); // a new name asks nothing
        const QByteArray saved = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QVERIFY(saved.startsWith("{\\rtf1"));

        w->insertText(" more");
        QString question;
        answerNextMessageBox(QMessageBox::No, &question);
        // The save is refused after the answer No, and the file written before must be byte for
        // byte the same.
        QVERIFY(!w->saveToFile(path));
        QCOMPARE(question, QString("There is a file with the same name. Overwrite?"));
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), saved); // untouched

        auto other = viewer("engl");
        other->insertText("a report to be replaced");
        QVERIFY(other->loadFile(path));
        // The text read from the file replaces the other window's text completely. A failed load
        // then leaves that text as it was.
        QCOMPARE(other->text(), QString::fromUtf8("\nKuća: čćđšž {braces} \\ back"));
        QVERIFY(!other->loadFile(dir_.filePath("missing.rtf")));
        QCOMPARE(other->text(), QString::fromUtf8("\nKuća: čćđšž {braces} \\ back"));
    }

    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        auto w = viewer("engl");
        w->insertText("text");
        QString message;
        answerNextMessageBox(QMessageBox::Ok, &message);
        QVERIFY(!w->saveToFile(dir_.filePath("no/such/folder/report.rtf")));
        QVERIFY(message.startsWith("The file "));

        // A target that cannot be replaced is refused before the overwrite question.
        QDir().mkpath(dir_.filePath("taken.rtf"));
        // The box is accepted whatever it asks. The check that its text starts with "The file "
        // shows it was the refusal, not the overwrite question.
        QTimer::singleShot(50, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        message.clear();
        QVERIFY(!w->saveToFile(dir_.filePath("taken.rtf")));
        QVERIFY(message.startsWith("The file "));
        // The folder that stood in the way is still a folder.
        QVERIFY(QFileInfo(dir_.filePath("taken.rtf")).isDir());
    }

    // The overwrite question and the print failure speak the window's language, English when
    // the code matches none.
    void messagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("overwrite");
        QTest::addColumn<QString>("printFailed");
        QTest::newRow("hrv") << "hrv"
                             << "Postoji datoteka s istim imenom. Prepisati?"
                             << "Greška! Tiskanje nije moguće!";
        QTest::newRow("engl") << "engl"
                              << "There is a file with the same name. Overwrite?"
                              << "Error! Printing is not possible!";
        QTest::newRow("no match") << "xx"
                                  << "There is a file with the same name. Overwrite?"
                                  << "Error! Printing is not possible!";
        QTest::newRow("germ") << "germ"
                              << "Eine Datei mit diesem Namen ist bereits vorhanden. Überschreiben?"
                              << "Fehler! Drucken ist nicht möglich!";
    }
    void messagesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, overwrite);
        QFETCH(QString, printFailed);
        auto w = viewer(language);
        const QString path = dir_.filePath("language-" + language + ".rtf");
        // The first save creates the file, so the second save meets an existing file and asks.
        QVERIFY(w->saveToFile(path));
        QString question;
        answerNextMessageBox(QMessageBox::No, &question);
        QVERIFY(!w->saveToFile(path));
        QCOMPARE(question, overwrite);
        // The failure message can be checked only when no printer is installed, because only then
        // does printing to a default `QPrinter` fail.
        if (!printing::printerInstalled()) {
            QString message;
            answerNextMessageBox(QMessageBox::Ok, &message);
            QPrinter none;
            QVERIFY(!w->print(&none));
            // The failure as it always stood, then why, then where else the document can go.
            const QStringList parts = message.split("\n\n");
            QCOMPARE(parts.size(), 3);
            QCOMPARE(parts[0], printFailed);
            QCOMPARE(parts[1], DocumentWindow::printFailureMessage(
                                   int(printing::PrintFailure::NoPrinter), QString())
                                   .split("\n\n")
                                   .at(1));
            // The hint must name the PDF command as it appears in the menu.
            QVERIFY2(parts[2].contains(pdfexport::command()), qPrintable(parts[2]));
        }
    }

    void printFailureReasons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("hint");
        using F = printing::PrintFailure;
        QTest::newRow("hrv, none") << "hrv" << int(F::NoPrinter) << "Nijedan pisač nije instaliran."
                                   << "Dokument možete izvesti naredbom „Izvoz u PDF“ i otisnuti "
                                      "PDF datoteku na drugom mjestu.";
        QTest::newRow("germ, stopped")
            << "germ" << int(F::PrinterStopped)
            << "Der Drucker Laser ist angehalten oder meldet einen Fehler."
            << "Sie können das Dokument mit „Als PDF exportieren“ exportieren und die PDF-Datei "
               "anderswo drucken.";
        QTest::newRow("engl, refused")
            << "engl" << int(F::JobRefused) << "The printer Laser did not accept the print job."
            << "You can export the document with “Export as PDF” and print the PDF file "
               "elsewhere.";
    }
    void printFailureReasons()
    {
        QFETCH(QString, language);
        QFETCH(int, failure);
        QFETCH(QString, reason);
        QFETCH(QString, hint);
        testsupport::setLanguage(language);
        const QStringList parts =
            DocumentWindow::printFailureMessage(failure, "Laser").split("\n\n");
        QCOMPARE(parts.mid(1), (QStringList{reason, hint}));
    }

    void undoAndRedo_data()
    {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z");
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y");
    }
    void undoAndRedo()
    {
        QFETCH(QKeySequence, redo);
        auto w = viewer("engl");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->insertText("report");
        // Text written by `insertText` is the program's, so it does not count as changed.
        QVERIFY(!w->changedByUser());
        w->box()->selectAll();
        type(*w, "x");
        // Select all and a typed "x" replace the leading empty paragraph as well.
        QCOMPARE(w->text(), QString("x"));
        QVERIFY(w->changedByUser());
        QTest::keySequence(w->box(), QKeySequence("Ctrl+Z"));
        QCOMPARE(w->text(), QString("\nreport"));
        // The changed flag follows undo: back at the program's own text, the window counts as
        // unchanged again.
        QVERIFY(!w->changedByUser()); // back where the program left it
        QTest::keySequence(w->box(), redo);
        QCOMPARE(w->text(), QString("x"));
        QVERIFY(w->changedByUser());
    }

    // Closing a text the user changed asks first; what the program wrote closes silently.
    void closingAskedOnlyForUsersChanges_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("closes");
        const QString en = "The text has changed. Save the changes?";
        QTest::newRow("untouched report")
            << "engl" << false << int(QMessageBox::Cancel) << "" << true;
        QTest::newRow("discard") << "engl" << true << int(QMessageBox::Discard) << en << true;
        QTest::newRow("cancel") << "germ" << true << int(QMessageBox::Cancel)
                                << "Der Text wurde geändert. Änderungen speichern?" << false;
        QTest::newRow("save") << "hrv" << true << int(QMessageBox::Save)
                              << "Tekst je promijenjen. Pohraniti promjene?" << true;
    }
    void closingAskedOnlyForUsersChanges()
    {
        QFETCH(QString, language);
        QFETCH(bool, typed);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, closes);
        // The `QPointer` becomes null once the window deletes itself on close, which is how the
        // test sees whether the window closed.
        QPointer<DocumentWindow> w = viewer(language).release();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        w->insertText("report");
        if (typed) {
            w->box()->selectAll();
            type(*w, "mine");
        }
        const QString path = dir_.filePath("closing-" + language + ".rtf");
        QString asked;
        // When no question comes, `asked` stays empty, which is what the "untouched report" row
        // expects.
        answerUnsavedText(QMessageBox::StandardButton(answer), &asked, path);
        w->close();
        QCOMPARE(asked, question);
        if (closes) {
            QTRY_VERIFY(!w);
        } else {
            QVERIFY(w && w->isVisible());
            QCOMPARE(w->text(), QString("mine"));
            // After Cancel the window stays open, so the test deletes it itself.
            delete w.data();
        }
        // After Save, the file dialog was answered with `path`, so the typed text must be in that
        // file.
        if (answer == QMessageBox::Save) {
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QVERIFY(saved.readAll().contains("mine"));
        }
    }

    // A cave report replaces the whole text: only once the user let a changed text go.
    void reportReplacingChangedText()
    {
        auto w = viewer("engl");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        type(*w, "my notes");
        CaveSketch sketch;
        sketch.picture = "  * \n  * \n  * \n  * ";
        sketch.name = "Via";
        QString asked;
        answerUnsavedText(QMessageBox::Cancel, &asked);
        // Cancelling the question makes the report return false and leaves the user's text alone.
        QVERIFY(!writeCaveReport(*w, "Q", "1/1/2027", sketch, "answer"));
        QVERIFY(!asked.isEmpty());
        QCOMPARE(w->text(), QString("\nmy notes"));

        asked.clear();
        answerUnsavedText(QMessageBox::Discard, &asked);
        QVERIFY(writeCaveReport(*w, "Q", "1/1/2027", sketch, "answer"));
        QVERIFY(!asked.isEmpty());
        QVERIFY(w->text().endsWith("Via\nanswer"));
        // A report that replaced the text is the program's own text again.
        QVERIFY(!w->changedByUser()); // the new report is the program's: it closes silently
        // and the next report asks nothing
        asked.clear();
        answerUnsavedText(QMessageBox::Cancel, &asked);
        QVERIFY(writeCaveReport(*w, "Q2", "1/1/2027", sketch, "again"));
        // Processing events lets the scheduled answer run. Since no question comes up, it finds no
        // box and `asked` stays empty.
        QApplication::processEvents();
        QVERIFY(asked.isEmpty());
    }

    // A question is cut where it is typed, with a word under the prompt; the journal never
    // sees more.
    void longQuestionIsCut()
    {
        testsupport::setLanguage("engl");
        DesktopDialogs dialogs;
        QString label;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Setting the line edit's text directly is not limited by typing, which is why the cut
            // must also hold for pasted text.
            dialog->findChild<QLineEdit*>()->setText(QString(5000, 'x')); // as a paste does
            label = dialog->labelText();
            dialog->accept();
        });
        const QString answer = dialogs.askText(nullptr, "Orvinel", "Your question?");
        QCOMPARE(answer.size(), kLongestQuestion);
        // The prompt gains a second line that must name 1000.
        QVERIFY2(label.startsWith("Your question?\n") && label.contains("1000"), qPrintable(label));
    }

    // Reports leave the user's clipboard as it was.
    void reportsLeaveTheClipboard()
    {
        auto w = viewer("engl");
        QGuiApplication::clipboard()->setText("the user's own copy");
        CaveSketch cave;
        cave.picture = "  * \n  * \n  * \n  * ";
        cave.name = "Via";
        QVERIFY(writeCaveReport(*w, "Q", "1/1/2027", cave, "answer"));
        // The cave report must not have gone through the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("the user's own copy"));
        ChartReportInput input;
        input.codes = {1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                       1111, 2112, 2121, 1121, 2222, 1212, 1212};
        input.languageCode = "engl";
        FigureSketch sketch;
        writeChartReport(*w, input, "Q", "1/1/2027", sketch);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("the user's own copy"));
    }

    // A report, and a file opened, start at the top and wrap at the window's width, even in a
    // small window.
    void documentStartsAtTopAndWraps()
    {
        auto w = viewer("engl");
        w->resize(500, 400);
        // Each line holds 60 words, far wider than a 500-pixel window, so wrapping and the lack of
        // horizontal scrolling are tested for real.
        const QString line = QString("word ").repeated(60);
        for (int i = 0; i < 80; ++i)
            w->insertText(QString("Line %1 %2\n").arg(i).arg(line));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::processEvents();
        QCOMPARE(w->box()->lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(w->box()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(w->box()->verticalScrollBar()->value(), 0);
        // A maximum of 0 means there is nothing to scroll sideways, so every line wraps at the
        // window's width.
        QCOMPARE(w->box()->horizontalScrollBar()->maximum(), 0);

        // Another report into the open window: still at the top.
        w->insertText("the end\n");
        QApplication::processEvents();
        QCOMPARE(w->box()->verticalScrollBar()->value(), 0);

        const QString path = dir_.filePath("long.rtf");
        QVERIFY(w->saveToFile(path));
        auto other = viewer("engl");
        other->resize(500, 400);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.get()));
        QVERIFY(other->loadFile(path));
        QApplication::processEvents();
        QCOMPARE(other->box()->verticalScrollBar()->value(), 0);
        QCOMPARE(other->box()->horizontalScrollBar()->maximum(), 0);
    }

    void suggestedNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // The name takes the question from the first non-empty line, without the date in
        // parentheses, and puts "Orvinel" and today's ISO date in front of it.
        QTest::newRow("report") << "\n\nsituation (13.12.2026.)\n\nHouse 1"
                                << "Orvinel " + today + " situation.rtf";
        QTest::newRow("no question") << "\n"
                                     << "Orvinel " + today + ".rtf";
        // Characters that cannot stand in a file name (/, : and ?) are removed, and the spaces
        // around them are kept.
        QTest::newRow("no file name characters")
            << "\nWill I go to A/B: yes or no? (12/13/2026)\n"
            << "Orvinel " + today + " Will I go to AB yes or no.rtf";
    }
    void suggestedNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        auto w = viewer("engl");
        w->setText(text);
        QCOMPARE(w->suggestedName(".rtf"), name);
    }

    // The save dialog suggests the name in the last folder used, kept for the next start; a
    // saved file names the window.
    void fileDialogsRememberTheFolder()
    {
        // The stored last folder is removed first, so the dialog has to start in the start folder,
        // which is the temporary path.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "geomancija", "geomancija")
            .remove(QString("Opcije/") + DocumentWindow::kLastFolderKey);
        QDir(dir_.path()).mkpath("kept");
        // The canonical path makes the comparison with `startFolder` immune to symbolic links in
        // the temporary path.
        const QString folder = QFileInfo(dir_.filePath("kept")).canonicalFilePath();
        auto w = viewer("engl");
        w->insertText("situation (13.12.2026)\n");
        QString suggested;
        answerNextFileDialog(folder + "/mine.rtf", &suggested);
        const QString name = w->suggestedName(".rtf");
        QVERIFY(w->save());
        // The dialog offered the name that `suggestedName` gives, in the start folder.
        QCOMPARE(QFileInfo(suggested).fileName(), name);
        QVERIFY2(name.endsWith(" situation.rtf"), qPrintable(name));
        QCOMPARE(QFileInfo(suggested).absolutePath(), QDir::tempPath()); // the start folder
        QCOMPARE(w->windowTitle(), QString("mine.rtf - Print"));

        auto next = viewer("germ"); // as at the next start
        // A window built later starts in the folder the save used, read from the settings.
        QCOMPARE(next->startFolder(), folder);
        QVERIFY(next->loadFile(folder + "/mine.rtf"));
        QCOMPARE(next->windowTitle(), QString("mine.rtf - Drucken"));
        // Once a file is loaded, the suggested name follows that file's base name and not the
        // question.
        QCOMPARE(next->suggestedName(".pdf"), QString("mine.pdf"));
    }

    // The menu's Open reads on a thread of its own: meanwhile the window and its document
    // stay usable, and the new document replaces the old one only when it is complete.
    void openingLeavesTheWindowUsable()
    {
        const QString path = dir_.filePath("many.rtf");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 20,000 paragraphs, each with a bold word, make the read long enough to watch.
            file.write("{\\rtf1\\ansi " +
                       QByteArray("word \\b bold\\b0  word\\par ").repeated(20'000) + "}");
        }
        auto w = viewer("engl");
        auto* open = w->findChild<QAction*>("mnuOtvor");
        w->insertText("before");
        w->openFile(path);
        QVERIFY(w->isOpening());
        QVERIFY(!open->isEnabled());
        // While the read runs, the shown document still takes the program's writes.
        w->insertText(" and after");
        QVERIFY(w->text().endsWith("before and after"));
        QTRY_VERIFY(!w->isOpening());
        QVERIFY(open->isEnabled());
        // The read-in document replaces the old one completely, including the text added
        // meanwhile.
        QCOMPARE(w->box()->document()->blockCount(), 20'000);
        QVERIFY(w->text().startsWith("word bold word\nword bold word\n"));

        // A file that is no RTF changes nothing.
        const QString other = dir_.filePath("plain.rtf");
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("plain text");
        }
        QTextDocument* shown = w->box()->document();
        w->openFile(other);
        QTRY_VERIFY(!w->isOpening());
        // A file that is not RTF leaves the very same document object in place.
        QCOMPARE(w->box()->document(), shown);

        // Closing the window while a file is read waits for the reading to end.
        w->openFile(path);
        w.reset();
    }

    void brokenParagraphsAreMentioned()
    {
        const QString path = dir_.filePath("long.rtf");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One paragraph of `kLongestParagraph` words of five characters each is five times the
            // limit, so it is broken into 5 paragraphs.
            file.write("{\\rtf1\\ansi " + QByteArray("word ").repeated(rtf::kLongestParagraph) +
                       "}");
        }
        auto w = viewer("engl");
        QVERIFY(w->loadFile(path));
        QCOMPARE(w->box()->document()->blockCount(), 5);
        // Said beside the document, which can be read at once.
        auto* note = w->findChild<QMessageBox*>();
        // The note is shown without being modal, so the document can be read while it is up.
        QVERIFY(note && note->isVisible() && !note->isModal());
        // The limit appears in the locale's number format.
        QVERIFY2(note->text().contains(QLocale().toString(rtf::kLongestParagraph)),
                 qPrintable(note->text()));
    }

    // Open takes documents up to kMostCharacters characters (the old limit was a million): a
    // long one comes into the window in slices, read-only meanwhile, and then is there whole,
    // formats and all, its end reachable and its text the user's to change. One character
    // more is refused with the message, and the document on screen stays.
    void longDocumentsOpenWhole_data()
    {
        QTest::addColumn<qsizetype>("characters");
        QTest::addColumn<bool>("opened");
        QTest::newRow("short: at once") << qsizetype(1'000) << true;
        QTest::newRow("over the old limit") << qsizetype(1'000'001) << true;
        QTest::newRow("at the limit") << qsizetype(DocumentWindow::kMostCharacters) << true;
        QTest::newRow("over the limit") << qsizetype(DocumentWindow::kMostCharacters + 1) << false;
    }
    void longDocumentsOpenWhole()
    {
        QFETCH(qsizetype, characters);
        QFETCH(bool, opened);
        const QString path = dir_.filePath("long-report.rtf");
        QString text;
        const QByteArray rtf = reportLines(characters, &text);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(rtf), rtf.size());
        }
        QTextDocument read;
        // Reading the RTF directly gives the reference document: exactly `characters` characters,
        // and the formats `rtfData` must match.
        QVERIFY(rtf::read(rtf, &read).ok);
        QCOMPARE(read.characterCount(), characters);
        // The paragraph count stays within its own limit, so a refusal can come only from the
        // character count.
        QVERIFY(DocumentWindow::paragraphWeight(rtf) <= DocumentWindow::kMostParagraphs);

        auto w = viewer("engl");
        w->show();
        w->insertText("the report on screen");
        QTextDocument* before = w->box()->document();
        auto* save = w->findChild<QAction*>("mnuSpeich");
        w->openFile(path);
        // While it comes in: the first pages are there, the rest is on its way, and nothing
        // the user types gets in.
        bool sawItComing = false;
        // The loop polls every 5 ms and fails after 120 seconds.
        QDeadlineTimer patience(120'000);
        while (w->isOpening()) {
            QVERIFY(!patience.hasExpired());
            QTest::qWait(5);
            // It skips moments when the old document is still shown, or when the new one is
            // already complete, so it checks only the state while the text is still coming in.
            if (!w->isOpening() || w->box()->document() == before) continue;
            if (w->box()->document()->characterCount() >= characters) continue;
            sawItComing = true;
            QVERIFY(w->box()->isReadOnly());
            QVERIFY(!save->isEnabled());
            QVERIFY(w->findChild<QLabel*>("feedNote")->isVisible());
            QVERIFY(!w->box()->textCursor().hasSelection());
            // The typed "x" must not get in; the final text comparison shows that it didn't.
            type(*w, "x");
        }
        if (!opened) {
            QCOMPARE(w->box()->document(), before);
            QVERIFY(w->text().endsWith("the report on screen"));
            auto* told = w->findChild<QMessageBox*>("openRefused");
            QVERIFY(told && told->isVisible());
            // The refusal names the limit with grouping, as the English locale writes it.
            QVERIFY2(told->text().contains("has more than 5,000,000 characters"),
                     qPrintable(told->text()));
            return;
        }
        // A document no longer than one slice arrives in a single step and is never seen half
        // done.
        QCOMPARE(sawItComing, characters > DocumentFeed::kSliceCharacters);
        QVERIFY(w->findChild<QAction*>("mnuOtvor")->isEnabled());
        QVERIFY(!w->findChild<QLabel*>("feedNote")->isVisible());
        QCOMPARE(w->box()->document()->characterCount(), characters);
        QCOMPARE(w->text(), text);
        QCOMPARE(w->rtfData(), rtf::write(read)); // the formats came through
        QVERIFY(!w->changedByUser());
        // The view and the cursor start at the top, with nothing selected.
        QCOMPARE(w->box()->verticalScrollBar()->value(), 0);
        QCOMPARE(w->box()->textCursor().position(), 0);
        QVERIFY(!w->box()->textCursor().hasSelection());
        // The end is reachable, and the text is the user's to change again.
        w->box()->moveCursor(QTextCursor::End);
        // The cursor's rectangle at the end lies inside the viewport, which shows that the whole
        // text was laid out and can be scrolled to.
        QVERIFY(w->box()->viewport()->rect().contains(w->box()->cursorRect().center()));
        QVERIFY(!w->box()->isReadOnly());
        QVERIFY(save->isEnabled());
        type(*w, "!");
        QCOMPARE(w->text(), text + "!");
        QCOMPARE(w->box()->document()->characterCount(), characters + 1);
        QVERIFY(w->changedByUser());
        w->box()->document()->setModified(false); // closes without a question
    }

    // While a long document comes in, what reads the text gets all of it, and a report that
    // replaces the text replaces what was still to come as well.
    void programWritesWaitForTheWholeDocument()
    {
        const QString path = dir_.filePath("coming.rtf");
        QString text;
        // `text` ends up with 599,999 characters, and the document holds 600,000 with the final
        // separator.
        const QByteArray rtf = reportLines(600'000, &text);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(rtf), rtf.size());
        }
        auto w = viewer("engl");
        w->show();
        // The lambda waits until the new document is installed but still incomplete, so each use
        // starts in the middle of a feed.
        auto coming = [&] {
            QTextDocument* before = w->box()->document();
            w->openFile(path);
            QTRY_VERIFY(w->box()->document() != before);
            QVERIFY(w->box()->document()->characterCount() < text.size());
        };
        coming();
        // Reading the text during the feed gives the whole document, so the read waited for it to
        // finish.
        QCOMPARE(w->text(), text);
        QCOMPARE(w->box()->document()->characterCount(), text.size() + 1);
        QVERIFY(!w->box()->isReadOnly());
        QVERIFY(!w->changedByUser());

        QTRY_VERIFY(!w->isOpening());
        coming();
        // Replacing the text during a feed must cancel the slices still to come. After 100 ms,
        // only the new text is there.
        w->setText("A report");
        QTRY_VERIFY(!w->isOpening());
        QTest::qWait(100);
        QCOMPARE(w->text(), QString("A report"));
        QVERIFY(!w->box()->isReadOnly());
    }

    // The slices keep every paragraph's formats (the first one's too), the pictures and the
    // title, whatever the slice boundaries.
    void feedKeepsTheDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a chart report") << "report";
        QTest::newRow("a formatted first paragraph") << "first";
        QTest::newRow("empty paragraphs across slices") << "empty";
        QTest::newRow("a paragraph longer than a slice") << "long";
        QTest::newRow("a picture") << "picture";
        QTest::newRow("nothing") << "nothing";
    }
    void feedKeepsTheDocument()
    {
        QFETCH(QString, kind);
        auto source = std::make_unique<QTextDocument>();
        source->setMetaInformation(QTextDocument::DocumentTitle, "Title");
        QTextCursor cursor(source.get());
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontPointSize(14);
        if (kind == "report") {
            auto writer = viewer("engl");
            for (int i = 0; i < 40; ++i)
                writer->insertText(QString("Line %1 of the report\n").arg(i));
            writer->setDrawingFace(10, 200);
            // The report's document, drawing face included, is copied into `source` as its
            // content.
            cursor.insertFragment(QTextDocumentFragment(writer->box()->document()));
        } else if (kind == "first") {
            cursor.setBlockFormat(centred);
            cursor.setBlockCharFormat(bold);
            cursor.insertText("Heading", bold);
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            cursor.insertText("plain");
        } else if (kind == "empty") {
            // Three slices' worth of empty paragraphs, every seventh one centred, cross slice
            // borders at different formats.
            for (int i = 0; i < 3 * DocumentFeed::kSliceParagraphs; ++i)
                cursor.insertBlock(i % 7 ? QTextBlockFormat() : centred);
        } else if (kind == "long") {
            // A single bold paragraph of five times `kSliceCharacters` characters must span
            // several slices.
            cursor.insertText(QString("word ").repeated(DocumentFeed::kSliceCharacters), bold);
            cursor.insertBlock(centred);
            cursor.insertText("after");
        } else if (kind == "picture") {
            QImage picture(20, 10, QImage::Format_RGB32);
            picture.fill(Qt::red);
            source->addResource(QTextDocument::ImageResource, QUrl("orvinel-picture:1"), picture);
            // The picture comes after one slice's worth of lines, so it arrives in a later slice
            // than the start.
            cursor.insertText(QString("before\n").repeated(DocumentFeed::kSliceParagraphs));
            QTextImageFormat image;
            image.setName("orvinel-picture:1");
            cursor.insertImage(image);
            cursor.insertText("after");
        }
        // The reference RTF and text are taken before `source` is moved into the feed.
        const QByteArray expected = rtf::write(*source);
        const QString expectedText = source->toPlainText();
        QTextDocument target;
        DocumentFeed feed(std::move(source), &target);
        int slices = 0;
        // `feedSlice` returns true while more remains. The empty "nothing" document may finish
        // without one true step.
        while (feed.feedSlice()) {
            QVERIFY(feed.percentDone() <= 100);
            ++slices;
        }
        QVERIFY(feed.done());
        QCOMPARE(feed.percentDone(), 100);
        QCOMPARE(target.toPlainText(), expectedText);
        // The same RTF from the target as from the source shows every paragraph's block and
        // character formats came through.
        QCOMPARE(rtf::write(target), expected);
        QCOMPARE(target.metaInformation(QTextDocument::DocumentTitle), QString("Title"));
        if (kind == "empty" || kind == "long") QVERIFY(slices >= 2);
        if (kind == "picture") {
            QVERIFY(slices >= 2);
            const QImage image =
                target.resource(QTextDocument::ImageResource, QUrl("orvinel-picture:1"))
                    .value<QImage>();
            QCOMPARE(image.size(), QSize(20, 10));
        }
    }

    void writeAllSaysWhyAWriteStopped_data()
    {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<bool>("written");
        // Room 100 takes the 100 bytes in one write; chunks of 7 need 15 writes: 14 of 7, then 2.
        QTest::newRow("room for all") << qint64(100) << qint64(1000) << true;
        QTest::newRow("in small steps") << qint64(1000) << qint64(7) << true;
        // With capacity 60, the first write takes 60 and the next one fails.
        QTest::newRow("full on the way") << qint64(60) << qint64(1000) << false;
        QTest::newRow("full in small steps") << qint64(60) << qint64(7) << false;
        QTest::newRow("full from the start") << qint64(0) << qint64(1000) << false;
    }
    void writeAllSaysWhyAWriteStopped()
    {
        QFETCH(qint64, capacity);
        QFETCH(qint64, chunk);
        QFETCH(bool, written);
        FillingDevice disk(capacity, chunk);
        QCOMPARE(writeAll(disk, QByteArray(100, 'x')), written);
        // "Unknown error" is QIODevice's text when no error was set, so a full write must not set
        // one.
        QCOMPARE(disk.errorString(),
                 written ? QString("Unknown error") : QString("No space left on device"));
    }

    void saveFileSaysWhy()
    {
        // A real full device: the system's word for it comes through.
        QFile full("/dev/full");
        // `/dev/full` accepts the open and fails every write with ENOSPC; where it cannot be
        // opened, that part is skipped.
        if (full.open(QIODevice::WriteOnly)) {
            QVERIFY(!writeAll(full, QByteArray(100000, 'x')));
            QCOMPARE(full.errorString(), qt_error_string(ENOSPC));
        }
        // `saveFile` returns the system's error text, and an empty string when the save succeeded.
        QCOMPARE(saveFile(dir_.filePath("no/such/folder/a.rtf"), "x"), qt_error_string(ENOENT));
        QCOMPARE(saveFile(dir_.filePath("saved.rtf"), "{\\rtf1 x}"), QString());
        // A pipe in the way is left as it is, not replaced by a plain file.
        const QString fifo = dir_.filePath("pipe.rtf");
        // The named pipe is created with owner-only rights in the shared folder.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(saveFile(fifo, "x"), QString("Not an ordinary file"));
        struct stat info {
        };
        // `lstat` checks the path itself, so it confirms that the pipe was not replaced by a plain
        // file.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QFile saved(dir_.filePath("saved.rtf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("{\\rtf1 x}"));
    }

    void printing()
    {
        auto w = viewer("germ");
        for (int i = 0; i < 200; ++i)
            w->insertText(QString("Zeile %1\n").arg(i));
        // Printing to a PDF printer works without a real printer, and a file of more than 1000
        // bytes shows that pages were drawn.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir_.filePath("report.pdf"));
        QVERIFY(w->print(&pdf));
        QVERIFY(QFileInfo(dir_.filePath("report.pdf")).size() > 1000);

        if (!printing::printerInstalled()) {
            QString message;
            answerNextMessageBox(QMessageBox::Ok, &message);
            QPrinter none;
            QVERIFY(!w->print(&none));
            QVERIFY(
                message.startsWith(QString::fromUtf8("Fehler! Drucken ist nicht möglich!\n\n")));
            QVERIFY(message.contains(QString::fromUtf8("„Als PDF exportieren“")));
        }
    }
};

// Creates the application and runs each slot, feeding each `_data` function's rows to its test in
// turn.
QTEST_MAIN(TestReport)
#include "test_report.moc"
