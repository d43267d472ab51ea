// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartanalysis.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <array>

class QPainter;

// The classical shield of a chart, drawn with what its analysis found: mothers and daughters
// in the top row right to left, the nieces, the witnesses, the judge and the reconciler, each
// figure in points with its name and house; the querent's and the quesited house, the houses
// of each perfection, the way of the point and the part of fortune marked on it. One painter
// for the screen, pictures and printed pages alike.
namespace orvinel::shield
{

// The words on the picture, in the language the caller chose.
struct Labels {
    std::array<QString, 15> names;  // figure names by house
    std::array<QString, 15> places; // "House 1" .. "Judge"
    QString reconcilerName;
    QString reconciler; // its caption
    QString querent, quesited, fortune, way, denied;
    std::array<QString, 4> modes; // occupation, conjunction, mutation, translation
};

struct Picture {
    analysis::HouseCodes codes{};
    analysis::ChartAnalysis found;
    Labels labels;
    QColor figure{255, 0, 0}; // the program's figure colour
    QColor ink{Qt::black};
    QColor paper{Qt::white};
};

// The designed size; paint() scales it into its target keeping the proportions.
constexpr double kWidth = 800, kHeight = 640;
// The house slot for the reconciler in figureBox().
constexpr int kReconciler = 16;

void paint(QPainter& painter, const QRectF& target, const Picture& picture);
// The same in two layers: the paper and the fifteen figures, which stay while the user chooses
// another house, and over them what the analysis found for that house (the tints let the
// figures show through).
void paintFigures(QPainter& painter, const QRectF& target, const Picture& picture);
void paintFindings(QPainter& painter, const QRectF& target, const Picture& picture);
// One figure's four rows of points in a box: one point in the middle, or two apart. Rows of an
// unknown code stay empty.
void paintPoints(QPainter& painter, const QRectF& box, FigureCode code, const QColor& colour);
// Where the figure of house 1..15 (or kReconciler) stands within target.
QRectF figureBox(const QRectF& target, int house);

// The colours of the marks, also for a legend of the caller's own.
QColor querentColour();
QColor quesitedColour();
QColor perfectionColour();
QColor wayColour();
QColor fortuneColour();

} // namespace orvinel::shield
