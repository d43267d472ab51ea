// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"
#include "languagelayer.h"
#include "programfolder.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvinel;

class TestSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir config_;

    std::unique_ptr<testsupport::CountingProgram> started_;

    // Start-up up to the intro, which is not shown.
    void start()
    {
        started_ = std::make_unique<testsupport::CountingProgram>(testsupport::app().dialogs);
        started_->start();
    }

private slots:
    void init()
    {
        // Every test starts from an empty store of its own.
        QVERIFY(config_.isValid());
        // Removing and recreating the folder clears anything an earlier test stored, since config_
        // is one temporary folder shared by every test of this class.
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        // Points the per-user INI location at config_, so the store's file lands there; the first
        // test then finds it at geomancija/geomancija.ini.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        // Destroys the program from the previous test before a new one can be started, so no
        // settings object outlives its test.
        started_.reset();
    }

    void firstStartWithAnEmptyStore()
    {
        start();
        // With nothing stored, the language falls back to "engl" and the next line shows that this
        // default is also written back to the store.
        QCOMPARE(started_->settings().languageCode(), QString("engl"));
        QCOMPARE(SettingsStore::read("jezik"), QString("engl"));
        QCOMPARE(SettingsStore::read("pfad"), QCoreApplication::applicationDirPath());
        // 16777088 is 0xFFFF80, and the colour is held in blue-green-red order: blue FF, green FF,
        // red 80, which gives the QColor(128, 255, 255) of the next line.
        QCOMPARE(started_->settings().figureColourValue(), 16777088u);
        QCOMPARE(started_->settings().figureColour(), QColor(128, 255, 255));
        // The default colour and interval are used but not stored; an empty interval text still
        // reads as 150 ms.
        QVERIFY(SettingsStore::read("boja").isEmpty());
        QVERIFY(SettingsStore::read("interval").isEmpty());
        QCOMPARE(revealIntervalFromText(SettingsStore::read("interval")), 150);
        // The store lives where the platform keeps per-user settings, under the program's name.
        QVERIFY(QFile::exists(config_.filePath("geomancija/geomancija.ini")));
    }

    void storedValuesAreTakenAsTheyAre()
    {
        SettingsStore::write("jezik", "HRV");
        SettingsStore::write("boja", "&HFF8000");
        start();
        // A code that matches no language is neither corrected nor replaced by the default; it
        // stays in force and in the store exactly as written.
        QCOMPARE(started_->settings().languageCode(), QString("HRV")); // unknown codes stay in force
        QCOMPARE(SettingsStore::read("jezik"), QString("HRV"));
        // "&HFF8000" read in blue-green-red order is blue FF, green 80, red 00, hence QColor(0,
        // 128, 255).
        QCOMPARE(started_->settings().figureColour(), QColor(0, 128, 255));
    }

    void mainRunsTheIntroHook()
    {
        testsupport::CountingProgram program(testsupport::app().dialogs);
        program.start();
        // Two starts on one program run the intro hook twice; the hook does not guard itself
        // against a repeat.
        program.start();
        const int shown = program.intros;
        QCOMPARE(shown, 2);
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::newRow("hex blue green red") << "&HFF8000" << 0xFF8000u;
        QTest::newRow("decimal default") << "16777088" << 16777088u;
        // An empty, unparsable, out-of-range or negative text yields the default 16777088 instead
        // of failing.
        QTest::newRow("absent") << "" << 16777088u;
        QTest::newRow("lower-case prefix") << "&h0000FF" << 0xFFu;
        // A trailing '&' after the hex digits is accepted, and the leading zeros change nothing.
        QTest::newRow("long literal mark") << "&H00C0C000&" << 0xC0C000u;
        QTest::newRow("garbage") << "purple" << 16777088u;
        QTest::newRow("bad hex") << "&HXYZ" << 16777088u;
        QTest::newRow("too large") << "4294967295" << 16777088u;
        QTest::newRow("negative") << "-5" << 16777088u;
    }
    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(uint, value);
        QCOMPARE(colourValueFromText(text), value);
    }

    void interval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("set") << "300" << 300;
        QTest::newRow("absent") << "" << 150;
        QTest::newRow("garbage") << "fast" << 150;
        // A zero interval is refused and replaced by the 150 ms default, as is a value beyond 16
        // bits; 500 is taken as it is.
        QTest::newRow("zero would stall the reveal") << "0" << 150;
        QTest::newRow("beyond 16 bits") << "70000" << 150;
        QTest::newRow("slowest of the slider") << "500" << 500;
    }
    void interval()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(revealIntervalFromText(text), ms);
    }

    // A value typed into the file by hand is read as the text it shows, commas included.
    void handWrittenValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << QByteArray("kljuc=ab,cd") << "ab,cd";
        QTest::newRow("blanks around it") << QByteArray("kljuc = a, b ,c") << "a, b ,c";
        QTest::newRow("trailing comma") << QByteArray("kljuc=x,") << "x,";
        QTest::newRow("quoted") << QByteArray("kljuc=\"ab,cd\"") << "ab,cd";
        QTest::newRow("plain") << QByteArray("kljuc=abc") << "abc";
    }

    void handWrittenValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        QDir().mkpath(config_.filePath("geomancija"));
        QFile ini(config_.filePath("geomancija/geomancija.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // A decoy "kljuc" with a comma sits in another section, so the read must come from
        // [Opcije], the section that also holds "jezik"; reading "jezik" after the hand-written
        // line checks that the line does not spill into its neighbours.
        ini.write("[Other]\nkljuc=wrong,one\n[Opcije]\njezik=engl\n" + line + "\n");
        ini.close();
        QCOMPARE(SettingsStore::read("kljuc"), value);
        QCOMPARE(SettingsStore::read("jezik"), QString("engl"));
    }

    void languageWithACommaIsKept()
    {
        QDir().mkpath(config_.filePath("geomancija"));
        QFile ini(config_.filePath("geomancija/geomancija.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Opcije]\njezik=engl,hrv\n");
        ini.close();
        start();
        // The comma is not taken as a list separator: the whole "engl,hrv" stays the language code
        // even though it matches no language.
        QCOMPARE(started_->settings().languageCode(), QString("engl,hrv")); // matches none, as typed
        QCOMPARE(SettingsStore::read("jezik"), QString("engl,hrv"));
        // Written by the program, a comma survives the round trip too.
        SettingsStore::write("posta", "a@b.org,c@d.org");
        // A comma in a value the program writes itself reads back unchanged.
        QCOMPARE(SettingsStore::read("posta"), QString("a@b.org,c@d.org"));
    }

    // Qt's stock buttons speak the language in force, and a change of language changes them.
    void stockButtonsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("yes");
        QTest::newRow("germ") << "germ"
                              << "Abbrechen"
                              << "Ja";
        QTest::newRow("hrv") << "hrv"
                             << "Odustani"
                             << "Da";
        QTest::newRow("engl") << "engl"
                              << "Cancel"
                              << "Yes";
        QTest::newRow("no match") << "xx"
                                  << "Cancel"
                                  << "Yes";
    }
    void stockButtonsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, yes);
        SettingsStore::write("jezik", language);
        start();
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        // remove('&') drops the mnemonic marker, so only the visible label is compared.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove('&'), yes);
    }

    // A language file that cannot be used leaves the Croatian texts, and the user learns once,
    // in the language chosen, which file and why; the database's own words are the details.
    void unusableLanguageFileIsTold_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file"); // what lies in the language's file
        QTest::addColumn<QString>("said");
        QTest::newRow("English, damaged") << "engl"
                                          << "junk"
                                          << "the file is damaged";
        QTest::newRow("English, missing") << "engl"
                                          << ""
                                          << "the file does not exist";
        QTest::newRow("German, a folder") << "germ"
                                          << "folder"
                                          << "keine gewöhnliche Datei";
        QTest::newRow("German, damaged") << "germ"
                                         << "junk"
                                         << "Die Datei ist beschädigt";
    }
    void unusableLanguageFileIsTold()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, said);
        QTemporaryDir program;
        testsupport::useTemporaryProgram(program);
        testsupport::app().program.setFolder(program.path());
        // Redirects the per-user data location into the temporary program folder, so nothing from
        // the real user environment is read or written.
        qputenv("XDG_DATA_HOME", program.filePath("data").toLocal8Bit());
        // Only the Croatian database is built; the chosen language's own file is then left
        // missing, filled with junk, or replaced by a folder.
        testsupport::buildDatabase(program.path(), "hrv");
        const QString unusable = program.filePath(ReadingDatabase::fileNameFor(language));
        if (file == "junk") {
            QFile junk(unusable);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // 8192 bytes of 'x' make a file that exists but cannot be opened as a database, which
            // the box reports as damaged.
            junk.write(QByteArray(8192, 'x'));
        }
        if (file == "folder") QVERIFY(QDir().mkdir(unusable));
        testsupport::setLanguage(language);

        auto shownBoxes = [] {
            QList<QMessageBox*> boxes;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w);
                    box && box->objectName() == "databaseProblem" && box->isVisible())
                    boxes << box;
            return boxes;
        };
        // The call still succeeds: the unusable language file is skipped and the Croatian geom.db,
        // checked on the next line, is opened instead.
        QVERIFY(testsupport::app().program.openReadingDatabaseOrQuit());
        QCOMPARE(QFileInfo(testsupport::app().program.database()->path()).fileName(), QString("geom.db"));
        const auto boxes = shownBoxes();
        QCOMPARE(boxes.size(), 1);
        const QString text = boxes[0]->text();
        QVERIFY2(text.contains(QDir::toNativeSeparators(unusable)) && text.contains(said),
                 qPrintable(text));
        QVERIFY(!boxes[0]->detailedText().isEmpty());
        // The notice is not modal, so start-up goes on while it is shown.
        QVERIFY(!boxes[0]->isModal());
        boxes[0]->close();
        // Runs the deferred deletions queued by closing the box, so it no longer lingers among the
        // top-level widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Once: a second load of the same language says nothing more.
        QVERIFY(testsupport::app().program.openReadingDatabaseOrQuit());
        // No box comes up again for the same language, because the notice is given only once.
        QVERIFY(shownBoxes().isEmpty());
        // Leaves the shared program without a database from this test's temporary folder, which is
        // removed when the test ends.
        testsupport::app().program.setDatabase(nullptr);
    }

    void languageRule()
    {
        // Entries are given in the order hrv, germ, engl, and select() returns the matching one.
        const LanguageTable<QString> table{"Kraj", "Beenden", "Exit"};
        QCOMPARE(*table.select("hrv"), QString("Kraj"));
        QCOMPARE(*table.select("germ"), QString("Beenden"));
        QCOMPARE(*table.select("engl"), QString("Exit"));
        // Matching is exact and case-sensitive: "HRV" and the empty code find no entry and return
        // an empty result.
        QVERIFY(!table.select("HRV"));
        QVERIFY(!table.select(""));
    }

    // The Croatian file damaged: one sentence, and the check's long list behind Show Details.
    // Last: the failed start ends the event loop.
    void damagedCroatianFileInOneSentence()
    {
        QTemporaryDir program;
        testsupport::useTemporaryProgram(program);
        testsupport::app().program.setFolder(program.path());
        qputenv("XDG_DATA_HOME", program.filePath("data").toLocal8Bit());
        const QString geom = testsupport::buildDatabase(program.path(), "hrv");
        {
            // Every other page from the fourth on overwritten: the check lists many faults.
            QFile file(geom);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Page 3 is the fourth 4096-byte page, and stepping by 2 overwrites every other page;
            // each one gets 200 filler bytes at offset 100, which gives the check many separate
            // faults to list.
            for (qint64 page = 3; page * 4096 < file.size(); page += 2) {
                file.seek(page * 4096 + 100);
                file.write(QByteArray(200, '\x5a'));
            }
        }
        testsupport::setLanguage("engl");
        QString text, details;
        // The zero-time timer fires inside the modal box's own event loop, reads its text and
        // details and then closes it, so the failing call below can return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                details = box->detailedText();
                box->close();
            }
        });
        QVERIFY(!testsupport::app().program.openReadingDatabaseOrQuit());
        QVERIFY2(text.startsWith("The reading database " + QDir::toNativeSeparators(geom) +
                                 " cannot be opened: the file is damaged"),
                 qPrintable(text));
        // The main text is a single sentence of under 250 characters, and the long list goes only
        // into the details.
        QVERIFY2(!text.contains('\n') && text.size() < 250, qPrintable(text));
        QVERIFY(!details.isEmpty());
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
