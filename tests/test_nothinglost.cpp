// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the user typed or asked for survives a locked database, a signal and a refused save.

#include "drafts.h"
#include "mainwindow.h"
#include "journal.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "figureviewer.h"
#include "programjournal.h"
#include "readingdatabase.h"
#include "documentwindow.h"
#include "settingsstore.h"
#include "terminationsignals.h"
#include "testprogram.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include <csignal>

#include "testsupport.h"

using namespace orvinel;

namespace
{

const std::array<FigureCode, 15> kExample{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                          1111, 2112, 2121, 1121, 2222, 1212, 1212};

class CountingRecorder : public ReadingRecorder
{
public:
    int charts = 0;
    qint64 chartRevealed(const ChartRevealed&) override { return ++charts; }
    qint64 caveAnswered(const CaveAnswered&) override { return 0; }
    void questionGiven(qint64, const QString&) override {}
};

// A program of the test's own sees what the test's one program has: its database file (every
// lock given up at once) and its journal.
void borrowTestProgram(Program& program)
{
    testsupport::prepare(program);
    Program& shared = testsupport::app().program;
    if (shared.database())
        program.setDatabase(ReadingDatabase::open(shared.database()->path(), kDefaultDatabaseKey,
                                                  nullptr, nullptr, nullptr, 1));
    program.journal().setPath(shared.journal().path());
}

// A program of the test's own, whose dialogs fail the test if anything is asked.
struct QuietProgram {
    explicit QuietProgram(ReadingRecorder* recorder = nullptr)
        : program(dialogs, recorder, Program::Options{false})
    {
        borrowTestProgram(program);
        dialogs.text = [](const QString& prompt) -> QString {
            qFatal("asked for text: %s", qPrintable(prompt));
        };
        dialogs.confirmation = [](const QString& question) -> bool {
            qFatal("asked: %s", qPrintable(question));
        };
        dialogs.rescue = [](const QString& reason, bool) -> editrescue::Choice {
            qFatal("asked to rescue an edit: %s", qPrintable(reason));
        };
    }
    testsupport::ScriptedDialogs dialogs;
    Program program;
};

// Each new wait for a lock counts once; none waits.
int countWait(void* waits, int tries)
{
    if (tries == 0) ++*static_cast<int*>(waits);
    return 0;
}

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void typeInto(QPlainTextEdit* box, const QString& text)
{
    box->selectAll();
    box->insertPlainText(text); // as typing does, the document is modified
}

// Runs the test's steps inside the program's main loop, as a user meets them, and returns
// when that loop ends; a loop that never ends fails the test.
void runMainLoop(const std::function<void()>& steps)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("the program did not end"); });
    watchdog.start(20000);
    QTimer::singleShot(0, steps);
    QCoreApplication::exec();
}

// Calls answer with the modal dialog of type T once it stands on the screen.
template <class T> void whenModal(std::function<void(T*)> answer, int tries = 500)
{
    QTimer::singleShot(1, [answer, tries] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()))
            answer(dialog);
        else if (tries > 0)
            whenModal<T>(answer, tries - 1);
    });
}

// Raises the signal once a modal question stands on the screen.
void raiseDuringQuestion(int signal)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, signal] {
        if (!QApplication::activeModalWidget()) return;
        poll->deleteLater();
        raise(signal);
    });
    poll->start(1);
}

} // namespace

