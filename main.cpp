#include "fonts.h"
#include "journal.h"
#include "program.h"
#include "programjournal.h"
#include "terminationsignals.h"
#include "userdialogs.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvinel"));
    // The desktop entry's id: lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvinel.Orvinel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/io.github.orvinel.Orvinel.svg")));
    orvinel::installFontSubstitutions();

    orvinel::DesktopDialogs dialogs;
    orvinel::Program program(dialogs, &orvinel::programjournal::recorder());
    // A logout or `kill` ends the program as the Exit command does, asking nothing.
    QObject::connect(&orvinel::TerminationSignals::watch(), &orvinel::TerminationSignals::received,
                     &program, [&program] { program.end(orvinel::Program::Ending::Signal); });
    // What the user must know about the journal is said in a message that waits for nobody.
    QObject::connect(&orvinel::programjournal::notices(), &orvinel::programjournal::Notices::told,
                     &program, [&dialogs](const QString& message) {
                         dialogs.tell(nullptr, orvinel::programjournal::caption(), message);
                     });
    // Readings that another program's lock kept out of the journal get one more try at the end.
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [] { orvinel::programjournal::finishNow(orvinel::Journal::kBusyTimeoutMs); });
    // Inside the event loop, so that a start-up failure can end it with its status.
    QTimer::singleShot(0, &program, [&program] { program.Main(); });
    return app.exec();
}
