// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowkeys.h"

#include "accessibility.h"
#include "mnemonics.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvinel::windowkeys
{

namespace
{
constexpr int kReturnTime = 1500; // ms in which another window may still come forward
}

void common(QWidget* window)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setAutoDefault(true);
    mnemonics::keep(window);
    accessibility::recheck(window);
}

void secondary(QWidget* window)
{
    common(window);
    const QKeySequence escape(Qt::Key_Escape);
    for (const QShortcut* s : window->findChildren<QShortcut*>())
        if (s->key() == escape) return;
    auto* shortcut = new QShortcut(escape, window);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

void returnTo(QWidget* window, QWidget* back)
{
    auto activate = [back] {
        back->showNormal();
        back->raise();
        back->activateWindow();
    };
    QObject::connect(window, &QObject::destroyed, back, [back, activate] {
        activate();
        // A window restored with it (the one that wrote the report) is brought forward by the
        // window manager a moment later: the keyboard comes back here once more, for a moment.
        auto* guard = new QObject(back);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, guard,
                         [back, guard, activate](QWindow* now) {
                             if (!now || now == back->windowHandle() ||
                                 now->type() != Qt::Window || QGuiApplication::modalWindow())
                                 return;
                             delete guard;
                             activate();
                         });
        QTimer::singleShot(kReturnTime, guard, [guard] { guard->deleteLater(); });
    });
}

} // namespace orvinel::windowkeys
