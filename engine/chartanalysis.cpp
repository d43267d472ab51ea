// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartanalysis.h"

#include <algorithm>

// Sources (all public-domain books; the choices where they differ are marked "Choice"):
// - Peter of Abano, Geomantia (printed 16th c.), book II: the kinds of perfection (occupation,
//   conjunction, mutation, translation) between the querent's figure (house 1) and the figure of
//   the house of the thing asked. His definition of mutation asks only that both figures be
//   found together in other houses; that they stand next to each other comes from his worked
//   example (the man who asks for a woman: the first house figure passes to the fourth, the
//   seventh to the third; he shall have her, both figures being fortunate).
// - H. C. Agrippa (attr.), Of Geomancy, in the Fourth Book of Occult Philosophy, tr. Robert
//   Turner, London 1655: the judge made of the two witnesses. The astrological figure of the
//   same book sets the mothers in the angles (1, 10, 7, 4) and the daughters in the succedent
//   houses (2, 11, 8, 5), as this program does. Choice: the nieces in the houses after the
//   daughters (3, 12, 9, 6) are the program's own placing; no source gives it.
// - Robert Fludd, Utriusque Cosmi ... Historia, tom. II (1617-21), the treatise on geomancy: the
//   figure of the first house found again in another house; in the tenth all good unless it be
//   Cauda or Rubeus; the reconciler, made in every chart from the judge and the first mother.
// - Christopher Cattan, The Geomancie, tr. Francis Sparry, London 1591, and John Heydon,
//   Theomagia (1664): fortunate and unfortunate figures, the witnesses and the judge.
// - The part of fortune from the points of the twelve house figures is a later rule. Gerard of
//   Cremona's astronomical geomancy (in the same volume as the Fourth Book) divides points by
//   twelve to place the planets, not the part of fortune; the count here is the later manuals'.

