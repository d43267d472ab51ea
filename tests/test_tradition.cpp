// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The judgement of the tradition: the two house placements, the significators found again,
// the company of houses, the aspects, the warning, Fludd's reconciler, the part of fortune
// judged by figure and house, and the question topics; each on charts worked by hand from the
// first help topic, the help's worked example among them (mothers Puella, Coniunctio,
// Laetitia, Acquisitio: 1211-2112-1222-2121), in both placements.
#include "analysistext.h"
#include "analysiswindow.h"
#include "casting.h"
#include "journal.h"
#include "mainwindow.h"
#include "settingsstore.h"
#include "chartanalysis.h"
#include "houseplacement.h"
#include "languagelayer.h"
#include "questiontopics.h"
#include "settings.h"
#include "shieldpicture.h"
#include "shieldwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "testprogram.h"
#include "testsupport.h"

using namespace orvinel;
using namespace orvinel::analysis;

namespace
{

HouseCodes chartOf(const std::array<int, 4>& m)
{
    std::array<FigureRows, 4> rows{};
    for (int i = 0; i < 4; ++i)
        rows[i] = FigureTable::rowsOf(FigureCode(m[i]));
    return casting::houseCodes(casting::deriveChart(rows));
}

using Mothers = std::array<int, 4>;
const Mothers kWorkedMothers{1211, 2112, 1222, 2121};
// Its houses in the program's places: 1 Puella, 2 Amissio, 3 Puer, 4 Acquisitio, 5 Carcer,
// 6 Acquisitio, 7 Laetitia, 8 Fortuna minor, 9 Via, 10 Coniunctio, 11 Acquisitio, 12 Puer,
// 13 Populus, 14 Amissio, 15 Amissio.
const HouseCodes kWorked{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                         1111, 2112, 2121, 1121, 2222, 1212, 1212};
// A first mother Rubeus, then Cauda draconis: the chart the later manuals would not judge.
const std::array<int, 4> kRubeusFirst{2122, 1111, 2222, 1212};
const std::array<int, 4> kCaudaFirst{1112, 2211, 1221, 2121};

Options placed(bool fourthBook, bool fludd = false)
{
    return {fourthBook ? HousePlacement::FourthBook : HousePlacement::Program, fludd};
}

QString describe(const Significators& s)
{
    QStringList parts;
    for (int i = 0; i < s.count; ++i)
        parts << QStringLiteral("%1%2%3")
                     .arg(s.found[i].house)
                     .arg(s.found[i].querent ? "q" : "")
                     .arg(s.found[i].quesited ? "t" : "");
    return parts.join(' ');
}

const char* kindName(CompanyKind k)
{
    switch (k) {
    case CompanyKind::None:
        return "none";
    case CompanyKind::Simple:
        return "simple";
    case CompanyKind::DemiSimple:
        return "demi-simple";
    case CompanyKind::Compound:
        return "compound";
    case CompanyKind::Capitular:
        return "capitular";
    }
    return "";
}

QString describe(const Aspect& a)
{
    static const char* names[] = {"none", "sextile", "square", "trine", "opposition"};
    if (a.kind == AspectKind::None) return "none";
    return QStringLiteral("%1-%2 %3%4")
        .arg(a.from)
        .arg(a.to)
        .arg(names[int(a.kind)])
        .arg(a.kind == AspectKind::Opposition ? ""
             : a.dexter                       ? " dexter"
                                              : " sinister");
}

QString describe(const Aspects& a)
{
    QStringList parts;
    for (int i = 0; i < a.count; ++i)
        parts << describe(a.found[i]);
    return parts.join("; ");
}

} // namespace

