// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartcode.h"
#include "chartcodemessage.h"
#include "handcast.h"

#include <QtTest>

using namespace orvinel;
using Kind = chartcode::Problem::Kind;

// The declaration lets Kind be used as a QTest data column type in addColumn<Kind> and QFETCH;
// without it those calls do not compile.
Q_DECLARE_METATYPE(orvinel::chartcode::Problem::Kind)

class TestChartCode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The worked example, cast by hand row by row: its code, and the code read back gives the
    // same fifteen houses.
    void workedExampleRoundTrips()
    {
        // Sixteen rows, each 1 or 2, one per line of the cast; read in fours they are 1,2,1,1 |
        // 2,1,1,2 | 1,2,2,2 | 2,1,2,1, the four groups of the expected code below.
        const QList<int> rows{1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1};
        HandCast hand;
        for (int line = 0; line < 16; ++line)
            QVERIFY(hand.setRow(line, rows[line]));
        // The code is built from the fifteen houses, not from the rows, so matching the expected
        // text shows the houses still carry the four mothers in order.
        const QString code = chartcode::fromHouses(hand.houseCodes());
        QCOMPARE(code, QStringLiteral("1211-2112-1222-2121"));
        const chartcode::Parsed parsed = chartcode::parse(code);
        QVERIFY(parsed.ok());
        QCOMPARE(chartcode::format(parsed.mothers), code);
        // houses recomputed from the parsed mothers must equal the houses the hand cast produced,
        // tying the code, the mothers and the cast together.
        QCOMPARE(chartcode::houses(parsed.mothers), hand.houseCodes());
    }

    // Every one of the 65,536 charts has its own code, and it reads back as the same mothers.
    void everyChartRoundTrips()
    {
        QSet<QString> seen;
        // Four nested loops over the same table give its size to the fourth power of charts; the
        // 65,536 below holds only with sixteen entries whose combinations all format to different
        // codes.
        const auto& entries = FigureTable::entries();
        for (const auto& a : entries)
            for (const auto& b : entries)
                for (const auto& c : entries)
                    for (const auto& d : entries) {
                        const chartcode::Mothers mothers{a.code, b.code, c.code, d.code};
                        const QString code = chartcode::format(mothers);
                        // The code reached through houses and fromHouses must equal the one
                        // formatted from the mothers directly.
                        QCOMPARE(chartcode::fromHouses(chartcode::houses(mothers)), code);
                        const auto parsed = chartcode::parse(code);
                        QVERIFY(parsed.ok());
                        QCOMPARE(parsed.mothers, mothers);
                        // A duplicate code would leave the set smaller than the number of charts,
                        // so the final count proves every code is unique.
                        seen.insert(code);
                    }
        QCOMPARE(seen.size(), 65536);
    }

    // format gives an empty string when any mother is not a figure code, whether it is 0 or
    // contains a digit other than 1 and 2, as 1232 does.
    void noCodeForNoFigure()
    {
        QVERIFY(chartcode::format({1211, 2112, 1222, 0}).isEmpty());
        QVERIFY(chartcode::format({1211, 2112, 1232, 2121}).isEmpty());
    }

    // For a wrong character, position counts from the start of the trimmed text, hyphens included;
    // for a wrong digit, it counts within the group named in the group column.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words"); // in the Croatian message

        // Blanks and line breaks around the code are dropped before any check, so this row parses
        // with no problem.
        QTest::newRow("pasted with blanks") << " \t1211-2112-1222-2121\n" << Kind::None << 0 << 0
                                            << QString() << 0 << QString();
        QTest::newRow("empty") << "" << Kind::Empty << 0 << 0 << QString() << 0 << "prazna";
        // Trimming comes before the empty check, so text of blanks only is Empty, not
        // WrongCharacter.
        QTest::newRow("blanks only") << "  \n" << Kind::Empty << 0 << 0 << QString() << 0
                                     << "prazna";
        // In "1211-21x2" the x is the eighth character, the hyphen at five being counted.
        QTest::newRow("letter") << "1211-21x2-1222-2121" << Kind::WrongCharacter << 0 << 8 << "x"
                                << 0 << "\"x\" na mjestu 8";
        QTest::newRow("blank inside") << "1211 2112 1222 2121" << Kind::WrongCharacter << 0 << 5
                                      << " " << 0 << "na mjestu 5";
        // Only the plain hyphen separates groups; the en dash is reported as a wrong character at
        // the first separator.
        QTest::newRow("en dash") << QString::fromUtf8("1211\u20132112-1222-2121")
                                 << Kind::WrongCharacter << 0 << 5 << QString::fromUtf8("\u2013")
                                 << 0 << "na mjestu 5";
        // In 1232, the third group, the 3 is its third digit, so group and position are both 3.
        QTest::newRow("digit three") << "1211-2112-1232-2121" << Kind::WrongDigit << 3 << 3 << "3"
                                     << 0 << "Skupina 3 ima na mjestu 3 znamenku 3";
        QTest::newRow("zero") << "0211-2112-1222-2121" << Kind::WrongDigit << 1 << 1 << "0" << 0
                              << "Skupina 1";
        QTest::newRow("group too long") << "1211-21122-1222-2121" << Kind::GroupLength << 2 << 0
                                        << QString() << 5 << "U skupini 2 broj znamenki je 5";
        QTest::newRow("group too short") << "1211-2112-1222-212" << Kind::GroupLength << 4 << 0
                                         << QString() << 3 << "U skupini 4 broj znamenki je 3";
        // Two hyphens in a row make an empty second group of length 0.
        QTest::newRow("empty group") << "1211--1222-2121" << Kind::GroupLength << 2 << 0
                                     << QString() << 0 << "U skupini 2 broj znamenki je 0";
        // With no hyphen the whole text is one group, so the count is 1.
        QTest::newRow("no hyphens") << "1211211212222121" << Kind::GroupCount << 0 << 0
                                    << QString() << 1 << "Nedostaju crtice";
        QTest::newRow("three groups") << "1211-2112-1222" << Kind::GroupCount << 0 << 0
                                      << QString() << 3 << "skupina u šifri je 3";
        QTest::newRow("five groups") << "1211-2112-1222-2121-1111" << Kind::GroupCount << 0 << 0
                                     << QString() << 5 << "skupina u šifri je 5";
        // The trailing hyphen makes a fifth, empty group; it is reported as five groups, so the
        // group count is judged before any group's length.
        QTest::newRow("trailing hyphen") << "1211-2112-1222-2121-" << Kind::GroupCount << 0 << 0
                                         << QString() << 5 << "skupina u šifri je 5";
    }
    // Each wrong code is told by what is wrong and where; a right one reads whatever surrounds
    // it.
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(int, group);
        QFETCH(int, position);
        QFETCH(QString, character);
        QFETCH(int, count);
        QFETCH(QString, words);
        const chartcode::Parsed parsed = chartcode::parse(text);
        QCOMPARE(parsed.problem.kind, kind);
        QCOMPARE(parsed.problem.group, group);
        QCOMPARE(parsed.problem.position, position);
        // An empty character column stands for a null QChar, which problems without a character
        // carry.
        QCOMPARE(parsed.problem.character, character.isEmpty() ? QChar() : character[0]);
        QCOMPARE(parsed.problem.count, count);
        const QString message = chartcode::describe(parsed.problem);
        if (kind == Kind::None) {
            QVERIFY(message.isEmpty());
            // The padded text reads back as the bare code.
            QCOMPARE(chartcode::format(parsed.mothers), QStringLiteral("1211-2112-1222-2121"));
        } else {
            QVERIFY2(message.contains(words), qPrintable(message));
            // Each error message quotes this same correct code, whatever the wrong input was.
            QVERIFY(message.contains(QStringLiteral("1211-2112-1222-2121")));
        }
    }
};

// No GUI is needed, so a core application drives the tests.
QTEST_GUILESS_MAIN(TestChartCode)
#include "test_chartcode.moc"
