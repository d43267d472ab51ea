// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalmodel.h"

#include <algorithm>

namespace orvinel
{

JournalModel::JournalModel(QStringList headers, Cell cell, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), cell_(std::move(cell))
{
}

void JournalModel::read(Journal* journal)
{
    QList<qint64> ids = journal ? journal->ids(filter_) : QList<qint64>();
    const bool sameJournal = journal == journal_;
    journal_ = journal;
    pages_.clear();
    const qsizetype added = ids.size() - ids_.size();
    if (sameJournal && added >= 0 && std::equal(ids_.cbegin(), ids_.cend(), ids.cbegin() + added)) {
        // New readings on top (the usual change): the rows below stay as they are, with the
        // view's current row and scroll position.
        if (added > 0) {
            beginInsertRows({}, 0, int(added) - 1);
            ids_ = std::move(ids);
            endInsertRows();
        }
        // A question or a house may have changed in any of them.
        if (!ids_.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    ids_ = std::move(ids);
    endResetModel();
}

void JournalModel::removeId(qint64 id)
{
    const int row = rowOf(id);
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    ids_.removeAt(row);
    pages_.clear();
    endRemoveRows();
}

int JournalModel::rowOf(qint64 id) const
{
    return int(ids_.indexOf(id));
}

const JournalEntry* JournalModel::entryAt(int row) const
{
    if (row < 0 || row >= ids_.size()) return nullptr;
    const int page = row / kPageRows;
    QList<JournalEntry>* entries = pages_.object(page);
    if (!entries) {
        const QList<qint64> ids = ids_.mid(qsizetype(page) * kPageRows, kPageRows);
        entries = new QList<JournalEntry>(journal_ ? journal_->entries(ids)
                                                   : QList<JournalEntry>(ids.size()));
        pages_.insert(page, entries);
    }
    const JournalEntry& entry = entries->at(row % kPageRows);
    return entry.id ? &entry : nullptr;
}

int JournalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ids_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers_.value(section);
    return {};
}

QVariant JournalModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const JournalEntry* entry = entryAt(index.row());
    return entry ? cell_(*entry, index.column(), role) : QVariant();
}

} // namespace orvinel
