#include "sqlitecheck.h"

#include <sqlcipher/sqlite3.h>

namespace orvinel::sqlitecheck
{

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

int quickCheck(sqlite3* db, QString* reason)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "pragma quick_check", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (reason) *reason = QString::fromUtf8(sqlite3_errmsg(db));
        return rc;
    }
    QString verdict;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (verdict.isEmpty()) verdict = QString::fromUtf8(text ? text : "");
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        if (reason) *reason = QString::fromUtf8(sqlite3_errmsg(db));
        return rc;
    }
    if (verdict == QLatin1String("ok")) return SQLITE_OK;
    if (reason) *reason = QStringLiteral("the file is damaged (%1)").arg(verdict);
    return SQLITE_CORRUPT;
}

} // namespace orvinel::sqlitecheck
