// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Where a window stands on the screen, its frame (title bar, borders) included: a window
// manager adds the frame only after the window is shown, so a position set before that puts
// the client area where the frame should be, and a title bar can end up above the screen.
namespace orvinel::placement
{

// Whether the program can place windows on this platform (QGuiApplication::platformName()).
// A Wayland compositor places every window itself and gives no client its position; there both
// functions below do nothing.
bool canPlaceWindows(const QString& platformName);

// Centres the window on its screen's available area when it is first shown, and again each
// time this is called while it is shown (after the window changed its size, say). A window
// that can change its size is made small enough to fit that area.
void centre(QWidget* window);

// Puts the window's frame at the top left of its screen's available area when it is shown.
void topLeft(QWidget* window);

} // namespace orvinel::placement
