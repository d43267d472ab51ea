// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace orvinel::placement
{

namespace
{

enum class Where { Centre, TopLeft };

QPoint framePosition(const QWidget* w, Where where)
{
    const QScreen* screen = w->screen();
    if (!screen) return w->pos();
    const QRect area = screen->availableGeometry();
    if (where == Where::TopLeft) return area.topLeft();
    const QRect frame = w->frameGeometry();
    return area.center() - QPoint(frame.width() / 2, frame.height() / 2);
}

// A window that can change its size is kept within the screen's available area.
void shrinkToScreen(QWidget* w)
{
    const QScreen* screen = w->screen();
    if (!screen || w->minimumSize() == w->maximumSize()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    const QSize margins = frame.size() - w->size();
    const QSize fitting = w->size().boundedTo(area.size() - margins);
    if (fitting != w->size()) w->resize(fitting.expandedTo(w->minimumSize()));
}

// QWidget::move() places a shown top-level window by its frame.
void place(QWidget* w, Where where)
{
    shrinkToScreen(w);
    const QPoint target = framePosition(w, where);
    if (w->pos() != target) w->move(target);
}

// Places the window before it is first shown (a good guess without the frame) and again once
// the window manager has framed it.
class OnShow : public QObject
{
public:
    OnShow(QWidget* w, Where where) : QObject(w), where_(where) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(watched);
            place(w, where_);
            QPointer<QWidget> guard(w);
            const Where where = where_;
            // The frame arrives with the window manager's first answer.
            for (int ms : {0, 50, 200})
                QTimer::singleShot(ms, w, [guard, where] {
                    if (guard && guard->isVisible() && !guard->isMinimized()) place(guard, where);
                });
            w->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    Where where_;
};

void arrange(QWidget* window, Where where)
{
    if (!window || !canPlaceWindows(QGuiApplication::platformName())) return;
    place(window, where);
    if (!window->isVisible()) new OnShow(window, where);
}

} // namespace

bool canPlaceWindows(const QString& platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"));
}

void centre(QWidget* window)
{
    arrange(window, Where::Centre);
}

void topLeft(QWidget* window)
{
    arrange(window, Where::TopLeft);
}

} // namespace orvinel::placement
