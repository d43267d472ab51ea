// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>
#include <limits>

namespace orvinel
{

// Which journal entries to list: every condition that is set must hold.
struct JournalFilter {
    enum class Kind { Any, Chart, Cave };
    enum class Origin { Any, Cast, Hand, Code }; // charts: how the mothers came

    QString text;     // in the question or the note, case-insensitively; empty: any
    QDate from, to;   // the day of the reading, both ends included; null: open
    int mode = -1;    // a chart's reading 0..2; -1: any
    Kind kind = Kind::Any;
    Origin origin = Origin::Any;
    FigureCode figure = 0; // a figure ...
    int house = 15;        // ... in this house 1..15 (15: as judge; a cave's figure counts as
                           // judge); 0: anywhere in the chart

    bool isEmpty() const
    {
        return text.isEmpty() && from.isNull() && to.isNull() && mode < 0 && kind == Kind::Any &&
               origin == Origin::Any && figure == 0;
    }
};

namespace journalfilter
{

// What the filters other than the search look at, of one entry: a few bytes a row, so that a
// journal of a hundred thousand readings is gone through in a few milliseconds.
struct Row {
    qint64 id = 0;
    qint64 created = 0; // milliseconds since 1970
    bool cave = false;
    bool byHand = false;
    bool byCode = false;
    qint8 mode = -1;
    qint8 caveNumber = 0;
    std::array<FigureCode, 15> codes{};
};
// A filter made ready for going through many rows: its days as times, once.
struct Prepared {
    JournalFilter filter;
    qint64 from = std::numeric_limits<qint64>::min(); // the first millisecond let through
    qint64 to = std::numeric_limits<qint64>::max();   // the first one after
    int caveNumber = 0; // the cave's number of the figure asked for
};
Prepared prepare(const JournalFilter& filter);
// Whether the row passes every condition but the search.
bool matches(const Prepared& prepared, const Row& row);
// The search as a LIKE pattern: the text between wildcards, its own % _ and \ taken as
// themselves.
QString likePattern(const QString& text);

// The condition of a filter as SQL over the journal's entries, its values in order; "1" for
// an empty filter. hasFollowUp: whether the journal has the columns of codes and outcomes.
QByteArray where(const JournalFilter& filter, bool hasFollowUp, QVariantList* values);

} // namespace journalfilter
} // namespace orvinel
