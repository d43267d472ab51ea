// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's export beside the least a Qt program does for a PDF: each started as a new
// process with no display, the wall time from start to exit.
//   build/bench_chartexport [runs]      (from the build folder's parent; default 20 runs)
// Run with "bare" as its only argument, the benchmark is itself that bare program: a
// QGuiApplication on the offscreen platform writing one page of text with QPdfWriter.

#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace
{

int writeBarePdf(int argc, char* argv[], const char* path)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QPdfWriter writer(QString::fromLocal8Bit(path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 11));
    painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::TextWordWrap,
                     QStringLiteral("One page of text, as little as a Qt program writes."));
    return painter.end() ? 0 : 1;
}

std::vector<qint64> timeRuns(const QString& program, const QStringList& arguments, int runs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            return {};
        }
        times.push_back(timer.nsecsElapsed());
    }
    return times;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "bare") == 0) return writeBarePdf(argc, argv, argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    const auto bare = timeRuns(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("bare"), dir.filePath(QStringLiteral("bare.pdf"))},
                               runs);
    const auto chart =
        timeRuns(QDir(folder).filePath(QStringLiteral("orvinel")),
                 {QStringLiteral("--chart"), QStringLiteral("1211-2112-1222-2121"),
                  QStringLiteral("--export"), dir.filePath(QStringLiteral("chart.pdf"))},
                 runs);
    const auto analysed =
        timeRuns(QDir(folder).filePath(QStringLiteral("orvinel")),
                 {QStringLiteral("--chart"), QStringLiteral("1211-2112-1222-2121"),
                  QStringLiteral("--house"), QStringLiteral("7"), QStringLiteral("--export"),
                  dir.filePath(QStringLiteral("analysed.pdf"))},
                 runs);
    if (bare.empty() || chart.empty() || analysed.empty()) return 1;
    orvinel::bench::printTimes("bare Qt program, one-page PDF", bare);
    orvinel::bench::printTimes("orvinel --chart CODE --export chart.pdf", chart);
    orvinel::bench::printTimes("orvinel --chart CODE --house 7 --export chart.pdf", analysed);
    auto median = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return double(v[v.size() / 2]);
    };
    std::printf("chart PDF / bare PDF (medians): %.2f; with the analysis: %.2f\n",
                median(chart) / median(bare), median(analysed) / median(bare));
    return 0;
}
