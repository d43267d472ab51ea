// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowkeys.h"

#include "accessibility.h"
#include "mnemonics.h"

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace orvinel::windowkeys
{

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
    QObject::connect(window, &QObject::destroyed, back, [back] {
        back->showNormal();
        back->raise();
        back->activateWindow();
    });
}

} // namespace orvinel::windowkeys
