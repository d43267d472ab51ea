// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart analysis: its rules on worked examples from the old books and on charts built by
// hand, its texts in the three languages, its window and what it adds to the main window.
//
// Every chart here is built from four mothers through the program's own derivation, so the
// houses stand where the program puts them: mothers in 1, 10, 7, 4, daughters in 2, 11, 8, 5,
// nieces in 3, 12, 9, 6, witnesses in 13 and 14, the judge in 15.
#include "analysistext.h"
#include "analysiswindow.h"
#include "chartanalysis.h"
#include "mainwindow.h"
#include "casting.h"
#include "languagelayer.h"
#include "mnemonics.h"
#include "randomsource.h"
#include "documentwindow.h"
#include "settings.h"
#include "shieldwidget.h"
#include "testprogram.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QPushButton>
#include <QtTest>

#include <deque>

#include "testsupport.h"

using namespace orvinel;
using namespace orvinel::analysis;

namespace
{

using Mothers = std::array<int, 4>;

HouseCodes chartOf(const Mothers& m)
{
    std::array<FigureRows, 4> rows{};
    for (int i = 0; i < 4; ++i)
        rows[i] = FigureTable::rowsOf(FigureCode(m[i]));
    return casting::houseCodes(casting::deriveChart(rows));
}

const char* modeName(Mode m)
{
    switch (m) {
    case Mode::Occupation:
        return "occupation";
    case Mode::Conjunction:
        return "conjunction";
    case Mode::Mutation:
        return "mutation";
    case Mode::Translation:
        return "translation";
    }
    return "";
}

const char* natureName(Nature n)
{
    return n == Nature::Good ? "good" : n == Nature::Bad ? "bad" : "mixed";
}

// "mode first-second" for each finding, joined by "; "; "denial" or "self" when so.
QString describe(const PerfectionResult& p)
{
    if (p.self) return "self";
    if (p.denied) return "denial";
    QStringList parts;
    for (int i = 0; i < p.count; ++i)
        parts << QString("%1 %2-%3")
                     .arg(modeName(p.found[i].mode))
                     .arg(p.found[i].first)
                     .arg(p.found[i].second);
    return parts.join("; ");
}

QString describe(const WayOfPoint& w)
{
    QStringList branches;
    for (int b = 0; b < w.count; ++b) {
        QStringList houses;
        for (int i = 0; i < w.branches[b].length; ++i)
            houses << QString::number(w.branches[b].houses[i]);
        branches << houses.join("-");
    }
    return branches.join("; ");
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression re("%\\d");
    QSet<QString> found;
    for (const auto& m : re.globalMatch(text))
        found << m.captured();
    return found;
}

// A section of the composed analysis by its key ("perfection", "court" ...).
const analysistext::Section& sectionOf(const QVector<analysistext::Section>& sections,
                                       const QString& key)
{
    static const analysistext::Section none;
    for (const auto& s : sections)
        if (s.key == key) return s;
    return none;
}

void feedMothers(const Mothers& mothers)
{
    std::deque<double> draws;
    for (int m : mothers)
        for (auto r : FigureTable::rowsOf(FigureCode(m)))
            draws.push_back(r == 1 ? 0.1 : 0.9);
    testsupport::fedRandom().feed(draws);
}

} // namespace

