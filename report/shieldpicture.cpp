// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shieldpicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace orvinel::shield
{

namespace
{

constexpr double kTopHeight = 150; // each of the first three rows
constexpr double kBottomTop = 450;

// Top row, right to left as the books draw it: the four mothers, then the four daughters.
constexpr std::array<int, 8> kTopRow{1, 10, 7, 4, 2, 11, 8, 5};
// Nieces right to left, each under the two figures it is added from; then the witnesses.
constexpr std::array<int, 4> kNieces{3, 12, 9, 6};

// The shield's own places, as the program's placement names them.
QRectF shieldBox(int house)
{
    for (int p = 0; p < 8; ++p)
        if (kTopRow[p] == house) return {kWidth - (p + 1) * 100.0, 0, 100, kTopHeight};
    for (int p = 0; p < 4; ++p)
        if (kNieces[p] == house) return {kWidth - (p + 1) * 200.0, kTopHeight, 200, kTopHeight};
    if (house == 13) return {400, 2 * kTopHeight, 400, kTopHeight};
    if (house == 14) return {0, 2 * kTopHeight, 400, kTopHeight};
    if (house == 15) return {300, kBottomTop, 200, kHeight - kBottomTop};
    if (house == kReconciler) return {560, kBottomTop + 20, 170, kHeight - kBottomTop - 40};
    if (house > kNiece && house <= kNiece + 4) return shieldBox(kNieces[house - kNiece - 1]);
    return {};
}

// The Fourth Book's cadent houses, right to left beneath the shield.
constexpr std::array<int, 4> kCadent{3, 6, 9, 12};

int cadentIndex(int house)
{
    for (int i = 0; i < 4; ++i)
        if (kCadent[i] == house) return i;
    return -1;
}

QRectF houseBox(int house, analysis::HousePlacement placement)
{
    if (placement == analysis::HousePlacement::FourthBook) {
        const int i = cadentIndex(house);
        if (i >= 0) return {kWidth - (i + 1) * 200.0, kHeight, 200, kCadentRow};
    }
    return shieldBox(house);
}

double scaleFor(const QRectF& target, double height)
{
    return std::min(target.width() / kWidth, target.height() / height);
}

QPointF originFor(const QRectF& target, double height)
{
    const double s = scaleFor(target, height);
    return {target.x() + (target.width() - kWidth * s) / 2,
            target.y() + (target.height() - height * s) / 2};
}

QFont fontOf(double pixels, bool bold = false)
{
    QFont f;
    f.setPixelSize(std::max(1, int(pixels)));
    f.setBold(bold);
    return f;
}

} // namespace

void paintPoints(QPainter& p, const QRectF& box, FigureCode code, const QColor& colour)
{
    const FigureRows rows = FigureTable::rowsOf(code);
    const double rowHeight = box.height() / 4;
    const double r = std::min(rowHeight * 0.3, 7.0);
    // A darker rim keeps a light colour visible on white paper.
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    for (int i = 0; i < 4; ++i) {
        const double y = box.top() + rowHeight * (i + 0.5);
        const double cx = box.center().x();
        if (rows[i] == 1) {
            p.drawEllipse(QPointF(cx, y), r, r);
        } else if (rows[i] == 2) {
            p.drawEllipse(QPointF(cx - 2.6 * r, y), r, r);
            p.drawEllipse(QPointF(cx + 2.6 * r, y), r, r);
        }
    }
}

namespace
{

void paintFigure(QPainter& p, const QRectF& box, FigureCode code, const QString& place,
                 const QString& name, const Picture& picture)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(picture.ink, 1));
    p.drawRect(box);
    const QRectF inner = box.adjusted(4, 2, -4, -2);
    p.setFont(fontOf(11));
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 16),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, place);
    // Long names ("Dragons Head" in a narrow mother's box) get a smaller type before they
    // lose letters.
    for (int size = 12; size >= 8; --size) {
        p.setFont(fontOf(size, true));
        if (p.fontMetrics().horizontalAdvance(name) <= inner.width()) break;
    }
    p.drawText(QRectF(inner.left(), inner.bottom() - 18, inner.width(), 18),
               Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
               p.fontMetrics().elidedText(name, Qt::ElideRight, int(inner.width())));
    const double h = inner.height() - 40;
    paintPoints(p, QRectF(inner.left(), inner.top() + 18, inner.width(), h), code, picture.figure);
}

