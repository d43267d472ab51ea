// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace orvinel
{

// The journal's entries as a list, newest first, for a view. It keeps the ids of all entries
// (eight bytes a row) and reads the entries themselves a page at a time as the view asks for
// them, keeping a few pages; a journal of a hundred thousand readings opens as fast as one of
// ten. What a cell shows is up to the owner.
class JournalModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's value for a role, or none.
    using Cell = std::function<QVariant(const JournalEntry& entry, int column, int role)>;
    static constexpr int kPageRows = 64;
    static constexpr int kKeptPages = 32;

    JournalModel(QStringList headers, Cell cell, QObject* parent = nullptr);

    // Reads the list of the journal (none: an empty list) anew. Entries recorded since the last
    // read come in above the rows already there, which keep their selection; any other change
    // lists everything anew.
    void read(Journal* journal);
    // Lists only the entries the filter lets through, from the next read on.
    void setFilter(const JournalFilter& filter) { filter_ = filter; }
    const JournalFilter& filter() const { return filter_; }
    // Takes a deleted entry off the list.
    void removeId(qint64 id);

    qint64 idAt(int row) const { return row >= 0 && row < ids_.size() ? ids_[row] : 0; }
    // The row of an entry, -1 when it is not listed.
    int rowOf(qint64 id) const;
    // The entry of a row as listed (without its note); null for a row out of range or an entry
    // that was deleted by another program since the list was read.
    const JournalEntry* entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList headers_;
    Cell cell_;
    QPointer<Journal> journal_;
    QList<qint64> ids_;
    JournalFilter filter_;
    // Pages of entries by page number; read as they are drawn.
    mutable QCache<int, QList<JournalEntry>> pages_{kKeptPages};
};

} // namespace orvinel
