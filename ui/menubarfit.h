// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;

namespace orvinel
{

// Makes every entry of a menu bar fit the given width, so none hides behind the bar's overflow
// button: first with less room around each entry, then with a smaller font, not below
// 7 points. A bar that fits is left as it is.
void fitMenuBar(QMenuBar* bar, int width);

} // namespace orvinel