namespace orvinel::analysis
{

namespace
{

// Choice: the sources disagree on several figures (Abano counts Puer among the good airy
// figures, Fludd calls Puer and Rubeus martial and evil; some call Fortuna minor evil as the
// sun going out). We follow Cattan and Heydon: seven fortunate, five unfortunate, and four
// indifferent figures that take the colour of those around them (Via, Populus, Coniunctio,
// Puer: good with the good, evil with the evil).
struct NatureRow {
    FigureCode code;
    Nature nature;
};
constexpr std::array<NatureRow, 16> kNatures{{
    {1111, Nature::Mixed}, // Via
    {1112, Nature::Bad},   // Cauda draconis
    {1121, Nature::Mixed}, // Puer
    {1122, Nature::Good},  // Fortuna minor
    {1211, Nature::Good},  // Puella
    {1212, Nature::Bad},   // Amissio
    {1221, Nature::Bad},   // Carcer
    {1222, Nature::Good},  // Laetitia
    {2111, Nature::Good},  // Caput draconis
    {2112, Nature::Mixed}, // Coniunctio
    {2121, Nature::Good},  // Aquisitio
    {2122, Nature::Bad},   // Rubeus
    {2211, Nature::Good},  // Fortuna maior
    {2212, Nature::Good},  // Albus
    {2221, Nature::Bad},   // Tristitia
    {2222, Nature::Mixed}, // Populus
}};

// The way of the point climbs from a figure to the two it was added from. The houses of the
// parents of each house, in the program's places: the judge from the witnesses, the witnesses
// from the nieces, the first niece (3) from the first and second mother (1, 10), the second
// niece (12) from the third and fourth mother (7, 4), the third niece (9) from the first and
// second daughter (2, 11), the fourth niece (6) from the third and fourth daughter (8, 5).
// Mothers and daughters have no parents by addition; the way ends there.
struct Parents {
    int house;
    int a, b;
};
constexpr std::array<Parents, 7> kParents{{
    {15, 13, 14},
    {13, 3, 12},
    {14, 9, 6},
    {3, 1, 10},
    {12, 7, 4},
    {9, 2, 11},
    {6, 8, 5},
}};

const Parents* parentsOf(int house)
{
    for (const auto& p : kParents)
        if (p.house == house) return &p;
    return nullptr;
}

bool singleHead(FigureCode code)
{
    return code / 1000 == 1;
}

int score(Nature n)
{
    return n == Nature::Good ? 1 : n == Nature::Bad ? -1 : 0;
}

Nature combine(std::initializer_list<FigureCode> codes)
{
    int s = 0;
    for (FigureCode c : codes)
        s += score(natureOf(c));
    return s > 0 ? Nature::Good : s < 0 ? Nature::Bad : Nature::Mixed;
}

FigureCode at(const HouseCodes& codes, int house)
{
    return codes[house - 1];
}

} // namespace

Nature natureOf(FigureCode code)
{
    for (const auto& row : kNatures)
        if (row.code == code) return row.nature;
    return Nature::Mixed;
}

FigureCode addCodes(FigureCode a, FigureCode b)
{
    if (!FigureTable::isValid(a) || !FigureTable::isValid(b)) return 0;
    const FigureRows ra = FigureTable::rowsOf(a), rb = FigureTable::rowsOf(b);
    FigureRows sum{};
    for (int i = 0; i < 4; ++i)
        sum[i] = (ra[i] + rb[i]) % 2 == 1 ? 1 : 2;
    return FigureTable::codeOf(sum);
}

// Choice: which houses are "next to" each other. Some shield readers count only the pairs that
// stand in company (1-2, 3-4, ...); Abano's example (fourth and third next to each other) and
// the square house chart the program draws both fit the ring of the twelve houses, so every
// house has two neighbours and the twelfth is next to the first.
bool neighbours(int a, int b)
{
    if (a < 1 || a > 12 || b < 1 || b > 12 || a == b) return false;
    const int d = a > b ? a - b : b - a;
    return d == 1 || d == 11;
}

PerfectionResult findPerfection(const HouseCodes& codes, int quesited)
{
    PerfectionResult r;
    if (quesited < 1 || quesited > 12) return r;
    r.quesited = quesited;
    if (quesited == 1) {
        r.self = true;
        r.nature = natureOf(at(codes, 1));
        return r;
    }
    const FigureCode querent = at(codes, 1), thing = at(codes, quesited);
    r.nature = combine({querent, thing});
    auto add = [&](Mode mode, int first, int second, FigureCode figure, Nature nature) {
        if (r.count < static_cast<int>(r.found.size()))
            r.found[r.count++] = {mode, first, second, figure, nature};
    };

    // Occupation: the same figure holds both houses.
    if (querent == thing) add(Mode::Occupation, 1, quesited, querent, natureOf(querent));

    // Conjunction: the querent's figure stands again next to the quesited house, or the quesited
    // figure next to the first house.
    for (int h = 1; h <= 12; ++h)
        if (h != 1 && neighbours(h, quesited) && at(codes, h) == querent)
            add(Mode::Conjunction, 1, h, querent, r.nature);
    for (int h = 1; h <= 12; ++h)
        if (h != quesited && neighbours(h, 1) && at(codes, h) == thing)
            add(Mode::Conjunction, quesited, h, thing, r.nature);

    // Mutation: both figures stand side by side in two other neighbouring houses.
    for (int a = 1; a <= 12; ++a) {
        if (a == 1 || a == quesited || at(codes, a) != querent) continue;
        for (int b = 1; b <= 12; ++b)
            if (b != 1 && b != quesited && neighbours(a, b) && at(codes, b) == thing)
                add(Mode::Mutation, a, b, querent, r.nature);
    }

    // Translation: a third figure stands next to the first house and again next to the quesited
    // house, and carries the matter from one to the other. Choice: a figure in the one house
    // next to both (2 between 1 and 3, 12 between 11 and 1) touches both significators and
    // carries the matter alone; that house is not counted again as one end of a pair.
    auto between = [&](int h) { return neighbours(h, 1) && neighbours(h, quesited); };
    for (int a = 1; a <= 12; ++a) {
        const FigureCode x = at(codes, a);
        if (a == 1 || a == quesited || !neighbours(a, 1) || x == querent || x == thing) continue;
        const Nature carried = combine({querent, thing, x});
        if (between(a)) {
            add(Mode::Translation, a, a, x, carried);
            continue;
        }
        for (int b = 1; b <= 12; ++b)
            if (b != a && b != 1 && b != quesited && neighbours(b, quesited) && !between(b) &&
                at(codes, b) == x)
                add(Mode::Translation, a, b, x, carried);
    }

    r.denied = r.count == 0;
    return r;
}

// Choice: the verdict weighs the witnesses as Heydon and the Golden Dawn papers after him do:
// both good (or one good and one indifferent) favour the matter, both bad hinder it, one of
// each divides it; the judge's own nature gives the end.
Court judgeCourt(const HouseCodes& codes)
{
    Court c;
    c.past = at(codes, 13);
    c.future = at(codes, 14);
    c.judge = at(codes, 15);
    c.pastNature = natureOf(c.past);
    c.futureNature = natureOf(c.future);
    c.judgeNature = natureOf(c.judge);
    const int s = score(c.pastNature) + score(c.futureNature);
    c.witnesses = s > 0 ? Leaning::Favourable : s < 0 ? Leaning::Unfavourable : Leaning::Divided;
    // Choice: "unclear". The old books give no rule for a doubtful judge. We call the judge
    // unclear when it is one of the indifferent figures (of the eight figures a judge can be:
    // Via, Populus, Coniunctio), or when both witnesses stand against it (a good judge from two
    // bad witnesses, a bad judge from two good ones). One bad and one indifferent witness only
    // lean against a good judge; it still decides.
    c.against = (c.judgeNature == Nature::Good && c.pastNature == Nature::Bad &&
                 c.futureNature == Nature::Bad) ||
                (c.judgeNature == Nature::Bad && c.pastNature == Nature::Good &&
                 c.futureNature == Nature::Good);
    c.unclear = c.judgeNature == Nature::Mixed || c.against;
    return c;
}

// Choice: Fludd makes the reconciler in every chart from the judge and the first mother (house
// 1). Here it is made only when the judge leaves the question open, and from the figure of the
// house the user chose, which is what the question turns on.
Reconciler findReconciler(const HouseCodes& codes, const Court& court, int quesited)
{
    Reconciler r;
    if (!court.unclear || quesited < 1 || quesited > 12) return r;
    r.code = addCodes(court.judge, at(codes, quesited));
    r.present = r.code != 0;
    r.nature = natureOf(r.code);
    return r;
}

// The part of fortune, as the later manuals count it: all points of the twelve house figures,
// divided by twelve; the remainder counted from the first house gives the house, and nothing
// over gives the twelfth.
PartOfFortune partOfFortune(const HouseCodes& codes)
{
    PartOfFortune p;
    for (int h = 1; h <= 12; ++h)
        p.points += FigureTable::pointCount(at(codes, h));
    const int rest = p.points % 12;
    p.house = rest == 0 ? 12 : rest;
    p.figure = at(codes, p.house);
    return p;
}

// The way of the point: from the judge upward to the parents whose head (first row) holds a
// single point. A figure with one point in its head got it from exactly one parent, so the way
// runs as one line; only the judge, whose head may have two points, can send it up both
// witnesses or keep it at home (both witnesses with two points: the way does not leave it).
WayOfPoint wayOfPoint(const HouseCodes& codes)
{
    WayOfPoint w;
    const Parents* judge = parentsOf(15);
    for (int side : {judge->a, judge->b}) {
        if (!singleHead(at(codes, side))) continue;
        WayBranch branch;
        branch.houses[branch.length++] = 15;
        int house = side;
        while (house && branch.length < 4) {
            branch.houses[branch.length++] = house;
            const Parents* p = parentsOf(house);
            int next = 0;
            if (p) {
                if (singleHead(at(codes, p->a)))
                    next = p->a;
                else if (singleHead(at(codes, p->b)))
                    next = p->b;
            }
            house = next;
        }
        w.branches[w.count++] = branch;
    }
    return w;
}

ChartAnalysis analyse(const HouseCodes& codes, int quesited)
{
    ChartAnalysis a;
    a.perfection = findPerfection(codes, quesited);
    a.court = judgeCourt(codes);
    a.reconciler = findReconciler(codes, a.court, quesited);
    a.fortune = partOfFortune(codes);
    a.way = wayOfPoint(codes);
    return a;
}

} // namespace orvinel::analysis
