// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalaccess.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBrowser>

namespace orvinel
{

namespace
{
constexpr int kStatusTime = 5000; // ms
}

JournalAccess::JournalAccess(QTextBrowser* entry, QPlainTextEdit* note)
    : QObject(note), note_(note)
{
    entry->setAccessibleName(tr("Odabrani zapis"));
    note->setTabChangesFocus(true);
    // Once the note is changed again, "saved" no longer holds.
    connect(note, &QPlainTextEdit::textChanged, this, [this] {
        for (QWidget* w : {static_cast<QWidget*>(note_), static_cast<QWidget*>(button_.data())})
            if (w && !w->accessibleDescription().isEmpty()) w->setAccessibleDescription(QString());
    });
}

QString JournalAccess::savedText()
{
    return tr("Bilješka je spremljena.");
}

void JournalAccess::noteSaved(QAbstractButton* button)
{
    button_ = button;
    if (auto* window = qobject_cast<QMainWindow*>(note_->window()))
        window->statusBar()->showMessage(savedText(), kStatusTime);
    for (QWidget* w : {static_cast<QWidget*>(note_), static_cast<QWidget*>(button)})
        if (w->hasFocus()) accessibility::announce(w, savedText());
}

} // namespace orvinel
