// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "housereadings.h"

#include "readingdatabase.h"
#include "sqlitehandles.h"

#include <sqlcipher/sqlite3.h>

namespace orvinel
{

bool readHouseReadings(const ReadingDatabase* db, ReadingMode mode,
                       const std::array<FigureCode, 15>& codes, std::array<Recordset, 15>* sets,
                       QString* reason)
{
    if (!db) {
        // A program without texts (started for its reports alone): empty houses, as asked.
        *sets = {};
        return true;
    }
    sqlite3* connection = db->connection().get();
    // Inside a transaction the first read takes the file's shared lock (waiting once for a
    // writer) and holds it until the last one, so no other read waits again. A transaction
    // already open on the connection does the same.
    const bool own = sqlite3_get_autocommit(connection) != 0;
    if (own) {
        sqlite::Statement begin(connection, "begin");
        if (begin.step() != SQLITE_DONE) {
            if (reason) *reason = sqlite::errorText(connection);
            return false;
        }
    }
    std::array<Recordset, 15> read;
    bool ok = true;
    for (int h = 1; h <= 15 && ok; ++h) {
        read[h - 1] = db->query(readingQuery(mode, h, codes[h - 1]), reason);
        ok = read[h - 1].isOpen();
    }
    if (own) {
        // Nothing was written: the end of the transaction only gives the lock back.
        sqlite::Statement end(connection, ok ? "commit" : "rollback");
        if (end.step() != SQLITE_DONE) {
            sqlite::Statement rollback(connection, "rollback");
            rollback.step();
        }
    }
    if (ok) *sets = std::move(read);
    return ok;
}

} // namespace orvinel
