// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ovalpoint.h"

#include <QPainter>

#include <algorithm>

namespace orvinel
{

OvalPoint::OvalPoint(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OvalPoint::setFill(const QColor& fill)
{
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void OvalPoint::setMarked(bool marked)
{
    if (marked == marked_) return;
    marked_ = marked;
    update();
}

void OvalPoint::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill_);
    p.setPen(marked_ ? QPen(palette().color(QPalette::WindowText), 1.0) : QPen(Qt::NoPen));
    // Round whatever the box: the design's boxes are taller than wide, and an oval filling one
    // touches the next point.
    const double d = std::min(width(), height()) - 1.0;
    p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(d, d)).translated(QRectF(rect()).center() -
                                                                  QPointF(d / 2, d / 2)));
}

} // namespace orvinel
