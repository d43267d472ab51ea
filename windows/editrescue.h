// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orvinel
{
class UserDialogs;
}

namespace orvinel::editrescue
{

// What the user chose for an edit the database refused.
struct Choice {
    // Keep: the program is ending with no one to ask; the text is kept for the next start.
    enum Action { Retry, Copy, SaveToFile, Discard, Stay, Keep };
    Action action = Discard;
    QString file; // for SaveToFile: where to
};

// Asks the user with the program's own question box; Stay is offered only when mayStay.
Choice askWithDialog(QWidget* parent, const QString& reason, bool mayStay);

// Settles an edit that could not be written: tries again, copies it to the clipboard, saves it
// to a file or drops it, as the user chooses, until one of them succeeds. True when the text is
// settled; false only when the user chose to stay with it (never when !mayStay), so no one is
// ever kept from leaving. When no one can be asked, the text is kept for the next start in the
// user's data folder under draftName.
bool settle(UserDialogs& dialogs, QWidget* parent, const QString& text, QString reason,
            bool mayStay, const std::function<bool(QString* reason)>& retry,
            const QString& draftName);

} // namespace orvinel::editrescue
