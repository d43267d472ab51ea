// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"

#include <array>

// The chart judged as a whole for one question: perfection between the querent's house and the
// house of the thing asked, the judge with its witnesses, the reconciler, the part of fortune
// and the way of the point. Plain rules over the fifteen codes in the program's house places
// (house 1 first mother, 10 second mother, 7 third, 4 fourth; daughters in 2, 11, 8, 5; nieces,
// by the program's own choice, in the houses after the daughters: 3, 12, 9, 6; 13 and 14 the
// witnesses, 15 the judge). Nothing here knows a language: the results name houses, figures and
// kinds, and the texts that explain them live elsewhere.
namespace orvinel::analysis
{

// Houses 1..15 to their codes; index 0 is house 1, as the main window and the journal keep them.
using HouseCodes = std::array<FigureCode, 15>;

// Whether a figure is fortunate, unfortunate or indifferent (good with the good, evil with the
// evil); see the table in chartanalysis.cpp for the source.
enum class Nature { Good, Bad, Mixed };
Nature natureOf(FigureCode code);

// The modes of perfection, strongest first.
enum class Mode { Occupation, Conjunction, Mutation, Translation };

// One way the querent (house 1) and the quesited house are brought together.
//   Occupation:  first = 1, second = the quesited house; the same figure stands in both.
//   Conjunction: first = the house whose figure moved (1 or the quesited house), second = the
//                house it moved to, next to the other significator's house.
//   Mutation:    first = the house holding the querent's figure, second = the neighbouring house
//                holding the quesited figure; neither is house 1 or the quesited house.
//   Translation: first = a house next to house 1, second = a house next to the quesited house,
//                both holding the same third figure, the one that carries the matter across;
//                first == second when that figure stands in the one house next to both (2 for
//                house 3, 12 for house 11).
struct Perfection {
    Mode mode = Mode::Occupation;
    int first = 0;
    int second = 0;
    FigureCode figure = 0; // the figure that moved, or that translates
    Nature nature = Nature::Mixed;
};

struct PerfectionResult {
    int quesited = 0;              // 1..12, 0 when no house is chosen
    bool self = false;             // the question concerns the querent himself (house 1)
    bool denied = false;           // a house other than 1 is chosen and no mode joins the two
    Nature nature = Nature::Mixed; // of the querent's and the quesited figure together
    std::array<Perfection, 12> found{};
    int count = 0; // strongest mode first, then by house
};

enum class Leaning { Favourable, Unfavourable, Divided };

struct Court {
    FigureCode past = 0, future = 0, judge = 0; // houses 13, 14, 15
    Nature pastNature = Nature::Mixed, futureNature = Nature::Mixed, judgeNature = Nature::Mixed;
    Leaning witnesses = Leaning::Divided;
    // Both witnesses are of the nature opposite to the judge's (good against bad).
    bool against = false;
    // The judge leaves the question open: it is an indifferent figure, or both witnesses are of
    // the nature opposite to its own.
    bool unclear = false;
};

struct Reconciler {
    bool present = false; // only for an unclear judge and a chosen house
    FigureCode code = 0;  // judge + figure of the quesited house
    Nature nature = Nature::Mixed;
};

struct PartOfFortune {
    int points = 0; // of the twelve house figures
    int house = 0;  // 1..12
    FigureCode figure = 0;
};

// One line of the way of the point, from the judge (15) upward, at most four houses.
struct WayBranch {
    std::array<int, 4> houses{};
    int length = 0;
    int root() const { return length ? houses[length - 1] : 0; }
};

struct WayOfPoint {
    std::array<WayBranch, 2> branches{};
    int count = 0; // 0: the point does not leave the judge
};

struct ChartAnalysis {
    PerfectionResult perfection;
    Court court;
    Reconciler reconciler;
    PartOfFortune fortune;
    WayOfPoint way;
};

// Houses next to each other in the ring of twelve (12 is next to 1).
bool neighbours(int a, int b);

PerfectionResult findPerfection(const HouseCodes& codes, int quesited);
Court judgeCourt(const HouseCodes& codes);
Reconciler findReconciler(const HouseCodes& codes, const Court& court, int quesited);
PartOfFortune partOfFortune(const HouseCodes& codes);
WayOfPoint wayOfPoint(const HouseCodes& codes);

// Everything at once; quesited 0 leaves out what needs a chosen house.
ChartAnalysis analyse(const HouseCodes& codes, int quesited);

// Figure addition on codes: equal rows give two points, unequal rows one; 0 for a non-figure.
FigureCode addCodes(FigureCode a, FigureCode b);

} // namespace orvinel::analysis
