// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Owners of SQLite's handles, so that no early return leaves a statement or a connection open,
// and the one way the program words SQLite's errors.
namespace orvinel::sqlite
{

// SQLite's own text for the connection's last failure; without a connection (an open that
// could not even allocate one), the text of the code.
QString errorText(sqlite3* db, int rc = 0);

struct CloseConnection {
    void operator()(sqlite3* db) const;
};
// A connection closed when its owner goes (statements still open keep it alive until then).
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// Opens a file; the connection is set even when the open fails, so that errorText can say why.
int open(const QByteArray& fileName, int flags, Connection* out);

// One prepared statement, finalized when it goes. Movable, not copyable; a statement whose
// preparation failed is empty (false) and every call on it fails harmlessly.
class Statement
{
public:
    Statement() = default;
    // rc (if given) receives the code of the preparation.
    Statement(sqlite3* db, const char* sql, int* rc = nullptr);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }

    // Parameters count from 1, as in SQL.
    void bindText(int index, const QString& text);
    void bindInt(int index, qint64 value);
    void bindNull(int index);
    // Null, an integer (int or long long) or else the value as text.
    void bind(int index, const QVariant& value);

    // SQLITE_ROW, SQLITE_DONE or the error's code.
    int step();
    // Ready to run again; the bound values stay until clearBindings.
    void reset();
    void clearBindings();

    // Columns count from 0.
    int columnCount() const;
    QString columnName(int column) const;
    // The table the column comes from; empty for an expression.
    QString columnTable(int column) const;
    bool isNull(int column) const;
    int intAt(int column) const;
    qint64 int64At(int column) const;
    QString textAt(int column) const;
    // Integer, double, null or text, as the column holds it.
    QVariant valueAt(int column) const;

private:
    void finalize();
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace orvinel::sqlite
