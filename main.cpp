// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"
#include "chartcodeactions.h"
#include "chartexport.h"
#include "commandline.h"
#include "focusstyle.h"
#include "fonts.h"
#include "journal.h"
#include "program.h"
#include "settingsstore.h"
#include "terminationsignals.h"
#include "userdialogs.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QTimer>

#include <cstdio>

namespace
{

// The command line, read before anything needs a display: help, version and refused arguments
// end the program here.
orvinel::commandline::Outcome readCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    auto outcome = orvinel::commandline::read(
        arguments, orvinel::SettingsStore::read(QStringLiteral("jezik")), ORVINEL_VERSION);
    std::fputs(qPrintable(outcome.out), stdout);
    std::fputs(qPrintable(outcome.err), stderr);
    return outcome;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the application object, which needs a display and would abort without one.
    const orvinel::commandline::Outcome command = readCommandLine(argc, argv);
    if (command.status) return *command.status;
    // A report written to a file: no window, no display, no journal.
    if (command.chart && !command.chart->exportPath.isEmpty())
        return orvinel::chartexport::run(argc, argv, *command.chart);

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
    // A chart asked for by its code: the main window shows it revealed once it is there.
    if (command.chart) orvinel::chartcodeactions::showWhenReady(program, *command.chart);
    // Inside the event loop, so that a start-up failure can end it with its status.
    QTimer::singleShot(0, &program, [&program] { program.start(); });
    return app.exec();
}
