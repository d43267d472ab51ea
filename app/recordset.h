// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

struct sqlite3;

namespace orvinel
{

// The rows a query matched when it was opened, with a current row. Writing a field updates
// the cached row and its row in the table (found by the table's primary key).
class Recordset
{
public:
    Recordset() = default;

    bool isOpen() const { return open_; }
    int rowCount() const { return rows_.size(); }
    int position() const { return position_; } // -1 when there is no current row
    bool hasCurrent() const { return position_ >= 0 && position_ < rows_.size(); }
    const QStringList& columns() const { return columns_; }

    void moveFirst();
    void movePrevious(); // stays on the first row
    void moveNext();     // stays on the last row
    void moveLast();
    bool atFirst() const { return position_ <= 0; }
    bool atLast() const { return position_ >= rows_.size() - 1; }

    // The named column of the current row; null without a row or column.
    QVariant field(const QString& column) const;
    QString text(const QString& column) const { return field(column).toString(); }

    bool setField(const QString& column, const QVariant& value, QString* reason = nullptr);
    void release();

private:
    friend class ReadingDatabase;
    bool open_ = false;
    std::weak_ptr<sqlite3> db_;
    QString table_;     // the one table the columns come from, if any
    QString keyColumn_; // its primary key column, if it is among the columns
    QStringList columns_;
    QVector<QVector<QVariant>> rows_;
    int position_ = -1;
};

} // namespace orvinel
