// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal.h"

#include <QList>

#include <array>

// What a set of journal entries teaches: how often each figure fell against the one in sixteen
// that fair chance gives it, and how the verdicts came out.
namespace orvinel::journalstatistics
{

// Figure i is FigureTable::entries()[i].
using Counts = std::array<int, 16>;

struct FigureCounts {
    std::array<Counts, 15> houses{}; // houses 1..15 of the charts (index 0 is house 1)
    Counts caveFigures{};            // the figure of every answer of the cave
    int charts = 0;
    int caves = 0;
};
FigureCounts countFigures(const QList<JournalEntry>& entries);

// What fair chance gives each figure: one in sixteen in houses 1 to 14 and in the cave; the
// judge, whose points always make an even number, is one of the eight even figures, each one
// time in eight.
std::array<double, 16> chances(bool judge);

// Pearson's chi-square of counts against those chances (fifteen degrees of freedom, seven for
// the judge), and the chance p of a deviation at least as large by fair chance alone.
struct ChiSquare {
    int total = 0;
    int cells = 16;
    double statistic = 0;
    double p = 1;
    // Too few for the test to say anything: fewer than five expected in a cell.
    bool tooFew() const { return total < 5 * cells; }
};
ChiSquare chiSquare(const Counts& counts, bool judge = false);
// P(X >= x) for chi-square with k degrees of freedom.
double chiSquareTail(double x, int k);

// What the chi-square says, in plain words in the language in force.
QString meaning(const ChiSquare& test);

// Verdicts by the nature of the judge (a cave's figure): favourable (a good figure),
// unfavourable (a bad one) or open (an indifferent one); per verdict the entries of each
// outcome (index: JournalEntry::Outcome).
enum class Verdict { Favourable, Unfavourable, Open };
using OutcomeCounts = std::array<std::array<int, 5>, 3>;
OutcomeCounts countOutcomes(const QList<JournalEntry>& entries);
Verdict verdictOf(const JournalEntry& entry);

// The journal's entries as a CSV file (RFC 4180: fields with a comma, a quote or a line break
// quoted, quotes doubled; lines end in CR LF; UTF-8 with a byte-order mark, so spreadsheets
// read the letters right): date, reading, question, code, placement, judge, outcome, outcome
// date and note. A field that a spreadsheet would take for a formula (beginning with =, +, -,
// @, a tab or a carriage return) is written with an apostrophe in front. The words (reading
// names, outcomes) come from the caller in its language.
struct CsvWords {
    std::array<QString, 9> headers;
    std::array<QString, 3> modes;
    QString cave;
    std::array<QString, 5> outcomes;
    QString languageCode; // figure names and dates
};
QByteArray csv(const QList<JournalEntry>& entries, const CsvWords& words);
// One field as the CSV writes it.
QString csvField(const QString& text);

} // namespace orvinel::journalstatistics
