// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysiswindow.h"
#include "chartcode.h"
#include "chartcodeactions.h"
#include "journalexport.h"
#include "journalfilterbar.h"
#include "journalstatswindow.h"
#include "cavewindow.h"
#include "contentset.h"
#include "documentwindow.h"
#include "journal.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "mainwindow.h"
#include "mnemonics.h"
#include "programjournal.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "readingmode.h"
#include "readingrecorder.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

#include "testsupport.h"

using namespace orvinel;

namespace
{
using Codes = std::array<FigureCode, 15>;

// Houses 1..15 of the worked example.
const Codes kExample{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                     1111, 2112, 2121, 1121, 2222, 1212, 1212};

QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// A plain SQLite file of someone else's: sound, but no journal.
void writeForeignDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(
        sqlite3_exec(db, "create table t (x); insert into t values (1)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

QString documentText()
{
    auto* document =
        qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
    return document ? document->text() : QString();
}

void closeDocument()
{
    if (QWidget* document = testsupport::app().program.existing<DocumentWindow>()) {
        document->close();
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList told_;
    int journals_ = 0;

    // A journal file of its own for each test that needs one.
    QString freshPath() { return dir_.filePath(QStringLiteral("j%1/journal.db").arg(++journals_)); }
    void useFreshProgramJournal()
    {
        testsupport::app().program.journal().setPath(freshPath());
        told_.clear();
    }
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The same, as the program's first journal: starting it is nothing to tell.
    void useFirstProgramJournal()
    {
        useFreshProgramJournal();
        QSettings(QSettings::IniFormat, QSettings::UserScope, "geomancija", "geomancija")
            .remove("Opcije/dnevnik");
    }
    Journal& programJournal()
    {
        Journal* j = testsupport::app().program.journal().journal();
        if (!j) qFatal("no journal");
        return *j;
    }

    std::unique_ptr<MainWindow> mainWindow(const QString& language)
    {
        testsupport::setLanguage(language);
        return std::make_unique<MainWindow>(testsupport::app().program);
    }

    static void finishReveal(MainWindow& w)
    {
        for (int i = 0; i < 1000 && !w.board().textsShown(); ++i)
            w.revealTick();
        QVERIFY(w.board().textsShown());
    }

private slots:
    void initTestCase()
    {
        testsupport::useTemporaryProgram(dir_);
        testsupport::app().program.setDatabase(ReadingDatabase::open(testsupport::buildEnglishDatabase(dir_.path()),
                                                 kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
        // The program's windows record into the program's journal.
        testsupport::recordInJournal();
        connect(&testsupport::app().program.journal(), &ProgramJournal::told, this,
                [this](const QString& message) { told_ << message; });
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
    }

    // --- the store ---

    // A journal written before the analysed house was kept opens with its entries, and one that
    // may be written takes the house from then on.
    void olderJournalOpens_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }
    void olderJournalOpens()
    {
        QFETCH(bool, readOnly);
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            const char* old =
                "create table entries (id integer primary key, created integer not null, kind "
                "integer not null, language text not null, mode integer, codes text, cave_number "
                "integer, cave_answer integer, question text, note text not null default '');"
                "create index entries_by_time on entries (created, id);"
                "pragma application_id = 1330796106; pragma user_version = 1;"
                "insert into entries (created, kind, language, mode, codes, note) values "
                "(1600000000000, 0, 'engl', 1, '1 2 3 4 5 6 7 8 9 10 11 12 13 14 15', 'n');";
            QCOMPARE(sqlite3_exec(db, old, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        if (readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner);
        Journal::Opened opened = Journal::open(path);
        QVERIFY2(opened.journal, qPrintable(opened.reason));
        QVERIFY(opened.setAside.isEmpty());
        const QList<JournalEntry> entries = opened.journal->list();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].mode, 1);
        QVERIFY(!entries[0].analysedHouse);
        QVERIFY(!entries[0].byHand);
        QCOMPARE(opened.journal->entry(entries[0].id)->note, QString("n"));
        QCOMPARE(opened.journal->setAnalysedHouse(entries[0].id, 5), !readOnly);
        if (!readOnly) {
            QCOMPARE(opened.journal->entry(entries[0].id)->analysedHouse, std::optional<int>(5));
            const qint64 byHand = opened.journal->recordChart(QDateTime::currentDateTime(), "engl",
                                                              0, kExample, true);
            QVERIFY(byHand > 0);
            QVERIFY(opened.journal->entry(byHand)->byHand);
            QCOMPARE(opened.journal->entry(byHand)->note, QString());
        }
    }

    void recordsAndListsNewestFirst()
    {
        auto opened = Journal::open(freshPath());
        QVERIFY(opened.journal);
        QVERIFY(opened.setAside.isEmpty());
        Journal& j = *opened.journal;
        const qint64 older = j.recordChart(at(2), "hrv", 2, kExample);
        const qint64 newest = j.recordCave(at(9), "germ", 7, 3);
        const qint64 middle = j.recordChart(at(5), "engl", 0, kExample);
        QVERIFY(older && newest && middle);

        const QList<JournalEntry> list = j.list();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].id, newest);
        QCOMPARE(list[1].id, middle);
        QCOMPARE(list[2].id, older);

        const JournalEntry& chart = list[2];
        QCOMPARE(chart.kind, JournalEntry::Kind::Chart);
        QCOMPARE(chart.when, at(2));
        QCOMPARE(chart.language, QString("hrv"));
        QCOMPARE(chart.mode, 2);
        QVERIFY(chart.codes == kExample);
        QCOMPARE(chart.figure(), FigureCode(1212)); // the judge
        QVERIFY(!chart.question);

        const JournalEntry& cave = list[0];
        QCOMPARE(cave.kind, JournalEntry::Kind::Cave);
        QCOMPARE(cave.caveNumber, 7);
        QCOMPARE(cave.caveAnswer, 3);
        QCOMPARE(cave.figure(), FigureTable::byCaveNumber(7));

        QVERIFY(j.setQuestion(older, "Hoću li putovati?"));
        QCOMPARE(j.entry(older)->question, std::optional<QString>("Hoću li putovati?"));
        QVERIFY(j.setQuestion(middle, ""));
        QCOMPARE(j.entry(middle)->question, std::optional<QString>(""));

        QVERIFY(j.remove(middle));
        QVERIFY(!j.remove(middle));
        QVERIFY(!j.entry(middle));
        QCOMPARE(j.count(), 2);
        QVERIFY(!j.setNote(middle, "gone"));
    }

    void notesKeepWhatWasTyped_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("empty") << QString();
        QTest::newRow("croatian and german") << QString::fromUtf8("Čačak, ćuk, đak, šuma, žaba; "
                                                                  "Größe, Äpfel, Öl, Übung");
        QTest::newRow("lines, tabs and quotes")
            << QString("first\r\nsecond\n\n\tthird 'it''s' \"so\" ; drop table entries; --");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("🐉 龍 дракон 𝔊");
        QTest::newRow("a null character inside") << QString("before") + QChar(0) + "after";
        QTest::newRow("two megabytes") << QString::fromUtf8("Šuma ").repeated(2 * 1024 * 1024 / 6);
    }
    void notesKeepWhatWasTyped()
    {
        QFETCH(QString, note);
        const QString path = freshPath();
        qint64 id = 0;
        {
            auto opened = Journal::open(path);
            QVERIFY(opened.journal);
            id = opened.journal->recordChart(at(3), "engl", 1, kExample);
            QVERIFY(opened.journal->setNote(id, note));
            QCOMPARE(opened.journal->entry(id)->note, note);
        }
        // And after the program started again.
        auto again = Journal::open(path);
        QVERIFY(again.journal);
        QVERIFY(again.setAside.isEmpty());
        QCOMPARE(again.journal->entry(id)->note, note);
        QCOMPARE(again.journal->list().size(), 1);
    }

    void ownerOnly()
    {
        const QString path = freshPath();
        {
            auto opened = Journal::open(path);
            QVERIFY(opened.journal);
            opened.journal->recordChart(at(3), "engl", 1, kExample);
            const QDir folder = QFileInfo(path).dir();
            QStringList files = folder.entryList(QDir::Files);
            QVERIFY(files.contains("journal.db-wal"));
            for (const QString& name : files)
                QCOMPARE(QFile::permissions(folder.filePath(name)),
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                             QFileDevice::WriteUser);
        }
        // A journal that was opened up to others is made private again.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QVERIFY(Journal::open(path).journal);
        QVERIFY(!(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }

    void damagedFileIsSetAsideAndANewOneStarted_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("text, no database") << "text";
        QTest::newRow("cut in half") << "truncated";
        QTest::newRow("pages overwritten") << "overwritten";
        QTest::newRow("another program's database") << "foreign";
        QTest::newRow("a log beside a damaged file") << "log";
    }
    void damagedFileIsSetAsideAndANewOneStarted()
    {
        QFETCH(QString, damage);
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (damage == "text") {
            writeFile(path, QByteArray("my questions, kept in plain words\n").repeated(200));
        } else if (damage == "foreign") {
            writeForeignDatabase(path);
        } else if (damage == "log") {
            // The program ended without closing the journal: its log lies beside it.
            auto opened = Journal::open(path);
            for (int i = 0; i < 20; ++i)
                opened.journal->recordChart(at(1 + i), "engl", i % 3, kExample);
            QFile::copy(path + "-wal", path + ".log-copy");
            opened.journal.reset();
            QFile::rename(path + ".log-copy", path + "-wal");
            writeFile(path, QByteArray("not a journal any more ").repeated(300));
        } else {
            {
                auto opened = Journal::open(path);
                for (int i = 0; i < 300; ++i)
                    opened.journal->recordChart(at(1 + i % 28), "engl", i % 3, kExample);
                opened.journal->setNote(opened.journal->list().first().id,
                                        QString("x").repeated(20000));
            }
            QByteArray data = contentOf(path);
            QVERIFY(data.size() > 8192);
            if (damage == "truncated")
                data.truncate(data.size() / 2 + 100);
            else
                for (int i = 4096; i < 8192; ++i)
                    data[i] = char(0x5a);
            writeFile(path, data);
        }
        const QByteArray damaged = contentOf(path);
        const QByteArray log = contentOf(path + "-wal");

        auto opened = Journal::open(path);
        QVERIFY2(opened.journal, qPrintable(opened.reason));
        QVERIFY(!opened.setAside.isEmpty());
        QVERIFY(!opened.reason.isEmpty());
        QCOMPARE(contentOf(opened.setAside), damaged); // kept as it was, with its log
        QCOMPARE(contentOf(opened.setAside + "-wal"), log);
        QCOMPARE(opened.journal->count(), 0);
        QVERIFY(opened.journal->recordCave(at(4), "engl", 1, 1));
        opened.journal.reset();

        auto again = Journal::open(path);
        QVERIFY(again.setAside.isEmpty());
        QCOMPARE(again.journal->count(), 1);
    }

    // The program's journal tells the user once about a damaged or a vanished journal.
    void userToldOnce()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        QSettings(QSettings::IniFormat, QSettings::UserScope, "geomancija", "geomancija")
            .remove("Opcije/dnevnik");
        QVERIFY(testsupport::app().program.journal().journal()); // the first journal: nothing to tell
        QVERIFY(told_.isEmpty());
        const QString path = testsupport::app().program.journal().path();

        testsupport::app().program.journal().close();
        writeFile(path, "garbage, not a journal");
        QVERIFY(testsupport::app().program.journal().journal());
        QCOMPARE(told_.size(), 1);
        QVERIFY(told_[0].startsWith("The reading journal was damaged and has been moved to"));
        QVERIFY(told_[0].contains(QDir::toNativeSeparators(path) + ".damaged-"));
        testsupport::app().program.journal().close();
        QVERIFY(testsupport::app().program.journal().journal());
        QCOMPARE(told_.size(), 1);

        testsupport::app().program.journal().close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        testsupport::setLanguage("germ");
        QVERIFY(testsupport::app().program.journal().journal());
        QCOMPARE(told_.size(), 2);
        QCOMPARE(told_[1], "Das Tagebuch " + QDir::toNativeSeparators(path) +
                               " wurde nicht gefunden. Ein neues Tagebuch wurde begonnen.");
        testsupport::app().program.journal().close();
        QVERIFY(testsupport::app().program.journal().journal());
        QCOMPARE(told_.size(), 2);
    }

    // A reading while another program holds the journal waits in memory, its question with it,
    // and is written by a retry once the journal is free; nothing is said unless the program
    // ends with readings still waiting.
    void lockedJournalIsRetried_data()
    {
        QTest::addColumn<bool>("released");
        QTest::newRow("freed while the program runs") << true;
        QTest::newRow("still held when the program ends") << false;
    }
    void lockedJournalIsRetried()
    {
        QFETCH(bool, released);
        useFirstProgramJournal();
        testsupport::setLanguage("engl");
        testsupport::app().program.journal().setRetryInterval(1);
        Journal& journal = programJournal();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(journal.path()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        journal.setBusyTimeout(1);

        ChartRevealed chart{at(1), "engl", 1, kExample};
        chart.placement = "fourth-book"; // kept while it waits, and through the waiting file
        const qint64 first = testsupport::app().program.journal().chartRevealed(chart);
        const qint64 second = testsupport::app().program.journal().caveAnswered({at(2), "engl", 5, 3});
        QVERIFY(first < 0 && second < 0 && first != second);
        testsupport::app().program.journal().questionGiven(first, "Rain?");
        QCOMPARE(testsupport::app().program.journal().waiting(), 2);
        QTest::qWait(20); // retries meet the lock and keep the readings
        QCOMPARE(testsupport::app().program.journal().waiting(), 2);
        QVERIFY(told_.isEmpty());

        if (released) {
            QCOMPARE(sqlite3_exec(other, "commit", nullptr, nullptr, nullptr), SQLITE_OK);
            QTRY_COMPARE(testsupport::app().program.journal().waiting(), 0);
            const QList<JournalEntry> list = journal.list();
            QCOMPARE(list.size(), 2);
            QCOMPARE(list[1].kind, JournalEntry::Kind::Chart); // oldest last
            QCOMPARE(list[1].question, std::optional<QString>("Rain?"));
            QCOMPARE(list[1].placement, QString("fourth-book"));
            QCOMPARE(list[0].caveNumber, 5);
            // A question given after the retry wrote the entry reaches it too.
            testsupport::app().program.journal().questionGiven(second, "Sun?");
            QCOMPARE(journal.entry(list[0].id)->question, std::optional<QString>("Sun?"));
            QVERIFY(told_.isEmpty());
        } else {
            // The program ends with the lock still held: the readings are kept for the next
            // start, which writes them with their question and says so.
            testsupport::app().program.journal().finishNow(1);
            QCOMPARE(testsupport::app().program.journal().waiting(), 0);
            QVERIFY(told_.isEmpty());
            sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
            testsupport::app().program.journal().close(); // the next start
            QVERIFY(testsupport::app().program.journal().journal());
            QCOMPARE(told_.size(), 1);
            QVERIFY2(told_[0].endsWith("are written to the journal now: 2."), qPrintable(told_[0]));
            const QList<JournalEntry> list = programJournal().list();
            QCOMPARE(list.size(), 2);
            QCOMPARE(list[1].kind, JournalEntry::Kind::Chart);
            QCOMPARE(list[1].question, std::optional<QString>("Rain?"));
            QCOMPARE(list[1].placement, QString("fourth-book"));
            QCOMPARE(list[0].caveNumber, 5);
        }
        sqlite3_close(other);
        testsupport::app().program.journal().setRetryInterval(ProgramJournal::kRetryInterval);
    }

    // The waiting file of an earlier run: each reading lands once, also when a line among them
    // is refused or the file could not be rewritten after the lines landed; the refused line is
    // kept aside and told once.
    void waitingReadingsLandOnce()
    {
        useFirstProgramJournal();
        testsupport::setLanguage("engl");
        programJournal(); // its folder
        const QString waiting = testsupport::app().program.journal().path() + ".waiting";
        const QByteArray lines = "chart\t" + QByteArray::number(at(1).toMSecsSinceEpoch()) +
                                 "\tengl\t1\t1211 1212 1121 2121 1221 2121 1222 1122 1111 2112 "
                                 "2121 1121 2222 1212 1212\tRain\\tor shine?\n"
                                 "chart\t123\tengl\t1\t9999 1212\n" // damaged: refused
                                 "cave\t" +
                                 QByteArray::number(at(2).toMSecsSinceEpoch()) + "\tengl\t5\t3\n";
        auto writeWaiting = [&] {
            QFile f(waiting);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lines);
        };
        writeWaiting();
        testsupport::app().program.journal().close(); // a start
        QCOMPARE(programJournal().count(), 2);
        QVERIFY(!QFileInfo::exists(waiting));
        QCOMPARE(told_.size(), 2);
        QVERIFY2(told_[0].contains(QDir::toNativeSeparators(waiting + ".refused")),
                 qPrintable(told_[0]));
        QVERIFY2(told_[1].endsWith("are written to the journal now: 2."), qPrintable(told_[1]));
        QCOMPARE(readAll(waiting + ".refused"), QByteArray("chart\t123\tengl\t1\t9999 1212\n"));
        const QList<JournalEntry> list = programJournal().list();
        QCOMPARE(list[1].question, std::optional<QString>("Rain\tor shine?"));

        // The next start finds nothing to write and says nothing.
        told_.clear();
        testsupport::app().program.journal().close();
        QCOMPARE(programJournal().count(), 2);
        QVERIFY(told_.isEmpty());

        // A run that ended before it could drop the lines: they are in the journal already.
        writeWaiting();
        QFile::remove(waiting + ".refused");
        testsupport::app().program.journal().close();
        QCOMPARE(programJournal().count(), 2);
        QCOMPARE(told_.size(), 1); // only the refused line, kept aside again
        QVERIFY(!told_[0].contains("written to the journal now"));
        QFile::remove(waiting + ".refused");
    }

    // A journal the user made read-only is read, never written, never made writable again, and
    // said so once.
    void readOnlyJournalIsRespected()
    {
        useFirstProgramJournal();
        testsupport::setLanguage("engl");
        const qint64 id = testsupport::app().program.journal().chartRevealed({at(1), "engl", 1, kExample});
        QVERIFY(id > 0);
        const QString path = testsupport::app().program.journal().path();
        testsupport::app().program.journal().close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        const QByteArray before = readAll(path);

        Journal* journal = testsupport::app().program.journal().journal();
        QVERIFY(journal && journal->readOnly());
        QCOMPARE(journal->count(), 1);
        QCOMPARE(testsupport::app().program.journal().chartRevealed({at(2), "engl", 0, kExample}), 0);
        QCOMPARE(testsupport::app().program.journal().caveAnswered({at(3), "engl", 5, 3}), 0);
        testsupport::app().program.journal().questionGiven(id, "Rain?");
        QCOMPARE(testsupport::app().program.journal().journal()->count(), 1);
        QVERIFY(!testsupport::app().program.journal().journal()->entry(id)->question);
        QVERIFY(!(QFile::permissions(path) &
                  (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QCOMPARE(told_, QStringList{"The reading journal " + QDir::toNativeSeparators(path) +
                                    " is read-only. Readings are not recorded."});
        testsupport::app().program.journal().close();
        QCOMPARE(readAll(path), before);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A journal deleted while the program runs: the next reading starts a new one, and the user
    // is told as at a start; the reading is in the new file.
    void journalDeletedWhileRunning()
    {
        useFirstProgramJournal();
        testsupport::setLanguage("engl");
        QVERIFY(testsupport::app().program.journal().chartRevealed({at(1), "engl", 1, kExample}) > 0);
        const QString path = testsupport::app().program.journal().path();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        QVERIFY(testsupport::app().program.journal().chartRevealed({at(2), "engl", 0, kExample}) > 0);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(told_, QStringList{"The reading journal " + QDir::toNativeSeparators(path) +
                                    " was not found. A new journal has been started."});
        auto reopened = Journal::open(path);
        QCOMPARE(reopened.journal->count(), 1);
        QCOMPARE(reopened.journal->list()[0].when, at(2));
    }

    // Every reading lost to a failing disk is told, with how many there have been.
    void everyLossIsTold()
    {
        useFirstProgramJournal();
        testsupport::setLanguage("engl");
        Journal& journal = programJournal();
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(journal.path()).constData(), &other), SQLITE_OK);
        // A check that refuses every new entry stands in for a full disk: a failure that is
        // not another program's lock.
        QCOMPARE(sqlite3_exec(other,
                              "create trigger full before insert on entries begin "
                              "select raise(abort, 'database or disk is full'); end",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
        for (int day = 1; day <= 3; ++day)
            QCOMPARE(testsupport::app().program.journal().chartRevealed({at(day), "engl", 1, kExample}), 0);
        QCOMPARE(testsupport::app().program.journal().waiting(), 0);
        QCOMPARE(told_.size(), 3);
        QCOMPARE(told_[0], "The reading was not written to the journal:\ndatabase or disk is full");
        QCOMPARE(told_[2], "Readings not written to the journal: 3.\ndatabase or disk is full");
    }

    // --- the hooks ---

    // A chart is recorded when its reveal ends; a question given for its report goes with it,
    // also when it was given while the chart still appeared; a new question in between
    // records nothing.
    void mainWindowRecordsFinishedCharts_data()
    {
        QTest::addColumn<int>("reportAtTick");      // -1: no report
        QTest::addColumn<int>("newQuestionAtTick"); // -1: none
        QTest::addColumn<bool>("recorded");
        QTest::newRow("finished, no report") << -1 << -1 << true;
        QTest::newRow("finished, then reported") << 1000 << -1 << true;
        QTest::newRow("reported while it appears") << 40 << -1 << true;
        QTest::newRow("interrupted") << -1 << 90 << false;
        QTest::newRow("reported, then interrupted") << 10 << 90 << false;
        QTest::newRow("interrupted before the finishing tick") << -1 << 180 << false;
    }
    void mainWindowRecordsFinishedCharts()
    {
        QFETCH(int, reportAtTick);
        QFETCH(int, newQuestionAtTick);
        QFETCH(bool, recorded);
        useFreshProgramJournal();
        testsupport::app().dialogs.text = [](const QString&) { return QString("Rain?"); };
        auto w = mainWindow("engl");
        testsupport::feedWorkedExample();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        w->readingClicked(1);
        for (int tick = 0; tick < 181 && !w->board().textsShown(); ++tick) {
            if (tick == reportAtTick) w->saveClicked();
            if (tick == newQuestionAtTick) {
                w->newQuestion();
                break;
            }
            w->revealTick();
        }
        if (reportAtTick == 1000) w->saveClicked();
        QCOMPARE(w->board().textsShown(), recorded);
        closeDocument();

        const QList<JournalEntry> list = programJournal().list();
        QCOMPARE(list.size(), recorded ? 1 : 0);
        if (recorded) {
            const JournalEntry e = *programJournal().entry(list[0].id);
            QCOMPARE(e.kind, JournalEntry::Kind::Chart);
            QVERIFY(e.codes == kExample);
            QVERIFY(e.codes == w->houseCodes());
            QCOMPARE(e.mode, 1);
            QCOMPARE(e.language, QString("engl"));
            QVERIFY(e.when >= before && e.when <= QDateTime::currentDateTime());
            QCOMPARE(e.question,
                     reportAtTick >= 0 ? std::optional<QString>("Rain?") : std::nullopt);
        }
        // The next chart is an entry of its own; the earlier one keeps its question.
        w->newQuestion();
        testsupport::feedWorkedExample();
        w->readingClicked(0);
        finishReveal(*w);
        QCOMPARE(programJournal().count(), recorded ? 2 : 1);
        QVERIFY(!programJournal().list().first().question);
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
    }

    // The answers given for one chart's reports, in turn: an empty one never replaces a question.
    void emptyAnswerKeepsTheQuestion_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("kept"); // "(none)": the entry has no question
        QTest::newRow("cancelled the second time") << QStringList{"First?", ""} << "First?";
        QTest::newRow("blanks are no answer") << QStringList{"First?", "   "} << "First?";
        QTest::newRow("a new answer replaces it") << QStringList{"First?", "", "Second?"}
                                                  << "Second?";
        QTest::newRow("never given") << QStringList{""} << "(none)";
    }
    void emptyAnswerKeepsTheQuestion()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, kept);
        useFreshProgramJournal();
        auto w = mainWindow("engl");
        testsupport::feedWorkedExample();
        w->readingClicked(0);
        finishReveal(*w);
        for (const QString& answer : answers) {
            testsupport::app().dialogs.text = [answer](const QString&) { return answer; };
            w->saveClicked();
        }
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
        closeDocument();
        QCOMPARE(programJournal().list().value(0).question.value_or("(none)"), kept);
    }

    void caveRecordsItsAnswer_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("report");
        QTest::newRow("opened out") << 4 << 2 << 12 << false;
        QTest::newRow("opened out and reported") << 11 << 4 << 12 << true;
        QTest::newRow("closed before it opened out") << 7 << 1 << 11 << false;
    }
    void caveRecordsItsAnswer()
    {
        QFETCH(int, number);
        QFETCH(int, answer);
        QFETCH(int, ticks);
        QFETCH(bool, report);
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        testsupport::fedRandom().feed({(number - 0.5) / 16.0, (answer - 0.5) / 4.0});
        testsupport::app().dialogs.text = [](const QString&) { return QString("Which way?"); };
        {
            CaveWindow cave(testsupport::app().program);
            cave.proba().stop();
            for (int i = 0; i < ticks; ++i)
                cave.revealTick();
            if (report) cave.saveClicked();
        }
        closeDocument();
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };

        const QList<JournalEntry> list = programJournal().list();
        QCOMPARE(list.size(), ticks >= 12 ? 1 : 0);
        if (list.isEmpty()) return;
        QCOMPARE(list[0].kind, JournalEntry::Kind::Cave);
        QCOMPARE(list[0].caveNumber, number);
        QCOMPARE(list[0].caveAnswer, answer);
        QCOMPARE(list[0].question, report ? std::optional<QString>("Which way?") : std::nullopt);
    }

    // --- the window ---

    void listNewestFirstInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("first");  // the cave, newest
        QTest::addColumn<QStringList>("second"); // a chart with a question
        QTest::addColumn<QStringList>("third");  // a chart without
        QTest::newRow("engl") << "engl"
                              << QStringList{"Dragon's cave", "no question", "Lesser Fortune"}
                              << QStringList{"Affirmations", "Will it work?", "Loss"}
                              << QStringList{"My situation", "no question", "Loss"};
        QTest::newRow("germ") << "germ"
                              << QStringList{"Drachenhöhle", "keine Frage", "Kleines Glück"}
                              << QStringList{"Affirmationen", "Will it work?", "Verlust"}
                              << QStringList{"Meine Situation", "keine Frage", "Verlust"};
        QTest::newRow("hrv") << "hrv" << QStringList{"Zmajeva spilja", "bez pitanja", "Mala sreća"}
                             << QStringList{"Afirmacije", "Will it work?", "Gubitak"}
                             << QStringList{"Moja situacija", "bez pitanja", "Gubitak"};
        QTest::newRow("no match keeps Croatian")
            << "xx" << QStringList{"Zmajeva spilja", "bez pitanja", "Mala sreća"}
            << QStringList{"Afirmacije", "Will it work?", "Gubitak"}
            << QStringList{"Moja situacija", "bez pitanja", "Gubitak"};
    }
    void listNewestFirstInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, third);
        useFreshProgramJournal();
        Journal& j = programJournal();
        j.recordChart(at(1, 9), "engl", 0, kExample);
        j.setQuestion(j.recordChart(at(1, 10), "hrv", 2, kExample), "Will it work?");
        j.recordCave(at(2), "germ", 8, 1); // Fortuna minor

        testsupport::setLanguage(language);
        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.rowCount(), 3);
        const QString dateLanguage = language == "xx" ? "hrv" : language;
        const QStringList expected[3] = {first, second, third};
        const QDateTime times[3] = {at(2), at(1, 10), at(1, 9)};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(w.cellText(row, 0),
                     shortDate(dateLanguage, times[row].date()) + times[row].toString(" HH:mm"));
            QCOMPARE((QStringList{w.cellText(row, 1), w.cellText(row, 2), w.cellText(row, 3)}),
                     expected[row]);
        }
        QCOMPARE(w.shown()->id, j.list().first().id); // the newest is shown at once
    }

    // The window shows a recorded chart with the texts a new reading of its mode shows, and
    // its report reads as the report of the fresh chart did.
    void chartAsAFreshReadingShowsIt()
    {
        useFreshProgramJournal();
        testsupport::app().dialogs.text = [](const QString&) { return QString("Move house?"); };
        auto main = mainWindow("engl");
        testsupport::feedWorkedExample();
        main->readingClicked(2);
        finishReveal(*main);
        main->saveClicked();
        const QString freshReport = documentText();
        QVERIFY(freshReport.contains("Move house? ("));
        closeDocument();
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };

        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.rowCount(), 1);
        const QString shownText = w.chartView()->toPlainText();
        for (int h = 1; h <= 15; ++h) {
            const QString text = main->houseText(h)->toPlainText();
            QVERIFY(!text.isEmpty());
            QCOMPARE(w.houseTexts()[h - 1], text);
            QVERIFY2(shownText.contains(text.left(60)), qPrintable(QString::number(h)));
        }
        QVERIFY(shownText.contains("Move house?"));
        QVERIFY(shownText.contains("Affirmations"));

        w.openReport();
        QCOMPARE(documentText(), freshReport);
        closeDocument();

        // The whole-chart analysis of the stored chart.
        auto* analysis = w.findChild<QPushButton*>("analysis");
        QVERIFY(analysis && analysis->isEnabled());
        analysis->click();
        AnalysisWindow* opened = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<AnalysisWindow*>(t)) opened = a;
        QVERIFY(opened);
        QCOMPARE(opened->codes(), main->houseCodes());
        opened->close();
    }

    // The house analysed goes with the entry: its report is the one the user saved, and its
    // analysis opens on that house.
    void analysedHouseGoesWithTheEntry()
    {
        useFreshProgramJournal();
        testsupport::app().dialogs.text = [](const QString&) { return QString("Move house?"); };
        auto main = mainWindow("engl");
        testsupport::feedWorkedExample();
        main->readingClicked(0);
        finishReveal(*main);
        main->analysisAction()->trigger();
        AnalysisWindow* fresh = testsupport::app().program.existing<AnalysisWindow>();
        QVERIFY(fresh);
        QCOMPARE(programJournal().list().value(0).analysedHouse, std::optional<int>(0));
        fresh->chooseHouse(7);
        main->saveClicked();
        const QString savedReport = documentText();
        QVERIFY(savedReport.contains("\nAnalysis of the chart\n"));
        closeDocument();
        fresh->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
        testsupport::app().program.forgetAnalysis();
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
        QCOMPARE(programJournal().list().value(0).analysedHouse, std::optional<int>(7));

        // A chart never analysed reports without it.
        const qint64 plain = programJournal().recordChart(QDateTime::currentDateTime().addDays(-1),
                                                          "engl", 0, kExample);
        QVERIFY(!programJournal().entry(plain)->analysedHouse);

        JournalWindow w(testsupport::app().program);
        w.select(0);
        w.openReport();
        QCOMPARE(documentText(), savedReport);
        closeDocument();
        w.findChild<QPushButton*>("analysis")->click();
        auto* again = testsupport::app().program.existing<AnalysisWindow>();
        QVERIFY(again);
        QCOMPARE(again->chosenHouse(), 7);
        again->chooseHouse(2); // the last choice is the one kept
        QCOMPARE(programJournal().list().value(0).analysedHouse, std::optional<int>(2));
        again->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
        testsupport::app().program.forgetAnalysis();

        w.select(1);
        QCOMPARE(w.shown()->id, plain);
        w.openReport();
        QVERIFY(!documentText().contains("Analysis of the chart"));
        closeDocument();
    }

    // Save / Print and the analysis window write the report (the latter with the analysis)
    // whenever asked, for the main window's chart and for a journal entry.
    void analysisWindowWritesItsReport()
    {
        useFreshProgramJournal();
        testsupport::app().dialogs.text = [](const QString&) { return QString("First?"); };
        auto main = mainWindow("engl");
        testsupport::feedWorkedExample();
        main->readingClicked(0);
        finishReveal(*main);
        main->saveClicked();
        QVERIFY(!documentText().contains("Analysis of the chart"));
        QVERIFY(main->saveAction()->isEnabled());
        closeDocument();

        main->analysisAction()->trigger();
        AnalysisWindow* analysis = testsupport::app().program.existing<AnalysisWindow>();
        QVERIFY(analysis);
        QCOMPARE(mnemonics::plain(analysis->reportButton()->text()), QString("Add to report"));
        analysis->chooseHouse(7);
        testsupport::app().dialogs.text = [](const QString&) { return QString("Second?"); };
        analysis->reportButton()->click();
        QString text = documentText();
        QVERIFY(text.contains("Second? ("));
        QVERIFY(text.contains("\nAnalysis of the chart\n"));
        closeDocument();
        QCOMPARE(*programJournal().list().value(0).question, QString("Second?"));

        // A new question: the analysis shows a chart the main window no longer has.
        main->newQuestion();
        QVERIFY(!analysis->reportButton()->isEnabled());

        JournalWindow w(testsupport::app().program);
        w.findChild<QPushButton*>("analysis")->click();
        QVERIFY(analysis->reportButton()->isEnabled());
        QCOMPARE(analysis->chosenHouse(), 7);
        testsupport::app().dialogs.text = [](const QString&) { return QString("Third?"); };
        analysis->reportButton()->click();
        QCOMPARE(testsupport::app().dialogs.offered.last(), QString("Second?")); // filled in
        text = documentText();
        QVERIFY(text.contains("Third? ("));
        QVERIFY(text.contains("\nAnalysis of the chart\n"));
        closeDocument();
        QCOMPARE(*programJournal().list().value(0).question, QString("Third?"));
        QCOMPARE(w.cellText(0, 2), QString("Third?"));
        testsupport::app().dialogs.text = [](const QString&) { return QString(); };
        analysis->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
        testsupport::app().program.forgetAnalysis();
    }

    // An entry's report carries its note under the question.
    void reportCarriesTheNote_data()
    {
        QTest::addColumn<bool>("cave");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("head"); // from the question line on
        const QString question = "Rain? (" + shortDate("engl", QDate(2021, 11, 7)) + ")";
        QTest::newRow("chart") << false << "It rained.\n" << QStringList{question, "It rained."};
        QTest::newRow("cave") << true << "It rained."
                              << QStringList{question, "It rained.", "", " * "};
        QTest::newRow("no note, no line") << true << "  " << QStringList{question, "", " * "};
    }
    void reportCarriesTheNote()
    {
        QFETCH(bool, cave);
        QFETCH(QString, note);
        QFETCH(QStringList, head);
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        Journal& j = programJournal();
        const QDateTime when(QDate(2021, 11, 7), QTime(20, 5));
        const qint64 id = cave ? j.recordCave(when, "engl", 1, 2) : j.recordChart(when, "engl", 0, kExample);
        j.setQuestion(id, "Rain?");
        j.setNote(id, note);
        JournalWindow w(testsupport::app().program);
        w.openReport();
        const QStringList lines = documentText().split('\n');
        const qsizetype at = lines.indexOf(head.first());
        QVERIFY(at >= 0);
        QCOMPARE(lines.mid(at, head.size()), head);
        closeDocument();
    }

    // An entry of another day reports with its own question and date.
    void reportCarriesTheEntrysDate_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("engl") << "engl";
        QTest::newRow("germ") << "germ";
    }
    void reportCarriesTheEntrysDate()
    {
        QFETCH(QString, language);
        useFreshProgramJournal();
        Journal& j = programJournal();
        const qint64 chart =
            j.recordChart(QDateTime(QDate(2021, 11, 7), QTime(20, 5)), "hrv", 0, kExample);
        j.setQuestion(chart, "Old question?");
        testsupport::setLanguage(language);
        JournalWindow w(testsupport::app().program);
        w.openReport();
        const QStringList lines = documentText().split('\n');
        QCOMPARE(lines.value(2), "Old question? (" + shortDate(language, QDate(2021, 11, 7)) + ")");
        QCOMPARE(lines.value(5), language == "engl" ? QString("1. House: Aries (First mother)")
                                                    : QString("1. Haus: Widder (Erste Mutter)"));
        closeDocument();
    }

    void caveEntryShowsItsAnswer()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        programJournal().recordChart(at(5), "engl", 0, kExample);
        programJournal().recordCave(at(6), "engl", 1, 2); // Via, the second answer
        JournalWindow w(testsupport::app().program);
        const Recordset row = testsupport::app().program.database()->query("select z2 from zmaj where broj=1");
        const QString text = row.text("z2");
        QVERIFY(!text.isEmpty());
        const QString shown = w.chartView()->toPlainText();
        QVERIFY(shown.contains(text.left(60)));
        // The figure is named as the cave's, not as an answer's number or a judge.
        QVERIFY2(shown.contains("Figure of the dragon's cave\nVia (Way)"), qPrintable(shown));
        QVERIFY(!shown.contains("answer"));
        QAbstractItemModel* list = w.findChild<QTreeView*>("list")->model();
        QCOMPARE(list->headerData(3, Qt::Horizontal).toString(), QString("Figure"));
        QCOMPARE(list->index(0, 3).data(Qt::ToolTipRole).toString(),
                 QString("Figure of the dragon's cave: Way"));
        QCOMPARE(list->index(1, 3).data(Qt::ToolTipRole).toString(),
                 "Judge: " + FigureTable::name(kExample[14], "engl"));
        w.openReport();
        const QStringList lines = documentText().split('\n');
        QCOMPARE(lines.mid(0, 7), (QStringList{"", " (" + shortDate("engl", at(6).date()) + ")", "",
                                               " * ", " * ", " * ", " *   (Way)"}));
        QCOMPARE(lines.value(7), text.split('\n').first());
        closeDocument();
    }

    void keyboardAndNotes()
    {
        useFreshProgramJournal();
        Journal& j = programJournal();
        const qint64 a = j.recordChart(at(1), "engl", 0, kExample);
        const qint64 b = j.recordChart(at(2), "engl", 1, kExample);
        const qint64 c = j.recordChart(at(3), "engl", 2, kExample);
        testsupport::setLanguage("engl");
        int asked = 0;
        bool answer = false;
        testsupport::app().dialogs.confirmation = [&](const QString& question) {
            ++asked;
            // The question names the entry: its date, reading, question and judge.
            if (!question.startsWith("Delete this entry from the journal?\n\n") ||
                !question.contains(", no question, "))
                qFatal("wrong question: %s", qPrintable(question));
            return answer;
        };
        {
            auto w = std::make_unique<JournalWindow>(testsupport::app().program);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QTreeView* list = w->list();
            list->setFocus();
            QCOMPARE(w->shown()->id, c);
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(w->shown()->id, b);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(w->shown()->id, b);

            // A note, any letters, kept when the user moves on.
            const QString note = QString::fromUtf8("Dobio sam posao.\nÜberraschung! 🎉");
            w->noteEditor()->setPlainText(note);
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(w->shown()->id, a);
            QCOMPARE(j.entry(b)->note, note);

            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(documentText().contains("1. House: Aries"));
            closeDocument();

            QTest::keyClick(list, Qt::Key_Delete); // No
            QCOMPARE(asked, 1);
            QCOMPARE(j.count(), 3);
            answer = true;
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(j.count(), 2);
            QVERIFY(!j.entry(a));
            QCOMPARE(w->rowCount(), 2);
            QCOMPARE(w->shown()->id, b); // the last row is shown
            QCOMPARE(w->noteEditor()->toPlainText(), note);

            // An edited note is kept when the window closes.
            w->noteEditor()->setPlainText("edited");
            w->close();
        }
        QCOMPARE(j.entry(b)->note, QString("edited"));
        testsupport::app().dialogs.confirmation = {};
    }

    // A language change starts the program over; the journal stays, shown in the new language
    // with the texts of the new language's database.
    void languageChangeKeepsTheEntries()
    {
        useFreshProgramJournal();
        {
            content::ContentSet set = content::loadFolder(QFINDTESTDATA("../data/germ"));
            QVERIFY(set.errors.isEmpty());
            QString reason;
            QVERIFY2(
                content::writeDatabase(set, dir_.filePath("germ.db"), kDefaultDatabaseKey, &reason),
                qPrintable(reason));
        }
        auto* main = mainWindow("engl").release();
        testsupport::feedWorkedExample();
        main->readingClicked(0);
        finishReveal(*main);
        QCOMPARE(programJournal().count(), 1);
        const QString englishText = main->houseText(1)->toPlainText();
        // Windows showing the old language's texts close with the old main window; the chart's
        // analysis opens again, in the new language.
        main->analysisAction()->trigger();
        QPointer<AnalysisWindow> english = testsupport::app().program.existing<AnalysisWindow>();
        QVERIFY(english);
        testsupport::app().program.journalWindow()->show();

        const auto codes = main->houseCodes();
        main->changeLanguage("germ");
        QTRY_VERIFY(!english);
        QTRY_VERIFY(!testsupport::app().program.existing<JournalWindow>());
        AnalysisWindow* reopened = testsupport::app().program.existing<AnalysisWindow>();
        QVERIFY(reopened);
        QCOMPARE(reopened->codes(), codes);
        QCOMPARE(programJournal().count(), 1); // the chart is not recorded twice
        reopened->close();
        QTRY_VERIFY(!testsupport::app().program.existing<AnalysisWindow>());
        testsupport::app().program.forgetAnalysis();
        QCOMPARE(testsupport::app().program.settings().languageCode(), QString("germ"));
        MainWindow* german = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<MainWindow*>(w); g && g != main && g->isVisible())
                german = g;
        QVERIFY(german);
        testsupport::app().program.journal().close(); // as a restart would
        {
            JournalWindow w(testsupport::app().program);
            QCOMPARE(w.rowCount(), 1);
            QCOMPARE(w.cellText(0, 1), QString("Meine Situation"));
            QCOMPARE(w.cellText(0, 3), QString("Verlust"));
            const QString germanText = testsupport::app().program.database()
                                           ->query(readingQuery(ReadingMode::Situation, 1, 1211))
                                           .text("kuca1");
            QVERIFY(!germanText.isEmpty());
            QVERIFY(germanText != englishText);
            QCOMPARE(w.houseTexts()[0], germanText);
        }
        german->close();
        // Back to English for whatever runs after.
        testsupport::setLanguage("engl");
        testsupport::app().program.setDatabase(ReadingDatabase::open(dir_.filePath("engl.db"), kDefaultDatabaseKey));
    }

    // A journal of a hundred thousand readings: the list holds every one in its place (it reads
    // them a page at a time), a reading recorded meanwhile comes in on top while the entry shown
    // stays chosen, and a deletion deep in the list shows the entry after it.
    void largeJournal()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        constexpr int kEntries = 100000;
        {
            Journal& j = programJournal();
            j.recordChart(at(1), "engl", 0, kExample); // the schema, written as always
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(j.path()).constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db,
                                  "begin; delete from entries;"
                                  "with recursive n(i) as (select 0 union all select i + 1 from n "
                                  "where i < 99999) insert into entries (created, kind, language, "
                                  "mode, codes, question) select 1600000000000 + i * 60000, 0, "
                                  "'engl', i % 3, '1211 1212 1121 2121 1221 2121 1222 1122 1111 "
                                  "2112 2121 1121 2222 1212 1212', 'Question ' || i from n; commit",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        int asked = 0;
        testsupport::app().dialogs.confirmation = [&](const QString&) { return ++asked > 0; };
        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.rowCount(), kEntries);
        // Newest first: row r holds reading kEntries - 1 - r.
        for (int row : {0, 63, 64, 65, 54321, kEntries - 65, kEntries - 1})
            QCOMPARE(w.cellText(row, 2), QString("Question %1").arg(kEntries - 1 - row));
        QCOMPARE(w.cellText(kEntries - 1, 1), QString("My situation"));

        w.select(70000);
        const qint64 chosen = w.shown()->id;
        QCOMPARE(*w.shown()->question, QString("Question 29999"));
        QVERIFY(testsupport::app().program.journal().chartRevealed(
                    {QDateTime::currentDateTime(), "engl", 1, kExample}) > 0);
        QCOMPARE(w.rowCount(), kEntries + 1);
        QCOMPARE(w.cellText(0, 2), QString("no question"));
        QCOMPARE(w.cellText(70001, 2), QString("Question 29999"));
        QCOMPARE(w.shown()->id, chosen);
        QCOMPARE(w.list()->currentIndex().row(), 70001);

        w.deleteShown();
        QCOMPARE(asked, 1);
        QCOMPARE(w.rowCount(), kEntries);
        QVERIFY(!programJournal().entry(chosen));
        QCOMPARE(*w.shown()->question, QString("Question 29998"));
        QCOMPARE(w.cellText(70001, 2), QString("Question 29998"));
        QCOMPARE(w.cellText(70000, 2), QString("Question 30000"));
        testsupport::app().dialogs.confirmation = {};
    }

    // Two Orvinels delete the same entry: the second is told, and its list catches up.
    void entryDeletedElsewhere()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        const qint64 older = testsupport::app().program.journal().chartRevealed({at(1), "engl", 0, kExample});
        const qint64 newer = testsupport::app().program.journal().chartRevealed({at(2), "engl", 1, kExample});
        testsupport::app().dialogs.told.clear();
        testsupport::app().dialogs.confirmation = [](const QString&) { return true; };
        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.shown()->id, newer);
        {
            // The other program, with a connection of its own.
            Journal::Opened other = Journal::open(testsupport::app().program.journal().path());
            QVERIFY(other.journal && other.journal->remove(newer));
        }
        w.deleteShown();
        QCOMPARE(testsupport::app().dialogs.told.size(), 1);
        QVERIFY2(testsupport::app().dialogs.told[0].contains("already been deleted"),
                 qPrintable(testsupport::app().dialogs.told[0]));
        QCOMPARE(w.rowCount(), 1);
        QCOMPARE(w.shown()->id, older);
        QVERIFY(programJournal().entry(older)); // nothing else went
        testsupport::app().dialogs.confirmation = {};
        testsupport::app().dialogs.told.clear();
    }

    // A journal that holds a question of megabytes (written before questions had a limit)
    // shows it cut, in the list, its tip, the entry and its report.
    void hugeQuestionIsShownCut()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        const qint64 id = testsupport::app().program.journal().chartRevealed({at(1), "engl", 0, kExample});
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(testsupport::app().program.journal().path()).constData(), &db),
                     SQLITE_OK);
            // Made here and bound whole: SQL's own string functions grow it a step at a time.
            const QByteArray huge = "Will it " + QByteArray("ra").repeated(1000000) + "in?";
            sqlite3_stmt* update = nullptr;
            QCOMPARE(
                sqlite3_prepare_v2(db, "update entries set question = ?", -1, &update, nullptr),
                SQLITE_OK);
            sqlite3_bind_text(update, 1, huge.constData(), int(huge.size()), SQLITE_TRANSIENT);
            QCOMPARE(sqlite3_step(update), SQLITE_DONE);
            sqlite3_finalize(update);
            sqlite3_close(db);
        }
        JournalWindow w(testsupport::app().program);
        const QString cut = "Will it " + QString("ra").repeated(496) + QChar(0x2026);
        QCOMPARE(w.cellText(0, 2), cut);
        QCOMPARE(w.list()->model()->index(0, 2).data(Qt::ToolTipRole).toString(), cut);
        QCOMPARE(*w.shown()->question, QString(cut).chopped(1) + "r"); // read 1,001 characters
        QVERIFY(w.chartView()->toPlainText().contains(cut));
        QVERIFY(w.chartView()->toPlainText().size() < 100000); // not the megabytes
        w.openReport();
        DocumentWindow* document = testsupport::app().program.existing<DocumentWindow>();
        QVERIFY(document);
        QVERIFY(document->text().contains(cut));
        QVERIFY(document->text().size() < 100000);
        document->box()->document()->setModified(false);
        document->close();
        QVERIFY(programJournal().entry(id));
    }

    // --- codes and the follow-up ---

    // The worked example by its code: the main window shows it revealed, with its code, which
    // copies; the journal keeps it marked as entered by code. A wrong code says what is wrong
    // and leaves the window as it was.
    void chartOpensByCode()
    {
        useFreshProgramJournal();
        auto w = mainWindow("engl");
        QLabel* label = chartcodeactions::codeLabel(*w);
        QVERIFY(label && label->isHidden());
        QVERIFY(!chartcodeactions::copyAction(*w)->isEnabled());
        const QString wrong = chartcodeactions::openCode(*w, "1211-2112-1222", ReadingMode::Business);
        QVERIFY2(wrong.contains("3 groups"), qPrintable(wrong));
        QVERIFY(!w->board().textsShown());
        QCOMPARE(programJournal().count(), 0);

        QCOMPARE(chartcodeactions::openCode(*w, " 1211-2112-1222-2121\n", ReadingMode::Business),
                 QString());
        QVERIFY(w->board().textsShown());
        QVERIFY(w->houseCodes() == kExample);
        QCOMPARE(w->lastMode(), ReadingMode::Business);
        QCOMPARE(label->text(), QString("1211-2112-1222-2121"));
        QVERIFY(!label->isHidden());
        QCOMPARE(label->accessibleName(), QString("Chart code: 1211-2112-1222-2121"));
        chartcodeactions::copyAction(*w)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1211-2112-1222-2121"));
        QCOMPARE(chartcodeactions::openAction(*w)->shortcut(), QKeySequence("Ctrl+Shift+O"));

        QCOMPARE(programJournal().count(), 1);
        const JournalEntry e = *programJournal().entry(programJournal().ids().first());
        QVERIFY(e.byCode);
        QVERIFY(!e.byHand);
        QVERIFY(e.codes == kExample);
        JournalWindow journal(testsupport::app().program);
        QCOMPARE(journal.cellText(0, 1), QString("Environment and career, entered by code"));
        QCOMPARE(journal.cellText(0, 4), QString("1211-2112-1222-2121"));
        QVERIFY(journal.chartView()->toPlainText().contains("Chart code: 1211-2112-1222-2121"));
        w->newQuestion();
        QVERIFY(label->isHidden());
        QVERIFY(!chartcodeactions::copyAction(*w)->isEnabled());
    }

    // The search and the filters of the window's bar narrow the list; Show chart brings an
    // entry's chart back into the main window without a second entry; the outcome goes with
    // the entry.
    void filtersShowChartAndOutcome()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        ReadingRecorder& recorder = testsupport::app().program.journal();
        const qint64 rain = recorder.chartRevealed({at(2), "engl", 0, kExample});
        recorder.questionGiven(rain, "Will it rain?");
        const std::array<FigureCode, 15> other =
            chartcode::houses(chartcode::parse("2222-1111-1212-2121").mothers);
        const qint64 hand = recorder.chartRevealed({at(5), "engl", 2, other, true});
        recorder.questionGiven(hand, "The move?");
        recorder.caveAnswered({at(7), "engl", 7, 2});
        auto main = mainWindow("engl");
        testsupport::app().program.setMainWindow(main.get());

        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.rowCount(), 3);
        JournalFilterBar* bar = w.filterBar();
        bar->searchField()->setText("RAIN");
        QCOMPARE(w.rowCount(), 1);
        QCOMPARE(w.shown()->id, rain);
        bar->searchField()->clear();
        bar->originField()->setCurrentIndex(2); // by hand
        QCOMPARE(w.rowCount(), 1);
        QCOMPARE(w.shown()->id, hand);
        bar->originField()->setCurrentIndex(0);
        bar->readingField()->setCurrentIndex(5); // the cave
        QCOMPARE(w.rowCount(), 1);
        QVERIFY(!w.showChart()); // a cave's answer has no chart
        bar->readingField()->setCurrentIndex(0);
        bar->fromField()->setDate(QDate(2026, 3, 3));
        bar->toField()->setDate(QDate(2026, 3, 6));
        QCOMPARE(w.rowCount(), 1);
        bar->fromField()->setDate(bar->fromField()->minimumDate());
        bar->toField()->setDate(bar->toField()->minimumDate());
        QVERIFY(!bar->houseField()->isEnabled());
        bar->figureField()->setCurrentIndex(bar->figureField()->findData(int(kExample[0])));
        QVERIFY(bar->houseField()->isEnabled());
        bar->houseField()->setCurrentIndex(bar->houseField()->findData(1));
        QCOMPARE(w.rowCount(), 1);
        QCOMPARE(w.shown()->id, rain);
        // Every field of the bar has a name a screen reader says.
        for (QWidget* field : bar->findChildren<QWidget*>())
            if (field->focusPolicy() != Qt::NoFocus && field->isVisible())
                QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));

        QVERIFY(w.showChart());
        QVERIFY(main->board().textsShown());
        QVERIFY(main->houseCodes() == kExample);
        QCOMPARE(programJournal().count(), 3); // shown again, not recorded again

        QVERIFY(w.setOutcome(JournalEntry::Outcome::CameTrue, QDate(2026, 3, 20)));
        QCOMPARE(programJournal().entry(rain)->outcome, JournalEntry::Outcome::CameTrue);
        QCOMPARE(programJournal().entry(rain)->outcomeDate, QDate(2026, 3, 20));
        QCOMPARE(w.outcomeField()->currentIndex(), 1);
        QVERIFY(w.outcomeDateField()->isEnabled());
        QVERIFY(w.chartView()->toPlainText().contains("Outcome: came true"));
        QVERIFY(w.setOutcome(JournalEntry::Outcome::None, QDate()));
        QVERIFY(!w.outcomeDateField()->isEnabled());
        testsupport::app().program.setMainWindow(nullptr);
    }

    // The statistics window over the filtered entries, and the two exports of them.
    void statisticsAndExports()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        ReadingRecorder& recorder = testsupport::app().program.journal();
        for (int i = 0; i < 4; ++i)
            recorder.chartRevealed({at(2 + i), "engl", i % 3, kExample});
        const qint64 asked = programJournal().ids().first();
        recorder.questionGiven(asked, "=cmd|' /C calc'!A0");
        programJournal().setNote(asked, "it \"rained\", a lot");
        programJournal().setOutcome(asked, JournalEntry::Outcome::CameTrue, QDate(2026, 3, 9));
        JournalWindow w(testsupport::app().program);
        w.filterBar()->readingField()->setCurrentIndex(2); // my situation: two of them
        QCOMPARE(w.filteredEntries().size(), 2);

        JournalStatsWindow stats(w.filteredEntries(), "engl");
        QVERIFY(stats.figureSummary().contains(FigureTable::name(1212, "engl") + " 2")); // judge
        QVERIFY(stats.findChild<QLabel*>("chiSquare")->text().contains("too few"));
        QVERIFY(stats.outcomeSummary().contains("came true"));
        stats.showHouse(1);
        QVERIFY(stats.figureSummary().contains(FigureTable::name(1211, "engl") + " 2"));

        const QString csv = dir_.filePath("entries.csv");
        QCOMPARE(journalexport::writeCsv(csv, w.filteredEntries(), "engl"), QString());
        const QString table = QString::fromUtf8(contentOf(csv));
        QVERIFY(table.contains("Date,Reading,Question,Code,Placement,Judge,Outcome"));
        QVERIFY2(table.contains(",'=cmd|' /C calc'!A0,"), qPrintable(table));
        QVERIFY(table.contains("\"it \"\"rained\"\", a lot\""));
        QCOMPARE(table.count("\r\n"), 3);

        const QString pdf = dir_.filePath("entries.pdf");
        QCOMPARE(journalexport::writePdf(pdf, w.filteredEntries(), "engl",
                                         testsupport::app().program.database(),
                                         testsupport::app().program.settings()), QString());
        QVERIFY(contentOf(pdf).startsWith("%PDF"));
        // A folder that is not there: the reason, nothing written.
        QVERIFY(!journalexport::writeCsv(dir_.filePath("none/x.csv"), {}, "engl").isEmpty());
    }

    void emptyJournal()
    {
        useFreshProgramJournal();
        testsupport::setLanguage("engl");
        JournalWindow w(testsupport::app().program);
        QCOMPARE(w.rowCount(), 0);
        QVERIFY(!w.shown());
        QVERIFY(w.chartView()->toPlainText().startsWith("The journal is still empty"));
        QVERIFY(!w.noteEditor()->isEnabled());
        w.openReport(); // nothing to report
        QVERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }

    void menuEntryLastInTheBar_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hrv") << "hrv"
                             << "Dnevnik";
        QTest::newRow("germ") << "germ"
                              << "Tagebuch";
        QTest::newRow("engl") << "engl"
                              << "Journal";
        QTest::newRow("no match") << "xx"
                                  << "Dnevnik";
    }
    void menuEntryLastInTheBar()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        auto w = mainWindow(language);
        const QList<QAction*> bar = w->menuBar()->actions();
        QCOMPARE(bar.last()->objectName(), QString("mnuJournal"));
        QCOMPARE(mnemonics::plain(bar.last()->text()), caption);
        bar.last()->trigger();
        auto* journal =
            qobject_cast<JournalWindow*>(testsupport::app().program.existing<JournalWindow>());
        QVERIFY(journal && journal->isVisible());
        QCOMPARE(journal->windowTitle(), caption);
        journal->close();
        QTRY_VERIFY(!testsupport::app().program.existing<JournalWindow>());
    }
};

QTEST_MAIN(TestJournal)
#include "test_journal.moc"
