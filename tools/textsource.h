// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace orvinel::content
{

// One "[Figure slot]" entry of a text source.
struct Entry {
    FigureCode figure = 0; // 0 for the help topics
    QString slot;          // "1".."15", "viewer", or the help topic "1".."4"
    QString text;
    int line = 0; // of the header
};

struct ParsedSource {
    QVector<Entry> entries;
    QStringList errors; // "file:line: what"
};

// Reads the text of one source file; fileName only names it in errors.
ParsedSource parseSource(const QString& contents, const QString& fileName);

// Writes entries back in the same format (lines that would read as headers are escaped).
QString formatEntry(const QString& header, const QString& text);

} // namespace orvinel::content
