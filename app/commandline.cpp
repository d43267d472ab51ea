// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "chartcodemessage.h"
#include "languagelayer.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <memory>

namespace orvinel::commandline
{

namespace
{

constexpr char kContext[] = "orvinel::commandline";

// Qt's own options, which the application object takes out of argv once it exists; known here so
// that the parser lets them through (a value follows each of these unless it says otherwise).
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "display",
                                               "geometry",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "qmljsdebugger",
                                               "title",
                                               "icon"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption chart{QStringLiteral("chart")};
    QCommandLineOption reading{QStringLiteral("reading")};
    QCommandLineOption language{QStringLiteral("language")};
    QCommandLineOption house{QStringLiteral("house")};
    QCommandLineOption placement{QStringLiteral("placement")};
    QCommandLineOption exportFile{QStringLiteral("export")};
};

// The parser with every option described in the language.
std::unique_ptr<QCommandLineParser> makeParser(Options& o, Language language)
{
    auto say = [language](const char* source) { return translated(language, source); };
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(
        say(QT_TRANSLATE_NOOP("orvinel::commandline", "Orvinel, program za geomantiju.")));
    // Qt's single-dash options such as -platform must not read as a run of one-letter ones.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would add --help-all, which lists Qt's options only with a display.
    o.help.setDescription(
        say(QT_TRANSLATE_NOOP("orvinel::commandline", "Prikazuje ovu pomoć i izlazi.")));
    o.version.setDescription(
        say(QT_TRANSLATE_NOOP("orvinel::commandline", "Prikazuje verziju programa i izlazi.")));
    o.chart.setValueName(say(QT_TRANSLATE_NOOP("orvinel::commandline", "ŠIFRA")));
    o.chart.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Otvara kartu po njezinoj šifri: četiri majke, svaka odozgo prema dolje, 1 za jednu "
        "točku i 2 za dvije, npr. 1211-2112-1222-2121.")));
    o.reading.setValueName(QStringLiteral("situation|career|affirmations"));
    o.reading.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Čitanje karte: situacija (situation, zadano), okolina i posao (career) ili afirmacije "
        "(affirmations).")));
    o.language.setValueName(QStringLiteral("hr|de|en"));
    o.language.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Jezik izvješća: hrvatski (hr), njemački (de) ili engleski (en); zadan je jezik iz "
        "postavki.")));
    o.house.setValueName(QStringLiteral("N"));
    o.house.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Izvješće završava analizom karte za kuću N (1 do 12), sa štitom.")));
    o.placement.setValueName(QStringLiteral("program|fourth-book"));
    o.placement.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Raspored figura u kućama: programov (program, zadano) ili prema četvrtoj knjizi "
        "(fourth-book).")));
    o.exportFile.setValueName(say(QT_TRANSLATE_NOOP("orvinel::commandline", "DATOTEKA")));
    o.exportFile.setDescription(say(QT_TRANSLATE_NOOP(
        "orvinel::commandline",
        "Zapisuje izvješće karte u datoteku (PDF za .pdf, RTF za .rtf) bez ijednog prozora, ne "
        "upisuje ništa u dnevnik i izlazi.")));
    for (QCommandLineOption* option :
         {&o.help, &o.version, &o.chart, &o.reading, &o.language, &o.house, &o.placement,
          &o.exportFile}) {
        parser->addOption(*option);
    }
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser->addOption(option);
    }
    return parser;
}

// "hr", "de", "en" to the settings' codes; empty for anything else.
QString languageCodeOf(const QString& value)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("hr")) return codeOf(Language::Croatian);
    if (v == QLatin1String("de")) return codeOf(Language::German);
    if (v == QLatin1String("en")) return codeOf(Language::English);
    return {};
}

} // namespace

QString translated(Language language, const char* source)
{
    return translateIn(language, kContext, source);
}

FileKind fileKind(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (QFileInfo(path).fileName().size() <= 4) return FileKind::None; // ".pdf" names nothing
    if (suffix == QLatin1String("pdf")) return FileKind::Pdf;
    if (suffix == QLatin1String("rtf")) return FileKind::Rtf;
    return FileKind::None;
}

