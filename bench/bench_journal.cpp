// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading journal on the user-interface thread, with a journal of 100,000 entries built
// through the program's own Journal: recording one chart (through the hook the main window
// calls), opening the journal window until it is on the screen, a new reading showing in the
// open window, and how much memory the open window takes.
//   QT_QPA_PLATFORM=offscreen build/bench_journal [journal.db]      (or under X)
// A journal given that holds 100,000 entries or more is used as it is (building one takes a
// while); one that does not exist is built there. Without one, a temporary folder holds it.
// engl.db beside the benchmark gives the texts.
#include "benchsupport.h"
#include "fonts.h"
#include "journal.h"
#include "journalfilterbar.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "program.h"
#include "programjournal.h"
#include "readingdatabase.h"
#include "settings.h"
#include "userdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QTest>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

using namespace orvinel;

namespace
{

constexpr int kEntries = 100000;

const std::array<FigureCode, 15> kCodes{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                        1111, 2112, 2121, 1121, 2222, 1212, 1212};

// Resident memory of the process in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Entries of eleven years, each with a question and every fifth with a note, a cave answer
// every seventh.
void fill(Journal& journal, int entries)
{
    const QDateTime start = QDateTime::currentDateTime().addDays(-11 * 365);
    for (int i = journal.count(); i < entries; ++i) {
        const qint64 id =
            i % 7 == 6 ? journal.recordCave(start.addSecs(i * 3400), "engl", 1 + i % 16, 1 + i % 4)
                       : journal.recordChart(start.addSecs(i * 3400), "engl", i % 3, kCodes);
        journal.setQuestion(id, QStringLiteral("Question number %1?").arg(i));
        if (i % 5 == 0)
            journal.setNote(id,
                            QStringLiteral("What happened after reading %1. ").arg(i).repeated(10));
        if (i % 10000 == 9999) std::fprintf(stderr, "%d entries\n", i + 1);
    }
}

bool exposed(QWidget* w)
{
    w->show();
    QApplication::processEvents();
    return QTest::qWaitForWindowExposed(w);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();

    QTemporaryDir dir;
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("journal.db"));
    DesktopDialogs dialogs;
    Program program(dialogs);
    program.setLanguage(QStringLiteral("engl"));
    program.setDatabase(bench::englishDatabaseIn(app.applicationDirPath()));
    if (!program.database()) return 1;
    program.setRecorder(&program.journal());
    ReadingRecorder& recorder = program.journal();

    // Qt's own first-window costs (fonts, style, buffers) before anything is measured: the
    // window once on an empty journal.
    program.journal().setPath(dir.filePath(QStringLiteral("empty.db")));
    {
        auto* w = new JournalWindow(program);
        exposed(w);
        delete w;
        QApplication::processEvents();
    }
    program.journal().close();

    program.journal().setPath(path);
    {
        QElapsedTimer t;
        t.start();
        Journal* journal = program.journal().journal();
        if (!journal) return 1;
        if (journal->count() < kEntries) {
            fill(*journal, kEntries);
            std::printf("built %d entries in %.1f s\n", journal->count(), t.elapsed() / 1000.0);
        }
    }

    // Recording: what the main window's reveal end costs, then its report's question.
    std::vector<qint64> record, question;
    for (int run = 0; run < 100; ++run) {
        QElapsedTimer t;
        t.start();
        const qint64 id = recorder.chartRevealed(
            {QDateTime::currentDateTime(), QStringLiteral("engl"), run % 3, kCodes});
        record.push_back(t.nsecsElapsed());
        t.restart();
        recorder.questionGiven(id, QStringLiteral("Will the bench run fast?"));
        question.push_back(t.nsecsElapsed());
    }
    bench::printTimes("record a chart (no window open)", record);
    bench::printTimes("add its question", question);
    const int entries = program.journal().journal()->count();

