// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <QString>

#include <array>

// Which figure stands in which of the twelve houses. Both placements put the mothers in the
// angles (1, 10, 7, 4) and the daughters in the succedent houses (2, 11, 8, 5), and both keep
// the witnesses and the judge of the shield in 13, 14 and 15. They differ in the cadent houses:
//   Program:    each niece in the house after its daughter: 3, 12, 9, 6 (our own choice).
//   FourthBook: the "true figure" of the Fourth Book of Occult Philosophy (1655, Of Geomancy):
//               each cadent house added from the houses of its triplicity, the ninth from the
//               first and fifth, the sixth from the tenth and second, the third from the
//               seventh and eleventh, the twelfth from the fourth and eighth.
namespace orvinel::analysis
{

enum class HousePlacement { Program, FourthBook };

// Houses 1..15 to their codes; index 0 is house 1.
using HouseCodes = std::array<FigureCode, 15>;

// The houses of a chart under a placement, from the codes in the program's places (the shield's
// figures, as the main window and the journal keep them).
HouseCodes placeHouses(const HouseCodes& programCodes, HousePlacement placement);

// The two houses a cadent house is added from under the Fourth Book's placement ({0, 0} for
// any other house).
std::array<int, 2> fourthBookParents(int house);

// "program" and "fourth-book", for settings, the journal and the command line; parsing takes
// those words case-insensitively and returns false for anything else.
QString placementKey(HousePlacement placement);
bool parsePlacement(const QString& key, HousePlacement* placement);

} // namespace orvinel::analysis
