// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

// The sixteen geomantic figures: codes, point patterns, cell layout and names.
namespace orvinel
{

// Four decimal digits, one per row from the top: 1 is one point, 2 two points.
using FigureCode = std::int16_t;

// Row values 1 or 2, top row first.
using FigureRows = std::array<std::uint8_t, 4>;

// Twelve cells, four rows of three; bit i is cell 3 * (row - 1) + column.
using CellSet = std::bitset<12>;

// The places that write the Latin names in their own way.
enum class LatinPlace { MainWindow, Viewer, Cave, CaveReport };

struct FigureEntry {
    FigureCode code;
    const char* latin; // as the main window writes it
    const char* hrv;
    const char* germ;
    const char* engl;
    int viewerNumber;
    int caveNumber;
};

class FigureTable
{
public:
    // All sixteen, in ascending order of code.
    static const std::array<FigureEntry, 16>& entries();
    static const FigureEntry* find(int code);

    static bool isValid(int number);
    static FigureRows rowsOf(FigureCode code);        // {0,0,0,0} for an unknown code
    static FigureCode codeOf(const FigureRows& rows); // 0 unless every row is 1 or 2
    static CellSet litCells(FigureCode code);         // none for an unknown code
    static int pointCount(FigureCode code);           // 4..8, 0 for an unknown code

    // Empty for an unknown code or a language other than "hrv", "germ", "engl".
    static QString name(FigureCode code, const QString& languageCode);
    static QString latinName(FigureCode code, LatinPlace place);

    // 1..16 to a code; 0 outside that range.
    static FigureCode byViewerNumber(int number);
    static FigureCode byCaveNumber(int number);

    // A figure by any of its usual Latin spellings or by its code, case-insensitively; 0 if none.
    static FigureCode parse(const QString& text);

    // Cells that a row lights: the middle one for one point, the outer two for two.
    static int cellIndex(int row, int column) { return 3 * (row - 1) + column; }
};

} // namespace orvinel
