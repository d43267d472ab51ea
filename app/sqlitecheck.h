// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct sqlite3;

// What the program's SQLite files (the reading databases, the journal) ask of an open file.
namespace orvinel::sqlitecheck
{

// Another connection holds the file: worth waiting for, not a damaged file.
bool isBusy(int rc);

// Reads every page once, so that damage shows at the open and not as empty or garbled texts
// later. SQLITE_OK, or the code of the step that failed, or SQLITE_CORRUPT when the check
// found damage; reason (if given) says why.
int quickCheck(sqlite3* db, QString* reason);

} // namespace orvinel::sqlitecheck