Outcome read(const QStringList& arguments, const QString& settingsLanguage,
             const QString& version)
{
    Outcome outcome;
    const QString program = QStringLiteral("orvinel");
    Language language = languageFromCode(settingsLanguage);
    if (language == Language::None) language = Language::English; // the program's default

    Options options;
    std::unique_ptr<QCommandLineParser> parser = makeParser(options, language);
    const bool parsed = parser->parse(arguments);
    // Help and messages speak the language asked for, once it is known.
    if (parsed && parser->isSet(options.language)) {
        if (const QString code = languageCodeOf(parser->value(options.language));
            !code.isEmpty() && languageFromCode(code) != language) {
            language = languageFromCode(code);
            Options again;
            parser = makeParser(again, language);
            parser->parse(arguments);
            options = again;
        }
    }
    auto say = [language](const char* source) { return translated(language, source); };

    const auto fail = [&](const QString& reason) {
        outcome.status = 2;
        outcome.err = program + QStringLiteral(": ") + reason + QLatin1Char('\n') +
                      say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                           "Pokušajte 'orvinel --help' za više podataka.")) +
                      QLatin1Char('\n');
        return outcome;
    };
    // A value the user gave wrong: one line, what is wrong with it.
    const auto refuse = [&](const QString& reason) {
        outcome.status = 2;
        outcome.err = program + QStringLiteral(": ") + reason + QLatin1Char('\n');
        return outcome;
    };
    if (!parsed) return fail(parser->errorText());
    if (!parser->positionalArguments().isEmpty())
        return fail(say(QT_TRANSLATE_NOOP("orvinel::commandline", "Neočekivan argument '%1'."))
                        .arg(parser->positionalArguments().constFirst()));
    if (parser->isSet(options.help)) {
        // Without an application object the parser knows no program name; its own few words
        // are Qt's, in English, and are said here in the language.
        QString text = parser->helpText();
        text.replace(QLatin1String("<executable_name>"), program);
        if (language != Language::English) {
            text.replace(QLatin1String("Usage: "),
                         say(QT_TRANSLATE_NOOP("orvinel::commandline", "Upotreba: ")));
            text.replace(QLatin1String("[options]"),
                         say(QT_TRANSLATE_NOOP("orvinel::commandline", "[opcije]")));
            text.replace(QLatin1String("\nOptions:\n"),
                         QLatin1Char('\n') +
                             say(QT_TRANSLATE_NOOP("orvinel::commandline", "Opcije:")) +
                             QLatin1Char('\n'));
        }
        outcome.status = 0;
        outcome.out = text;
        return outcome;
    }
    if (parser->isSet(options.version)) {
        outcome.status = 0;
        outcome.out = program + QLatin1Char(' ') + version + QLatin1Char('\n');
        return outcome;
    }

    const bool anyChartOption = parser->isSet(options.reading) ||
                                parser->isSet(options.house) ||
                                parser->isSet(options.placement) ||
                                parser->isSet(options.exportFile);
    if (!parser->isSet(options.chart)) {
        if (anyChartOption)
            return refuse(say(QT_TRANSLATE_NOOP(
                "orvinel::commandline",
                "--reading, --house, --placement i --export idu samo uz --chart ŠIFRA.")));
        if (parser->isSet(options.language) &&
            languageCodeOf(parser->value(options.language)).isEmpty())
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Nepoznat jezik \"%1\": hr, de ili en."))
                              .arg(parser->value(options.language)));
        // --language alone changes nothing: the settings' language is the program's.
        return outcome;
    }

    ChartRequest chart;
    const QString code = parser->value(options.chart);
    const chartcode::Parsed read = chartcode::parse(code);
    if (!read.ok())
        return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline", "Šifra karte \"%1\": %2"))
                          .arg(code.trimmed(),
                               chartcode::describe(read.problem,
                                                   [language](const char* c, const char* s) {
                                                       return translateIn(language, c, s);
                                                   })));
    chart.mothers = read.mothers;

    if (parser->isSet(options.reading)) {
        const QString value = parser->value(options.reading).trimmed().toLower();
        if (value == QLatin1String("situation"))
            chart.mode = ReadingMode::Situation;
        else if (value == QLatin1String("career"))
            chart.mode = ReadingMode::Business;
        else if (value == QLatin1String("affirmations"))
            chart.mode = ReadingMode::Affirmations;
        else
            return refuse(say(QT_TRANSLATE_NOOP(
                                 "orvinel::commandline",
                                 "Nepoznato čitanje \"%1\": situation, career ili affirmations."))
                              .arg(parser->value(options.reading)));
    }
    if (parser->isSet(options.language)) {
        chart.languageCode = languageCodeOf(parser->value(options.language));
        if (chart.languageCode.isEmpty())
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Nepoznat jezik \"%1\": hr, de ili en."))
                              .arg(parser->value(options.language)));
    }
    if (parser->isSet(options.house)) {
        bool number = false;
        const int house = parser->value(options.house).trimmed().toInt(&number);
        if (!number || house < 1 || house > 12)
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Kuća \"%1\" ne postoji: kuće su od 1 do 12."))
                              .arg(parser->value(options.house)));
        chart.house = house;
    }
    if (parser->isSet(options.placement)) {
        const QString value = parser->value(options.placement).trimmed().toLower();
        if (value == QLatin1String("program"))
            chart.placement = Placement::Program;
        else if (value == QLatin1String("fourth-book"))
            chart.placement = Placement::FourthBook;
        else
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Nepoznat raspored \"%1\": program ili "
                                               "fourth-book."))
                              .arg(parser->value(options.placement)));
    }
    if (parser->isSet(options.exportFile)) {
        chart.exportPath = parser->value(options.exportFile);
        if (chart.exportPath.trimmed().isEmpty())
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Za --export nedostaje ime datoteke.")));
        if (fileKind(chart.exportPath) == FileKind::None)
            return refuse(say(QT_TRANSLATE_NOOP("orvinel::commandline",
                                               "Ime datoteke \"%1\" mora završavati s .pdf ili "
                                               ".rtf."))
                              .arg(chart.exportPath));
    }
    outcome.chart = chart;
    return outcome;
}

} // namespace orvinel::commandline
