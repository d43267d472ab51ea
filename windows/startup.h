// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "programfolder.h"
#include "readingdatabase.h"

#include <QString>

#include <memory>

namespace orvinel
{
class UserDialogs;
}

// Start-up's own steps; the program object runs them and then shows the intro or the main
// window.
namespace orvinel::startup
{

// Opens the reading database of the language from the program folder. When the Croatian file
// stands in for the language's, tells the user why, once for each file (toldFallback keeps the
// file last told). When even the Croatian file fails, tells the user which file and why, ends
// the program (status 1) and gives null.
std::unique_ptr<ReadingDatabase> openReadingDatabase(UserDialogs& dialogs, const QString& folder,
                                                     const QString& languageCode,
                                                     QString* toldFallback);

} // namespace orvinel::startup
