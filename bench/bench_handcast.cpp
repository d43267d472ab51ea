// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cast by hand and the shield: entering one row of a mother in the hand-cast window (the line
// and its mother redrawn on the screen), redrawing the analysis window's shield, and opening
// the hand-cast window until it is on the screen. Goals: under 1 ms, 1 ms and 100 ms.
//   QT_QPA_PLATFORM=offscreen build/bench_handcast      (or under X)
#include "benchsupport.h"
#include "fonts.h"
#include "handcastwindow.h"
#include "languagelayer.h"
#include "program.h"
#include "shieldwidget.h"
#include "userdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QtTest/QTest>

#include <cstdio>
#include <vector>

using namespace orvinel;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    DesktopDialogs dialogs;
    Program program(dialogs);
    program.setLanguage(QStringLiteral("engl"));

    // Opening: made, shown and exposed.
    std::vector<qint64> open;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer t;
        t.start();
        HandCastWindow* w = program.handCastWindow();
        w->show();
        QApplication::processEvents();
        if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "window not exposed\n");
        open.push_back(t.nsecsElapsed());
        delete w;
        QApplication::processEvents();
    }
    bench::printTimes("open the hand-cast window (goal 100 ms)", open);

    // A row entered: the cast, the line, its mother and the readings' state, painted.
    HandCastWindow* w = program.handCastWindow();
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "window not exposed\n");
    std::vector<qint64> row;
    for (int run = 0; run < 2000; ++run) {
        const int line = run % 16;
        if (line == 0) w->clearAll();
        QElapsedTimer t;
        t.start();
        w->enterRow(line, 1 + (run / 16 + line) % 2);
        w->repaint();
        row.push_back(t.nsecsElapsed());
    }
    bench::printTimes("enter a mother's row and repaint (goal 1 ms)", row);

    // The shield redrawn for another house, at the size the analysis window gives it.
    const analysis::HouseCodes codes{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                     1111, 2112, 2121, 1121, 2222, 1212, 1212};
    ShieldWidget shield;
    shield.resize(640, 512);
    QImage screen(shield.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<qint64> chosen, redraw;
    for (int run = 0; run < 1000; ++run) {
        QElapsedTimer t;
        t.start();
        shield.setChart(codes, analysis::analyse(codes, run % 13), QStringLiteral("engl"));
        chosen.push_back(t.nsecsElapsed());
        t.restart();
        QPainter p(&screen);
        shield.render(&p);
        p.end();
        redraw.push_back(t.nsecsElapsed());
    }
    bench::printTimes("shield: a new house analysed and named", chosen);
    bench::printTimes("shield: redrawn, 640 x 512 (goal 1 ms)", redraw);
    return 0;
}