class TestNothingLost : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int journals_ = 0;

    QString databaseFile() const { return dir_.filePath("engl.db"); }
    static QString stored(const ReadingDatabase& db, int broj)
    {
        return db
            .query(QStringLiteral("select preglednik from geomancija where broj = %1").arg(broj))
            .text("preglednik");
    }

    // A fresh program journal holding one chart; its entry's id.
    qint64 journalWithOneChart()
    {
        testsupport::app().program.journal().setPath(dir_.filePath(QStringLiteral("j%1/journal.db").arg(++journals_)));
        Journal* journal = testsupport::app().program.journal().journal();
        if (!journal) qFatal("no journal");
        return journal->recordChart(QDateTime::currentDateTime(), "engl", 0, kExample);
    }

    static std::unique_ptr<ReadingDatabase> otherConnection(const QString& path)
    {
        return ReadingDatabase::open(path, kDefaultDatabaseKey);
    }

    static FigureViewer* viewerInEditMode(Program& program)
    {
        FigureViewer* viewer = program.viewer();
        for (int tick = 0; tick < 12; ++tick)
            viewer->revealTick();
        viewer->editClicked();
        return viewer;
    }

    // The journal as another program sees it: every change of a note refused, as a full disk
    // would refuse it.
    void refuseNotes(bool refuse)
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(testsupport::app().program.journal().path()).constData(), &db),
                 SQLITE_OK);
        const char* sql = refuse ? "create trigger refuse_notes before update of note on entries "
                                   "begin select raise(abort, 'database or disk is full'); end"
                                 : "drop trigger refuse_notes";
        QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

