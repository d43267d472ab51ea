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
//   houses (2, 11, 8, 5), as this program does, and builds the cadent houses by triplicity
//   (houseplacement.h, the Fourth Book's placement). Choice: the nieces in the houses after the
//   daughters (3, 12, 9, 6) are the program's own placing; no source gives it. The same book
//   takes the houses where the quesited figure appears again into the judgement.
// - Gerard of Cremona, Of Astronomical Geomancy, in the same 1655 volume: when not to cast.
// - Cattan, book III, chapter 7: the company of the figures; his chapters on the aspects and on
//   the part of fortune.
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
// 1). By default it is made only when the judge leaves the question open, and from the figure
// of the house the user chose, which is what the question turns on; the option follows Fludd.
Reconciler findReconciler(const HouseCodes& codes, const Court& court, int quesited, bool fludd)
{
    Reconciler r;
    if (fludd) {
        r.fludd = true;
        r.code = addCodes(court.judge, at(codes, 1));
        r.present = r.code != 0;
        r.nature = natureOf(r.code);
        return r;
    }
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
    // Cattan judges the part by its figure and its house together: both good, good; both ill,
    // ill; one of each, middling. Choice: which houses are ill he does not list there; we take
    // the sixth, eighth and twelfth (sickness, death, hidden enemies), and an indifferent figure
    // gives a middling part.
    p.goodHouse = !illHouse(p.house);
    const Nature figure = natureOf(p.figure);
    if (figure == Nature::Good && p.goodHouse)
        p.judgement = Nature::Good;
    else if (figure == Nature::Bad && !p.goodHouse)
        p.judgement = Nature::Bad;
    else
        p.judgement = Nature::Mixed;
    return p;
}

bool illHouse(int house)
{
    return house == 6 || house == 8 || house == 12;
}

// The Fourth Book's table of the figures gives each its planet; Caput and Cauda draconis stand
// for the dragon's head and tail and keep company with no other figure by planet.
int planetOf(FigureCode code)
{
    switch (code) {
    case 1221: // Carcer
    case 2221: // Tristitia
        return 0;
    case 2121: // Acquisitio
    case 1222: // Laetitia
        return 1;
    case 1121: // Puer
    case 2122: // Rubeus
        return 2;
    case 2211: // Fortuna maior
    case 1122: // Fortuna minor
        return 3;
    case 1211: // Puella
    case 1212: // Amissio
        return 4;
    case 2112: // Coniunctio
    case 2212: // Albus
        return 5;
    case 1111: // Via
    case 2222: // Populus
        return 6;
    case 2111: // Caput draconis
        return 7;
    case 1112: // Cauda draconis
        return 8;
    }
    return -1;
}

// The later manuals read the first house's Rubeus or Cauda draconis as a chart not to be
// judged. Choice: the books this program follows do not give the rule, so it only warns.
Warning warningOf(const HouseCodes& codes)
{
    Warning w;
    const FigureCode first = at(codes, 1);
    w.present = first == 2122 || first == 1112;
    w.figure = w.present ? first : 0;
    return w;
}

// "The figure of the thing quesited, if he shall multiply himself by the other places of the
// figures", the Fourth Book says, takes those places into the judgement; the same for the
// querent's figure (Cattan: judge the house to which the first house passes).
Significators findSignificators(const HouseCodes& codes, int quesited)
{
    Significators s;
    s.querent = at(codes, 1);
    // An empty chart (no figures yet) has no significators to find again.
    if (!FigureTable::isValid(s.querent)) return s;
    const bool other = quesited >= 2 && quesited <= 12;
    if (other) s.quesited = at(codes, quesited);
    for (int h = 2; h <= 12; ++h) {
        if (h == quesited) continue;
        const FigureCode c = at(codes, h);
        Appearance a{h, c == s.querent, other && c == s.quesited};
        if (a.querent || a.quesited) s.found[s.count++] = a;
    }
    return s;
}

