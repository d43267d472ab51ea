#pragma once

#include <QString>

namespace orvinel::geoman
{

// The folder of the program file, where the reading databases and the music lie.
QString programFolder();
void setProgramFolder(const QString& folder); // tests put their own files elsewhere

} // namespace orvinel::geoman
