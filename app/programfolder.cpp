#include "programfolder.h"

#include <QCoreApplication>

namespace orvinel::geoman
{

namespace
{
QString g_programFolder;
}

QString programFolder()
{
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void setProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

} // namespace orvinel::geoman
