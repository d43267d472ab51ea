#pragma once

#include "programfolder.h"

#include <QString>

#include <functional>

// Start-up: the stored settings into the shared values, then the intro (or the main window).
namespace orvinel::geoman
{

void Main();

// The intro window registers how it is shown; until one does, Main opens the reading
// database itself and shows the main window.
void setShowIntro(std::function<void()> showIntro);

// Opens the database of the language in force as the program's one database. When even the
// Croatian file fails, tells the user which file and why, and ends the program (status 1).
bool openReadingDatabaseOrQuit();

// Shows a new main window.
void showMainWindow();

} // namespace orvinel::geoman
