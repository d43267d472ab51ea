// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line as a user runs it, where no display exists: the report of a chart
// written by its code, read back from the PDF (pdftotext) and the RTF (our reader), and the
// arguments it refuses.

#include "analysistext.h"
#include "chartcode.h"
#include "figuretable.h"
#include "housereadings.h"
#include "languagelayer.h"
#include "readingdatabase.h"
#include "rtf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using namespace orvinel;

namespace
{

// The program's path comes from the build as a macro; its folder is also where expected() looks
// for the reading database.
const QString kProgram = QStringLiteral(ORVINEL_PROGRAM);
const QString kExample = QStringLiteral("1211-2112-1222-2121");

// status stays -1 when the program does not finish in time or does not exit normally, so such runs
// fail any check for 0, 1 or 2.
struct Run {
    int status = -1;
    QString out, err;
};

// Blanks and line breaks as pdftotext and the layout leave them do not count.
QString squeezed(QString text)
{
    // Any run of whitespace becomes one space and the ends are trimmed, so "a\n  b" and "a b"
    // compare equal however the PDF or RTF wrapped the text.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

// One temporary folder serves every test; reports, the kept file and config folders from earlier
// tests stay in it for later ones.
class TestChartExport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    // The program run with no display of any kind, its settings in the test's folder.
    Run run(const QStringList& arguments, const QString& settingsLanguage = QStringLiteral("engl"))
    {
        // Each settings language gets its own config folder, such as config-engl, and its ini is
        // rewritten on every run, so one language's settings never leak into another's run.
        const QString config = dir_.filePath(QStringLiteral("config-") + settingsLanguage);
        QDir().mkpath(config + QStringLiteral("/geomancija"));
        QFile ini(config + QStringLiteral("/geomancija/geomancija.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Opcije]\njezik=" + settingsLanguage.toUtf8() + "\n");
        ini.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With every display variable removed, including any forced platform plugin, a run that
        // needs a display cannot reach one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        // Config, data and runtime folders all point into the temporary folder, so the user's own
        // settings are untouched and writesNoJournal can look for the journal there.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(kProgram, arguments);
        Run r;
        // After 60 seconds the run is given up with status -1 and no output.
        if (!process.waitForFinished(60000)) return r;
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // What the report must hold: the code, the first house's heading, figure and text, the
    // judge's figure and text, read from the database the program reads.
    QStringList expected(const QString& code, const QString& language, ReadingMode mode)
    {
        // The expected text is read independently of the report: the code is parsed, the houses
        // derived, and the database next to the program opened with the default key.
        const chartcode::Parsed parsed = chartcode::parse(code);
        const auto houses = chartcode::houses(parsed.mothers);
        auto db = ReadingDatabase::open(
            QDir(QFileInfo(kProgram).absolutePath()).filePath(ReadingDatabase::fileNameFor(language)),
            kDefaultDatabaseKey);
        std::array<Recordset, 15> sets;
        QString reason;
        // Any failure to open or read gives an empty list, which the caller rejects with
        // QVERIFY(!parts.isEmpty()).
        if (!db || !readHouseReadings(db.get(), mode, houses, &sets, &reason)) return {};
        const Language l = languageFromCode(language);
        // The labels are translated with the same contexts the program uses, so the expected words
        // follow the language code passed in.
        const QString codeWord = translateIn(l, "orvinel::chartreport", "Šifra karte: %1");
        const QString houseWord = translateIn(l, "orvinel::MainWindow", "Kuća");
        const QString aries = translateIn(l, "orvinel::MainWindow", "Ovan (Prva majka)");
        // Six parts: the code line, the first house's numbered heading, the figures of house 1 and
        // house 15 in parentheses, and their texts from the fields kuca1 and kuca15.
        return {codeWord.arg(code),
                QStringLiteral("1. %1: %2").arg(houseWord, aries),
                QStringLiteral("(%1)").arg(FigureTable::name(houses[0], language)),
                sets[0].text(QStringLiteral("kuca1")),
                QStringLiteral("(%1)").arg(FigureTable::name(houses[14], language)),
                sets[14].text(QStringLiteral("kuca15"))};
    }

private Q_SLOTS:
    // Every path the tests build lies under this folder, so nothing can run without it.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void writesReport_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language"); // --language, or the settings' when "settings:"
        QTest::addColumn<QString>("reading");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<int>("house");
        // Each row's tag starts with its file kind; writesReport takes the first three characters
        // of the tag to pick the extension and the reader.
        for (const char* kind : {"pdf", "rtf"}) {
            QTest::addRow("%s hr", kind) << kExample << "hr" << "" << 0 << "" << 0;
            // The mode column must be the ReadingMode the program uses for the --reading name
            // given, since expected() reads the database with it.
            QTest::addRow("%s de career", kind)
                << "2222-1111-1212-2121" << "de" << "career" << 1 << "" << 0;
            // The code carries blanks on both sides; the program must accept it, and expected() is
            // given the trimmed code.
            QTest::addRow("%s en affirmations house 7", kind)
                << "  1122-2211-1112-2221 " << "en" << "affirmations" << 2 << "program" << 7;
            // With "settings:" no --language is passed; the language comes only from the ini
            // written by run().
            QTest::addRow("%s settings german, fourth book", kind)
                << kExample << "settings:germ" << "situation" << 0 << "fourth-book" << 0;
        }
    }
    // The report of a code in each language, reading and placement, as PDF and as RTF.
    void writesReport()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, reading);
        QFETCH(int, mode);
        QFETCH(QString, placement);
        QFETCH(int, house);
        // The file name comes from the tag with spaces turned into hyphens, so the row "pdf hr"
        // writes "report pdf-hr.pdf", a name with a blank in it.
        const QString kind = QString::fromLatin1(QTest::currentDataTag()).left(3);
        const QString file = dir_.filePath(QStringLiteral("report %1.%2")
                                               .arg(QString::fromLatin1(QTest::currentDataTag())
                                                        .replace(' ', '-'),
                                                    kind));
        QStringList arguments{QStringLiteral("--chart"), code, QStringLiteral("--export"), file};
        // languageCode is the code for the database and translations: hr maps to hrv, de to germ
        // and anything else to engl; a settings row uses its ini language for both.
        QString settings = QStringLiteral("engl"), languageCode;
        if (language.startsWith(QLatin1String("settings:"))) {
            settings = language.mid(9);
            languageCode = settings;
        } else {
            arguments << QStringLiteral("--language") << language;
            languageCode = language == "hr" ? "hrv" : language == "de" ? "germ" : "engl";
        }
        // Options are added only when their column is set, so the program's defaults are exercised
        // by the empty rows.
        if (!reading.isEmpty()) arguments << QStringLiteral("--reading") << reading;
        if (!placement.isEmpty()) arguments << QStringLiteral("--placement") << placement;
        if (house) arguments << QStringLiteral("--house") << QString::number(house);

        const Run r = run(arguments, settings);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // A successful export prints nothing on standard output; a failure shows stderr or the
        // stray output.
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        QVERIFY(QFileInfo::exists(file));

        QString text;
        bool picture = false;
        // The PDF text comes from the external pdftotext tool writing to standard output, so that
        // tool must be installed.
        if (kind == QLatin1String("pdf")) {
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
            QVERIFY(pdftotext.waitForFinished(30000));
            QCOMPARE(pdftotext.exitCode(), 0);
            text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        } else {
            QFile rtfFile(file);
            QVERIFY(rtfFile.open(QIODevice::ReadOnly));
            QTextDocument document;
            QVERIFY(rtf::read(rtfFile.readAll(), &document).ok);
            text = document.toPlainText();
            // Every fragment of every block is checked, and picture becomes true if any fragment
            // is an image.
            for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    picture = picture || it.fragment().charFormat().isImageFormat();
        }
        const QStringList parts = expected(code.trimmed(), languageCode, ReadingMode(mode));
        QVERIFY(!parts.isEmpty());
        const QString got = squeezed(text);
        for (const QString& part : parts)
            QVERIFY2(got.contains(squeezed(part)),
                     qPrintable(QStringLiteral("missing: %1\nin: %2").arg(part, got.left(400))));
        // The heading of the house-7 analysis is the first line of its report text; it must appear
        // only when --house 7 was asked.
        const chartcode::Parsed parsed = chartcode::parse(code);
        const QString analysisHeading =
            analysistext::reportText(chartcode::houses(parsed.mothers), 7, languageCode)
                .section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(got.contains(squeezed(analysisHeading)), house == 7);
        // In the RTF a picture appears exactly when the house-7 analysis does; the PDF is not
        // checked for pictures.
        if (kind == QLatin1String("rtf")) QCOMPARE(picture, house == 7);
    }

    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("words"); // in the English message
        const QString pdf = QStringLiteral("chart.pdf");
        // The lambda puts the valid example chart before the option under test, so only that
        // option can be refused.
        auto chart = [&](const QStringList& more) {
            return QStringList{QStringLiteral("--chart"), kExample} + more;
        };
        // Positions in the English message count from the start: in "1211-2x12" the x is the
        // seventh character.
        QTest::newRow("code letter") << QStringList{"--chart", "1211-2x12-1222-2121"}
                                     << "position 7";
        QTest::newRow("code short group") << QStringList{"--chart", "1211-212-1222-2121"}
                                          << "Group 2 has 3 digits";
        QTest::newRow("code no hyphens") << QStringList{"--chart", "1211211212222121"}
                                         << "hyphens";
        // The wrong code is refused even when an export is asked, and no file is made.
        QTest::newRow("code digit") << QStringList{"--chart", "1211-2112-1232-2121", "--export", pdf}
                                    << "Group 3";
        QTest::newRow("code empty") << QStringList{"--chart", ""} << "empty";
        QTest::newRow("reading") << chart({"--reading", "love"}) << "Unknown reading \"love\"";
        QTest::newRow("language") << chart({"--language", "fr"}) << "Unknown language \"fr\"";
        QTest::newRow("house 0") << chart({"--house", "0"}) << "no house \"0\"";
        QTest::newRow("house 13") << chart({"--house", "13"}) << "no house \"13\"";
        QTest::newRow("house word") << chart({"--house", "seven"}) << "no house \"seven\"";
        QTest::newRow("placement") << chart({"--placement", "fifth-book"})
                                   << "Unknown placement \"fifth-book\"";
        QTest::newRow("file kind") << chart({"--export", "chart.doc"}) << "must end in .pdf or .rtf";
        // ".pdf" has the right ending but no name before it.
        QTest::newRow("file no name") << chart({"--export", ".pdf"}) << "must end in .pdf or .rtf";
        QTest::newRow("file empty") << chart({"--export", ""}) << "lacks a file name";
        // --export and --house are each refused without --chart.
        QTest::newRow("export without chart") << QStringList{"--export", pdf} << "only with --chart";
        QTest::newRow("house without chart") << QStringList{"--house", "3"} << "only with --chart";
    }
    // Each wrong argument: one line on stderr that says what is wrong, status 2, no file.
    void refuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, words);
        // Only plain files at the top of the folder are listed; the config folders run() writes
        // into are not, so writing the ini does not change the list.
        const QDir before(dir_.path());
        const QStringList files = before.entryList(QDir::Files);
        const Run r = run(arguments);
        // Status 2 marks a wrong argument, apart from status 1 for a file that cannot be written.
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(QStringLiteral("orvinel: ")), qPrintable(r.err));
        // Exactly one newline means the whole refusal is a single line.
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(r.err.contains(words), qPrintable(r.err));
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), files);
    }

    // A file that cannot be written: the system's reason, status 1; an existing file stays.
    void unwritable()
    {
        // The folder does not exist, so the export must fail with the system's reason and status
        // 1.
        const Run missing = run({QStringLiteral("--chart"), kExample, QStringLiteral("--export"),
                                 dir_.filePath(QStringLiteral("no/such/folder/chart.pdf"))});
        QCOMPARE(missing.status, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("No such file or directory")),
                 qPrintable(missing.err));
        const QString kept = dir_.filePath(QStringLiteral("kept.rtf"));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
        file.close();
        // The file is left readable only by its owner, so the program cannot write it.
        QFile::setPermissions(kept, QFileDevice::ReadOwner);
        const Run readOnly = run({QStringLiteral("--chart"), kExample, QStringLiteral("--export"),
                                  kept});
        QCOMPARE(readOnly.status, 1);
        QCOMPARE(readOnly.err.count(QLatin1Char('\n')), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old content is still there, so the failed export neither truncated nor replaced the
        // file.
        QCOMPARE(file.readAll(), QByteArray("mine"));
    }

    void help_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("words");
        // The settings column picks the ini language, which decides the help's language when no
        // --language is given.
        QTest::newRow("english") << "engl" << QStringList{"--help"}
                                 << QStringList{"Usage: orvinel [options]", "--chart <CODE>",
                                                "--export <FILE>", "fourth-book", "--house <N>"};
        QTest::newRow("croatian") << "hrv" << QStringList{"--help"}
                                  << QStringList{"Upotreba: orvinel [opcije]", "--chart <ŠIFRA>",
                                                 "--export <DATOTEKA>", "Opcije:"};
        // The short -h works as --help does.
        QTest::newRow("german") << "germ" << QStringList{"-h"}
                                << QStringList{"Aufruf: orvinel [Optionen]", "--export <DATEI>",
                                               "nach ihrem Code", "Optionen:"};
        // A --language given before --help overrides the Croatian settings, so the help comes out
        // in German.
        QTest::newRow("language asked") << "hrv" << QStringList{"--language", "de", "--help"}
                                        << QStringList{"Aufruf: orvinel", "--export <DATEI>"};
    }
    // Help lists every option in the language in force.
    void help()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, words);
        const Run r = run(arguments, settings);
        QCOMPARE(r.status, 0);
        QVERIFY(r.err.isEmpty());
        for (const QString& w : words)
            QVERIFY2(r.out.contains(w), qPrintable(r.out));
        // These option names stay the same in every language and must be listed in each help.
        for (const char* option : {"--reading", "--language", "--placement", "--version"})
            QVERIFY(r.out.contains(QLatin1String(option)));
    }

    // The export leaves no trace in the journal: no data folder is even made.
    void writesNoJournal()
    {
        // The run uses the default English settings; its data folder would be the data folder
        // inside the temporary folder, where the journal is then looked for.
        const Run r = run({QStringLiteral("--chart"), kExample, QStringLiteral("--export"),
                           dir_.filePath(QStringLiteral("quiet.pdf"))});
        QCOMPARE(r.status, 0);
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("data/orvinel/journal.db"))));
    }
};

// The program under test runs as a separate process, so these tests need no GUI of their own.
QTEST_GUILESS_MAIN(TestChartExport)
#include "test_chartexport.moc"
