// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menubarfit.h"

#include <QMenuBar>

#include <algorithm>

namespace orvinel
{

void fitMenuBar(QMenuBar* bar, int width)
{
    if (bar->sizeHint().width() <= width) return;
    bar->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 4px; }"));
    QFont font = bar->font();
    while (bar->sizeHint().width() > width && font.pointSizeF() > 7.0) {
        font.setPointSizeF(std::max(7.0, font.pointSizeF() - 0.5));
        bar->setFont(font);
    }
}

} // namespace orvinel
