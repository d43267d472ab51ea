// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One reading's work without widgets (cast the chart, fifteen house lookups) and the time to
// open a reading database, on the real databases beside the program.
//   build/bench_reading [folder-with-databases]
#include "benchsupport.h"
#include "casting.h"
#include "randomsource.h"
#include "readingdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvinel;

namespace
{

template <typename Work> void measure(const char* what, int runs, Work work)
{
    std::vector<qint64> ns;
    ns.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ns.push_back(timer.nsecsElapsed());
    }
    bench::printTimes(what, ns);
}

const char* const kTables[] = {"geomancija", "posao", "afirmacije"};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : app.applicationDirPath();
    const QString path = ReadingDatabase::pathIn(folder, "engl.db");

    measure("open engl.db (key, schema, quick_check)", 50, [&] {
        if (!ReadingDatabase::open(path, kDefaultDatabaseKey)) std::exit(1);
    });

    auto db = ReadingDatabase::open(path, kDefaultDatabaseKey);
    // The integrity check alone, on an open connection whose pages are not yet cached.
    std::vector<std::unique_ptr<ReadingDatabase>> fresh;
    for (int i = 0; i < 50; ++i)
        fresh.push_back(ReadingDatabase::open(path, kDefaultDatabaseKey));
    std::size_t next = 0;
    measure("quick_check on a fresh connection", 50, [&] {
        fresh[next]->execute(QStringLiteral("pragma cache_size = 0"));
        if (!fresh[next++]->query(QStringLiteral("pragma quick_check")).isOpen()) std::exit(1);
    });
    fresh.clear();
    RandomSource random;
    random.seed(1);
    int run = 0;
    std::size_t characters = 0;
    measure("one reading: cast + 15 lookups", 2000, [&] {
        const auto codes = casting::houseCodes(casting::castChart(random));
        const QString table = QLatin1String(kTables[run++ % 3]);
        for (int house = 1; house <= 15; ++house) {
            const QString column = QStringLiteral("kuca%1").arg(house);
            Recordset rs = db->query(QStringLiteral("select %1 from %2 where id= %3")
                                         .arg(column, table)
                                         .arg(codes[house - 1]));
            characters += rs.text(column).size();
        }
    });
    std::printf("(read %zu characters)\n", characters);
    return 0;
}
