// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading journal on the user-interface thread: recording one chart (through the hook the
// main window calls, into a journal that already holds 10,000 entries), and opening the
// journal window on those 10,000 entries until it is on the screen.
//   QT_QPA_PLATFORM=offscreen build/bench_journal      (or under X)
// The journal is written into a temporary folder; engl.db beside the benchmark gives the texts.
#include "benchsupport.h"
#include "fonts.h"
#include "journal.h"
#include "journalwindow.h"
#include "program.h"
#include "languagelayer.h"
#include "programjournal.h"
#include "readingdatabase.h"
#include "sharedvalues.h"
#include "userdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvinel;

namespace
{

const std::array<FigureCode, 15> kCodes{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                        1111, 2112, 2121, 1121, 2222, 1212, 1212};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    setLanguage(QStringLiteral("engl"));
    if (!bench::useEnglishDatabaseIn(app.applicationDirPath())) return 1;
    QTemporaryDir dir;
    programjournal::setPath(dir.filePath(QStringLiteral("journal.db")));
    DesktopDialogs dialogs;
    Program program(dialogs, &programjournal::recorder());
    ReadingRecorder& recorder = programjournal::recorder();

    // 10,000 entries of four years, each with a question and some with notes.
    {
        Journal* journal = programjournal::journal();
        const QDateTime start = QDateTime::currentDateTime().addDays(-4 * 365);
        for (int i = 0; i < 10000; ++i) {
            const qint64 id =
                i % 7 == 6
                    ? journal->recordCave(start.addSecs(i * 12600), "engl", 1 + i % 16, 1 + i % 4)
                    : journal->recordChart(start.addSecs(i * 12600), "engl", i % 3, kCodes);
            journal->setQuestion(id, QStringLiteral("Question number %1?").arg(i));
            if (i % 5 == 0)
                journal->setNote(
                    id, QStringLiteral("What happened after reading %1. ").arg(i).repeated(10));
        }
    }

    // Recording: what the main window's reveal end costs, then its report's question.
    std::vector<qint64> record, question;
    for (int run = 0; run < 1000; ++run) {
        QElapsedTimer t;
        t.start();
        const qint64 id = recorder.chartRevealed(
            {QDateTime::currentDateTime(), QStringLiteral("engl"), run % 3, kCodes});
        record.push_back(t.nsecsElapsed());
        t.restart();
        recorder.questionGiven(id, QStringLiteral("Will the bench run fast?"));
        question.push_back(t.nsecsElapsed());
    }
    bench::printTimes("record a chart (journal of 10,000+)", record);
    bench::printTimes("add its question", question);

    // Opening the window, the journal already open and then as at the first use after a start.
    std::vector<qint64> open, cold;
    for (int run = 0; run < 20; ++run) {
        const bool fresh = run % 2 == 1;
        if (fresh) programjournal::close();
        QElapsedTimer t;
        t.start();
        auto* w = new JournalWindow(program);
        w->show();
        QApplication::processEvents();
        if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "window not exposed\n");
        (fresh ? cold : open).push_back(t.nsecsElapsed());
        if (w->rowCount() < 11000) std::fprintf(stderr, "only %d rows\n", w->rowCount());
        delete w;
        QApplication::processEvents();
    }
    bench::printTimes("open the journal window (11,000 entries)", open);
    bench::printTimes("  the same, journal file opened first", cold);
    return 0;
}
