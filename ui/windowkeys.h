// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace orvinel::windowkeys
{

// What every window does from the keyboard: Alt+letter for its buttons and menus, and Enter
// on a focused button presses it (outside dialogs Qt's buttons ignore Enter).
void common(QWidget* window);

// A window opened over the main window: common(), and Escape closes it as its own Exit or Back
// does, through close(), so that its questions about unsaved work are asked as always. A window
// that already has an Escape shortcut of its own keeps it.
void secondary(QWidget* window);

// When `window` closes, the keyboard goes back to `back` (if it is still there), after whatever
// else its closing brings forward.
void returnTo(QWidget* window, QWidget* back);

} // namespace orvinel::windowkeys
