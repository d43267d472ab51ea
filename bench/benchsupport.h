// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks measure and print the same way.

#include "readingdatabase.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace orvinel::bench
{

// CPU seconds the process has used: on a busy machine they part ways with the wall clock.
inline double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Median, 95th percentile and maximum of times in nanoseconds, in milliseconds.
inline void printTimes(const char* what, std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    std::printf("%-52s median %8.3f ms   p95 %8.3f ms   max %8.3f ms   (%zu runs)\n", what,
                ns[ns.size() / 2] / 1e6, ns[ns.size() * 95 / 100] / 1e6, ns.back() / 1e6,
                ns.size());
}

// The English reading database beside the benchmark; null (and said why) when it is not there.
inline std::unique_ptr<ReadingDatabase> englishDatabaseIn(const QString& folder)
{
    auto db = ReadingDatabase::open(ReadingDatabase::pathIn(folder, QStringLiteral("engl.db")),
                                    kDefaultDatabaseKey);
    if (!db) std::fprintf(stderr, "engl.db not found beside the benchmark\n");
    return db;
}

} // namespace orvinel::bench
