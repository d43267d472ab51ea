// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

namespace orvinel::accessibility
{

// What a screen reader is told beyond Qt's own: every window a frame (a plain widget made a
// window otherwise shows as a "filler"), roles given to drawn controls, values of controls
// that draw their own. Installed once, before the first window; later calls do nothing.
void install();

// The role a drawn control plays for a screen reader (a house that Space toggles is a
// button, and Space is its press action). Any interface Qt made for it before is dropped.
void setRole(QWidget* widget, QAccessible::Role role);

// A control that says a number as its value: `current` reads it, `set` (if given) changes it
// when a screen reader asks. Tell readers of a change with valueChanged().
struct Value {
    std::function<int()> current;
    int minimum = 0;
    int maximum = 0;
    std::function<void(int)> set;
};
void setValue(QWidget* widget, QAccessible::Role role, const Value& value);
void valueChanged(QWidget* widget);

// Qt has no announcement of its own here: the text becomes the description of `element` (a
// focused element's change of description is read out). Said again even when it is the same.
void announce(QWidget* element, const QString& text);

// A window whose interface was made before install(): made again as a frame.
void recheck(QWidget* window);

} // namespace orvinel::accessibility
