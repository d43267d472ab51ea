// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole chart analysis (perfection for a chosen house, the court, the reconciler, the part
// of fortune, the way of the point) over many cast charts; the goal is under 0.1 ms a chart.
// With --texts also the explaining sentences in one language.
//   build/bench_analysis [--texts]
#include "analysistext.h"
#include "casting.h"
#include "chartanalysis.h"
#include "randomsource.h"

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
    RandomSource random;
    constexpr int kCharts = 4096;
    std::vector<analysis::HouseCodes> charts;
    charts.reserve(kCharts);
    for (int i = 0; i < kCharts; ++i) {
        charts.push_back(casting::houseCodes(casting::castChart(random)));
    }

    std::vector<double> perChart;
    long sink = 0;
    for (int round = 0; round < 25; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kCharts; ++i) {
            const int quesited = i % 13; // 0 (no choice) and the twelve houses in turn
            const auto result = analysis::analyse(charts[i], quesited);
            sink += result.fortune.house + result.way.count + result.perfection.count;
            if (texts)
                sink += analysistext::compose(charts[i], result, QStringLiteral("engl")).size();
        }
        perChart.push_back(double(timer.nsecsElapsed()) / kCharts);
    }
    std::sort(perChart.begin(), perChart.end());
    std::printf("%-40s median %8.3f us   worst round %8.3f us   (goal 100 us; %d charts x 25)\n",
                texts ? "analysis with its sentences, per chart" : "analysis, per chart",
                perChart[perChart.size() / 2] / 1000, perChart.back() / 1000, kCharts);
    return sink == 42 ? 1 : 0;
}
