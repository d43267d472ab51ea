// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contentset.h"
#include "readingdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <thread>

using namespace orvinel;

namespace
{

const QByteArray kKey = "test-key";

// A database with a few texts, built by the same code as the program's databases.
void buildDatabase(const QString& path, const QString& marker, const QByteArray& key = kKey)
{
    content::ContentSet set;
    content::addSource(set, "geomancija",
                       content::parseSource("[Via 1]\n" + marker +
                                                " Via in the first\n"
                                                "[Populus viewer]\nThe crowd.\n",
                                            "geomancija.txt"),
                       "geomancija.txt");
    content::addSource(
        set, "posao",
        content::parseSource("[help 1]\nAbout geomancy\n[help 4]\nAffirmations\n", "posao.txt"),
        "posao.txt");
    content::addSource(set, "afirmacije",
                       content::parseSource("[1111 9]\nI travel freely.\n", "afirmacije.txt"),
                       "afirmacije.txt");
    content::addSource(set, "zmaj", content::parseSource("[Puella 2]\nShe smiles.\n", "zmaj.txt"),
                       "zmaj.txt");
    QVERIFY(set.errors.isEmpty());
    QString reason;
    QVERIFY2(content::writeDatabase(set, path, key, &reason), qPrintable(reason));
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        buildDatabase(path("geom.db"), "hrv");
        buildDatabase(path("engl.db"), "engl");
    }

