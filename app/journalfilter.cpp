// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalfilter.h"

#include <QDateTime>

namespace orvinel::journalfilter
{

QByteArray where(const JournalFilter& filter, bool hasFollowUp, QVariantList* values)
{
    QList<QByteArray> parts;
    if (!filter.text.isEmpty()) {
        // instr() on lower-cased text: no wildcard of the user's can widen the search. SQLite's
        // lower() knows ASCII only, so the text is lowered here and in the query alike; other
        // letters then match exactly as typed.
        parts << "(instr(lower(coalesce(question, '')), ?) > 0 or instr(lower(note), ?) > 0)";
        const QString lowered = filter.text.toLower();
        *values << lowered << lowered;
    }
    if (filter.from.isValid()) {
        parts << "created >= ?";
        *values << QDateTime(filter.from, QTime(0, 0)).toMSecsSinceEpoch();
    }
    if (filter.to.isValid()) {
        parts << "created < ?";
        *values << QDateTime(filter.to.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    }
    if (filter.mode >= 0) {
        parts << "(kind = 0 and mode = ?)";
        *values << filter.mode;
    }
    if (filter.kind != JournalFilter::Kind::Any)
        parts << (filter.kind == JournalFilter::Kind::Chart ? "kind = 0" : "kind = 1");
    switch (filter.origin) {
    case JournalFilter::Origin::Any:
        break;
    case JournalFilter::Origin::Cast:
        parts << (hasFollowUp ? "(kind = 0 and by_hand = 0 and by_code = 0)"
                              : "(kind = 0 and by_hand = 0)");
        break;
    case JournalFilter::Origin::Hand:
        parts << "(kind = 0 and by_hand = 1)";
        break;
    case JournalFilter::Origin::Code:
        parts << (hasFollowUp ? "(kind = 0 and by_code = 1)" : "0");
        break;
    }
    if (filter.figure != 0) {
        // The codes are fifteen four-digit figures, one blank apart: house h at 5h - 4.
        if (filter.house >= 1 && filter.house <= 15) {
            QByteArray chart = "substr(codes, " + QByteArray::number(5 * filter.house - 4) +
                               ", 4) = ?";
            if (filter.house == 15) {
                // A cave's figure is its own judge: its number read off the cave's numbering.
                int caveNumber = 0;
                for (int n = 1; n <= 16; ++n)
                    if (FigureTable::byCaveNumber(n) == filter.figure) caveNumber = n;
                parts << "((kind = 0 and " + chart + ") or (kind = 1 and cave_number = ?))";
                *values << QString::number(filter.figure) << caveNumber;
            } else {
                parts << "(kind = 0 and " + chart + ")";
                *values << QString::number(filter.figure);
            }
        } else {
            parts << "(kind = 0 and instr(' ' || codes || ' ', ?) > 0)";
            *values << QStringLiteral(" %1 ").arg(filter.figure);
        }
    }
    if (parts.isEmpty()) return "1";
    QByteArray sql;
    for (const QByteArray& p : parts) {
        if (!sql.isEmpty()) sql += " and ";
        sql += p;
    }
    return sql;
}

} // namespace orvinel::journalfilter
