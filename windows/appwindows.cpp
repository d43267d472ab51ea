/*
 * Keeps program-wide registries: window factories by name, the one open window per name, flush
 * callbacks to run at exit, and the intro's hooks. window reuses an open window or builds one from
 * its factory; openFrom shows it and minimises the main window until it is destroyed. Exit flushes
 * run once, in registration order, skipping owners already gone.
 */
#include "appwindows.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

namespace orvinel::appwindows
{

namespace
{

QHash<QString, Factory>& factories()
{
    static QHash<QString, Factory> registry;
    return registry;
}

QHash<QString, QPointer<QWidget>>& openWindows()
{
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

IntroHooks& introHooks()
{
    static IntroHooks hooks;
    return hooks;
}

} // namespace

void registerWindow(const QString& name, Factory factory)
{
    factories().insert(name, factory);
}

QWidget* existing(const QString& name)
{
    // QPointer goes null once the window is destroyed, so a closed window counts as not open.
    return openWindows().value(name).data();
}

QWidget* window(const QString& name)
{
    if (QWidget* w = existing(name)) return w;
    const Factory factory = factories().value(name);
    if (!factory) return nullptr;
    QWidget* w = factory();
    // Delete-on-close clears the stored pointer when the user closes the window, so the next call
    // builds a new one.
    w->setAttribute(Qt::WA_DeleteOnClose);
    openWindows().insert(name, w);
    return w;
}

QWidget* openFrom(QWidget* mainWindow, const QString& name)
{
    QWidget* w = window(name);
    if (!w) return nullptr;
    if (mainWindow) {
        QPointer<QWidget> main(mainWindow);
        // The main window is the connection's context, so the lambda is dropped if the main window
        // dies first.
        QObject::connect(w, &QObject::destroyed, mainWindow, [main] {
            if (main) {
                main->showNormal();
                main->raise();
                main->activateWindow();
            }
        });
    }
    // A window the user minimised earlier comes back too; otherwise a report written into it
    // would leave nothing on the screen once the main window minimises.
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
    // Minimising comes last, after the new window is shown and active.
    if (mainWindow) mainWindow->showMinimized();
    return w;
}

namespace
{
QList<QPair<QPointer<QObject>, std::function<void()>>>& exitFlushes()
{
    static QList<QPair<QPointer<QObject>, std::function<void()>>> flushes;
    return flushes;
}
} // namespace

void addExitFlush(QObject* owner, std::function<void()> flush)
{
    exitFlushes().append({QPointer<QObject>(owner), std::move(flush)});
}

void runExitFlushes()
{
    // A flush whose owner has been destroyed is skipped.
    for (const auto& [owner, flush] : exitFlushes())
        if (owner) flush();
    // Clearing makes a second call do nothing.
    exitFlushes().clear();
}

void setIntroHooks(IntroHooks hooks)
{
    introHooks() = std::move(hooks);
}

void stopIntroMusic()
{
    if (introHooks().stopMusic) introHooks().stopMusic();
}

void closeIntro()
{
    if (introHooks().close) introHooks().close();
}

} // namespace orvinel::appwindows
