// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fedrandom.h"
#include "casting.h"
#include "handcast.h"
#include "randomsource.h"

#include <QtTest>

#include <deque>

using namespace orvinel;
namespace IF = orvinel::casting;

namespace
{

QList<int> listOf(const std::array<FigureCode, 15>& codes)
{
    return QList<int>(codes.begin(), codes.end());
}

// The same sixteen rows as a random cast: a draw below one half is one point.
std::array<FigureCode, 15> castFrom(const QList<int>& rows)
{
    std::deque<double> draws;
    for (int r : rows)
        draws.push_back(r == 1 ? 0.25 : 0.75);
    testsupport::fedRandom().feed(draws);
    return IF::houseCodes(IF::castChart(testsupport::fedRandom()));
}

} // namespace

class TestHandCast : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void handEqualsCast_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("houses"); // empty: only compared with the cast
        QTest::newRow("worked example")
            << QList<int>{1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1}
            << QList<int>{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                          1111, 2112, 2121, 1121, 2222, 1212, 1212};
        QTest::newRow("second") << QList<int>{2, 2, 1, 1, 1, 2, 2, 1, 2, 1, 2, 1, 1, 1, 1, 2}
                                << QList<int>{};
        QTest::newRow("third") << QList<int>{2, 2, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 2, 2}
                               << QList<int>{};
    }
    // Row by row and dot by dot (odd and even counts of every size) give the cast chart.
    void handEqualsCast()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, houses);
        HandCast byRow, byDots;
        for (int line = 0; line < 16; ++line) {
            QVERIFY(!byRow.complete());
            QCOMPARE(byRow.nextLine(), line);
            QVERIFY(byRow.setRow(line, rows[line]));
            // 1, 3, 5... dots for one point, 2, 4, 6... for two, varying by line.
            const int dots = rows[line] + 2 * (line % 4);
            for (int d = 0; d < dots; ++d)
                QVERIFY(byDots.addDot(line));
            QCOMPARE(byDots.dots(line), dots);
        }
        QVERIFY(byRow.complete() && byDots.complete());
        const auto cast = castFrom(rows);
        QCOMPARE(listOf(byRow.houseCodes()), listOf(cast));
        QCOMPARE(listOf(byDots.houseCodes()), listOf(cast));
        if (!houses.isEmpty()) QCOMPARE(listOf(byRow.houseCodes()), houses);
        for (int m = 0; m < 4; ++m)
            QCOMPARE(byDots.mother(m), byRow.chart().figures[IF::Mother1 + m].code);
    }

    // A mother shows only once its four rows are there; bad input changes nothing.
    void mothersFormAndBadInput()
    {
        HandCast hand;
        QCOMPARE(HandCast::rowOfDots(0), 0);
        QCOMPARE(HandCast::rowOfDots(7), 1);
        QCOMPARE(HandCast::rowOfDots(10), 2);
        for (int line = 0; line < 3; ++line)
            hand.setRow(line, 2);
        QCOMPARE(hand.mother(0), FigureCode(0));
        hand.addDot(3);
        QCOMPARE(hand.mother(0), FigureCode(2221));
        QCOMPARE(hand.nextLine(), 4);

        QVERIFY(!hand.setRow(4, 3));
        QVERIFY(!hand.setRow(4, 0));
        QVERIFY(!hand.setRow(16, 1));
        QVERIFY(!hand.setRow(-1, 1));
        QVERIFY(!hand.addDot(16));
        QCOMPARE(hand.nextLine(), 4);
        for (int d = 0; d < HandCast::kMaxDots; ++d)
            hand.addDot(5);
        QVERIFY(!hand.addDot(5));
        QCOMPARE(hand.dots(5), HandCast::kMaxDots);

        hand.clearLine(3);
        QCOMPARE(hand.mother(0), FigureCode(0));
        QCOMPARE(hand.nextLine(), 3);
        hand.clear();
        QCOMPARE(hand.nextLine(), 0);
        QCOMPARE(hand.dots(5), 0);
    }
};

QTEST_APPLESS_MAIN(TestHandCast)
#include "test_handcast.moc"
