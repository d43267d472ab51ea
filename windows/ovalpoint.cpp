// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ovalpoint.h"

#include <QPainter>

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
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace orvinel
