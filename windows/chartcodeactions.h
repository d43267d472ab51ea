// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commandline.h"
#include "readingmode.h"

#include <QString>

class QAction;
class QLabel;

namespace orvinel
{

class MainWindow;
class Program;

// The chart's code in the main window: shown in the judge's box while a chart is there,
// copied ("Copy chart code", Ctrl+Shift+C), and a chart opened by its code ("Open chart by
// code", Ctrl+Shift+O, a pasted code welcome), which the journal marks as entered by code. Both
// stand in the menu "Chart" with "Cast by hand".
namespace chartcodeactions
{

// Adds the menu (taking in the bar's "Cast by hand") and the code's label to a new main window.
void install(MainWindow& window, Program& program);

// The chart of the mothers on the window with the reading, revealed at once; false (the window
// as it was, the user told why) when its texts cannot be read.
bool showRevealed(MainWindow& window, const chartcode::Mothers& mothers, ReadingMode mode);
// A chart the journal holds, shown again revealed at once; recorded in the journal no second
// time.
bool showAgain(MainWindow& window, ReadingMode mode, const std::array<FigureCode, 15>& houses);
// A code as the user typed or pasted it: empty when its chart is on the window, else what is
// wrong with it (the window as it was).
QString openCode(MainWindow& window, const QString& code, ReadingMode mode);

// The command line's chart without --export: on the first main window, once it is shown.
void showWhenReady(Program& program, const commandline::ChartRequest& request);

// What the window shows and does, for tests: the label with the code, the two commands.
QLabel* codeLabel(const MainWindow& window);
QAction* copyAction(const MainWindow& window);
QAction* openAction(const MainWindow& window);

} // namespace chartcodeactions
} // namespace orvinel
