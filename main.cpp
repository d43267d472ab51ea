// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"
#include "focusstyle.h"
#include "fonts.h"
#include "journal.h"
#include "program.h"
#include "terminationsignals.h"
#include "userdialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace
{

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

// The command line, read before anything needs a display: help and version are printed here
// and end the program, as does anything it does not know. Empty while the program should start.
std::optional<int> readCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Orvinel, a geomancy program."));
    // Qt's single-dash options such as -platform must not read as a run of one-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would add --help-all, which lists Qt's options only with a display.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QStringLiteral("orvinel");
    const auto fail = [&program](const QString& reason) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                     qPrintable(reason), qPrintable(program));
        return 2;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        // Without an application object the parser knows no program name.
        QString text = parser.helpText();
        text.replace(QLatin1String("<executable_name>"), program);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(program), ORVINEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the application object, which needs a display and would abort without one.
    if (const std::optional<int> status = readCommandLine(argc, argv)) return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvinel"));
    // The desktop entry's id: lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvinel.Orvinel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/io.github.orvinel.Orvinel.svg")));
    // The keyboard's place plainly visible, in the style the desktop gave.
    QApplication::setStyle(new orvinel::FocusStyle(QApplication::style()->name()));
    orvinel::installFontSubstitutions();
    orvinel::accessibility::install(); // before the first window

    orvinel::DesktopDialogs dialogs;
    orvinel::Program program(dialogs);
    orvinel::ProgramJournal& journal = program.journal();
    program.setRecorder(&journal);
    // A logout or `kill` ends the program as the Exit command does, asking nothing.
    QObject::connect(&orvinel::TerminationSignals::watch(), &orvinel::TerminationSignals::received,
                     &program, [&program] { program.end(orvinel::Program::Ending::Signal); });
    // What the user must know about the journal is said in a message that waits for nobody.
    QObject::connect(&journal, &orvinel::ProgramJournal::told, &program,
                     [&dialogs](const QString& message) {
                         dialogs.tell(nullptr, orvinel::ProgramJournal::caption(), message);
                     });
    // Readings that another program's lock kept out of the journal get one more try at the end.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &journal,
                     [&journal] { journal.finishNow(orvinel::Journal::kBusyTimeoutMs); });
    // Inside the event loop, so that a start-up failure can end it with its status.
    QTimer::singleShot(0, &program, [&program] { program.start(); });
    return app.exec();
}
