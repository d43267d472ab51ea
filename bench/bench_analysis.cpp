// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole chart analysis over every chart there is: all 65,536 combinations of the four
// mothers, each judged for one house in turn (none, then 1 to 12), under both house placements
// and with the reconciler as Fludd makes it. The goal is under 10 us a chart. "--rules-before"
// times the rules the analysis had before the significators, company, aspects, warning and
// placements came (perfection, court, reconciler, part of fortune, way of the point), for a
// comparison in the same build. With --texts also the explaining sentences in one language.
//   build/bench_analysis [--texts] [--rules-before]
#include "analysistext.h"
#include "casting.h"
#include "chartanalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvinel;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool texts = app.arguments().contains(QStringLiteral("--texts"));
    const bool before = app.arguments().contains(QStringLiteral("--rules-before"));
    constexpr int kCharts = 65536;
    std::vector<analysis::HouseCodes> charts;
    charts.reserve(kCharts);
    for (int bits = 0; bits < kCharts; ++bits) {
        std::array<FigureRows, 4> mothers{};
        for (int i = 0; i < 16; ++i)
            mothers[i / 4][i % 4] = (bits >> i) & 1 ? 2 : 1;
        charts.push_back(casting::houseCodes(casting::deriveChart(mothers)));
    }

    struct Run {
        const char* name;
        analysis::Options options;
    };
    const Run runs[] = {
        {"program's placement", {analysis::HousePlacement::Program, false}},
        {"Fourth Book's placement", {analysis::HousePlacement::FourthBook, false}},
        {"Fourth Book's, Fludd's reconciler", {analysis::HousePlacement::FourthBook, true}},
    };
    long sink = 0;
    const int rounds = texts ? 1 : 5;
    for (const Run& run : runs) {
        std::vector<double> perChart;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kCharts; ++i) {
                const int quesited = i % 13; // 0 (no choice) and the twelve houses in turn
                if (before) {
                    const auto& c = charts[i];
                    const auto p = analysis::findPerfection(c, quesited);
                    const auto court = analysis::judgeCourt(c);
                    const auto r = analysis::findReconciler(c, court, quesited);
                    const auto f = analysis::partOfFortune(c);
                    const auto w = analysis::wayOfPoint(c);
                    sink += p.count + r.code + f.house + w.count;
                    continue;
                }
                const auto result = analysis::analyse(charts[i], quesited, run.options);
                sink += result.fortune.house + result.way.count + result.perfection.count +
                        result.aspects.count + result.significators.count;
                if (texts)
                    sink += analysistext::compose(charts[i], result, QStringLiteral("engl")).size();
            }
            perChart.push_back(double(timer.nsecsElapsed()) / kCharts);
        }
        std::sort(perChart.begin(), perChart.end());
        std::printf("%-26s %-34s median %7.3f us  worst round %7.3f us  (goal 10 us; %d x %d)\n",
                    before  ? "rules before, per chart"
                    : texts ? "with sentences, per chart"
                            : "analysis, per chart",
                    run.name, perChart[perChart.size() / 2] / 1000, perChart.back() / 1000, kCharts,
                    rounds);
        if (before) break;
    }
    return sink == 42 ? 1 : 0;
}