void markHouse(QPainter& p, const QRectF& at, const QColor& colour, double inset,
               Qt::PenStyle style)
{
    const QRectF box = at.adjusted(inset, inset, -inset, -inset);
    QColor tint = colour;
    tint.setAlpha(style == Qt::SolidLine ? 40 : 0);
    p.setBrush(tint);
    p.setPen(QPen(colour, 3, style));
    p.drawRect(box);
}

void paintFortune(QPainter& p, const QRectF& box)
{
    const QPointF c(box.right() - 14, box.top() + 14);
    const double r = 8;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(fortuneColour(), 2.5));
    p.drawEllipse(c, r, r);
    const double d = r * 0.7;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

void paintWay(QPainter& p, const analysis::WayOfPoint& way)
{
    p.setPen(QPen(wayColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int b = 0; b < way.count; ++b) {
        const auto& branch = way.branches[b];
        QPolygonF line;
        // The point travels by the heads: each mark sits on the first row of its figure, where
        // paintFigure puts it (below the caption, a quarter of the points' height a row).
        for (int i = 0; i < branch.length; ++i) {
            const QRectF box = shieldBox(branch.houses[i]);
            const double rows = box.height() - 4 - 40;
            line << QPointF(box.center().x() + (b ? 6 : -6), box.top() + 2 + 18 + rows / 8);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        p.setBrush(wayColour());
        for (const QPointF& at : line)
            p.drawEllipse(at, 4, 4);
    }
}

void paintPerfection(QPainter& p, const analysis::Perfection& found, int index,
                     const Picture& picture)
{
    const QColor colour = perfectionColour();
    const auto placement = picture.found.placement;
    // Round the figure's points only: the house's caption above and the figure's name below
    // stay readable.
    auto points = [](const QRectF& box) { return box.adjusted(0, 13, 0, -15); };
    markHouse(p, points(houseBox(found.first, placement)), colour, 7, Qt::DashLine);
    if (found.second != found.first)
        markHouse(p, points(houseBox(found.second, placement)), colour, 7, Qt::DashLine);
    const QPointF a = houseBox(found.first, placement).center() + QPointF(0, -8 + 6 * index);
    const QPointF b = houseBox(found.second, placement).center() + QPointF(0, -8 + 6 * index);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (found.first == found.second) {
        p.drawEllipse(a, 30, 30);
    } else {
        QPainterPath path(a);
        const QPointF mid = (a + b) / 2 + QPointF(0, -30);
        path.quadTo(mid, b);
        p.drawPath(path);
    }
    const QString mode = picture.labels.modes[int(found.mode)];
    p.setFont(fontOf(11, true));
    const QPointF at = found.first == found.second ? a + QPointF(-40, 44) : (a + b) / 2;
    const QRectF label(at.x() - 60, at.y() - 28, 120, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(label.adjusted(20, 0, -20, 0));
    p.setPen(colour.darker(130));
    p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, mode);
}

void paintLegend(QPainter& p, const Picture& picture)
{
    const auto& l = picture.labels;
    const auto& perf = picture.found.perfection;
    struct Line {
        QColor colour;
        QString text;
    };
    QList<Line> lines;
    lines.append({querentColour(), l.querent});
    if (perf.quesited > 0 && !perf.self) lines.append({quesitedColour(), l.quesited});
    for (int i = 0; i < perf.count; ++i) {
        const auto& f = perf.found[i];
        QString text = l.modes[int(f.mode)] + QStringLiteral(" %1").arg(f.first);
        if (f.second != f.first) text += QStringLiteral("–%1").arg(f.second);
        lines.append({perfectionColour(), text});
    }
    if (perf.denied) lines.append({perfectionColour(), l.denied});
    const auto& sig = picture.found.significators;
    bool querentAgain = false, quesitedAgain = false;
    for (int i = 0; i < sig.count; ++i) {
        querentAgain = querentAgain || sig.found[i].querent;
        quesitedAgain = quesitedAgain || sig.found[i].quesited;
    }
    if (querentAgain) lines.append({querentColour(), l.querentAgain});
    if (quesitedAgain) lines.append({quesitedColour(), l.quesitedAgain});
    if (picture.found.way.count) lines.append({wayColour(), l.way});
    if (picture.found.fortune.house) lines.append({fortuneColour(), l.fortune});
    double y = kBottomTop + 6;
    p.setFont(fontOf(11));
    for (const Line& line : lines) {
        if (y > kHeight - 15) break;
        p.setPen(Qt::NoPen);
        p.setBrush(line.colour);
        p.drawRect(QRectF(4, y + 3, 14, 10));
        p.setPen(picture.ink);
        p.drawText(QRectF(24, y, 270, 16), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(line.text, Qt::ElideRight, 270));
        y += 15;
    }
}

// A significator's figure found again: a small disc in the corner of the house, in the
// querent's colour, the quesited colour, or one of each.
void paintAppearance(QPainter& p, const QRectF& box, const analysis::Appearance& a)
{
    const QPointF corner(box.left() + 12, box.top() + 12);
    p.setPen(QPen(Qt::white, 1.5));
    if (a.querent) {
        p.setBrush(querentColour());
        p.drawEllipse(corner, 7, 7);
    }
    if (a.quesited) {
        p.setBrush(quesitedColour());
        p.drawEllipse(corner + QPointF(a.querent ? 14 : 0, 0), 7, 7);
    }
}

} // namespace

QColor querentColour()
{
    return {40, 100, 220};
}
QColor quesitedColour()
{
    return {20, 150, 70};
}
QColor perfectionColour()
{
    return {230, 120, 0};
}
QColor wayColour()
{
    return {140, 40, 170};
}
QColor fortuneColour()
{
    return {190, 150, 0};
}

double designHeight(analysis::HousePlacement placement)
{
    return placement == analysis::HousePlacement::FourthBook ? kHeight + kCadentRow : kHeight;
}

QRectF figureBox(const QRectF& target, int house, analysis::HousePlacement placement)
{
    const QRectF box = house > kNiece ? shieldBox(house) : houseBox(house, placement);
    if (box.isNull()) return {};
    const double height = designHeight(placement);
    const double s = scaleFor(target, height);
    const QPointF o = originFor(target, height);
    return {o.x() + box.x() * s, o.y() + box.y() * s, box.width() * s, box.height() * s};
}

namespace
{

// Into the picture's own coordinates: designed units, centred in the target.
void enter(QPainter& p, const QRectF& target, double height)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = scaleFor(target, height);
    p.translate(originFor(target, height));
    p.scale(s, s);
}

} // namespace

