// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orvinel::mnemonics
{

// The letter a caption's single '&' marks (lower case), or a null QChar; "&&" is a literal '&'.
QChar of(const QString& caption);

// The caption as it shows, without its mnemonic's '&' ("&&" stays as it is, a literal '&').
QString plain(const QString& caption);

// The captions with an '&' at a letter of their own: a caption that already has a letter no
// earlier one took keeps it; the others take the first free initial of a word, then the first
// free letter at all (ASCII letters before others, which not every keyboard has). A caption
// with no free letter is left as it is.
QStringList assign(const QStringList& captions);

// Gives every button and labelled field of the window, and its menu bar's entries, a letter of
// its own, and each menu's entries letters of their own. A picture button (no caption, a tip)
// gets Alt and a letter of its tip as its shortcut, after the captions have theirs. Captions are set again when a window's
// texts are redone, so the letters follow: they are given again whenever the window is shown or
// activated or its language changes (not before: until then the captions are as they were set).
void keep(QWidget* window);
// Once, now.
void apply(QWidget* window);

} // namespace orvinel::mnemonics
