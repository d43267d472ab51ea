// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordset.h"

#include "sqlitehandles.h"

#include <sqlcipher/sqlite3.h>

namespace orvinel
{

void Recordset::moveFirst()
{
    position_ = rows_.isEmpty() ? -1 : 0;
}

void Recordset::movePrevious()
{
    if (position_ > 0) --position_;
}

void Recordset::moveNext()
{
    if (position_ < rows_.size() - 1) ++position_;
}

void Recordset::moveLast()
{
    position_ = rows_.size() - 1;
}

QVariant Recordset::field(const QString& column) const
{
    const int c = columns_.indexOf(column);
    if (!hasCurrent() || c < 0) return {};
    return rows_[position_][c];
}

bool Recordset::setField(const QString& column, const QVariant& value, QString* reason)
{
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const int c = columns_.indexOf(column);
    if (!hasCurrent() || c < 0) return fail(QStringLiteral("no such field"));
    if (table_.isEmpty() || keyColumn_.isEmpty() || column == keyColumn_)
        return fail(QStringLiteral("the field cannot be written"));
    const auto db = db_.lock();
    if (!db) return fail(QStringLiteral("the database is closed"));

    // Names come from the statement's own columns; values travel as bound parameters.
    const QByteArray sql = "update \"" + table_.toUtf8() + "\" set \"" + column.toUtf8() +
                           "\" = ? where \"" + keyColumn_.toUtf8() + "\" = ?";
    sqlite::Statement update(db.get(), sql.constData());
    if (!update) return fail(sqlite::errorText(db.get()));
    if (value.isNull())
        update.bindNull(1);
    else
        update.bindText(1, value.toString());
    update.bindInt(2, rows_[position_][columns_.indexOf(keyColumn_)].toLongLong());
    if (update.step() != SQLITE_DONE) return fail(sqlite::errorText(db.get()));
    rows_[position_][c] = value;
    return true;
}

void Recordset::release()
{
    *this = Recordset();
}

} // namespace orvinel