    // Opening the window, the journal already open and then as at the first use after a start;
    // the memory the first one takes is what it keeps while it is open.
    const double before = residentMegabytes();
    double shown = 0, scrolled = 0, refreshed = 0;
    std::vector<qint64> open, cold, fresh;
    for (int run = 0; run < 10; ++run) {
        const bool first = run == 0;
        const bool reopened = run % 2 == 1;
        if (reopened) program.journal().close();
        QElapsedTimer t;
        t.start();
        auto* w = new JournalWindow(program);
        if (!exposed(w)) std::fprintf(stderr, "window not exposed\n");
        (reopened ? cold : open).push_back(t.nsecsElapsed());
        if (w->rowCount() < entries) std::fprintf(stderr, "only %d rows\n", w->rowCount());
        if (first) {
            shown = residentMegabytes();
            // Down to the oldest entry and back, a page at a time for a while.
            QTreeView* list = w->list();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_End);
            for (int i = 0; i < 50; ++i)
                QTest::keyClick(list, Qt::Key_PageUp);
            QTest::keyClick(list, Qt::Key_Home);
            QApplication::processEvents();
            scrolled = residentMegabytes();

            // A reading recorded while the window stands open, until the window has drawn it.
            for (int r = 0; r < 20; ++r) {
                QElapsedTimer f;
                f.start();
                const qint64 id = recorder.chartRevealed(
                    {QDateTime::currentDateTime(), QStringLiteral("engl"), r % 3, kCodes});
                QApplication::processEvents();
                fresh.push_back(f.nsecsElapsed());
                if (id <= 0 || w->rowCount() != program.journal().journal()->count() ||
                    w->list()->model()->index(0, 0).data().toString().isEmpty())
                    std::fprintf(stderr, "the new reading is not listed\n");
            }
            refreshed = residentMegabytes();
        }
        delete w;
        QApplication::processEvents();
    }
    // Search and filters: in the store alone, and from a change in the window's filter bar until
    // the list shows what it lets through.
    {
        struct Case {
            const char* what;
            std::function<void(JournalFilter&)> store;
            std::function<void(JournalFilterBar&)> bar;
        };
        const QDate today = QDate::currentDate();
        const std::vector<Case> cases{
            {"search a question (one match)", [](JournalFilter& f) { f.text = "number 4242?"; },
             [](JournalFilterBar& b) { b.searchField()->setText("number 4242?"); }},
            {"search the notes (a fifth match)", [](JournalFilter& f) { f.text = "happened"; },
             [](JournalFilterBar& b) { b.searchField()->setText("happened"); }},
            {"a year of dates",
             [today](JournalFilter& f) {
                 f.from = today.addYears(-2);
                 f.to = today.addYears(-1);
             },
             [today](JournalFilterBar& b) {
                 b.fromField()->setDate(today.addYears(-2));
                 b.toField()->setDate(today.addYears(-1));
             }},
            {"a reading", [](JournalFilter& f) { f.mode = 1; },
             [](JournalFilterBar& b) { b.readingField()->setCurrentIndex(3); }},
            {"cast by hand (none)", [](JournalFilter& f) { f.origin = JournalFilter::Origin::Hand; },
             [](JournalFilterBar& b) { b.originField()->setCurrentIndex(2); }},
            {"a figure as judge", [](JournalFilter& f) { f.figure = 1212; },
             [](JournalFilterBar& b) { b.figureField()->setCurrentIndex(b.figureField()->findData(1212)); }},
            {"a figure in house 7",
             [](JournalFilter& f) {
                 f.figure = 1222;
                 f.house = 7;
             },
             [](JournalFilterBar& b) {
                 b.figureField()->setCurrentIndex(b.figureField()->findData(1222));
                 b.houseField()->setCurrentIndex(b.houseField()->findData(7));
             }},
            {"search, then a reading, then a figure (three changes)",
             [](JournalFilter& f) {
                 f.text = "question";
                 f.mode = 2;
                 f.figure = 1212;
             },
             [](JournalFilterBar& b) {
                 b.searchField()->setText("question");
                 b.readingField()->setCurrentIndex(4);
                 b.figureField()->setCurrentIndex(b.figureField()->findData(1212));
             }},
        };
        Journal* journal = program.journal().journal();
        auto* w = new JournalWindow(program);
        exposed(w);
        JournalFilterBar& bar = *w->filterBar();
        auto clear = [&bar] {
            bar.searchField()->clear();
            bar.fromField()->setDate(bar.fromField()->minimumDate());
            bar.toField()->setDate(bar.toField()->minimumDate());
            for (QComboBox* c : {bar.readingField(), bar.originField(), bar.figureField(),
                                 bar.houseField()})
                c->setCurrentIndex(0);
            QApplication::processEvents();
        };
        for (const Case& c : cases) {
            std::vector<qint64> store, window;
            int found = 0;
            for (int run = 0; run < 10; ++run) {
                JournalFilter f;
                c.store(f);
                QElapsedTimer t;
                t.start();
                found = int(journal->ids(f).size());
                store.push_back(t.nsecsElapsed());
                clear();
                t.restart();
                c.bar(bar);
                QApplication::processEvents();
                window.push_back(t.nsecsElapsed());
                if (w->rowCount() != found) std::fprintf(stderr, "the window lists another count\n");
            }
            bench::printTimes(qPrintable(QStringLiteral("filter: %1 (%2 found)").arg(c.what).arg(found)), store);
            bench::printTimes("  the same, from the filter bar to the list", window);
        }
        delete w;
    }
    std::printf("journal of %d entries\n", program.journal().journal()->count());
    bench::printTimes("open the journal window", open);
    bench::printTimes("  the same, journal file opened first", cold);
    bench::printTimes("a new reading shows in the open window", fresh);
    std::printf("resident memory: %.1f MB before; the open window +%.1f MB, after scrolling to the "
                "end and back +%.1f MB, after 20 new readings +%.1f MB\n",
                before, shown - before, scrolled - before, refreshed - before);
    return 0;
}