private slots:
    void initTestCase()
    {
        testsupport::useTemporaryProgram(dir_);
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        QCOMPARE(testsupport::buildEnglishDatabase(dir_.path()), databaseFile());
        testsupport::setLanguage("engl");
        TerminationSignals::watch(); // the handlers, before any test raises a signal
    }

    void init()
    {
        // Every lock is given up at once: no test waits.
        testsupport::app().program.setDatabase(ReadingDatabase::open(
            databaseFile(), kDefaultDatabaseKey, nullptr, nullptr, nullptr, 1));
        QVERIFY(testsupport::app().program.database());
        QDir(drafts::folder()).removeRecursively();
    }

    // --- a reading while another program holds the texts ---

    void readingUnderAnotherProgramsLock_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("refused");
        QTest::newRow("free") << "" << false;
        // A writer that has not reached its commit still lets readers in.
        QTest::newRow("writing, not committed")
            << "begin immediate; update geomancija set preglednik = 'x' where broj = 1" << false;
        QTest::newRow("held exclusively") << "begin exclusive" << true;
    }
    void readingUnderAnotherProgramsLock()
    {
        QFETCH(QString, lock);
        QFETCH(bool, refused);
        CountingRecorder recorder;
        QuietProgram quiet(&recorder);
        quiet.dialogs.told.clear();
        auto other = otherConnection(databaseFile());
        if (!lock.isEmpty()) QVERIFY(other->execute(lock));
        int waits = 0;
        sqlite3_busy_handler(quiet.program.database()->connection().get(), countWait, &waits);

        auto* w = new MainWindow(quiet.program);
        auto* first = w->findChild<QPushButton*>("Command3(0)");
        auto reading = [&] {
            testsupport::feedWorkedExample();
            w->readingClicked(0);
        };
        auto readingShownAndRecorded = [&] {
            QVERIFY(first->isHidden());
            for (int h = 1; h <= 15; ++h)
                QVERIFY2(!w->houseText(h)->toPlainText().isEmpty(), qPrintable(QString::number(h)));
            for (int i = 0; i < 1000 && !w->board().textsShown(); ++i)
                w->revealTick();
            QCOMPARE(recorder.charts, 1);
        };

        reading();
        if (!refused) {
            QCOMPARE(waits, 0);
            QVERIFY(quiet.dialogs.told.isEmpty());
            readingShownAndRecorded();
        } else {
            // One wait, then the user is told at once; nothing is shown or recorded.
            QCOMPARE(waits, 1);
            QCOMPARE(quiet.dialogs.told.size(), 1);
            QVERIFY(quiet.dialogs.told[0].startsWith("The reading cannot be made"));
            QVERIFY(quiet.dialogs.told[0].contains("database is locked"));
            QVERIFY(quiet.dialogs.told[0].contains(databaseFile()));
            QVERIFY(!first->isHidden());
            QVERIFY(!w->revealTimer().isActive());
            for (int h = 1; h <= 15; ++h)
                QVERIFY(w->houseText(h)->toPlainText().isEmpty());
            for (int i = 0; i < 1000; ++i)
                w->revealTick();
            QVERIFY(!w->board().textsShown());
            QCOMPARE(recorder.charts, 0);
            // Once the other program lets go, the same button reads.
            other->execute("rollback");
            reading();
            readingShownAndRecorded();
        }
        if (!lock.isEmpty()) other->execute("rollback");
        delete w;
    }

    // --- the program's end: the Exit command and the signals take one path ---

    void endingKeepsTheEdits_data()
    {
        QTest::addColumn<int>("signal"); // 0: the Exit command
        QTest::newRow("Exit command") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP (logout)") << int(SIGHUP);
    }
    void endingKeepsTheEdits()
    {
        QFETCH(int, signal);
        const qint64 entry = journalWithOneChart();
        const QString note =
            QString("Seen on ") + QTest::currentDataTag() + QString::fromUtf8(" čćž");
        const QString description = QString("Via, edited before ") + QTest::currentDataTag();
        {
            QuietProgram quiet;
            connect(&TerminationSignals::watch(), &TerminationSignals::received, &quiet.program,
                    [&quiet] { quiet.program.end(Program::Ending::Signal); });
            auto* main = new MainWindow(quiet.program);
            JournalWindow* journal = quiet.program.journalWindow();
            QCOMPARE(journal->shown()->id, entry);
            typeInto(journal->noteEditor(), note);
            FigureViewer* viewer = viewerInEditMode(quiet.program);
            typeInto(viewer->findChild<QPlainTextEdit*>("Text1"), description);

            if (signal == 0) {
                main->exitProgram();
            } else {
                raise(signal);
                QTRY_VERIFY(!quiet.program.database()); // the database closes last
            }
            QVERIFY(!quiet.program.database());
            QVERIFY(quiet.dialogs.told.isEmpty());
        }
        QCOMPARE(testsupport::app().program.journal().journal()->entry(entry)->note, note);
        QCOMPARE(stored(*otherConnection(databaseFile()), 1), description);
        QVERIFY(drafts::takeNew().isEmpty());
    }

    // A signal while a question stands on the screen ends the program: the question gives way
    // with its safe answer, and a text that cannot be written is kept for the next start.
    void signalDuringAQuestion_data()
    {
        QTest::addColumn<QString>("question");
        QTest::newRow("the viewer's unsaved description") << "rescue";
        QTest::newRow("the journal's delete question") << "delete";
    }
    void signalDuringAQuestion()
    {
        QFETCH(QString, question);
        const qint64 entry = journalWithOneChart();
        const QString note = "A note typed before the question.";
        const QString description = "Populus, typed while another program held the file.";
        const QString before = stored(*testsupport::app().program.database(), 2);
        auto other = otherConnection(databaseFile());
        {
            // The real questions, answered by nobody.
            testsupport::ScriptedDialogs dialogs;
            Program program(dialogs, nullptr, Program::Options{false});
            borrowTestProgram(program);
            connect(&TerminationSignals::watch(), &TerminationSignals::received, &program,
                    [&program] { program.end(Program::Ending::Signal); });
            JournalWindow* journal = program.journalWindow();
            typeInto(journal->noteEditor(), note);
            FigureViewer* viewer = viewerInEditMode(program);
            viewer->navigate(RecordNavigator::Next); // Populus
            typeInto(viewer->findChild<QPlainTextEdit*>("Text1"), description);
            runMainLoop([&] {
                raiseDuringQuestion(SIGTERM);
                if (question == "rescue") {
                    QVERIFY(other->execute("begin exclusive"));
                    viewer->navigate(RecordNavigator::Next); // the write fails: the question
                } else {
                    journal->deleteShown();
                }
            });
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(!program.database());
        }
        other->execute("rollback");
        QVERIFY(testsupport::app().program.journal().journal()->entry(entry)); // not deleted
        QCOMPARE(testsupport::app().program.journal().journal()->entry(entry)->note, note);
        const QStringList kept = drafts::takeNew();
        if (question == "rescue") {
            QCOMPARE(kept.size(), 1);
            QVERIFY(QFileInfo(kept[0]).fileName().startsWith("figure-2-description-"));
            QCOMPARE(fileText(kept[0]), description);
            QCOMPARE(stored(*otherConnection(databaseFile()), 2), before);
        } else {
            QVERIFY(kept.isEmpty());
            QCOMPARE(stored(*otherConnection(databaseFile()), 2), description);
        }
    }

    // Exit, the main window's close button and a signal with a document the user changed: the
    // question of the document window (Cancel keeps everything open), or, with nobody to ask,
    // a draft the next start names.
    void endingWithAChangedDocument_data()
    {
        QTest::addColumn<QString>("how"); // exit, close button or signal
        QTest::addColumn<int>("answer");  // the button pressed
        QTest::newRow("Exit, Cancel") << "exit" << int(QMessageBox::Cancel);
        QTest::newRow("Exit, Discard") << "exit" << int(QMessageBox::Discard);
        QTest::newRow("Exit, Save") << "exit" << int(QMessageBox::Save);
        QTest::newRow("close button, Cancel") << "close" << int(QMessageBox::Cancel);
        QTest::newRow("close button, Discard") << "close" << int(QMessageBox::Discard);
        QTest::newRow("SIGTERM") << "signal" << 0;
    }
    void endingWithAChangedDocument()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        drafts::takeNew();
        const QString saved = dir_.filePath("report.rtf");
        QFile::remove(saved);
        QuietProgram quiet;
        connect(&TerminationSignals::watch(), &TerminationSignals::received, &quiet.program,
                [&quiet] { quiet.program.end(Program::Ending::Signal); });
        auto* main = new MainWindow(quiet.program);
        main->show();
        QPointer<DocumentWindow> document = quiet.program.documentWindow();
        document->show();
        document->box()->setFocus();
        QTest::keyClicks(document->box(), "Typed by hand:");
        document->box()->insertPlainText(QString::fromUtf8(" čćž"));
        QVERIFY(document->changedByUser());

        QString asked;
        if (how != "signal")
            whenModal<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                if (answer == QMessageBox::Save)
                    whenModal<QFileDialog>([&](QFileDialog* dialog) {
                        dialog->selectFile(saved);
                        static_cast<QDialog*>(dialog)->accept();
                    });
                box->button(QMessageBox::StandardButton(answer))->click();
            });
        bool ended = true;
        auto act = [&] {
            if (how == "exit")
                ended = quiet.program.end(Program::Ending::Command);
            else if (how == "close")
                ended = main->close();
            else
                raise(SIGTERM);
        };
        // Inside the main loop, as the user meets it, where the program ends; Cancel leaves it
        // running.
        if (answer == QMessageBox::Cancel)
            act();
        else
            runMainLoop(act);
        if (how != "signal") QCOMPARE(asked, QString("The text has changed. Save the changes?"));

        if (answer == QMessageBox::Cancel) {
            // Everything stays as it was.
            QVERIFY(!ended);
            QVERIFY(quiet.program.database());
            QVERIFY(document && document->changedByUser());
            QVERIFY(main->isVisible());
            QVERIFY(!quiet.program.ending());
            delete main;
            delete document;
            return;
        }
        QVERIFY(ended);
        QVERIFY(!quiet.program.database());
        const QStringList kept = drafts::takeNew();
        if (answer == QMessageBox::Save) {
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("Typed by hand"));
        }
        if (how == "signal") {
            // The next start names the draft: the document as Save writes it.
            QCOMPARE(kept.size(), 1);
            QVERIFY2(QFileInfo(kept[0]).fileName().startsWith("document-"), qPrintable(kept[0]));
            QVERIFY(kept[0].endsWith(".rtf"));
            QVERIFY(document->loadFile(kept[0]));
            QVERIFY(document->text().contains(QString::fromUtf8("Typed by hand: čćž")));
        } else {
            QVERIFY(kept.isEmpty());
        }
        delete document;
    }

    // A language change keeps the document window and its text; from then on the window and
    // its question speak the new language.
    void languageChangeKeepsTheDocument()
    {
        SettingsStore::write("jezik", "engl");
        testsupport::setLanguage("engl");
        testsupport::buildDatabase(dir_.path(), "germ");
        QuietProgram quiet;
        quiet.program.start();
        QPointer<DocumentWindow> document = quiet.program.documentWindow();
        document->show();
        document->box()->setFocus();
        QTest::keyClicks(document->box(), "Kept across languages");
        quiet.program.mainWindow()->changeLanguage("germ");
        QVERIFY(document);
        QVERIFY(document->text().contains("Kept across languages"));
        QVERIFY(document->changedByUser());
        const QString title = document->windowTitle();
        QString asked;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text() + "|" + box->button(QMessageBox::Discard)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!document->close());
        // Both in German, as the window's own title.
        QCOMPARE(title, translateIn(Language::German, "orvinel::DocumentWindow", "Tiskanje"));
        QCOMPARE(asked, translateIn(Language::German, "DocumentMessages",
                                    "Tekst je promijenjen. Pohraniti promjene?") +
                            "|" + translateIn(Language::German, "DocumentMessages", "Odbaci"));
        QVERIFY(title != "Tiskanje" && !asked.startsWith("The text"));
        document->box()->document()->setModified(false);
        delete document;
        testsupport::setLanguage("engl");
        SettingsStore::write("jezik", "engl");
    }

    // The next start names the kept texts once, over the main window.
    void nextStartNamesTheKeptTexts()
    {
        const QString kept = drafts::keepForNextStart("journal-note-7", "kept text");
        QVERIFY(!kept.isEmpty());
        SettingsStore::write("jezik", "engl");
        QuietProgram quiet;
        quiet.program.start();
        QVERIFY(quiet.program.mainWindow());
        QCOMPARE(quiet.dialogs.told.size(), 1);
        QVERIFY(quiet.dialogs.told[0].startsWith("When the program last ended"));
        const QString file = QDir(drafts::folder()).filePath(QFileInfo(kept).fileName());
        QVERIFY(quiet.dialogs.told[0].endsWith("\n" + file));
        QCOMPARE(fileText(file), QString("kept text"));     // the file stays for the user
        quiet.program.mainWindow()->changeLanguage("engl"); // starts over: named once is enough
        QCOMPARE(quiet.dialogs.told.size(), 1);
    }

    // --- the journal window's note, refused at a close ---

    void closingKeepsARefusedNote()
    {
        const qint64 entry = journalWithOneChart();
        QuietProgram quiet;
        QPointer<JournalWindow> journal = quiet.program.journalWindow();
        journal->show();
        typeInto(journal->noteEditor(), "What happened next.");
        refuseNotes(true);

        // The window stays, with the note, and says why.
        QVERIFY(!journal->close());
        QVERIFY(journal->isVisible());
        QCOMPARE(journal->noteEditor()->toPlainText(), QString("What happened next."));
        QCOMPARE(quiet.dialogs.told.size(), 1);
        QVERIFY(quiet.dialogs.told[0].contains("database or disk is full"));
        QVERIFY2(quiet.dialogs.told[0].contains("The window stays open with your note"),
                 qPrintable(quiet.dialogs.told[0]));

        // Changed, it is tried again and refused again: the window still stays.
        typeInto(journal->noteEditor(), "What happened next, and after.");
        QVERIFY(!journal->close());
        QCOMPARE(quiet.dialogs.told.size(), 2);

        // Closed again with the same note: it goes into a file of the user's, named at once.
        QVERIFY(journal->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!journal);
        QCOMPARE(quiet.dialogs.told.size(), 3);
        const QStringList files = QDir(drafts::folder()).entryList({"journal-note-*"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = QDir(drafts::folder()).filePath(files[0]);
        QVERIFY(quiet.dialogs.told[2].contains(file));
        QCOMPARE(fileText(file), QString("What happened next, and after."));
        QVERIFY(drafts::takeNew().isEmpty()); // told already
        QFile::remove(file);

        // With the journal writable again, a close writes the note and goes.
        refuseNotes(false);
        journal = quiet.program.journalWindow();
        typeInto(journal->noteEditor(), "Saved this time.");
        QVERIFY(journal->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(quiet.program.journal().journal()->entry(entry)->note, QString("Saved this time."));
        QCOMPARE(quiet.dialogs.told.size(), 3);
    }
};

QTEST_MAIN(TestNothingLost)
#include "test_nothinglost.moc"
