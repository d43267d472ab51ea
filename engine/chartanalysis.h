// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "figuretable.h"
#include "houseplacement.h"

#include <array>

// The chart judged as a whole for one question: the warning before judging, perfection between
// the querent's house and the house of the thing asked, where the two significators appear
// again, the company of their houses and the aspects between them, the judge with its
// witnesses, the reconciler, the part of fortune and the way of the point. The chart comes in
// as the fifteen codes in the program's house places (the shield's figures: house 1 first
// mother, 10 second mother, 7 third, 4 fourth; daughters in 2, 11, 8, 5; nieces in 3, 12, 9, 6;
// 13 and 14 the witnesses, 15 the judge), and the rules of the houses read the houses of the
// chosen placement (houseplacement.h). Nothing here knows a language: the results name houses,
// figures and kinds, and the texts that explain them live elsewhere.
namespace orvinel::analysis
{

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
    bool present = false; // for an unclear judge and a chosen house; always with fludd
    bool fludd = false;   // made as Fludd makes it: the judge and the first mother (house 1)
    FigureCode code = 0;  // judge + figure of the quesited house (or of house 1 with fludd)
    Nature nature = Nature::Mixed;
};

struct PartOfFortune {
    int points = 0; // of the twelve house figures
    int house = 0;  // 1..12
    FigureCode figure = 0;
    bool goodHouse = true;            // all houses but the ill ones: 6, 8 and 12
    Nature judgement = Nature::Mixed; // figure and house together: both good, both ill, else
                                      // middling (an indifferent figure is middling too)
};

// A house other than the significators' own that holds the querent's figure (that of house 1),
// the quesited figure (that of the chosen house), or both when the two are one figure.
struct Appearance {
    int house = 0;
    bool querent = false;
    bool quesited = false;
};

struct Significators {
    FigureCode querent = 0;
    FigureCode quesited = 0; // 0 unless a house other than 1 is chosen
    std::array<Appearance, 11> found{};
    int count = 0; // by house
};

// Company: the houses go in pairs, 1 with 2, 3 with 4 ... 11 with 12, and the two figures of a
// pair keep company when they are one figure (simple), of one planet (demi-simple), one the
// other turned upside down (compound) or of one head (capitular); the first that fits counts.
enum class CompanyKind { None, Simple, DemiSimple, Compound, Capitular };

struct Company {
    int house = 0;   // a significator's house
    int partner = 0; // the other house of its pair
    CompanyKind kind = CompanyKind::None;
};

struct Companies {
    std::array<Company, 2> pairs{}; // the querent's house first, then the quesited house
    int count = 0;
    bool joined = false; // the two houses are a pair themselves (the question of house 2)
};

// Aspects between whole houses, counted along the ring from one house to the other, the first
// counting as one: the third and eleventh sextile, the fourth and tenth square, the fifth and
// ninth trine, the seventh opposition. Dexter when cast backward (from house 1: the eleventh,
// tenth and ninth), sinister when forward (the third, fourth and fifth).
enum class AspectKind { None, Sextile, Square, Trine, Opposition };

struct Aspect {
    int from = 0; // a house holding the querent's figure (1 first)
    int to = 0;   // a house holding the quesited figure (the chosen house first)
    AspectKind kind = AspectKind::None;
    bool dexter = false;
};

struct Aspects {
    std::array<Aspect, 16> found{};
    int count = 0; // the aspect of house 1 to the chosen house first, if there is one
};

// The first house holds Rubeus or Cauda draconis: judge with caution (never refused).
struct Warning {
    bool present = false;
    FigureCode figure = 0;
};

struct Options {
    HousePlacement placement = HousePlacement::Program;
    bool fluddReconciler = false; // the reconciler in every chart, from the judge and house 1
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
    HousePlacement placement = HousePlacement::Program;
    HouseCodes houses{}; // houses 1..15 under the placement; the way of the point keeps the
                         // shield's places, whatever the placement
    Warning warning;
    Significators significators;
    Companies companies;
    Aspects aspects;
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
Reconciler findReconciler(const HouseCodes& codes, const Court& court, int quesited,
                          bool fludd = false);
PartOfFortune partOfFortune(const HouseCodes& codes);
// Over the shield's places (the program's house codes), whatever the placement.
WayOfPoint wayOfPoint(const HouseCodes& codes);

Warning warningOf(const HouseCodes& codes);
Significators findSignificators(const HouseCodes& codes, int quesited);
int companyPartner(int house);
CompanyKind companyKind(FigureCode a, FigureCode b);
Companies findCompanies(const HouseCodes& codes, int quesited);
Aspect aspectBetween(int from, int to);
Aspects findAspects(const Significators& significators, int quesited);
// The planet of a figure as the Fourth Book's table gives it; the dragon's head and tail are
// their own (0 Saturn, 1 Jupiter, 2 Mars, 3 Sun, 4 Venus, 5 Mercury, 6 Moon, 7 head, 8 tail).
int planetOf(FigureCode code);
bool illHouse(int house);

// Everything at once; quesited 0 leaves out what needs a chosen house. codes are the program's
// house codes (the shield), as the main window and the journal keep them; the houses are read
// under options.placement.
ChartAnalysis analyse(const HouseCodes& codes, int quesited, const Options& options = {});

// Figure addition on codes: equal rows give two points, unequal rows one; 0 for a non-figure.
FigureCode addCodes(FigureCode a, FigureCode b);

} // namespace orvinel::analysis
