// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalfilter.h"

#include <QDateTime>

#include <algorithm>

namespace orvinel::journalfilter
{

QByteArray where(const JournalFilter& filter, bool hasFollowUp, QVariantList* values)
{
    QList<QByteArray> parts;
    if (!filter.text.isEmpty()) {
        // LIKE ignores the case of ASCII letters; other letters match as typed.
        parts << "(question like ? escape '\\' or note like ? escape '\\')";
        const QString pattern = likePattern(filter.text);
        *values << pattern << pattern;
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

QString likePattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

Prepared prepare(const JournalFilter& filter)
{
    Prepared prepared;
    prepared.filter = filter;
    // Local days, as the user sees the dates.
    if (filter.from.isValid())
        prepared.from = QDateTime(filter.from, QTime(0, 0)).toMSecsSinceEpoch();
    if (filter.to.isValid())
        prepared.to = QDateTime(filter.to.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    for (int n = 1; n <= 16; ++n)
        if (FigureTable::byCaveNumber(n) == filter.figure) prepared.caveNumber = n;
    return prepared;
}

bool matches(const Prepared& prepared, const Row& row)
{
    const JournalFilter& filter = prepared.filter;
    if (row.created < prepared.from || row.created >= prepared.to) return false;
    if (filter.mode >= 0 && (row.cave || row.mode != filter.mode)) return false;
    if (filter.kind == JournalFilter::Kind::Chart && row.cave) return false;
    if (filter.kind == JournalFilter::Kind::Cave && !row.cave) return false;
    switch (filter.origin) {
    case JournalFilter::Origin::Any:
        break;
    case JournalFilter::Origin::Cast:
        if (row.cave || row.byHand || row.byCode) return false;
        break;
    case JournalFilter::Origin::Hand:
        if (row.cave || !row.byHand) return false;
        break;
    case JournalFilter::Origin::Code:
        if (row.cave || !row.byCode) return false;
        break;
    }
    if (filter.figure != 0) {
        if (row.cave) {
            if (filter.house != 15 || row.caveNumber != prepared.caveNumber) return false;
        } else if (filter.house >= 1 && filter.house <= 15) {
            if (row.codes[filter.house - 1] != filter.figure) return false;
        } else if (std::find(row.codes.begin(), row.codes.end(), filter.figure) ==
                   row.codes.end()) {
            return false;
        }
    }
    return true;
}

} // namespace orvinel::journalfilter
