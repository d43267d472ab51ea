// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"

#include "focusstyle.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

namespace orvinel
{

namespace
{
constexpr int kMargin = 4;
constexpr char kStandIn[] = "focusRingStandIn";
} // namespace

void FocusRing::setStandIn(QWidget* control, QWidget* standIn)
{
    control->setProperty(kStandIn, QVariant::fromValue(QPointer<QWidget>(standIn)));
}

FocusRing::FocusRing(QWidget* area) : QWidget(area)
{
    setObjectName(QString()); // not one of the area's controls
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    if (target_) target_->removeEventFilter(this);
    if (standIn_) standIn_->removeEventFilter(this);
    target_ = nullptr;
    standIn_ = nullptr;
    QWidget* area = parentWidget();
    if (focused && focused != area && area->isAncestorOf(focused) &&
        !qobject_cast<QPushButton*>(focused)) {
        target_ = focused;
        target_->installEventFilter(this);
        standIn_ = focused->property(kStandIn).value<QPointer<QWidget>>();
        if (standIn_) standIn_->installEventFilter(this);
    }
    place();
}

void FocusRing::place()
{
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    QWidget* shown = standIn_ && standIn_->isVisible() ? standIn_.data() : target_.data();
    const QRect box(shown->mapTo(parentWidget(), QPoint(0, 0)), shown->size());
    setGeometry(box.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_ || (standIn_ && watched == standIn_)) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFocusFrame(&p, QRectF(rect()), palette());
}

} // namespace orvinel
