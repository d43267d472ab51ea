// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>

#include <array>

// A chart's code: its four mothers, each written top to bottom as four digits (1 for one point,
// 2 for two), joined by hyphens, as "1211-2112-1222-2121". Short enough to read out or paste
// into a message; the other eleven figures follow from the mothers.
namespace orvinel::chartcode
{

using Mothers = std::array<FigureCode, 4>;

// The code of four mothers; empty when any of them is no figure.
QString format(const Mothers& mothers);
// The code of a chart by its fifteen houses (index 0 is house 1), whose mothers stand in
// houses 1, 10, 7 and 4.
QString fromHouses(const std::array<FigureCode, 15>& houses);
// The fifteen houses that the mothers make.
std::array<FigureCode, 15> houses(const Mothers& mothers);

// What is wrong with a code, for a message. Group and position count from 1 (group 1 is the
// first mother, position 1 its top row); position counts in the whole trimmed text for a
// character that is neither digit nor hyphen.
struct Problem {
    enum class Kind {
        None,
        Empty,          // nothing but blanks
        WrongCharacter, // a character that is neither 1, 2 nor a hyphen
        WrongDigit,     // a digit other than 1 and 2 in a group
        GroupLength,    // a group of other than four digits
        GroupCount,     // other than four groups (hyphens missing or too many)
    };
    Kind kind = Kind::None;
    int group = 0;    // WrongDigit, GroupLength: which group
    int position = 0; // WrongCharacter: where in the text; WrongDigit: where in the group
    QChar character;  // WrongCharacter, WrongDigit: the character
    int count = 0;    // GroupLength: digits in the group; GroupCount: groups found
};

struct Parsed {
    Mothers mothers{};
    Problem problem;
    bool ok() const { return problem.kind == Problem::Kind::None; }
};

// Reads a code; blanks around it (as a paste brings) are ignored, blanks inside are not.
Parsed parse(const QString& text);

} // namespace orvinel::chartcode
