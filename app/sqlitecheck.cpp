// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqlitecheck.h"

#include "sqlitehandles.h"

#include <sqlcipher/sqlite3.h>

namespace orvinel::sqlitecheck
{

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

int quickCheck(sqlite3* db, QString* reason)
{
    int rc = SQLITE_OK;
    sqlite::Statement check(db, "pragma quick_check", &rc);
    if (rc != SQLITE_OK) {
        if (reason) *reason = sqlite::errorText(db);
        return rc;
    }
    QString verdict;
    while ((rc = check.step()) == SQLITE_ROW)
        if (verdict.isEmpty()) verdict = check.textAt(0);
    if (rc != SQLITE_DONE) {
        if (reason) *reason = sqlite::errorText(db);
        return rc;
    }
    if (verdict == QLatin1String("ok")) return SQLITE_OK;
    if (reason) *reason = QStringLiteral("the file is damaged (%1)").arg(verdict);
    return SQLITE_CORRUPT;
}

} // namespace orvinel::sqlitecheck
