#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// How the main window reaches the windows that other parts of the program build, without
// depending on them: each registers a factory under its name ("zmaj", "Preglednik",
// "Frmboja", "frmHelp", "Kontakt", "rtfViewer"), and the intro registers how its music
// stops and how it closes.
namespace orvinel::appwindows
{

using Factory = std::function<QWidget*()>;
void registerWindow(const QString& name, Factory factory);

// The open window of that name, or a new hidden one; null when no such window is built in.
QWidget* window(const QString& name);
// The open window of that name, or null.
QWidget* existing(const QString& name);

// Shows the window modeless, minimises the main window and brings it back to normal when the
// window closes. Returns the window, or null (and leaves the main window alone) when none is
// built in.
QWidget* openFrom(QWidget* mainWindow, const QString& name);

// Work that must not be lost when the program ends at once by its exit command (an edit not
// yet written back, say): registered by a window, run before the database closes.
void addExitFlush(QObject* owner, std::function<void()> flush);
void runExitFlushes();

// The intro window and its music.
struct IntroHooks {
    std::function<void()> stopMusic; // close the music device, stop the tune change
    std::function<void()> close;     // unload the intro window if it is loaded
};
void setIntroHooks(IntroHooks hooks);
void stopIntroMusic();
void closeIntro();

} // namespace orvinel::appwindows
