// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlinefield.h"

#include "accessibility.h"
#include "handcast.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

namespace orvinel
{

HandLineField::HandLineField(const HandCast& cast, int line, QWidget* parent)
    : QWidget(parent), cast_(cast), line_(line)
{
    setObjectName(QStringLiteral("HandLine(%1)").arg(line));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Its value is heard at each change: the dots counted, or the points of a row entered whole.
    accessibility::setValue(this, QAccessible::SpinBox,
                            {[this] { return value(); }, 0, HandCast::kMaxDots, [this](int points) {
                                 if (points == 1 || points == 2) Q_EMIT rowEntered(line_, points);
                             }});
    refresh();
}

int HandLineField::value() const
{
    return rowMode_ ? cast_.row(line_) : cast_.dots(line_);
}

void HandLineField::refresh()
{
    const int row = cast_.row(line_);
    const int dots = cast_.dots(line_);
    setAccessibleName(tr("%1. majka, %2. red").arg(line_ / 4 + 1).arg(line_ % 4 + 1));
    setAccessibleDescription(row == 0   ? tr("prazno")
                             : row == 1 ? tr("Točke: %1; jedna točka").arg(dots)
                                        : tr("Točke: %1; dvije točke").arg(dots));
    if (value() != told_) {
        told_ = value();
        accessibility::valueChanged(this);
    }
    update();
}

void HandLineField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(hasFocus() ? QPen(palette().highlight().color(), 2) : QPen(palette().mid().color()));
    p.setBrush(palette().base());
    p.drawRoundedRect(area, 4, 4);

    const int dots = cast_.dots(line_);
    const int row = cast_.row(line_);
    const double r = 3.5;
    // The dots the hand made, as many as fit; the row they give at the right end.
    const double resultWidth = 50;
    const double room = area.width() - resultWidth - 12;
    const int shown = std::min(dots, int(room / (3 * r)));
    p.setPen(Qt::NoPen);
    p.setBrush(palette().text());
    for (int i = 0; i < shown; ++i)
        p.drawEllipse(QPointF(area.left() + 8 + i * 3 * r, area.center().y()), r, r);
    if (shown < dots) {
        p.setPen(palette().text().color());
        p.drawText(QRectF(area.left() + 8 + shown * 3 * r, area.top(), 16, area.height()),
                   Qt::AlignVCenter, QStringLiteral("…"));
    }
    p.setPen(QPen(palette().mid().color(), 1));
    const double x = area.right() - resultWidth;
    p.drawLine(QPointF(x, area.top() + 4), QPointF(x, area.bottom() - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(figureColour_);
    const QPointF c(x + resultWidth / 2, area.center().y());
    const double big = 5;
    if (row == 1) {
        p.drawEllipse(c, big, big);
    } else if (row == 2) {
        p.drawEllipse(c - QPointF(3 * big, 0), big, big);
        p.drawEllipse(c + QPointF(3 * big, 0), big, big);
    }
}

void HandLineField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_1:
        Q_EMIT rowEntered(line_, 1);
        return;
    case Qt::Key_2:
        Q_EMIT rowEntered(line_, 2);
        return;
    case Qt::Key_Space:
    case Qt::Key_Period:
    case Qt::Key_Plus:
        Q_EMIT dotAdded(line_);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cast_.dots(line_) > 0) Q_EMIT moveBy(line_, 1);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        Q_EMIT cleared(line_);
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        Q_EMIT moveBy(line_, -1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Q_EMIT moveBy(line_, 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HandLineField::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton)
        Q_EMIT cleared(line_);
    else if (rowMode_)
        Q_EMIT rowToggled(line_);
    else
        Q_EMIT dotAdded(line_);
}

void HandLineField::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click counts as a click of its own.
    mousePressEvent(event);
}

void HandLineField::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void HandLineField::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace orvinel