class TestAnalysis : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { testsupport::useTemporaryProgram(dir_); }

    void neighbours_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("next");
        QTest::newRow("3 and 4: Abano's pair") << 3 << 4 << true;
        QTest::newRow("12 closes the ring to 1") << 12 << 1 << true;
        QTest::newRow("1 and 2") << 1 << 2 << true;
        QTest::newRow("2 and 3, not only the pairs in company") << 2 << 3 << true;
        QTest::newRow("1 and 3") << 1 << 3 << false;
        QTest::newRow("a house is not its own neighbour") << 5 << 5 << false;
        QTest::newRow("the judge stands outside the ring") << 12 << 13 << false;
    }
    void neighbours()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, next);
        QCOMPARE(analysis::neighbours(a, b), next);
        QCOMPARE(analysis::neighbours(b, a), next);
    }

    void perfection_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<int>("quesited");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("nature");

        // Peter of Abano, Geomantia, book II, on mutation: a man asks whether he shall have the
        // woman he desires (house 7). The figure of the first house goes to the fourth and the
        // figure of the seventh to the third, next to each other, both fortunate: he shall have
        // her. Here Fortuna minor holds houses 1 and 4 and Fortuna maior houses 7 and 3.
        QTest::newRow("Abano: the woman desired, mutation 4-3, fortunate")
            << Mothers{1122, 1111, 2211, 1122} << 7 << "mutation 4-3"
            << "good";
        // Robert Fludd, Utriusque Cosmi historia, tom. II, on figures duplicated: the figure of
        // the first house found again in the tenth is all good, unless it be Cauda or Rubeus.
        // Asked about the tenth house, that is occupation.
        QTest::newRow("Fludd: first figure in the tenth, Fortuna maior")
            << Mothers{2211, 2211, 2111, 2211} << 10 << "occupation 1-10"
            << "good";
        QTest::newRow("Fludd: first figure in the tenth, Rubeus")
            << Mothers{2122, 2122, 1111, 1111} << 10 << "occupation 1-10"
            << "bad";
        QTest::newRow("Fludd: first figure in the tenth, Cauda draconis")
            << Mothers{1112, 1112, 1211, 1111} << 10 << "occupation 1-10"
            << "bad";
        // By hand: Amissio holds house 1 and again house 6, next to the seventh; the querent
        // goes to the matter. Amissio (bad) with Acquisitio (good) in house 7: mixed.
        QTest::newRow("hand: conjunction, the querent's figure next to house 7")
            << Mothers{1212, 2122, 2121, 2111} << 7 << "conjunction 1-6"
            << "mixed";
        // By hand: Via holds house 10 and again house 2, next to the first; the matter comes to
        // the querent. Carcer (bad) and Via (indifferent): bad.
        QTest::newRow("hand: conjunction, the quesited figure next to house 1")
            << Mothers{1221, 1111, 1222, 1212} << 10 << "conjunction 10-2"
            << "bad";
        // By hand: Puer stands in house 12 (next to 1) and in house 4 (next to 5): it carries
        // Caput draconis (house 1) across to Carcer (house 5); Puer being indifferent and the
        // other two one good, one bad: mixed.
        QTest::newRow("hand: translation by Puer, 12 and 4")
            << Mothers{2111, 2212, 2222, 1121} << 5 << "translation 12-4"
            << "mixed";
        // By hand: Puer stands in house 2 alone, between house 1 (Via) and house 3 (Tristitia),
        // and carries the matter by itself; Via indifferent, Tristitia bad: bad.
        QTest::newRow("hand: translation by the one house between, 2 for house 3")
            << Mothers{1111, 1112, 2111, 1221} << 3 << "translation 2-2"
            << "bad";
        // The same across the ring: Amissio in house 12, between house 11 and house 1, beside
        // a translation by a pair, Cauda draconis in houses 2 and 10.
        QTest::newRow("hand: translation by the one house between, 12 for house 11")
            << Mothers{1111, 1112, 1211, 2221} << 11 << "translation 2-10; translation 12-12"
            << "good";
        // By hand: Puella (house 1) and Coniunctio (house 7) appear nowhere else: denial.
        QTest::newRow("hand: denial") << Mothers{1211, 1212, 2112, 2112} << 7 << "denial"
                                      << "good";
        QTest::newRow("hand: a question about oneself")
            << Mothers{1211, 1212, 2112, 2112} << 1 << "self"
            << "good";
        QTest::newRow("hand: no house chosen") << Mothers{1211, 1212, 2112, 2112} << 0 << ""
                                               << "mixed";
    }
    void perfection()
    {
        QFETCH(Mothers, mothers);
        QFETCH(int, quesited);
        QFETCH(QString, found);
        QFETCH(QString, nature);
        const PerfectionResult p = findPerfection(chartOf(mothers), quesited);
        QCOMPARE(describe(p), found);
        QCOMPARE(QString(natureName(p.nature)), nature);
        QCOMPARE(p.quesited, quesited);
    }

    void perfectionNatureOfEachFinding()
    {
        // Abano's example: the mutation itself is judged by both significators, both fortunate.
        const PerfectionResult p = findPerfection(chartOf({1122, 1111, 2211, 1122}), 7);
        QCOMPARE(p.count, 1);
        QCOMPARE(p.found[0].nature, Nature::Good);
        QCOMPARE(p.found[0].figure, FigureCode(1122));
        // Fludd's Rubeus in the tenth: occupation by an unfortunate figure.
        const PerfectionResult r = findPerfection(chartOf({2122, 2122, 1111, 1111}), 10);
        QCOMPARE(r.found[0].figure, FigureCode(2122));
        QCOMPARE(r.found[0].nature, Nature::Bad);
    }

    void court_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<QString>("natures"); // past, future, judge
        QTest::addColumn<int>("leaning");     // 1 favourable, -1 unfavourable, 0 divided
        QTest::addColumn<bool>("unclear");
        QTest::addColumn<bool>("against");    // both witnesses of the judge's opposite nature
        QTest::addColumn<int>("reconciler7"); // judge + figure of house 7, 0 if none

        // Caput draconis and Albus give Acquisitio: all fortunate, a clear judge.
        QTest::newRow("all good") << Mothers{2222, 2121, 1112, 1122} << "good good good" << 1
                                  << false << false << 0;
        // Carcer and Amissio give Fortuna maior: a good judge from two bad witnesses.
        QTest::newRow("good judge, both witnesses against it")
            << Mothers{1211, 2121, 2221, 2112} << "bad bad good" << -1 << true << true << 2212;
        // Rubeus and Albus give Coniunctio: an indifferent judge, witnesses divided. The
        // reconciler for house 7 (Albus): Coniunctio + Albus = Rubeus.
        QTest::newRow("indifferent judge, divided witnesses")
            << Mothers{2112, 1221, 2212, 1221} << "bad good mixed" << 0 << true << false << 2122;
        // Fortuna minor and Acquisitio give Carcer: a bad judge from good witnesses.
        QTest::newRow("bad judge, both witnesses for the matter")
            << Mothers{1212, 2122, 2121, 2111} << "good good bad" << 1 << true << true << 1122;
        // Via and Amissio give Acquisitio: good judge, an indifferent and a bad witness.
        QTest::newRow("good judge, leaning unfavourable, clear")
            << Mothers{1211, 1212, 2122, 1212} << "mixed bad good" << -1 << false << false << 0;
    }
    void court()
    {
        QFETCH(Mothers, mothers);
        QFETCH(QString, natures);
        QFETCH(int, leaning);
        QFETCH(bool, unclear);
        QFETCH(bool, against);
        QFETCH(int, reconciler7);
        const HouseCodes codes = chartOf(mothers);
        const Court c = judgeCourt(codes);
        QCOMPARE(QString("%1 %2 %3")
                     .arg(natureName(c.pastNature), natureName(c.futureNature),
                          natureName(c.judgeNature)),
                 natures);
        const Leaning expected = leaning > 0   ? Leaning::Favourable
                                 : leaning < 0 ? Leaning::Unfavourable
                                               : Leaning::Divided;
        QCOMPARE(c.witnesses, expected);
        QCOMPARE(c.unclear, unclear);
        QCOMPARE(c.against, against);
        // The judge is the sum of the witnesses: the derivation holds in every chart here.
        QCOMPARE(addCodes(c.past, c.future), c.judge);
        const Reconciler r = findReconciler(codes, c, 7);
        QCOMPARE(r.present, reconciler7 != 0);
        QCOMPARE(int(r.code), reconciler7);
        // No chosen house, no reconciler, even for an unclear judge.
        QVERIFY(!findReconciler(codes, c, 0).present);
    }

    void partOfFortune_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("house");
        QTest::addColumn<int>("figure");
        // Of Astronomical Geomancy (Fourth Book, tr. Turner 1655): divide by twelve; what
        // remains gives the house, and when nothing remains over, the twelfth. Here
        // 6+7+7+5+4+8+6+4+6+5+7+7 = 72 points, six twelves and nothing over: house 12 (Rubeus).
        QTest::newRow("nothing over: the twelfth house")
            << Mothers{2211, 1211, 2211, 2111} << 72 << 12 << 2122;
        // 74 points: 2 over, house 2 (Tristitia).
        QTest::newRow("two over") << Mothers{2111, 2212, 2222, 1121} << 74 << 2 << 2221;
        // 68 points: 8 over, house 8 (Carcer).
        QTest::newRow("eight over") << Mothers{1211, 2121, 2221, 2112} << 68 << 8 << 1221;
        // 76 points: 4 over, house 4 (Fortuna minor).
        QTest::newRow("four over") << Mothers{2222, 2121, 1112, 1122} << 76 << 4 << 1122;
    }
    void partOfFortune()
    {
        QFETCH(Mothers, mothers);
        QFETCH(int, points);
        QFETCH(int, house);
        QFETCH(int, figure);
        const PartOfFortune p = analysis::partOfFortune(chartOf(mothers));
        QCOMPARE(p.points, points);
        QCOMPARE(p.house, house);
        QCOMPARE(int(p.figure), figure);
    }

    void wayOfThePoint_data()
    {
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<QString>("way");
        // Judge Carcer (one point in the head) from Fortuna minor (13, one) and Acquisitio
        // (14, two): up the past witness, to the first niece Cauda (3), to the first mother
        // Amissio (1), where the root shows.
        QTest::newRow("one line to the first mother")
            << Mothers{1212, 2122, 2121, 2111} << "15-13-3-1";
        // Judge Carcer again, this time from the future witness down to the first daughter.
        QTest::newRow("one line to the first daughter")
            << Mothers{1211, 1212, 2112, 2112} << "15-14-9-2";
        // Judge Acquisitio (two points in the head) from Via and Amissio, both with one: the
        // point climbs up both witnesses.
        QTest::newRow("two lines") << Mothers{1211, 1212, 2122, 1212} << "15-13-12-4; 15-14-9-2";
        // Judge Acquisitio from Caput draconis and Albus, both with two in the head: the point
        // stays with the judge.
        QTest::newRow("the point stays with the judge") << Mothers{2222, 2121, 1112, 1122} << "";
        // Judge Fortuna minor from Fortuna minor (13): to the second niece Via (12) and the fourth
        // mother Fortuna minor (4).
        QTest::newRow("Abano's chart: to the fourth mother")
            << Mothers{1122, 1111, 2211, 1122} << "15-13-12-4";
    }
    void wayOfThePoint()
    {
        QFETCH(Mothers, mothers);
        QFETCH(QString, way);
        const HouseCodes codes = chartOf(mothers);
        const WayOfPoint w = wayOfPoint(codes);
        QCOMPARE(describe(w), way);
        // Every figure on the way but the judge has one point in its head.
        for (int b = 0; b < w.count; ++b)
            for (int i = 1; i < w.branches[b].length; ++i)
                QCOMPARE(codes[w.branches[b].houses[i] - 1] / 1000, 1);
    }

    void textsComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("hrv") << "hrv";
        QTest::newRow("germ") << "germ";
        QTest::newRow("engl") << "engl";
    }
    void textsComplete()
    {
        QFETCH(QString, language);
        const auto& texts = analysistext::AnalysisTexts::of(language);
        const auto& english = analysistext::AnalysisTexts::of("engl");
        QCOMPARE(texts.languageCode, language);
        for (const QString& key : analysistext::requiredKeys()) {
            QVERIFY2(!texts.get(key).isEmpty(), qPrintable(language + ": " + key));
            // The same blanks to fill as the English text, so no name or number goes missing.
            QVERIFY2(placeholders(texts.get(key)) == placeholders(english.get(key)),
                     qPrintable(language + ": " + key));
        }
        // Nothing beyond the keys the program uses: a misspelt header would be lost text.
        for (const QString& key : texts.keys())
            QVERIFY2(analysistext::requiredKeys().contains(key), qPrintable(language + ": " + key));
    }

    void unknownLanguageKeepsCroatian()
    {
        QCOMPARE(analysistext::AnalysisTexts::of("xx").languageCode, QString("hrv"));
        QCOMPARE(AnalysisWindow::menuCaption("xx"), QString("Analiza"));
        QCOMPARE(AnalysisWindow::menuCaption("germ"), QString("Analyse"));
        QCOMPARE(AnalysisWindow::menuCaption("engl"), QString("Analysis"));
    }

    void composeNamesFiguresInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("querent");  // Fortuna minor
        QTest::addColumn<QString>("quesited"); // Fortuna maior
        QTest::addColumn<QString>("judgeTitle");
        QTest::newRow("hrv") << "hrv" << QString::fromUtf8("Mala sreća")
                             << QString::fromUtf8("Velika sreća") << "Sudac";
        QTest::newRow("germ") << "germ" << QString::fromUtf8("Kleines Glück")
                              << QString::fromUtf8("Großes Glück") << "Richter";
        QTest::newRow("engl") << "engl"
                              << "Lesser Fortune"
                              << "Greater Fortune"
                              << "Judge";
    }
    void composeNamesFiguresInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, querent);
        QFETCH(QString, quesited);
        QFETCH(QString, judgeTitle);
        const HouseCodes codes = chartOf({1122, 1111, 2211, 1122}); // Abano's example
        const auto sections = analysistext::compose(codes, analyse(codes, 7), language);
        // Perfection, significators, company, aspects, court, reconciler, fortune, way.
        QCOMPARE(sections.size(), 8);
        const QString all = analysistext::plainText(sections, language);
        QVERIFY2(!all.contains(QRegularExpression("%\\d")), qPrintable(all));
        // The mutation sentence names both significators.
        const auto& perfection = sectionOf(sections, "perfection");
        QVERIFY(perfection.paragraphs.size() >= 3);
        QVERIFY(perfection.paragraphs[1].contains(querent));
        QVERIFY(perfection.paragraphs[1].contains(quesited));
        QVERIFY(perfection.paragraphs[1].contains("4"));
        QVERIFY(perfection.paragraphs[1].contains("3"));
        // The way of the point names the judge as the program does.
        QVERIFY(sectionOf(sections, "way").paragraphs[0].contains(judgeTitle + " ("));
        // Without a choice the perfection part asks for one; nothing else changes.
        const auto unchosen = analysistext::compose(codes, analyse(codes, 0), language);
        QCOMPARE(sectionOf(unchosen, "perfection").paragraphs,
                 QStringList{analysistext::AnalysisTexts::of(language).get("no choice")});
        QCOMPARE(sectionOf(unchosen, "court").paragraphs, sectionOf(sections, "court").paragraphs);
        QCOMPARE(sectionOf(unchosen, "fortune").paragraphs,
                 sectionOf(sections, "fortune").paragraphs);
    }

    void courtSentencesFollowTheRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Mothers>("mothers");
        QTest::addColumn<QStringList>("keys"); // the verdict and what follows it, in order
        struct Case {
            const char* name;
            Mothers mothers;
            QStringList keys;
        };
        const Case cases[] = {
            // Fortuna maior judging Carcer and Amissio: the judge is opposed, not "success comes".
            {"good judge, both witnesses against it",
             {1211, 2121, 2221, 2112},
             {"verdict good opposed", "judge unclear"}},
            // Carcer judging Fortuna minor and Acquisitio.
            {"bad judge, both witnesses for the matter",
             {1212, 2122, 2121, 2111},
             {"verdict bad opposed", "judge unclear"}},
            // Acquisitio judging Via and Amissio: the witnesses only lean against it, and the
            // judge decides.
            {"good judge, witnesses leaning against it",
             {1211, 1212, 2122, 1212},
             {"verdict good unfavourable", "reconciler clear"}},
            {"indifferent judge",
             {2112, 1221, 2212, 1221},
             {"verdict mixed divided", "judge unclear"}},
        };
        for (const char* language : {"hrv", "germ", "engl"})
            for (const Case& c : cases)
                QTest::addRow("%s: %s", language, c.name) << language << c.mothers << c.keys;
    }
    void courtSentencesFollowTheRule()
    {
        QFETCH(QString, language);
        QFETCH(Mothers, mothers);
        QFETCH(QStringList, keys);
        const auto& t = analysistext::AnalysisTexts::of(language);
        const HouseCodes codes = chartOf(mothers);
        const auto sections = analysistext::compose(codes, analyse(codes, 7), language);
        const QStringList court = sectionOf(sections, "court").paragraphs;
        QCOMPARE(court.size(), keys.first() == "verdict good unfavourable" ? 3 : 4);
        const FigureCode judge = codes[14];
        const QString judgeName = FigureTable::name(judge, language);
        QCOMPARE(court[2], t.get(keys[0]).arg(judgeName));
        if (keys[1] == "judge unclear") {
            QCOMPARE(court[3], t.get("judge unclear"));
            QVERIFY(!sectionOf(sections, "reconciler").paragraphs.contains(t.get("reconciler clear")));
        } else {
            QCOMPARE(sectionOf(sections, "reconciler").paragraphs,
                     QStringList{t.get("reconciler clear")});
        }
    }

    void translationBetweenNamesTheOneHouse_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("hrv") << "hrv";
        QTest::newRow("germ") << "germ";
        QTest::newRow("engl") << "engl";
    }
    void translationBetweenNamesTheOneHouse()
    {
        // Puer alone in house 2, between house 1 and house 3: one sentence names it and both
        // houses, not a pair of houses that does not exist.
        QFETCH(QString, language);
        const auto& t = analysistext::AnalysisTexts::of(language);
        const HouseCodes codes = chartOf({1111, 1112, 2111, 1221});
        const auto sections = analysistext::compose(codes, analyse(codes, 3), language);
        const QString puer = FigureTable::name(1121, language);
        QCOMPARE(sectionOf(sections, "perfection").paragraphs[1],
                 t.get("translation between").arg(puer, "2", "3"));
    }

    void germanSentencesNameFiguresAsTheShieldDoes()
    {
        // Populus in house 1, asked about oneself: the words beside the shield name it as the
        // shield does, in German, not by its Latin name.
        const HouseCodes codes = chartOf({2222, 2121, 1112, 1122});
        const QString text = analysistext::reportText(codes, 1, "germ");
        const shield::Labels labels = ShieldWidget::labelsFor(codes, analyse(codes, 1), "germ");
        QCOMPARE(labels.names[0], QString("Volk"));
        QVERIFY2(text.contains("Die Figur dort, Volk,"), qPrintable(text));
        QVERIFY2(!text.contains("Populus"), qPrintable(text));
    }

    void window()
    {
        testsupport::setLanguage("germ");
        const HouseCodes codes = chartOf({2112, 1221, 2212, 1221}); // an unclear judge
        AnalysisWindow* w = testsupport::app().program.openAnalysis(codes);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Analyse des Wurfs"));
        QCOMPARE(w->figureLabel(15)->text(), QString::fromUtf8("Richter: Verbindung"));
        QCOMPARE(w->figureLabel(15)->toolTip(), QString("Coniunctio"));
        QCOMPARE(w->figureLabel(1)->text(), QString::fromUtf8("1. Verbindung"));
        QCOMPARE(w->houseChoice()->count(), 13);
        QCOMPARE(w->houseChoice()->itemText(12), "12. " + analysistext::houseMeaning(12, "germ"));
        QCOMPARE(w->chosenHouse(), 0);
        QCOMPARE(testsupport::app().program.analysisShownFor(codes), 0);
        QVERIFY(w->analysisText()->toPlainText().contains(
            analysistext::AnalysisTexts::of("germ").get("reconciler needs house")));

        w->chooseHouse(7);
        QCOMPARE(testsupport::app().program.analysisShownFor(codes), 7);
        // Coniunctio + Albus (house 7) = Rubeus, by its German name, which stays in the
        // nominative.
        QVERIFY2(w->analysisText()->toPlainText().contains(
                     QString::fromUtf8("Der Richter, Verbindung, und die Figur von Haus 7, der "
                                       "Weiße, ergeben zusammen den Versöhner: der Rote.")),
                 qPrintable(w->analysisText()->toPlainText()));
        // Opening again for another chart reuses the window and keeps the choice.
        const HouseCodes other = chartOf({1122, 1111, 2211, 1122});
        QCOMPARE(testsupport::app().program.openAnalysis(other), w);
        QCOMPARE(w->chosenHouse(), 7);
        QCOMPARE(testsupport::app().program.analysisShownFor(codes), -1);
        QCOMPARE(testsupport::app().program.analysisShownFor(other), 7);
        w->close();
        QTRY_VERIFY(!w->isVisible());
        testsupport::app().program.forgetAnalysis();
    }

    void mainWindowEntryAndReport()
    {
        testsupport::setLanguage("engl");
        auto* main = new MainWindow(testsupport::app().program);
        QAction* entry = main->analysisAction();
        QCOMPARE(mnemonics::plain(entry->text()), QString("Analysis"));
        QVERIFY(!entry->isEnabled());

        feedMothers({1122, 1111, 2211, 1122}); // Abano's example
        main->readingClicked(0);
        QVERIFY(!entry->isEnabled()); // the figures are still appearing
        for (int i = 0; i < 1000 && !main->board().textsShown(); ++i)
            main->revealTick();
        QVERIFY(main->board().textsShown());
        QVERIFY(entry->isEnabled());

        // A report before the analysis was opened carries none.
        testsupport::app().dialogs.text = [](const QString&) { return QString("Q"); };
        main->saveClicked();
        auto* document = qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document);
        QVERIFY(!document->text().contains("Analysis of the chart"));
        document->close();
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());

        main->newQuestion();
        QVERIFY(!entry->isEnabled());
        feedMothers({1122, 1111, 2211, 1122});
        main->readingClicked(0);
        for (int i = 0; i < 1000 && !main->board().textsShown(); ++i)
            main->revealTick();
        entry->trigger();
        AnalysisWindow* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<AnalysisWindow*>(top); a && a->isVisible()) w = a;
        QVERIFY(w);
        QCOMPARE(w->codes(), main->houseCodes());
        w->chooseHouse(7);

        main->saveClicked();
        document = qobject_cast<DocumentWindow*>(testsupport::app().program.existing<DocumentWindow>());
        QVERIFY(document);
        const QString text = document->text();
        const int judge = text.lastIndexOf("\nJudge\n");
        const int analysis = text.indexOf("\nAnalysis of the chart\n");
        QVERIFY(judge > 0);
        QVERIFY2(analysis > judge, qPrintable(text.right(400)));
        QVERIFY(text.contains("Mutation: your figure, Lesser Fortune, stands in house 4"));
        QVERIFY(text.contains("\nThe part of fortune\n"));

        // A new question: the analysis belongs to the old chart and leaves the next report.
        main->newQuestion();
        QCOMPARE(testsupport::app().program.analysisShownFor(main->houseCodes()), -1);
        QVERIFY(!w->reportButton()->isEnabled());

        // The next chart on the main window: the analysis left open reads it, on the house
        // chosen before, and belongs to its report again.
        const auto before = w->codes();
        feedMothers({1211, 2112, 1222, 2121}); // the worked example
        main->readingClicked(1);
        QCOMPARE(w->codes(), before); // not while the figures still appear
        for (int i = 0; i < 1000 && !main->board().textsShown(); ++i)
            main->revealTick();
        QVERIFY(w->codes() != before);
        QCOMPARE(w->codes(), main->houseCodes());
        QCOMPARE(w->chosenHouse(), 7);
        QVERIFY(w->reportButton()->isEnabled());
        QCOMPARE(testsupport::app().program.analysisShownFor(main->houseCodes()), 7);
        w->close();
        document->close();
        delete main; // closing it would end the program
        QTRY_VERIFY(!testsupport::app().program.existing<DocumentWindow>());
    }
};

QTEST_MAIN(TestAnalysis)
#include "test_analysis.moc"
