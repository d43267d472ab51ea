#include "geoman.h"
#include "language.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "testprogram.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvinel;

class TestSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir config_;

    // Start-up up to the intro, which is not shown.
    void start()
    {
        testsupport::CountingProgram program(testsupport::app().dialogs);
        program.Main();
    }

private slots:
    void init()
    {
        // Every test starts from an empty store of its own.
        QVERIFY(config_.isValid());
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        shared() = SharedValues{};
    }

    void firstStartWithAnEmptyStore()
    {
        start();
        QCOMPARE(shared().languageCode, QString("engl"));
        QCOMPARE(SettingsStore::read("jezik"), QString("engl"));
        QCOMPARE(SettingsStore::read("pfad"), QCoreApplication::applicationDirPath());
        QCOMPARE(shared().figureColourValue(), 16777088u);
        QCOMPARE(shared().figureColour(), QColor(128, 255, 255));
        QCOMPARE(shared().sharedFont.charset, 238);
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
        QCOMPARE(shared().languageCode, QString("HRV")); // unknown codes stay in force
        QCOMPARE(SettingsStore::read("jezik"), QString("HRV"));
        QCOMPARE(shared().figureColour(), QColor(0, 128, 255));
    }

    void mainRunsTheIntroHook()
    {
        testsupport::CountingProgram program(testsupport::app().dialogs);
        program.Main();
        program.Main();
        const int shown = program.intros;
        QCOMPARE(shown, 2);
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("value");
        QTest::newRow("hex blue green red") << "&HFF8000" << 0xFF8000u;
        QTest::newRow("decimal default") << "16777088" << 16777088u;
        QTest::newRow("absent") << "" << 16777088u;
        QTest::newRow("lower-case prefix") << "&h0000FF" << 0xFFu;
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
        QCOMPARE(shared().languageCode, QString("engl,hrv")); // matches none, as typed
        QCOMPARE(SettingsStore::read("jezik"), QString("engl,hrv"));
        // Written by the program, a comma survives the round trip too.
        SettingsStore::write("posta", "a@b.org,c@d.org");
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
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), cancel);
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove('&'), yes);
    }

    void languageRule()
    {
        const LanguageTable<QString> table{"Kraj", "Beenden", "Exit"};
        QCOMPARE(*table.select("hrv"), QString("Kraj"));
        QCOMPARE(*table.select("germ"), QString("Beenden"));
        QCOMPARE(*table.select("engl"), QString("Exit"));
        QVERIFY(!table.select("HRV"));
        QVERIFY(!table.select(""));
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