int companyPartner(int house)
{
    if (house < 1 || house > 12) return 0;
    return house % 2 == 1 ? house + 1 : house - 1;
}

CompanyKind companyKind(FigureCode a, FigureCode b)
{
    if (!FigureTable::isValid(a) || !FigureTable::isValid(b)) return CompanyKind::None;
    if (a == b) return CompanyKind::Simple;
    if (planetOf(a) == planetOf(b)) return CompanyKind::DemiSimple;
    // Upside down: the rows read from the bottom.
    const int reversed = (a % 10) * 1000 + (a / 10 % 10) * 100 + (a / 100 % 10) * 10 + a / 1000;
    if (reversed == b) return CompanyKind::Compound;
    if (a / 1000 == b / 1000) return CompanyKind::Capitular;
    return CompanyKind::None;
}

// Cattan, The Geomancie, book III, chapter 7: the company of the figures of the paired houses.
// Choice: demi-simple read as one planet and compound as one figure turned upside down, as the
// later manuals read his examples; capitular (one head) is the fourth kind he names.
Companies findCompanies(const HouseCodes& codes, int quesited)
{
    Companies c;
    auto add = [&](int house) {
        const int partner = companyPartner(house);
        c.pairs[c.count++] = {house, partner, companyKind(at(codes, house), at(codes, partner))};
    };
    add(1);
    if (quesited >= 2 && quesited <= 12) {
        if (quesited == companyPartner(1))
            c.joined = true;
        else
            add(quesited);
    }
    return c;
}

Aspect aspectBetween(int from, int to)
{
    Aspect a{from, to, AspectKind::None, false};
    if (from < 1 || from > 12 || to < 1 || to > 12) return a;
    const int d = (to - from + 12) % 12; // 0 the same house, 2 the third house from it ...
    switch (d) {
    case 2:
    case 10:
        a.kind = AspectKind::Sextile;
        break;
    case 3:
    case 9:
        a.kind = AspectKind::Square;
        break;
    case 4:
    case 8:
        a.kind = AspectKind::Trine;
        break;
    case 6:
        a.kind = AspectKind::Opposition;
        break;
    default:
        break;
    }
    a.dexter = d > 6;
    return a;
}

// Cattan's aspects of the figures, between the houses that hold the two significators: house 1
// and every other house of the querent's figure, to the chosen house and every other house of
// the quesited figure.
Aspects findAspects(const Significators& s, int quesited)
{
    Aspects r;
    if (quesited < 2 || quesited > 12) return r;
    std::array<int, 12> from{}, to{};
    int nFrom = 0, nTo = 0;
    from[nFrom++] = 1;
    to[nTo++] = quesited;
    for (int i = 0; i < s.count; ++i) {
        if (s.found[i].querent) from[nFrom++] = s.found[i].house;
        if (s.found[i].quesited) to[nTo++] = s.found[i].house;
    }
    for (int i = 0; i < nFrom; ++i)
        for (int j = 0; j < nTo; ++j) {
            if (from[i] == to[j]) continue;
            const Aspect a = aspectBetween(from[i], to[j]);
            if (a.kind != AspectKind::None && r.count < int(r.found.size())) r.found[r.count++] = a;
        }
    return r;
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

ChartAnalysis analyse(const HouseCodes& codes, int quesited, const Options& options)
{
    ChartAnalysis a;
    a.placement = options.placement;
    a.houses = placeHouses(codes, options.placement);
    const HouseCodes& houses = a.houses;
    a.warning = warningOf(houses);
    a.perfection = findPerfection(houses, quesited);
    a.significators = findSignificators(houses, quesited);
    a.companies = findCompanies(houses, quesited);
    a.aspects = findAspects(a.significators, quesited);
    a.court = judgeCourt(houses);
    a.reconciler = findReconciler(houses, a.court, quesited, options.fluddReconciler);
    a.fortune = partOfFortune(houses);
    a.way = wayOfPoint(codes);
    return a;
}

} // namespace orvinel::analysis