class TestTradition : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { testsupport::useTemporaryProgram(dir_); }

    void workedExampleUnderBothPlacements()
    {
        QCOMPARE(chartOf(kWorkedMothers), kWorked);
        QCOMPARE(placeHouses(kWorked, HousePlacement::Program), kWorked);
        const HouseCodes fourth = placeHouses(kWorked, HousePlacement::FourthBook);
        // Houses 3, 6, 9, 12: Puer, Fortuna minor, Albus, Carcer; all others as in ours.
        const HouseCodes expected{1211, 1212, 1121, 2121, 1221, 1122, 1222, 1122,
                                  2212, 2112, 2121, 1221, 2222, 1212, 1212};
        QCOMPARE(fourth, expected);
        QCOMPARE(analyse(kWorked, 7, placed(true)).houses, expected);
    }

    // Over every chart: the angles, the succedent houses, the witnesses and the judge stay; each
    // cadent house is the sum of its triplicity's two houses.
    void fourthBookOverEveryChart()
    {
        for (int bits = 0; bits < 65536; ++bits) {
            std::array<FigureRows, 4> mothers{};
            for (int i = 0; i < 16; ++i)
                mothers[i / 4][i % 4] = (bits >> i) & 1 ? 2 : 1;
            const HouseCodes ours = casting::houseCodes(casting::deriveChart(mothers));
            const HouseCodes theirs = placeHouses(ours, HousePlacement::FourthBook);
            for (int h = 1; h <= 15; ++h) {
                const auto parents = fourthBookParents(h);
                const FigureCode want =
                    parents[0] ? addCodes(ours[parents[0] - 1], ours[parents[1] - 1]) : ours[h - 1];
                if (theirs[h - 1] != want)
                    QFAIL(qPrintable(QStringLiteral("chart %1, house %2").arg(bits).arg(h)));
            }
        }
        QCOMPARE(fourthBookParents(9), (std::array<int, 2>{1, 5}));
        QCOMPARE(fourthBookParents(6), (std::array<int, 2>{10, 2}));
        QCOMPARE(fourthBookParents(3), (std::array<int, 2>{7, 11}));
        QCOMPARE(fourthBookParents(12), (std::array<int, 2>{4, 8}));
        QCOMPARE(fourthBookParents(1), (std::array<int, 2>{0, 0}));
    }

    void placementKeys()
    {
        HousePlacement p = HousePlacement::Program;
        QVERIFY(parsePlacement(" Fourth-Book ", &p));
        QCOMPARE(p, HousePlacement::FourthBook);
        QVERIFY(parsePlacement("program", &p));
        QCOMPARE(p, HousePlacement::Program);
        QVERIFY(!parsePlacement("fourthbook", &p));
        QVERIFY(!parsePlacement("", &p));
        QCOMPARE(p, HousePlacement::Program);
        QCOMPARE(placementKey(HousePlacement::FourthBook), QStringLiteral("fourth-book"));
        QCOMPARE(placementKey(HousePlacement::Program), QStringLiteral("program"));
    }

    void significators_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<bool>("fourthBook");
        QTest::addColumn<int>("house");
        QTest::addColumn<QString>("found"); // house, q: the querent's figure, t: the quesited
        // Acquisitio of house 4 again in 6 and 11 in ours; the Fourth Book's sixth is Fortuna
        // minor, so only the eleventh is left.
        QTest::newRow("worked 4 ours") << kWorkedMothers << false << 4 << "6t 11t";
        QTest::newRow("worked 4 fourth") << kWorkedMothers << true << 4 << "11t";
        QTest::newRow("worked 7 ours") << kWorkedMothers << false << 7 << "";
        // Fortuna minor of 8 stands in the Fourth Book's sixth too.
        QTest::newRow("worked 8 fourth") << kWorkedMothers << true << 8 << "6t";
        // Puer of 3 again in our twelfth; the Fourth Book's twelfth is Carcer.
        QTest::newRow("worked 3 ours") << kWorkedMothers << false << 3 << "12t";
        QTest::newRow("worked 3 fourth") << kWorkedMothers << true << 3 << "";
        // The chosen house itself is not an appearance: Acquisitio of 11 found in 4 and 6.
        QTest::newRow("worked 11 ours") << kWorkedMothers << false << 11 << "4t 6t";
        QTest::newRow("no house") << kWorkedMothers << false << 0 << "";
        // Mothers Populus four times: every house Populus but the nieces (Populus too):
        // the querent's figure and the quesited figure are one, in every other house.
        QTest::newRow("one figure everywhere") << Mothers{2222, 2222, 2222, 2222} << false << 7
                                               << "2qt 3qt 4qt 5qt 6qt 8qt 9qt 10qt 11qt 12qt";
        QTest::newRow("self") << Mothers{2222, 2222, 2222, 2222} << false << 1
                              << "2q 3q 4q 5q 6q 7q 8q 9q 10q 11q 12q";
        // No chart yet (the window opened before a casting): nothing is found again.
        QTest::newRow("empty chart") << Mothers{0, 0, 0, 0} << false << 7 << "";
    }
    void significators()
    {
        QFETCH(Mothers, mothers);
        QFETCH(bool, fourthBook);
        QFETCH(int, house);
        QFETCH(QString, found);
        const auto result = analyse(chartOf(mothers), house, placed(fourthBook));
        QCOMPARE(describe(result.significators), found);
    }

    void companyKinds_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("kind");
        QTest::newRow("Via Via") << 1111 << 1111 << "simple";
        QTest::newRow("Puella Amissio, Venus") << 1211 << 1212 << "demi-simple";
        QTest::newRow("Fortunae, Sun before turned") << 2211 << 1122 << "demi-simple";
        QTest::newRow("Puer Puella, turned") << 1121 << 1211 << "compound";
        QTest::newRow("Caput Cauda, turned") << 2111 << 1112 << "compound";
        QTest::newRow("Albus Rubeus, turned") << 2212 << 2122 << "compound";
        QTest::newRow("Laetitia Fortuna minor, one head") << 1222 << 1122 << "capitular";
        QTest::newRow("Acquisitio Puer") << 2121 << 1121 << "none";
        QTest::newRow("Caput Acquisitio, one head") << 2111 << 2121 << "capitular";
        QTest::newRow("not a figure") << 1111 << 0 << "none";
    }
    void companyKinds()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, kind);
        QCOMPARE(kindName(companyKind(FigureCode(a), FigureCode(b))), kind);
        QCOMPARE(kindName(companyKind(FigureCode(b), FigureCode(a))), kind);
    }

    void companies_data()
    {
        QTest::addColumn<bool>("fourthBook");
        QTest::addColumn<int>("house");
        QTest::addColumn<QString>("found"); // "house-partner kind" for each pair; "joined"
        QTest::newRow("7 ours") << false << 7 << "1-2 demi-simple; 7-8 capitular";
        QTest::newRow("4 ours") << false << 4 << "1-2 demi-simple; 4-3 none";
        QTest::newRow("9 ours") << false << 9 << "1-2 demi-simple; 9-10 none";
        QTest::newRow("9 fourth") << true << 9 << "1-2 demi-simple; 9-10 demi-simple";
        QTest::newRow("5 ours") << false << 5 << "1-2 demi-simple; 5-6 none";
        QTest::newRow("5 fourth") << true << 5 << "1-2 demi-simple; 5-6 capitular";
        QTest::newRow("2 joined") << false << 2 << "1-2 demi-simple; joined";
        QTest::newRow("none chosen") << true << 0 << "1-2 demi-simple";
    }
    void companies()
    {
        QFETCH(bool, fourthBook);
        QFETCH(int, house);
        QFETCH(QString, found);
        const Companies c = analyse(kWorked, house, placed(fourthBook)).companies;
        QStringList parts;
        for (int i = 0; i < c.count; ++i)
            parts << QStringLiteral("%1-%2 %3")
                         .arg(c.pairs[i].house)
                         .arg(c.pairs[i].partner)
                         .arg(kindName(c.pairs[i].kind));
        if (c.joined) parts << "joined";
        QCOMPARE(parts.join("; "), found);
    }

    void aspectsBetweenHouses_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("aspect");
        QTest::newRow("1-3") << 1 << 3 << "1-3 sextile sinister";
        QTest::newRow("1-11") << 1 << 11 << "1-11 sextile dexter";
        QTest::newRow("1-4") << 1 << 4 << "1-4 square sinister";
        QTest::newRow("1-10") << 1 << 10 << "1-10 square dexter";
        QTest::newRow("1-5") << 1 << 5 << "1-5 trine sinister";
        QTest::newRow("1-9") << 1 << 9 << "1-9 trine dexter";
        QTest::newRow("1-7") << 1 << 7 << "1-7 opposition";
        QTest::newRow("1-2") << 1 << 2 << "none";
        QTest::newRow("1-6") << 1 << 6 << "none";
        QTest::newRow("1-8") << 1 << 8 << "none";
        QTest::newRow("1-12") << 1 << 12 << "none";
        QTest::newRow("12-2 across the ring") << 12 << 2 << "12-2 sextile sinister";
        QTest::newRow("4-1") << 4 << 1 << "4-1 square dexter";
        QTest::newRow("same") << 5 << 5 << "none";
    }
    void aspectsBetweenHouses()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, aspect);
        QCOMPARE(describe(aspectBetween(from, to)), aspect);
    }

    void aspectsOfSignificators_data()
    {
        QTest::addColumn<bool>("fourthBook");
        QTest::addColumn<int>("house");
        QTest::addColumn<QString>("found");
        QTest::newRow("7") << false << 7 << "1-7 opposition";
        // House 4 and its Acquisitio again in 6 (no aspect to 1) and 11.
        QTest::newRow("4 ours") << false << 4 << "1-4 square sinister; 1-11 sextile dexter";
        QTest::newRow("4 fourth") << true << 4 << "1-4 square sinister; 1-11 sextile dexter";
        // Puer of 3 again in our twelfth: 1-12 is no aspect.
        QTest::newRow("3 ours") << false << 3 << "1-3 sextile sinister";
        QTest::newRow("9") << true << 9 << "1-9 trine dexter";
        QTest::newRow("2") << false << 2 << "";
        QTest::newRow("self") << false << 1 << "";
        QTest::newRow("none") << false << 0 << "";
    }
    void aspectsOfSignificators()
    {
        QFETCH(bool, fourthBook);
        QFETCH(int, house);
        QFETCH(QString, found);
        QCOMPARE(describe(analyse(kWorked, house, placed(fourthBook)).aspects), found);
    }

    void warning_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<int>("figure");
        QTest::newRow("worked") << kWorkedMothers << 0;
        QTest::newRow("Rubeus") << kRubeusFirst << 2122;
        QTest::newRow("Cauda") << kCaudaFirst << 1112;
        QTest::newRow("Caput is no warning") << Mothers{2111, 1111, 1111, 1111} << 0;
    }
    void warning()
    {
        QFETCH(Mothers, mothers);
        QFETCH(int, figure);
        for (bool fourth : {false, true}) {
            const Warning w = analyse(chartOf(mothers), 7, placed(fourth)).warning;
            QCOMPARE(w.present, figure != 0);
            QCOMPARE(int(w.figure), figure);
        }
    }

    void reconciler_data()
    {
        QTest::addColumn<bool>("fludd");
        QTest::addColumn<int>("house");
        QTest::addColumn<int>("code"); // 0: none
        // The worked example's judge, Amissio, decides: no reconciler of ours; Fludd's is made
        // from Amissio and Puella, the first mother: Tristitia, whatever the house.
        QTest::newRow("ours") << false << 7 << 0;
        QTest::newRow("Fludd 7") << true << 7 << 2221;
        QTest::newRow("Fludd no house") << true << 0 << 2221;
    }
    void reconciler()
    {
        QFETCH(bool, fludd);
        QFETCH(int, house);
        QFETCH(int, code);
        for (bool fourth : {false, true}) {
            const Reconciler r = analyse(kWorked, house, placed(fourth, fludd)).reconciler;
            QCOMPARE(r.present, code != 0);
            QCOMPARE(int(r.code), code);
            QCOMPARE(r.fludd, fludd);
        }
    }

    void fortuneJudged_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<bool>("fourthBook");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("house");
        QTest::addColumn<QString>("judgement");
        // Ours: 68 points, 8 over: Fortuna minor (good) in the eighth (ill): middling.
        QTest::newRow("worked ours") << kWorkedMothers << false << 68 << 8 << "mixed";
        // The Fourth Book's: Albus (7 points) for Via (4), Carcer (6) for Puer (5): 72, none
        // over, the twelfth: Carcer (ill) in an ill house: ill.
        QTest::newRow("worked fourth") << kWorkedMothers << true << 72 << 12 << "bad";
        // Four Populus: every house Populus, 96 points, the twelfth: indifferent, middling.
        QTest::newRow("Populus") << Mothers{2222, 2222, 2222, 2222} << false << 96 << 12 << "mixed";
    }
    void fortuneJudged()
    {
        QFETCH(Mothers, mothers);
        QFETCH(bool, fourthBook);
        QFETCH(int, points);
        QFETCH(int, house);
        QFETCH(QString, judgement);
        const PartOfFortune f = analyse(chartOf(mothers), 0, placed(fourthBook)).fortune;
        QCOMPARE(f.points, points);
        QCOMPARE(f.house, house);
        QCOMPARE(QString(f.judgement == Nature::Good  ? "good"
                         : f.judgement == Nature::Bad ? "bad"
                                                      : "mixed"),
                 judgement);
    }

    void topics_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("house");
        QTest::newRow("money") << "money" << 2;
        QTest::newRow("friend money: 2nd from 11th") << "friend money" << 12;
        QTest::newRow("partner money: 2nd from 7th") << "partner money" << 8;
        QTest::newRow("partner illness: 6th from 7th") << "partner illness" << 12;
        QTest::newRow("friend illness: 6th from 11th") << "friend illness" << 4;
        QTest::newRow("child money: 2nd from 5th") << "child money" << 6;
        QTest::newRow("marriage") << "marriage" << 7;
        QTest::newRow("work") << "work" << 10;
        QTest::newRow("illness") << "illness" << 6;
        QTest::newRow("long journey") << "long journey" << 9;
    }
    void topics()
    {
        QFETCH(QString, key);
        QFETCH(int, house);
        const QuestionTopic* found = nullptr;
        for (const auto& t : kQuestionTopics)
            if (key == QLatin1String(t.key)) found = &t;
        QVERIFY(found);
        QCOMPARE(houseOf(*found), house);
    }

    // Every section of every analysis ends with its source, and no placeholder is left, in
    // each language, both placements and both reconcilers, for every house.
    void everySectionNamesItsSource()
    {
        const Mothers charts[] = {kWorkedMothers,
                                  kRubeusFirst,
                                  kCaudaFirst,
                                  {2222, 2222, 2222, 2222},
                                  {1122, 1111, 2211, 1122},
                                  {2112, 1221, 2212, 1221}};
        static const QRegularExpression placeholder("%\\d");
        for (const char* language : {"hrv", "germ", "engl"})
            for (const Mothers& m : charts)
                for (int option = 0; option < 4; ++option)
                    for (int house = 0; house <= 12; ++house) {
                        const HouseCodes codes = chartOf(m);
                        const auto result = analyse(codes, house, placed(option & 1, option & 2));
                        const auto sections =
                            analysistext::compose(codes, result, language, &kQuestionTopics[21]);
                        for (const auto& s : sections) {
                            QVERIFY2(!s.title.isEmpty() && !s.paragraphs.isEmpty(),
                                     qPrintable(s.key));
                            QVERIFY2(s.source.startsWith(language == QString("engl")   ? "Source:"
                                                         : language == QString("germ") ? "Quelle:"
                                                                                       : "Izvor:"),
                                     qPrintable(s.key + ": " + s.source));
                            for (const QString& p : s.paragraphs)
                                QVERIFY2(!p.contains(placeholder) && !p.isEmpty(),
                                         qPrintable(s.key + ": " + p));
                        }
                    }
    }

    // The worked example in words, in both placements: the Fourth Book's houses are named, the
    // significators found again, company and aspects as worked out above.
    void workedExampleInWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("hrv") << "hrv";
        QTest::newRow("germ") << "germ";
        QTest::newRow("engl") << "engl";
    }
    void workedExampleInWords()
    {
        QFETCH(QString, language);
        const auto& t = analysistext::AnalysisTexts::of(language);
        auto name = [&](int code) { return FigureTable::name(FigureCode(code), language); };
        // Inside a sentence a house's meaning starts in lower case, but in German.
        auto meaning = [&](int house) {
            QString m = analysistext::houseMeaning(house, language);
            if (language != "germ") m[0] = m[0].toLower();
            return m;
        };
        auto keys = [](const QVector<analysistext::Section>& sections) {
            QStringList k;
            for (const auto& s : sections)
                k << s.key;
            return k;
        };
        const auto ours = analysistext::compose(kWorked, analyse(kWorked, 4), language);
        QCOMPARE(keys(ours), (QStringList{"perfection", "significators", "company", "aspects",
                                          "court", "reconciler", "fortune", "way"}));
        QCOMPARE(ours[1].paragraphs,
                 (QStringList{t.get("appearance quesited").arg(name(2121), "6", meaning(6)),
                              t.get("appearance quesited").arg(name(2121), "11", meaning(11))}));
        QCOMPARE(ours[2].paragraphs,
                 (QStringList{t.get("company demi-simple").arg("1", "2", name(1211), name(1212)),
                              t.get("company none").arg("4", "3", name(2121), name(1121))}));
        QCOMPARE(
            ours[3].paragraphs,
            (QStringList{t.get("aspect square sinister").arg("1", name(1211), "4", name(2121)),
                         t.get("aspect sextile dexter").arg("1", name(1211), "11", name(2121))}));
        QCOMPARE(ours[6].paragraphs.last(), t.get("fortune judged mixed"));

        const auto theirs =
            analysistext::compose(kWorked, analyse(kWorked, 4, placed(true, true)), language);
        QCOMPARE(theirs[0].key, QString("placement"));
        QCOMPARE(theirs[0].paragraphs,
                 QStringList{t.get("placement fourth-book")
                                 .arg(name(1121), name(1122), name(2212), name(1221))});
        QCOMPARE(theirs[2].paragraphs,
                 QStringList{t.get("appearance quesited").arg(name(2121), "11", meaning(11))});
        // Fludd's reconciler: Amissio and Puella give Tristitia.
        QVERIFY(theirs[6].paragraphs.last().startsWith(
            t.get("reconciler fludd").arg(name(1212), name(1211), name(2221))));
        QCOMPARE(theirs[6].source, t.get("source reconciler fludd"));
        QCOMPARE(theirs[7].paragraphs.last(), t.get("fortune judged bad"));
    }

    void warningComesFirst()
    {
        for (const auto& mothers : {kRubeusFirst, kCaudaFirst}) {
            const HouseCodes codes = chartOf(mothers);
            const auto sections = analysistext::compose(codes, analyse(codes, 7), "engl");
            QCOMPARE(sections[0].key, QString("warning"));
            QCOMPARE(sections[0].paragraphs,
                     QStringList{analysistext::AnalysisTexts::of("engl").get("warning").arg(
                         FigureTable::name(codes[0], "engl"))});
        }
        const auto none = analysistext::compose(kWorked, analyse(kWorked, 7), "engl");
        QVERIFY(none[0].key != "warning");
    }

    // The way of the point climbs the shield: under the Fourth Book's placement the nieces it
    // passes are named as nieces, not as the houses they hold in ours.
    void wayNamesNiecesUnderTheFourthBook()
    {
        // Mothers Puella, Puer, Via, Via: the judge Fortuna minor... found by the rule itself,
        // the first chart whose way passes the first niece (house 3 in ours).
        HouseCodes codes{};
        for (int bits = 0; bits < 65536 && !codes[0]; ++bits) {
            std::array<FigureRows, 4> mothers{};
            for (int i = 0; i < 16; ++i)
                mothers[i / 4][i % 4] = (bits >> i) & 1 ? 2 : 1;
            const HouseCodes c = casting::houseCodes(casting::deriveChart(mothers));
            const WayOfPoint w = wayOfPoint(c);
            if (w.count && w.branches[0].length >= 3 && w.branches[0].houses[2] == 3) codes = c;
        }
        QVERIFY(codes[0]);
        const auto& t = analysistext::AnalysisTexts::of("engl");
        const QString text = analysistext::reportText(codes, 0, "engl", placed(true));
        const QString plain = analysistext::reportText(codes, 0, "engl");
        QVERIFY2(text.contains(t.get("path niece").arg(1) + " ("), qPrintable(text));
        QVERIFY2(plain.contains(t.get("path house").arg(3) + " ("), qPrintable(plain));
    }

    void topicInWords()
    {
        const auto& t = analysistext::AnalysisTexts::of("engl");
        const QuestionTopic& friendMoney = kQuestionTopics[21];
        QCOMPARE(QLatin1String(friendMoney.key), QLatin1String("friend money"));
        QCOMPARE(analysistext::topicChoice(friendMoney, "engl"),
                 QString("A friend's money: house 12 (house 2 counted from house 11)"));
        QCOMPARE(analysistext::topicChoice(kQuestionTopics[1], "engl"),
                 QString("Money and possessions: house 2"));
        const auto sections =
            analysistext::compose(kWorked, analyse(kWorked, 12), "engl", &friendMoney);
        QCOMPARE(sections[0].key, QString("topic"));
        QCOMPARE(sections[0].paragraphs,
                 (QStringList{t.get("topic chosen").arg(t.get("topic friend money"), "12"),
                              t.get("topic derived").arg("11", "2", "12")}));
        const QuestionTopic& thief = kQuestionTopics[12];
        QCOMPARE(QLatin1String(thief.key), QLatin1String("thief"));
        const auto withNote = analysistext::compose(kWorked, analyse(kWorked, 7), "germ", &thief);
        QCOMPARE(withNote[0].paragraphs.last(),
                 analysistext::AnalysisTexts::of("germ").get("topic note thief"));
    }

    // The window: the topic chooses its house, a house of one's own clears the topic, the
    // placement moves the cadent houses, Fludd's check box makes the reconciler; each control
    // has its accessible name.
    void window()
    {
        QVERIFY(testsupport::setLanguage("engl"));
        AnalysisWindow w(nullptr, testsupport::app().program.settings());
        w.setChart(kWorked);
        QVERIFY(!w.topicChoice()->accessibleName().isEmpty());
        QVERIFY(!w.fluddChoice()->accessibleName().isEmpty());
        QCOMPARE(w.topicChoice()->count(), int(kQuestionTopics.size()) + 1);
        QCOMPARE(w.topicChoice()->itemText(22),
                 QString("A friend's money: house 12 (house 2 counted from house 11)"));

        w.chooseTopic(21); // a friend's money
        QCOMPARE(w.chosenHouse(), 12);
        QVERIFY(w.topic());
        const QString text = w.analysisText()->toPlainText();
        QVERIFY2(
            text.contains(
                analysistext::AnalysisTexts::of("engl").get("topic derived").arg("11", "2", "12")),
            qPrintable(text));
        QVERIFY(text.contains(analysistext::AnalysisTexts::of("engl").get("source perfection")));
        w.chooseHouse(7);
        QCOMPARE(w.chosenTopic(), -1);
        QCOMPARE(w.chosenHouse(), 7);

        QCOMPARE(w.figureLabel(9)->text(), QString("9. Way"));
        QCOMPARE(w.shield()->figureSlots().size(), 15);
        w.setPlacement(HousePlacement::FourthBook);
        QCOMPARE(w.options().placement, HousePlacement::FourthBook);
        QCOMPARE(w.figureLabel(9)->text(), QString("9. White"));
        QCOMPARE(w.figureLabel(12)->text(), QString("12. Prison"));
        QCOMPARE(w.figureLabel(15)->text(), QString("Judge: Loss"));
        // The nieces stand apart on the shield; the cadent houses in their own row.
        QCOMPARE(w.shield()->figureSlots().size(), 19);
        QCOMPARE(w.shield()->figureText(9), QString("House 9 (1 + 5): White"));
        // The way of the point climbs from the judge through the second witness to this niece.
        QCOMPARE(w.shield()->figureText(shield::kNiece + 3),
                 QString("Niece 3: Way; The way of the point"));
        QVERIFY(w.shield()->figureRect(9).top() > w.shield()->figureRect(15).top());

        QVERIFY(!w.options().fluddReconciler);
        w.fluddChoice()->setChecked(true);
        QVERIFY(w.options().fluddReconciler);
        QVERIFY(w.shield()->picture().found.reconciler.present);
        QCOMPARE(w.shield()->figureText(shield::kReconciler), QString("The reconciler: Sorrow"));
    }

    // The shield names the significators found again: Acquisitio of house 4 in 6 and 11.
    void shieldMarksTheSignificators()
    {
        QVERIFY(testsupport::setLanguage("engl"));
        ShieldWidget shield;
        shield.resize(800, 640);
        shield.setChart(kWorked, analyse(kWorked, 4), "engl");
        QCOMPARE(shield.figureText(6), QString("House 6: Acquisition; Figure of the matter again"));
        QVERIFY(shield.figureText(11).contains("Figure of the matter again"));
        QVERIFY(!shield.figureText(5).contains("again"));
        // The picture draws something where the marks go: the report's image differs from the
        // one without a house chosen.
        const QImage chosen = ShieldWidget::reportPicture(kWorked, 4, "engl", colourFromValue(kDefaultFigureColour));
        const QImage fourth = ShieldWidget::reportPicture(kWorked, 4, "engl", colourFromValue(kDefaultFigureColour),
                                                          placed(true));
        QVERIFY(fourth.height() > chosen.height());
        QCOMPARE(chosen.width(), fourth.width());
    }

    void derivedHouses()
    {
        QCOMPARE(derivedHouse(11, 2), 12);
        QCOMPARE(derivedHouse(1, 1), 1);
        QCOMPARE(derivedHouse(12, 12), 11);
        QCOMPARE(derivedHouse(7, 7), 1);
    }

    // The setting: stored under its own key, a garbage value the program's placement; the main
    // window's houses follow it from the next reading, the journal keeps the placement of each
    // chart and the entry shows it so again.
    void placementSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("fourthBook");
        QTest::newRow("none stored") << "" << false;
        QTest::newRow("program") << "program" << false;
        QTest::newRow("fourth book") << "fourth-book" << true;
        QTest::newRow("garbage") << "fourth book" << false;
    }
    void placementSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, fourthBook);
        SettingsStore::write("raspored", stored);
        Program& program = testsupport::app().program;
        program.settings().load(program.folder());
        QCOMPARE(program.settings().placement() == HousePlacement::FourthBook, fourthBook);

        QTemporaryDir journalDir;
        program.journal().setPath(journalDir.filePath("journal.db"));
        program.setRecorder(&program.journal());
        QVERIFY(testsupport::setLanguage("engl"));
        auto main = std::make_unique<MainWindow>(program);
        QVERIFY(main->showChart(ReadingMode::Situation, kWorked, false));
        while (!main->board().textsShown())
            main->revealTick();
        // Houses 3, 6, 9 and 12 of the worked example under the Fourth Book: Puer, Fortuna
        // minor, Albus, Carcer; under the program's own placement its houses as cast.
        const HouseCodes shown =
            fourthBook ? placeHouses(kWorked, HousePlacement::FourthBook) : kWorked;
        if (fourthBook) {
            QStringList latin;
            for (int h : {3, 6, 9, 12})
                latin << FigureTable::latinName(shown[h - 1], LatinPlace::MainWindow);
            QCOMPARE(latin, (QStringList{"Puer", "Fortuna minor", "Albus", "Carcer"}));
        }
        for (int h = 1; h <= 15; ++h)
            QCOMPARE(main->label(h)->text(), FigureTable::name(shown[h - 1], "engl"));
        QCOMPARE(main->houseCodes(), kWorked); // the program's own, for the journal and analysis

        const QList<JournalEntry> entries = program.journal().journal()->list();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].placement, fourthBook ? QString("fourth-book") : QString("program"));
        QCOMPARE(entries[0].codes, kWorked);
        QCOMPARE(entries[0].shownCodes(), placeHouses(kWorked, program.settings().placement()));

        // A change takes effect at the next reading and is stored.
        program.settings().setPlacement(HousePlacement::FourthBook);
        QCOMPARE(SettingsStore::read("raspored"), QString("fourth-book"));
        main.reset();
        program.setRecorder(nullptr);
        program.journal().setPath(QString());
        program.settings().setPlacement(HousePlacement::Program);
    }
};

QTEST_MAIN(TestTradition)
#include "test_tradition.moc"
