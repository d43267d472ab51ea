// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqlitehandles.h"

#include <sqlcipher/sqlite3.h>

#include <utility>

namespace orvinel::sqlite
{

QString errorText(sqlite3* db, int rc)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

void CloseConnection::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

int open(const QByteArray& fileName, int flags, Connection* out)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.constData(), &raw, flags, nullptr);
    // Reset closes any connection that out held before and takes the new handle, which can be set
    // even when the open failed.
    out->reset(raw);
    return rc;
}

Statement::Statement(sqlite3* db, const char* sql, int* rc)
{
    // A length of -1 reads sql up to its terminating NUL; with no tail pointer, only its first
    // statement is prepared.
    const int prepared = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    // Keeps stmt_ null after a failed preparation, so operator bool is false and the other calls
    // see an empty statement.
    if (prepared != SQLITE_OK) finalize();
    if (rc) *rc = prepared;
}

Statement::~Statement()
{
    finalize();
}

// The moved-from statement is left null, so its destructor finalizes nothing.
Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Without this guard, a self-move would finalize the statement and then take back a dangling
    // handle.
    if (this != &other) {
        finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void Statement::finalize()
{
    // sqlite3_finalize on null does nothing, so the destructor, a failed preparation and a move
    // assignment can all call this.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

void Statement::bindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed on
    // return; the explicit size keeps embedded NULs.
    sqlite3_bind_text(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void Statement::bindInt(int index, qint64 value)
{
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(stmt_, index);
}

void Statement::bind(int index, const QVariant& value)
{
    // Any other type goes in as its text: a double 2.5 is bound as "2.5".
    if (value.isNull())
        bindNull(index);
    else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        bindInt(index, value.toLongLong());
    else
        bindText(index, value.toString());
}

int Statement::step()
{
    // An empty statement never reaches SQLite here.
    return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

void Statement::clearBindings()
{
    if (stmt_) sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::columnTable(int column) const
{
    const char* origin = sqlite3_column_table_name(stmt_, column);
    // SQLite gives null for an expression column, which becomes an empty QString.
    return origin ? QString::fromUtf8(origin) : QString();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int Statement::intAt(int column) const
{
    return sqlite3_column_int(stmt_, column);
}

qint64 Statement::int64At(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

QString Statement::textAt(int column) const
{
    // The text first, then its length: the length is of the text as converted.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column));
}

QVariant Statement::valueAt(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        // As qlonglong, the value has the LongLong type that bind maps back to an integer, so a
        // read value can be bound again unchanged.
        return QVariant::fromValue<qlonglong>(int64At(column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, column);
    case SQLITE_NULL:
        return {};
    // A blob falls here too and is read as UTF-8 text.
    default:
        return textAt(column);
    }
}

} // namespace orvinel::sqlite
