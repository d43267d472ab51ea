// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "houseplacement.h"

namespace orvinel::analysis
{

namespace
{

struct Cadent {
    int house, a, b;
};
constexpr std::array<Cadent, 4> kFourthBook{{{9, 1, 5}, {6, 10, 2}, {3, 7, 11}, {12, 4, 8}}};

// Equal rows give two points, unequal rows one, digit by digit of the codes.
FigureCode add(FigureCode a, FigureCode b)
{
    int sum = 0;
    for (int place = 1000; place >= 1; place /= 10)
        sum += place * (((a / place) % 10 + (b / place) % 10) % 2 == 0 ? 2 : 1);
    return FigureCode(sum);
}

} // namespace

HouseCodes placeHouses(const HouseCodes& programCodes, HousePlacement placement)
{
    if (placement == HousePlacement::Program) return programCodes;
    HouseCodes houses = programCodes;
    for (const Cadent& c : kFourthBook) {
        const FigureCode a = programCodes[c.a - 1], b = programCodes[c.b - 1];
        houses[c.house - 1] = FigureTable::isValid(a) && FigureTable::isValid(b) ? add(a, b) : 0;
    }
    return houses;
}

std::array<int, 2> fourthBookParents(int house)
{
    for (const Cadent& c : kFourthBook)
        if (c.house == house) return {c.a, c.b};
    return {0, 0};
}

QString placementKey(HousePlacement placement)
{
    return placement == HousePlacement::FourthBook ? QStringLiteral("fourth-book")
                                                   : QStringLiteral("program");
}

bool parsePlacement(const QString& key, HousePlacement* placement)
{
    const QString k = key.trimmed().toLower();
    HousePlacement p;
    if (k == QLatin1String("program"))
        p = HousePlacement::Program;
    else if (k == QLatin1String("fourth-book"))
        p = HousePlacement::FourthBook;
    else
        return false;
    if (placement) *placement = p;
    return true;
}

} // namespace orvinel::analysis