void paintFigures(QPainter& p, const QRectF& target, const Picture& picture)
{
    p.save();
    const auto placement = picture.found.placement;
    const double height = designHeight(placement);
    const double s = scaleFor(target, height);
    p.fillRect(QRectF(originFor(target, height), QSizeF(kWidth * s, height * s)), picture.paper);
    enter(p, target, height);
    for (int h = 1; h <= 15; ++h)
        paintFigure(p, shieldBox(h), picture.codes[h - 1], picture.labels.places[h - 1],
                    picture.labels.names[h - 1], picture);
    if (placement == analysis::HousePlacement::FourthBook)
        for (int i = 0; i < 4; ++i)
            paintFigure(p, houseBox(kCadent[i], placement), picture.found.houses[kCadent[i] - 1],
                        picture.labels.cadentPlaces[i], picture.labels.cadentNames[i], picture);
    p.restore();
}

void paintFindings(QPainter& p, const QRectF& target, const Picture& picture)
{
    p.save();
    const auto placement = picture.found.placement;
    enter(p, target, designHeight(placement));
    const auto& found = picture.found;
    const int quesited = found.perfection.quesited;
    markHouse(p, houseBox(1, placement), querentColour(), 2, Qt::SolidLine);
    if (quesited > 1)
        markHouse(p, houseBox(quesited, placement), quesitedColour(), 2, Qt::SolidLine);
    for (int i = 0; i < found.significators.count; ++i) {
        const auto& a = found.significators.found[i];
        paintAppearance(p, houseBox(a.house, placement), a);
    }
    if (found.reconciler.present)
        paintFigure(p, shieldBox(kReconciler), found.reconciler.code, picture.labels.reconciler,
                    picture.labels.reconcilerName, picture);
    for (int i = 0; i < found.perfection.count; ++i)
        paintPerfection(p, found.perfection.found[i], i, picture);
    paintWay(p, found.way);
    if (found.fortune.house) paintFortune(p, houseBox(found.fortune.house, placement));
    paintLegend(p, picture);
    p.restore();
}

void paint(QPainter& p, const QRectF& target, const Picture& picture)
{
    paintFigures(p, target, picture);
    paintFindings(p, target, picture);
}

} // namespace orvinel::shield
