// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalaccess.h"

#include "accessibility.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBrowser>

namespace orvinel
{

namespace
{
// Used as the QStatusBar::showMessage timeout, so the status bar drops the confirmation after five
// seconds.
constexpr int kStatusTime = 5000; // ms
}

// Parented to the note, so Qt deletes this object together with the note, and note_ stays valid
// for as long as this object lives.
JournalAccess::JournalAccess(QTextBrowser* entry, QPlainTextEdit* note)
    : QObject(note), note_(note)
{
    entry->setAccessibleName(tr("Odabrani zapis"));
    note->setTabChangesFocus(true);
    // The confirmation goes with the focus, or once the note changes again.
    connect(note, &QPlainTextEdit::textChanged, this, &JournalAccess::untell);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old && old == told_) untell();
    });
}

QString JournalAccess::savedText()
{
    return tr("Bilješka je spremljena.");
}

void JournalAccess::untell()
{
    // Restores the earlier description only while the widget still carries the confirmation; a
    // description someone else set in between is left alone.
    if (told_ && told_->accessibleDescription() == savedText())
        told_->setAccessibleDescription(toldBefore_);
    told_ = nullptr;
}

void JournalAccess::noteSaved()
{
    if (auto* window = qobject_cast<QMainWindow*>(note_->window()))
        window->statusBar()->showMessage(savedText(), kStatusTime);
    QWidget* focused = QApplication::focusWidget();
    // With the focus in another window or nowhere, nothing is announced, but the status bar
    // message above has already been shown.
    if (!focused || focused->window() != note_->window()) return;
    // A second save with the same focus keeps the first remembered description; taking it again
    // would record the confirmation itself as what came before.
    if (focused != told_) {
        untell();
        told_ = focused;
        toldBefore_ = focused->accessibleDescription();
    }
    accessibility::announce(focused, savedText());
}

} // namespace orvinel
