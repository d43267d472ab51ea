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
// of each perfection, the houses where the significators appear again, the way of the point
// and the part of fortune marked on it. Under the Fourth Book's placement the nieces hold no
// house, and a row beneath the shield holds the cadent houses 3, 6, 9 and 12 made by
// triplicity. One painter for the screen, pictures and printed pages alike.
namespace orvinel::shield
{

// The words on the picture, in the language the caller chose.
struct Labels {
    std::array<QString, 15> names;  // figure names of the shield's places (the program's houses)
    std::array<QString, 15> places; // "House 1" .. "Judge"; the nieces' under the Fourth Book's
    QString reconcilerName;
    QString reconciler; // its caption
    QString querent, quesited, fortune, way, denied;
    QString querentAgain, quesitedAgain; // the significators' figures appearing again
    std::array<QString, 4> modes;        // occupation, conjunction, mutation, translation
    // Under the Fourth Book's placement: houses 3, 6, 9, 12 in the row beneath, caption and name.
    std::array<QString, 4> cadentPlaces, cadentNames;
};

struct Picture {
    analysis::HouseCodes codes{};  // the shield's figures, in the program's places
    analysis::ChartAnalysis found; // its houses and placement decide where the houses stand
    Labels labels;
    QColor figure{255, 0, 0}; // the program's figure colour
    QColor ink{Qt::black};
    QColor paper{Qt::white};
};

// The designed size; paint() scales it into its target keeping the proportions. The Fourth
// Book's placement adds a row for its cadent houses.
constexpr double kWidth = 800, kHeight = 640, kCadentRow = 150;
double designHeight(analysis::HousePlacement placement);
// The house slot for the reconciler in figureBox(), and those of the nieces 1..4 (kNiece + n),
// drawn apart from the houses under the Fourth Book's placement.
constexpr int kReconciler = 16;
constexpr int kNiece = 16;

void paint(QPainter& painter, const QRectF& target, const Picture& picture);
// The same in two layers: the paper and the fifteen figures, which stay while the user chooses
// another house, and over them what the analysis found for that house (the tints let the
// figures show through).
void paintFigures(QPainter& painter, const QRectF& target, const Picture& picture);
void paintFindings(QPainter& painter, const QRectF& target, const Picture& picture);
// One figure's four rows of points in a box: one point in the middle, or two apart. Rows of an
// unknown code stay empty.
void paintPoints(QPainter& painter, const QRectF& box, FigureCode code, const QColor& colour);
// Where the figure of house 1..15 (or kReconciler, or a niece kNiece + 1..4) stands within
// target, under a placement.
QRectF figureBox(const QRectF& target, int house,
                 analysis::HousePlacement placement = analysis::HousePlacement::Program);

// The colours of the marks, also for a legend of the caller's own.
QColor querentColour();
QColor quesitedColour();
QColor perfectionColour();
QColor wayColour();
QColor fortuneColour();

} // namespace orvinel::shield
