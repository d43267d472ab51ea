// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

namespace orvinel
{

namespace
{

struct Region {
    QColor fill; // invalid: not painted
    QColor outline;
    QChar glyph;     // 0 for the centre
    QPointF glyphAt; // in units of the client area (0..1), placed clear of cells and labels
};

const QColor kRed(255, 0, 0), kGreen(51, 153, 102), kYellow(255, 255, 0), kBlue(0, 0, 255),
    kGrey(127, 127, 127), kOutline(Qt::black), kHouse4Outline(153, 204, 51);

// Aries .. Pisces are U+2648 .. U+2653.
QChar sign(int house)
{
    return QChar(0x2648 + house - 1);
}

} // namespace

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartPicture"));
    setAutoFillBackground(true);
}

QColor ChartPicture::resolve(const chart::ColourRef& colour, const QPalette& palette)
{
    switch (colour.kind) {
    case chart::ColourRef::WindowText:
    case chart::ColourRef::WindowFrame:
        return palette.color(QPalette::WindowText);
    case chart::ColourRef::Window:
        return palette.color(QPalette::Window);
    case chart::ColourRef::HighlightedText:
        return palette.color(QPalette::HighlightedText);
    case chart::ColourRef::Fixed:
        break;
    }
    const auto bgr = colour.bgr;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void ChartPicture::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    if (cache_.size() != size() * dpr || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap(size() * dpr);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(palette().color(QPalette::Window));
        QPainter painter(&cache_);
        paintChart(painter);
    }
    QPainter p(this);
    p.drawPixmap(
        event->rect(), cache_,
        QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
}

void ChartPicture::paintChart(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    auto at = [W, H](double fx, double fy) { return QPointF(fx * W, fy * H); };

    const QPointF tl = at(0, 0), tr = at(1, 0), br = at(1, 1), bl = at(0, 1);
    const QPointF top = at(0.5, 0), right = at(1, 0.5), bottom = at(0.5, 1), left = at(0, 0.5);
    const QPointF itl = at(0.25, 0.25), itr = at(0.75, 0.25), ibr = at(0.75, 0.75),
                  ibl = at(0.25, 0.75), imid = at(0.5, 0.5), ileft = at(0.25, 0.5),
                  iright = at(0.75, 0.5);

    struct Shape {
        QPolygonF polygon;
        QColor fill;
        QColor outline;
    };
    const Shape shapes[] = {
        {{{left, itl, ibl}}, kRed, kOutline},                       // 1
        {{{left, bl, ibl}}, kGreen, kOutline},                      // 2
        {{{bl, bottom, ibl}}, kYellow, kOutline},                   // 3
        {{{bottom, ibl, ibr}}, kBlue, kHouse4Outline},              // 4
        {{{bottom, br, ibr}}, kRed, kOutline},                      // 5
        {{{br, right, ibr}}, kGreen, kOutline},                     // 6
        {{{right, ibr, itr}}, kYellow, kOutline},                   // 7
        {{{right, tr, itr}}, kBlue, kOutline},                      // 8
        {{{tr, top, itr}}, kRed, kOutline},                         // 9
        {{{top, itl, itr}}, kGreen, kOutline},                      // 10
        {{{top, tl, itl}}, kYellow, kOutline},                      // 11
        {{{tl, left, itl}}, kBlue, kOutline},                       // 12
        {{{itl, itr, iright, ileft}}, kGrey, kOutline},             // 15, the judge
        {{{ileft, imid, at(0.5, 0.75), ibl}}, Qt::black, kOutline}, // 13
        {{{imid, iright, ibr, at(0.5, 0.75)}}, QColor(), kOutline}, // 14: the window's own
    };
    const double pen = std::max(1.0, W / 600.0);
    for (const Shape& s : shapes) {
        if (s.fill.isValid()) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.fill);
            p.drawPolygon(s.polygon);
        }
    }
    p.setBrush(Qt::NoBrush);
    for (const Shape& s : shapes) {
        p.setPen(QPen(s.outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(s.polygon);
    }

    // Glyphs stand where neither the cells nor the names nor the texts of a house are.
    static const QPointF kGlyphs[12] = {{0.075, 0.5},  {0.03, 0.935}, {0.35, 0.9},   {0.36, 0.794},
                                        {0.63, 0.93},  {0.972, 0.59}, {0.79, 0.345}, {0.97, 0.085},
                                        {0.625, 0.06}, {0.37, 0.155}, {0.12, 0.08},  {0.03, 0.085}};
    QFont glyphFont(QStringLiteral("DejaVu Sans"));
    glyphFont.setPixelSize(std::max(8, int(H / 24)));
    p.setFont(glyphFont);
    p.setPen(QColor(0, 255, 255));
    for (int house = 1; house <= 12; ++house) {
        const QPointF c = at(kGlyphs[house - 1].x(), kGlyphs[house - 1].y());
        const double s = glyphFont.pixelSize() * 1.4;
        p.drawText(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), Qt::AlignCenter,
                   QString(sign(house)));
    }
}

} // namespace orvinel