    void fileNamesAndPaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("engl") << "/opt/orvinel"
                              << "engl"
                              << "/opt/orvinel/engl.db";
        QTest::newRow("hrv") << "/opt/orvinel/"
                             << "hrv"
                             << "/opt/orvinel/geom.db";
        QTest::newRow("root folder") << "/"
                                     << "germ"
                                     << "/germ.db";
        QTest::newRow("drive root") << "C:\\"
                                    << "germ"
                                    << "C:\\germ.db";
        QTest::newRow("unknown code names the folder") << "/opt"
                                                       << "HRV"
                                                       << "/opt/";
    }
    void fileNamesAndPaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, language);
        QFETCH(QString, path);
        QCOMPARE(ReadingDatabase::pathIn(folder, ReadingDatabase::fileNameFor(language)), path);
    }

    // The Croatian texts stand in for a language file that cannot be used, and the caller learns
    // which file that was and why, to tell the user.
    void opening_data()
    {
        using P = ReadingDatabase::Problem;
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("germFile"); // what lies in germ.db
        QTest::addColumn<QString>("opened");
        QTest::addColumn<P>("problem"); // None: nothing to tell
        QTest::newRow("own language") << "engl"
                                      << ""
                                      << "engl.db" << P::None;
        QTest::newRow("unknown code") << "HRV"
                                      << ""
                                      << "geom.db" << P::None;
        QTest::newRow("missing file") << "germ"
                                      << ""
                                      << "geom.db" << P::Missing;
        QTest::newRow("another key") << "germ"
                                     << "other key"
                                     << "geom.db" << P::Damaged;
        QTest::newRow("damaged file") << "germ"
                                      << "junk"
                                      << "geom.db" << P::Damaged;
        QTest::newRow("damaged page past the first") << "germ"
                                                     << "damaged page"
                                                     << "geom.db" << P::Damaged;
        QTest::newRow("a flipped byte") << "germ"
                                        << "flipped byte"
                                        << "geom.db" << P::Damaged;
        QTest::newRow("truncated") << "germ"
                                   << "truncated"
                                   << "geom.db" << P::Damaged;
        QTest::newRow("empty") << "germ"
                               << "empty"
                               << "geom.db" << P::Damaged;
        QTest::newRow("a folder") << "germ"
                                  << "folder"
                                  << "geom.db" << P::NotAFile;
        QTest::newRow("a pipe") << "germ"
                                << "fifo"
                                << "geom.db" << P::NotAFile;
        QTest::newRow("a link to nothing") << "germ"
                                           << "dangling link"
                                           << "geom.db" << P::Missing;
    }
    void opening()
    {
        QFETCH(QString, language);
        QFETCH(QString, germFile);
        QFETCH(QString, opened);
        QFETCH(ReadingDatabase::Problem, problem);
        const QString germ = path("germ.db");
        QFile::remove(germ);
        QDir(germ).removeRecursively();
        auto copyWith = [&](auto change) {
            QVERIFY(QFile::copy(path("engl.db"), germ));
            QFile file(germ);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 3 * 1024);
            change(file);
        };
        if (germFile == "other key") buildDatabase(germ, "germ", "another-key");
        if (germFile == "junk") {
            QFile junk(germ);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, '\x5a'));
        }
        if (germFile == "damaged page") // a few bytes overwritten in its third page
            copyWith([](QFile& file) {
                file.seek(2 * 1024 + 300);
                file.write("\x01\x02\x03\x04\x05\x06\x07\x08");
            });
        if (germFile == "flipped byte")
            copyWith([](QFile& file) {
                file.seek(file.size() / 2);
                char byte = 0;
                file.getChar(&byte);
                file.seek(file.size() / 2);
                file.putChar(char(byte ^ 0x10));
            });
        if (germFile == "truncated") copyWith([](QFile& file) { file.resize(file.size() / 2); });
        if (germFile == "empty") copyWith([](QFile& file) { file.resize(0); });
        if (germFile == "folder") QVERIFY(QDir().mkdir(germ));
        if (germFile == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(germ).constData(), 0600), 0);
        if (germFile == "dangling link") QVERIFY(QFile::link(path("nowhere.db"), germ));

        QString failed, reason;
        auto kind = ReadingDatabase::Problem::None;
        auto db = ReadingDatabase::openForLanguage(dir_.path(), language, kKey, &failed, &reason,
                                                   {}, &kind);
        QVERIFY(db);
        QCOMPARE(QFileInfo(db->path()).fileName(), opened);
        QCOMPARE(kind, problem);
        QCOMPARE(failed, problem == ReadingDatabase::Problem::None ? QString() : germ);
        QCOMPARE(reason.isEmpty(), problem == ReadingDatabase::Problem::None);
        QFile::remove(germ);
        QDir(germ).removeRecursively();
    }

    void croatianFileFailingTooIsReported()
    {
        QTemporaryDir empty;
        QString failed, reason;
        QVERIFY(!ReadingDatabase::openForLanguage(empty.path(), "engl", kKey, &failed, &reason));
        QCOMPARE(failed, empty.filePath("geom.db"));
        QVERIFY(!reason.isEmpty());

        QVERIFY(!ReadingDatabase::openForLanguage(dir_.path(), "hrv", "wrong", &failed, &reason));
        QCOMPARE(failed, path("geom.db"));
        QVERIFY2(reason.contains("not a database"), qPrintable(reason));
    }

    // Another program holding the file: a short lock is waited for, a lasting one is reported
    // as such and does not send the user to the Croatian texts.
    void lockedByAnotherProgram()
    {
        const int wait = 300;
        auto other = ReadingDatabase::open(path("engl.db"), kKey, nullptr, nullptr, nullptr, wait);
        QVERIFY(other);

        QVERIFY(other->execute("begin exclusive"));
        QString failed, reason;
        QVERIFY(!ReadingDatabase::openForLanguage(dir_.path(), "engl", kKey, &failed, &reason, {},
                                                  nullptr, wait));
        QCOMPARE(failed, path("engl.db"));
        QVERIFY2(reason.contains("locked"), qPrintable(reason));

        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other->execute("commit");
        });
        auto db = ReadingDatabase::openForLanguage(dir_.path(), "engl", kKey, &failed, &reason, {},
                                                   nullptr, wait);
        release.join();
        QVERIFY(db);
        QCOMPARE(QFileInfo(db->path()).fileName(), QString("engl.db"));

        // The viewer's rows stay writable while another writer briefly holds the file.
        Recordset rows = db->query("select * from geomancija order by broj");
        QVERIFY(other->execute("begin immediate"));
        QVERIFY(other->execute("update geomancija set kuca2 = 'x' where id = 1111"));
        std::thread commit([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other->execute("commit");
        });
        QString why;
        const bool written = rows.setField("preglednik", "Way, written while locked", &why);
        commit.join();
        QVERIFY2(written, qPrintable(why));
    }

    void readingQueries()
    {
        auto db = ReadingDatabase::open(path("engl.db"), kKey);
        QVERIFY(db);
        Recordset house = db->query("select kuca1 from geomancija where id= 1111");
        QCOMPARE(house.rowCount(), 1);
        QCOMPARE(house.text("kuca1"), QString("engl Via in the first"));
        QCOMPARE(db->query("select kuca9 from afirmacije where id= 1111").text("kuca9"),
                 QString("I travel freely."));

        // A code without a row gives an empty recordset, not a failure.
        Recordset none = db->query("select kuca1 from geomancija where id= 1234");
        QVERIFY(none.isOpen());
        QCOMPARE(none.rowCount(), 0);
        QVERIFY(!none.hasCurrent());
        QVERIFY(none.text("kuca1").isEmpty());
        none.moveLast();
        none.movePrevious();
        QVERIFY(!none.hasCurrent());

        // A query that cannot run gives a closed recordset and a reason.
        QString reason;
        QVERIFY(!db->query("select kuca16 from geomancija where id= 1111", &reason).isOpen());
        QVERIFY(!reason.isEmpty());
        QVERIFY(!db->query("nosuchtable").isOpen());
    }

    void numberings()
    {
        auto db = ReadingDatabase::open(path("engl.db"), kKey);
        Recordset viewer = db->query("select * from geomancija order by broj");
        QCOMPARE(viewer.rowCount(), 16);
        for (int n = 1; n <= 16; ++n, viewer.moveNext())
            QCOMPARE(viewer.field("id").toInt(), int(FigureTable::byViewerNumber(n)));
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(
                db->query(QString("select id from zmaj where broj=%1").arg(n)).field("id").toInt(),
                int(FigureTable::byCaveNumber(n)));
        QCOMPARE(db->query("select z2 from zmaj where broj=3").text("z2"), QString("She smiles."));

        // The help record comes after the figure rows when the table is read whole.
        Recordset help = db->query("posao");
        QCOMPARE(help.rowCount(), 17);
        help.moveLast();
        QCOMPARE(help.text("kuca1"), QString("About geomancy"));
        QCOMPARE(help.text("kuca4"), QString("Affirmations"));
        QCOMPARE(db->query("select kuca1 from posao where id= 1111").text("kuca1"), QString());
    }

    void navigationAndWriteBack()
    {
        {
            auto db = ReadingDatabase::open(path("engl.db"), kKey);
            Recordset rows = db->query("select * from geomancija order by broj");
            QVERIFY(rows.atFirst());
            rows.movePrevious();
            QCOMPARE(rows.position(), 0);
            rows.moveNext();
            QCOMPARE(rows.text("preglednik"), QString("The crowd."));
            QVERIFY(rows.setField("preglednik", "Edited: it's \"the crowd\"; -- no harm"));
            rows.moveLast();
            QVERIFY(rows.atLast());
            rows.moveNext();
            QCOMPARE(rows.position(), 15);
            rows.moveFirst();
            rows.moveNext();
            QCOMPARE(rows.text("preglednik"), QString("Edited: it's \"the crowd\"; -- no harm"));
            QVERIFY(!rows.setField("id", 5)); // the key stays
            QVERIFY(!rows.setField("nosuch", "x"));

            Recordset house = db->query("select kuca1 from geomancija where id= 1111");
            QVERIFY(!house.setField("kuca1", "x")); // no key to find its row by
        }
        auto reopened = ReadingDatabase::open(path("engl.db"), kKey);
        QCOMPARE(
            reopened->query("select preglednik from geomancija where id= 2222").text("preglednik"),
            QString("Edited: it's \"the crowd\"; -- no harm"));
    }

    void recordsetOutlivingItsDatabase()
    {
        Recordset rows;
        {
            auto db = ReadingDatabase::open(path("engl.db"), kKey);
            rows = db->query("select * from geomancija order by broj");
        }
        QCOMPARE(rows.rowCount(), 16);
        QString reason;
        QVERIFY(!rows.setField("preglednik", "lost?", &reason));
        QVERIFY(!reason.isEmpty());
        rows.release();
        QVERIFY(!rows.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_database.moc"
