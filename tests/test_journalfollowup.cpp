// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's follow-up in its store: the columns an older journal gains, outcomes, search
// and filters, what the statistics count and test, and the CSV table.

#include "chartcode.h"
#include "journal.h"
#include "journalstatistics.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

using namespace orvinel;
using Outcome = JournalEntry::Outcome;
using Filter = JournalFilter;

Q_DECLARE_METATYPE(orvinel::JournalFilter)

namespace
{

using Codes = std::array<FigureCode, 15>;

Codes housesOf(const char* code)
{
    return chartcode::houses(chartcode::parse(QString::fromLatin1(code)).mothers);
}

// A filter with what the test sets in it.
template <typename Set> JournalFilter made(Set set)
{
    JournalFilter f;
    set(f);
    return f;
}

QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

} // namespace

class TestJournalFollowUp : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int journals_ = 0;
    QString freshPath() { return dir_.filePath(QStringLiteral("j%1/journal.db").arg(++journals_)); }

    // The fixture every filter is tried on: each entry differs in what one filter looks at.
    //   1  Mar 2  situation, cast, "Will it rain?", judge of the worked example
    //   2  Mar 5  career, by hand, note "the boss said yes"
    //   3  Mar 9  affirmations, by code 2222-1111-1212-2121, "RAIN or shine"
    //   4  Mar 12 cave, figure number 7, "Ask the dragon"
    //   5  Mar 20 situation, by code (the worked example), no question
    std::unique_ptr<Journal> fixture(QList<qint64>* ids)
    {
        auto opened = Journal::open(freshPath());
        if (!opened.journal) return {};
        Journal& j = *opened.journal;
        *ids = {0,
                j.recordChart(at(2), "engl", 0, housesOf("1211-2112-1222-2121")),
                j.recordChart(at(5), "engl", 1, housesOf("1111-2222-1111-2222"), true),
                j.recordChart(at(9), "engl", 2, housesOf("2222-1111-1212-2121"), false, true),
                j.recordCave(at(12), "engl", 7, 2),
                j.recordChart(at(20), "engl", 0, housesOf("1211-2112-1222-2121"), false, true)};
        j.setQuestion((*ids)[1], "Will it rain?");
        j.setNote((*ids)[2], "the boss said yes");
        j.setQuestion((*ids)[3], "RAIN or shine");
        j.setQuestion((*ids)[4], "Ask the dragon");
        return std::move(opened.journal);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void olderJournalGainsColumns_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }
    // A journal of the version before codes and outcomes opens with its entries as they were
    // (cast by the program, its placement, no outcome); a writable one takes the new marks.
    void olderJournalGainsColumns()
    {
        QFETCH(bool, readOnly);
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
            const char* old =
                "create table entries (id integer primary key, created integer not null, kind "
                "integer not null, language text not null, mode integer, codes text, cave_number "
                "integer, cave_answer integer, question text, note text not null default '', "
                "analysed_house integer, by_hand integer not null default 0);"
                "create index entries_by_time on entries (created, id);"
                "pragma application_id = 1330796106; pragma user_version = 1;"
                "insert into entries (created, kind, language, mode, codes, note, by_hand) values "
                "(1600000000000, 0, 'engl', 1, '1211 1212 1121 2121 1221 2121 1222 1122 1111 "
                "2112 2121 1121 2222 1212 1212', 'n', 1);";
            QCOMPARE(sqlite3_exec(db, old, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        if (readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner);
        Journal::Opened opened = Journal::open(path);
        QVERIFY2(opened.journal, qPrintable(opened.reason));
        Journal& j = *opened.journal;
        QCOMPARE(j.hasFollowUp(), !readOnly);
        const JournalEntry old = *j.entry(j.ids().first());
        QVERIFY(old.byHand);
        QVERIFY(!old.byCode);
        QCOMPARE(old.outcome, Outcome::None);
        QVERIFY(!old.outcomeDate.isValid());
        QCOMPARE(old.placement, QString("program"));
        QCOMPARE(old.note, QString("n"));
        QCOMPARE(j.setOutcome(old.id, Outcome::Partly, QDate(2026, 4, 1)), !readOnly);
        if (readOnly) {
            // Filters that look at the new marks still answer.
            QCOMPARE(j.ids(made([](Filter& f) { f.origin = Filter::Origin::Code; })).size(), 0);
            QCOMPARE(j.ids(made([](Filter& f) { f.origin = Filter::Origin::Cast; })).size(), 0);
            QCOMPARE(j.ids(made([](Filter& f) { f.origin = Filter::Origin::Hand; })).size(), 1);
            return;
        }
        QCOMPARE(j.entry(old.id)->outcome, Outcome::Partly);
        QCOMPARE(j.entry(old.id)->outcomeDate, QDate(2026, 4, 1));
        const qint64 byCode = j.recordChart(at(3), "hrv", 0, housesOf("1211-2112-1222-2121"),
                                            false, true);
        QVERIFY(j.entry(byCode)->byCode);
        QVERIFY(!j.entry(byCode)->byHand);
        // And it opens again as it is now, nothing added twice.
        opened.journal.reset();
        Journal::Opened again = Journal::open(path);
        QVERIFY(again.journal && again.journal->hasFollowUp());
        QCOMPARE(again.journal->count(), 2);
    }

    // An outcome and its day, changed and cleared.
    void outcomes()
    {
        QList<qint64> ids;
        auto j = fixture(&ids);
        QVERIFY(j);
        QVERIFY(j->setOutcome(ids[1], Outcome::CameTrue, QDate(2026, 3, 30)));
        QCOMPARE(j->entry(ids[1])->outcome, Outcome::CameTrue);
        QVERIFY(j->setOutcome(ids[1], Outcome::DidNot, QDate(2026, 4, 2)));
        QCOMPARE(j->entry(ids[1])->outcome, Outcome::DidNot);
        QCOMPARE(j->entry(ids[1])->outcomeDate, QDate(2026, 4, 2));
        QVERIFY(j->setOutcome(ids[1], Outcome::None, QDate(2026, 4, 2)));
        QCOMPARE(j->entry(ids[1])->outcome, Outcome::None);
        QVERIFY(!j->entry(ids[1])->outcomeDate.isValid());
        QVERIFY(!j->setOutcome(123456, Outcome::Partly, QDate(2026, 4, 2))); // no such entry
        // The list carries them too, for the statistics.
        QVERIFY(j->setOutcome(ids[4], Outcome::NotYet, QDate(2026, 4, 3)));
        QCOMPARE(j->entries(Filter{}).at(1).outcome, Outcome::NotYet);
    }

    void filters_data()
    {
        QTest::addColumn<JournalFilter>("filter");
        QTest::addColumn<QList<int>>("expected"); // fixture entries, newest first
        QTest::newRow("none") << Filter{} << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("question, any case") << made([](Filter& f) { f.text = "rain"; }) << QList<int>{3, 1};
        QTest::newRow("note") << made([](Filter& f) { f.text = "BOSS"; }) << QList<int>{2};
        QTest::newRow("no wildcard") << made([](Filter& f) { f.text = "r%n"; }) << QList<int>{};
        QTest::newRow("underscore is a letter") << made([](Filter& f) { f.text = "_"; }) << QList<int>{};
        QTest::newRow("from") << made([](Filter& f) { f.from = QDate(2026, 3, 9); }) << QList<int>{5, 4, 3};
        QTest::newRow("to, the whole day") << made([](Filter& f) { f.to = QDate(2026, 3, 5); }) << QList<int>{2, 1};
        QTest::newRow("range") << made([](Filter& f) { f.from = QDate(2026, 3, 5); f.to = QDate(2026, 3, 12); })
                               << QList<int>{4, 3, 2};
        QTest::newRow("reading") << made([](Filter& f) { f.mode = 0; }) << QList<int>{5, 1};
        QTest::newRow("charts") << made([](Filter& f) { f.kind = Filter::Kind::Chart; }) << QList<int>{5, 3, 2, 1};
        QTest::newRow("caves") << made([](Filter& f) { f.kind = Filter::Kind::Cave; }) << QList<int>{4};
        QTest::newRow("cast") << made([](Filter& f) { f.origin = Filter::Origin::Cast; }) << QList<int>{1};
        QTest::newRow("by hand") << made([](Filter& f) { f.origin = Filter::Origin::Hand; }) << QList<int>{2};
        QTest::newRow("by code") << made([](Filter& f) { f.origin = Filter::Origin::Code; }) << QList<int>{5, 3};
        // The worked example's judge is 1212; the cave's figure number 7 is its own judge.
        const FigureCode caveFigure = FigureTable::byCaveNumber(7);
        QTest::newRow("judge") << made([](Filter& f) { f.figure = 1212; }) << QList<int>{5, 1};
        QTest::newRow("cave's figure as judge")
            << made([caveFigure](Filter& f) { f.figure = caveFigure; }) << QList<int>{4};
        QTest::newRow("figure in house 1") << made([](Filter& f) { f.figure = 1211; f.house = 1; }) << QList<int>{5, 1};
        QTest::newRow("figure in house 10") << made([](Filter& f) { f.figure = 2112; f.house = 10; })
                                            << QList<int>{5, 1};
        // 2222 is the worked example's left witness.
        QTest::newRow("figure anywhere") << made([](Filter& f) { f.figure = 2222; f.house = 0; })
                                         << QList<int>{5, 3, 2, 1};
        QTest::newRow("together") << made([](Filter& f) { f.text = "rain"; f.origin = Filter::Origin::Code; })
                                  << QList<int>{3};
    }
    // Each filter and search over a journal made for the test.
    void filters()
    {
        QFETCH(JournalFilter, filter);
        QFETCH(QList<int>, expected);
        QList<qint64> ids;
        auto j = fixture(&ids);
        QVERIFY(j);
        QList<qint64> want;
        for (int e : expected)
            want << ids[e];
        QCOMPARE(j->ids(filter), want);
        QList<qint64> whole;
        for (const JournalEntry& e : j->entries(filter))
            whole << e.id;
        QCOMPARE(whole, want);
    }

    // The judge and house counts of the fixture, and the entries made by hand and by code.
    void countsFigures()
    {
        QList<qint64> ids;
        auto j = fixture(&ids);
        const auto counts = journalstatistics::countFigures(j->entries(Filter{}));
        QCOMPARE(counts.charts, 4);
        QCOMPARE(counts.caves, 1);
        const auto& figures = FigureTable::entries();
        auto countOf = [&](const journalstatistics::Counts& c, FigureCode code) {
            for (int i = 0; i < 16; ++i)
                if (figures[i].code == code) return c[i];
            return -1;
        };
        QCOMPARE(countOf(counts.houses[14], 1212), 2);
        QCOMPARE(countOf(counts.caveFigures, FigureTable::byCaveNumber(7)), 1);
        QCOMPARE(countOf(counts.houses[0], 1211), 2);
        int judges = 0, caves = 0;
        for (int c : counts.houses[14])
            judges += c;
        for (int c : counts.caveFigures)
            caves += c;
        QCOMPARE(judges, 4);
        QCOMPARE(caves, 1);
    }

    void chiSquare_data()
    {
        QTest::addColumn<bool>("judge");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<double>("statistic");
        QTest::addColumn<double>("p");
        QTest::addColumn<QString>("words");
        QTest::newRow("even") << false << QList<int>(16, 10) << 0.0 << 1.0 << "fair chance";
        QList<int> one(16, 0);
        one[3] = 160;
        QTest::newRow("all one figure") << false << one << 2400.0 << 0.0 << "not fair";
        // Expected 10 each; 25 in one, 5 in three and the rest even: (15² + 3·5²)/10 = 30.
        QList<int> leaning(16, 10);
        leaning[0] = 25;
        leaning[1] = leaning[2] = leaning[3] = 5;
        QTest::newRow("leaning") << false << leaning << 30.0 << 0.0119 << "your hand";
        QList<int> few(16, 0);
        few[0] = 3;
        few[5] = 2;
        QTest::newRow("too few") << false << few << -1.0 << -1.0 << "too few";
        // The judge is always an even figure: eight even ones, ten each, is fair chance for it;
        // the same counts in houses 1 to 14 are far from it.
        QList<int> evenJudges(16, 0);
        for (int i = 0; i < 16; ++i)
            if (FigureTable::pointCount(FigureTable::entries()[i].code) % 2 == 0) evenJudges[i] = 10;
        QTest::newRow("fair judges") << true << evenJudges << 0.0 << 1.0 << "fair chance";
        QTest::newRow("fair judges in a house") << false << evenJudges << 80.0 << 0.0
                                                << "not fair";
        QList<int> fewJudges(16, 0);
        fewJudges[0] = 39;
        QTest::newRow("too few judges") << true << fewJudges << -1.0 << -1.0 << "too few";
    }
    // The test against what fair chance gives each figure, and what it says of it.
    void chiSquare()
    {
        QFETCH(bool, judge);
        QFETCH(QList<int>, counts);
        QFETCH(double, statistic);
        QFETCH(double, p);
        QFETCH(QString, words);
        journalstatistics::Counts c{};
        std::copy(counts.begin(), counts.end(), c.begin());
        const auto test = journalstatistics::chiSquare(c, judge);
        if (statistic >= 0) QVERIFY(std::abs(test.statistic - statistic) < 1e-9);
        if (p >= 0) QVERIFY2(std::abs(test.p - p) < 5e-4, qPrintable(QString::number(test.p)));
        // The translations are not loaded: the Croatian words.
        const QString said = journalstatistics::meaning(test);
        const QMap<QString, QString> croatian{{"fair chance", "pošten slučaj"},
                                              {"not fair", "nije pošteno"},
                                              {"your hand", "Vaša ruka"},
                                              {"too few", "premalo"}};
        QVERIFY2(said.contains(croatian[words]), qPrintable(said));
    }

    // The chi-square tail at the table's values for fifteen degrees.
    void chiSquareTail()
    {
        QVERIFY(std::abs(journalstatistics::chiSquareTail(24.996, 15) - 0.05) < 1e-4);
        QVERIFY(std::abs(journalstatistics::chiSquareTail(30.578, 15) - 0.01) < 1e-4);
        QVERIFY(std::abs(journalstatistics::chiSquareTail(8.547, 15) - 0.90) < 1e-4);
        QCOMPARE(journalstatistics::chiSquareTail(0, 15), 1.0);
    }

    // Outcomes by the verdict of the judge's nature.
    void outcomesByVerdict()
    {
        QList<JournalEntry> entries;
        auto entry = [&](FigureCode judge, Outcome outcome) {
            JournalEntry e;
            e.codes[14] = judge;
            e.outcome = outcome;
            entries << e;
        };
        entry(2222, Outcome::CameTrue); // Populus... its nature decides
        entry(1111, Outcome::DidNot);
        entry(2211, Outcome::CameTrue);
        const auto counts = journalstatistics::countOutcomes(entries);
        int total = 0;
        for (const auto& verdict : counts)
            for (int c : verdict)
                total += c;
        QCOMPARE(total, 3);
        for (const JournalEntry& e : entries)
            QVERIFY(counts[int(journalstatistics::verdictOf(e))][int(e.outcome)] >= 1);
    }

    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Will it rain?" << "Will it rain?";
        QTest::newRow("comma") << "rain, or sun" << "\"rain, or sun\"";
        QTest::newRow("quote") << "the \"big\" day" << "\"the \"\"big\"\" day\"";
        QTest::newRow("line break") << "one\ntwo" << "\"one\ntwo\"";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1" << "'+1";
        QTest::newRow("minus") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\tx" << "'\tx";
        QTest::newRow("inside is fine") << "a=b" << "a=b";
        QTest::newRow("empty") << "" << "";
    }
    // Fields quoted as a spreadsheet reads them, and no cell taken for a formula.
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(journalstatistics::csvField(text), written);
    }

    // The table: a header and a line per entry, in the order given, with its code and outcome.
    void csvTable()
    {
        QList<qint64> ids;
        auto j = fixture(&ids);
        j->setOutcome(ids[1], Outcome::CameTrue, QDate(2026, 3, 30));
        journalstatistics::CsvWords words;
        words.headers = {"date", "reading", "question", "code", "placement", "judge", "outcome",
                         "outcome date", "note"};
        words.modes = {"situation", "career", "affirmations"};
        words.cave = "cave";
        words.outcomes = {"", "came true", "partly", "did not", "not yet"};
        words.languageCode = "engl";
        const QByteArray data = journalstatistics::csv(j->entries(Filter{}), words);
        QVERIFY(data.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(data.mid(3)).split("\r\n");
        QCOMPARE(lines.size(), 7); // header, five entries, the empty end
        QCOMPARE(lines[0], QString("date,reading,question,code,placement,judge,outcome,outcome "
                                   "date,note"));
        QCOMPARE(lines[5], QString("2026-03-02 12:00,situation,Will it rain?,1211-2112-1222-2121,"
                                   "program,%1,came true,2026-03-30,")
                               .arg(FigureTable::name(1212, "engl")));
        QVERIFY(lines[2].contains(",cave,Ask the dragon,,,"));
        QVERIFY(lines[4].endsWith(",the boss said yes"));
    }
};

QTEST_GUILESS_MAIN(TestJournalFollowUp)
#include "test_journalfollowup.moc"
