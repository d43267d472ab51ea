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
    target_ = nullptr;
    QWidget* area = parentWidget();
    if (focused && focused != area && area->isAncestorOf(focused) &&
        !qobject_cast<QPushButton*>(focused)) {
        target_ = focused;
        target_->installEventFilter(this);
    }
    place();
}

void FocusRing::place()
{
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QRect box(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(box.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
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
