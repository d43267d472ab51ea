// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fedrandom.h"
#include "casting.h"
#include "figuretable.h"
#include "randomsource.h"

#include <QtTest>

#include <deque>

using namespace orvinel;
namespace IF = orvinel::casting;

namespace
{

// Row value 1 comes from any draw below one half, 2 from any draw at or above it.
void feedRows(std::initializer_list<int> rows)
{
    std::deque<double> draws;
    for (int r : rows)
        draws.push_back(r == 1 ? 0.25 : 0.75);
    testsupport::fedRandom().feed(draws);
}

CellSet cells(std::initializer_list<int> indices)
{
    CellSet set;
    for (int i : indices)
        set.set(i);
    return set;
}

QList<int> codesOf(const IF::Chart& chart, int first, int count)
{
    QList<int> codes;
    for (int i = first; i < first + count; ++i)
        codes << chart.figures[i].code;
    return codes;
}

} // namespace

class TestFigures : public QObject
{
    Q_OBJECT
private slots:
    void litCells_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<CellSet>("lit");
        QTest::newRow("Via") << 1111 << cells({1, 4, 7, 10});
        QTest::newRow("Populus") << 2222 << cells({0, 2, 3, 5, 6, 8, 9, 11});
        QTest::newRow("Puella") << 1211 << cells({1, 3, 5, 7, 10});
        QTest::newRow("Rubeus") << 2122 << cells({0, 2, 4, 6, 8, 9, 11});
        QTest::newRow("not a figure") << 1213 << CellSet();
        QTest::newRow("zero") << 0 << CellSet();
    }
    void litCells()
    {
        QFETCH(int, code);
        QFETCH(CellSet, lit);
        QCOMPARE(FigureTable::litCells(code), lit);
        QCOMPARE(FigureTable::pointCount(code), int(lit.count()));
    }

    void everyFigureLightsOneKindOfCellPerRow()
    {
        for (const auto& e : FigureTable::entries()) {
            const CellSet lit = FigureTable::litCells(e.code);
            for (int row = 1; row <= 4; ++row) {
                const bool middle = lit.test(FigureTable::cellIndex(row, 1));
                const bool outer = lit.test(FigureTable::cellIndex(row, 0)) &&
                                   lit.test(FigureTable::cellIndex(row, 2));
                QVERIFY2(middle != outer, qPrintable(QString::number(e.code)));
            }
        }
    }

    void rowsAndCodes()
    {
        QCOMPARE(FigureTable::rowsOf(1211), (FigureRows{1, 2, 1, 1}));
        QCOMPARE(FigureTable::codeOf({2, 1, 2, 2}), FigureCode(2122));
        QCOMPARE(FigureTable::codeOf({2, 1, 3, 2}), FigureCode(0));
        QCOMPARE(FigureTable::rowsOf(1234), (FigureRows{0, 0, 0, 0}));
    }

    void validity()
    {
        int valid = 0;
        for (int n = -3000; n <= 3000; ++n)
            valid += FigureTable::isValid(n);
        QCOMPARE(valid, 16);
        QVERIFY(!FigureTable::isValid(1110));
        QVERIFY(FigureTable::isValid(1112));
    }

    void numberingsAreOneToOneAndAgreeOnSix()
    {
        QSet<int> byViewer, byCave, agree;
        for (int n = 1; n <= 16; ++n) {
            byViewer << FigureTable::byViewerNumber(n);
            byCave << FigureTable::byCaveNumber(n);
            if (FigureTable::byViewerNumber(n) == FigureTable::byCaveNumber(n))
                agree << FigureTable::byViewerNumber(n);
        }
        QCOMPARE(byViewer.size(), 16);
        QCOMPARE(byCave.size(), 16);
        QCOMPARE(agree, (QSet<int>{1111, 2222, 2212, 2122, 2111, 1112}));
        QCOMPARE(FigureTable::byViewerNumber(0), FigureCode(0));
        QCOMPARE(FigureTable::byCaveNumber(17), FigureCode(0));
    }

    void names_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("hrv") << 2221 << "hrv" << QString::fromUtf8("Žalost");
        QTest::newRow("germ") << 2211 << "germ" << QString::fromUtf8("Großes Glück");
        QTest::newRow("germ people") << 2222 << "germ"
                                     << "Volk";
        QTest::newRow("germ albus") << 2212 << "germ" << QString::fromUtf8("der Weiße");
        QTest::newRow("engl apostrophe") << 1112 << "engl"
                                         << "Dragon's Tail";
        QTest::newRow("upper case code") << 1111 << "HRV" << QString();
        QTest::newRow("unknown figure") << 1113 << "engl" << QString();
    }
    void names()
    {
        QFETCH(int, code);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QCOMPARE(FigureTable::name(code, language), name);
    }

    void latinNamesByPlace_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<LatinPlace>("place");
        QTest::addColumn<QString>("latin");
        QTest::newRow("main") << 2121 << LatinPlace::MainWindow << "Acquisitio";
        QTest::newRow("viewer amissio") << 1212 << LatinPlace::Viewer << "Amissio";
        QTest::newRow("viewer conjunctio") << 2112 << LatinPlace::Viewer << "Conjunctio";
        QTest::newRow("cave") << 2121 << LatinPlace::Cave << "Acquisitio";
        QTest::newRow("cave amissio") << 1212 << LatinPlace::Cave << "Amissio";
        QTest::newRow("cave report") << 2211 << LatinPlace::CaveReport << "Fortuna Maior";
        QTest::newRow("cave report via") << 1111 << LatinPlace::CaveReport << "Via";
    }
    void latinNamesByPlace()
    {
        QFETCH(int, code);
        QFETCH(LatinPlace, place);
        QFETCH(QString, latin);
        QCOMPARE(FigureTable::latinName(code, place), latin);
    }

    void workedExampleFromTheDraws()
    {
        feedRows({1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1});
        const auto chart = IF::castChart(testsupport::fedRandom());
        QCOMPARE(codesOf(chart, IF::Mother1, 4), (QList<int>{1211, 2112, 1222, 2121}));
        QCOMPARE(codesOf(chart, IF::Daughter1, 4), (QList<int>{1212, 2121, 1122, 1221}));
        QCOMPARE(codesOf(chart, IF::Niece1, 4), (QList<int>{1121, 1121, 1111, 2121}));
        QCOMPARE(codesOf(chart, IF::Witness1, 3), (QList<int>{2222, 1212, 1212}));
        const auto houses = IF::houseCodes(chart);
        QCOMPARE(QList<int>(houses.begin(), houses.end()),
                 (QList<int>{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122, 1111, 2112, 2121, 1121,
                             2222, 1212, 1212}));
    }

    void derivation_data()
    {
        QTest::addColumn<QList<int>>("mothers");
        QTest::addColumn<QList<int>>("rest"); // daughters, nieces, witnesses, judge
        QTest::newRow("all ones") << QList<int>{1111, 1111, 1111, 1111}
                                  << QList<int>{1111, 1111, 1111, 1111, 2222, 2222,
                                                2222, 2222, 2222, 2222, 2222};
        QTest::newRow("alternating")
            << QList<int>{1111, 2222, 1111, 2222}
            << QList<int>{1212, 1212, 1212, 1212, 1111, 1111, 2222, 2222, 2222, 2222, 2222};
    }
    void derivation()
    {
        QFETCH(QList<int>, mothers);
        QFETCH(QList<int>, rest);
        std::array<FigureRows, 4> rows{};
        for (int i = 0; i < 4; ++i)
            rows[i] = FigureTable::rowsOf(mothers[i]);
        QCOMPARE(codesOf(IF::deriveChart(rows), IF::Daughter1, 11), rest);
    }

    void judgeIsAlwaysEvenAndEvenlySpread()
    {
        QMap<int, int> judges;
        for (int bits = 0; bits < 65536; ++bits) {
            std::array<FigureRows, 4> mothers{};
            for (int i = 0; i < 16; ++i)
                mothers[i / 4][i % 4] = (bits >> i) & 1 ? 2 : 1;
            const auto chart = IF::deriveChart(mothers);
            const auto& judge = chart.figures[IF::Judge];
            QVERIFY(FigureTable::pointCount(judge.code) % 2 == 0);
            // Witness 1 is the sum of the four mothers.
            auto sum = IF::addFigures(IF::addFigures(mothers[0], mothers[1]),
                                      IF::addFigures(mothers[2], mothers[3]));
            QCOMPARE(chart.figures[IF::Witness1].rows, sum);
            ++judges[judge.code];
        }
        QCOMPARE(judges.size(), 8);
        for (int count : judges)
            QCOMPARE(count, 65536 / 8);
    }

    void randomDrawsStayInRange()
    {
        auto& random = testsupport::fedRandom();
        random.seed(7);
        int ones = 0;
        for (int i = 0; i < 20000; ++i) {
            const double u = random.next();
            QVERIFY(u >= 0.0 && u < 1.0);
            const int n = random.between1And(4);
            QVERIFY(n >= 1 && n <= 4);
            ones += static_cast<int>(u * 2) + 1 == 1;
        }
        QVERIFY(ones > 9500 && ones < 10500);
        random.feed({0.0, 0.999999});
        QCOMPARE(random.between1And(16), 1);
        QCOMPARE(random.between1And(16), 16);
    }
};

QTEST_GUILESS_MAIN(TestFigures)
#include "test_figures.moc"
