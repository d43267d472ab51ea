// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartwidgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace orvinel
{

CellShape::CellShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("noFont", true);
}

void CellShape::setState(const QColor& fill, bool bordered)
{
    if (fill == fill_ && bordered == bordered_) return;
    fill_ = fill;
    bordered_ = bordered;
    update();
}

void CellShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle is as wide as the box and centred in its height.
    const double d = std::min(width(), height()) - 1.0;
    const QRectF circle((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setBrush(fill_);
    p.setPen(bordered_ ? QPen(palette().color(QPalette::WindowText), 1.0) : QPen(Qt::NoPen));
    p.drawEllipse(circle);
}

namespace
{

bool fits(const QFont& font, const QString& text, const QSize& box, bool wrap)
{
    const QFontMetricsF m(font);
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (m.horizontalAdvance(word) > box.width()) return false;
    const QRectF needed =
        m.boundingRect(QRectF(0, 0, box.width(), 1e6), wrap ? int(Qt::TextWordWrap) : 0, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

} // namespace

void fitCaption(QLabel* label, const QString& caption, int spanLeft, int spanRight)
{
    if (!label->property("baseFont").isValid()) label->setProperty("baseFont", label->font());
    if (!label->property("baseGeometry").isValid())
        label->setProperty("baseGeometry", label->geometry());
    QFont font = label->property("baseFont").value<QFont>();
    QRect box = label->property("baseGeometry").toRect();

    qreal widest = 0;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(word));
    if (widest > box.width()) {
        const int width = std::min(int(std::ceil(widest)) + 2, spanRight - spanLeft);
        box = QRect(box.center().x() - width / 2, box.y(), width, box.height());
        box.moveLeft(std::clamp(box.left(), spanLeft, spanRight - width));
    }
    while (!fits(font, caption, box.size(), label->wordWrap()) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setGeometry(box);
    label->setFont(font);
    label->setText(caption);
}

bool captionFits(const QLabel* label)
{
    return fits(label->font(), label->text(), label->size(), label->wordWrap());
}

ClickArea::ClickArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

ImageButton::ImageButton(const QString& svgResource, QWidget* parent)
    : QAbstractButton(parent), renderer_(new QSvgRenderer(svgResource, this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.translate(0.5, 0.5);
    renderer_->render(&p, QRectF(rect()));
    if (hovered_ || hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

void ImageButton::enterEvent(QEnterEvent*)
{
    hovered_ = true;
    update();
}

void ImageButton::leaveEvent(QEvent*)
{
    hovered_ = false;
    update();
}

} // namespace orvinel
