// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's own work on the user-interface thread: a reading click (cast, fifteen
// lookups, drawing), one reveal tick with its repaint, the square chart painted whole (as a
// resize or an uncovered window paints it) and the regions a reveal tick uncovers, and once
// the wall time of a whole reveal at the default speed.
//   xvfb-run build/bench_mainwindow [--full]     (or QT_QPA_PLATFORM=offscreen)
#include "benchsupport.h"
#include "fonts.h"
#include "startup.h"
#include "mainwindow.h"
#include "program.h"
#include "languagelayer.h"
#include "readingdatabase.h"
#include "settings.h"
#include "userdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace orvinel;

namespace
{

qint64 threadNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Notes the regions the chart behind the controls is asked to paint, and the time it takes.
class PaintWatch : public QObject
{
public:
    std::vector<qint64> times;
    std::vector<int> areas; // pixels, per paint
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Processor time of this thread: other work on a busy machine does not count.
        const qint64 start = threadNs();
        // The widget paints now, inside the filter; the event is then taken as done.
        widget->removeEventFilter(this);
        QApplication::sendEvent(widget, event);
        widget->installEventFilter(this);
        times.push_back(threadNs() - start);
        const QRect r = static_cast<QPaintEvent*>(event)->region().boundingRect();
        areas.push_back(r.width() * r.height());
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    DesktopDialogs dialogs;
    Program program(dialogs);
    program.setLanguage(QStringLiteral("engl"));
    program.setDatabase(bench::englishDatabaseIn(app.applicationDirPath()));
    if (!program.database()) return 1;
    MainWindow window(program);
    window.show();
    // Painting starts once the window is on the screen.
    QElapsedTimer shown;
    shown.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           shown.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    QWidget* chart = window.findChild<QWidget*>(QStringLiteral("chartPicture"));
    if (!chart) {
        std::fprintf(stderr, "no chart picture in the main window\n");
        return 1;
    }

    std::vector<qint64> click, tick;
    for (int run = 0; run < 100; ++run) {
        window.newQuestion();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        window.readingClicked(run % 3);
        QApplication::processEvents(); // the repaint it causes
        click.push_back(t.nsecsElapsed());
        for (int i = 0; i < 180; ++i) {
            QElapsedTimer k;
            k.start();
            window.revealTick();
            window.repaint(); // paint what the tick changed now, not later
            tick.push_back(k.nsecsElapsed());
        }
    }
    bench::printTimes("reading click (cast, lookups, drawing)", click);
    bench::printTimes("one reveal tick with its repaint", tick);

    // The chart as a reveal tick asks for it: only the regions the tick uncovered, painted as
    // the screen gets them (the queued update, not a forced repaint of the whole window).
    PaintWatch watch;
    chart->installEventFilter(&watch);
    std::vector<qint64> shownTick;
    for (int run = 0; run < 20; ++run) {
        window.newQuestion();
        QApplication::processEvents();
        window.readingClicked(run % 3);
        QApplication::processEvents();
        for (int i = 0; i < 180; ++i) {
            QElapsedTimer k;
            k.start();
            window.revealTick();
            QApplication::processEvents();
            shownTick.push_back(k.nsecsElapsed());
        }
    }
    chart->removeEventFilter(&watch);
    bench::printTimes("one reveal tick, painted as the screen gets it", shownTick);
    if (!watch.times.empty()) {
        bench::printTimes("  the chart's paints in it (processor time)", watch.times);
        long long area = 0;
        for (int a : watch.areas)
            area += a;
        std::printf("  %zu chart paints in %zu ticks, %lld pixels each on average\n",
                    watch.times.size(), shownTick.size(), area / (long long)watch.areas.size());
    }

    // The chart painted whole onto the screen, as the window's first paint or its uncovering
    // after another window does.
    std::vector<qint64> whole;
    watch.times.clear();
    watch.areas.clear();
    chart->installEventFilter(&watch);
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer k;
        k.start();
        chart->repaint();
        whole.push_back(k.nsecsElapsed());
    }
    chart->removeEventFilter(&watch);
    bench::printTimes("the whole chart painted (an uncovering)", whole);
    bench::printTimes("  the chart's own paints in it (processor time)", watch.times);
    std::printf("chart %dx%d at %.1f device pixels a pixel\n", chart->width(), chart->height(),
                chart->devicePixelRatioF());

    if (argc > 1 && QByteArray(argv[1]) == "--full") {
        window.newQuestion();
        QElapsedTimer t;
        t.start();
        window.readingClicked(0);
        while (!window.board().textsShown())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = t.nsecsElapsed() / 1e9;
        std::printf("whole reveal at %d ms: %.3f s (expected %.3f s, deviation %+.1f ms)\n",
                    window.revealInterval(), seconds, (180 * window.revealInterval() + 1000) / 1e3,
                    (seconds - (180 * window.revealInterval() + 1000) / 1e3) * 1e3);
    }
    return 0;
}
