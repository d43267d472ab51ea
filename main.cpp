#include "fonts.h"
#include "geoman.h"
#include "installwindows.h"
#include "terminationsignals.h"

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
    orvinel::quitOnTerminationSignals();
    orvinel::installFontSubstitutions();
    orvinel::installWindows();
    // Inside the event loop, so that a start-up failure can end it with its status.
    QTimer::singleShot(0, [] { orvinel::geoman::Main(); });
    return app.exec();
}
