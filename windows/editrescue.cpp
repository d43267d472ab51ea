// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editrescue.h"

#include "drafts.h"
#include "savefile.h"
#include "usercopy.h"
#include "userdialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace orvinel::editrescue
{

namespace
{

// The viewer's texts speak Croatian when the code matches none, as the viewer does.
QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::editrescue", source);
}

} // namespace

// Shows the warning box again and again until the user picks a way to deal with the text; only the
// file choice carries a path, the other choices leave it empty.
Choice askWithDialog(QWidget* parent, const QString& reason, bool mayStay)
{
    for (;;) {
        QMessageBox box(
            QMessageBox::Warning, parent ? parent->windowTitle() : QString(),
            translated(
                QT_TRANSLATE_NOOP(
                    "orvinel::editrescue",
                    "Opis nije spremljen u bazu podataka:\n%1\n\nŠto da učinim s Vašim tekstom?"))
                .arg(reason),
            QMessageBox::NoButton, parent);
        QPushButton* retry =
            box.addButton(translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Pokušaj ponovno")),
                          QMessageBox::AcceptRole);
        QPushButton* copy = box.addButton(
            translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Kopiraj u međuspremnik")),
            QMessageBox::ActionRole);
        QPushButton* save = box.addButton(
            translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Spremi u datoteku…")),
            QMessageBox::ActionRole);
        QPushButton* discard =
            box.addButton(translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Odbaci")),
                          QMessageBox::DestructiveRole);
        // Cancel is offered only when the caller lets the text stay in the window, so stay is null
        // otherwise.
        QPushButton* stay =
            mayStay
                ? box.addButton(translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Odustani")),
                                QMessageBox::RejectRole)
                : nullptr;
        // Retry is the default, so Enter tries the database again.
        box.setDefaultButton(retry);
        // Escape keeps the text: in the window when that is possible, else on the clipboard.
        box.setEscapeButton(stay ? stay : copy);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == copy) return {Choice::Copy, {}};
        if (clicked == discard) return {Choice::Discard, {}};
        // The stay check guards against clickedButton() returning null, which would otherwise
        // equal the null stay pointer.
        if (stay && clicked == stay) return {Choice::Stay, {}};
        // Any other click counts as Retry, and so does a box closed with no button.
        if (clicked != save) return {Choice::Retry, {}};
        // The save dialog starts in the user's documents folder with a suggested file name, and
        // offers only .txt files.
        const QString folder = usercopy::documentsFolder();
        const QString file = QFileDialog::getSaveFileName(
            parent, translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "Spremi opis")),
            QDir(folder).filePath(translated(QT_TRANSLATE_NOOP("orvinel::editrescue", "opis.txt"))),
            "Text (*.txt)");
        if (!file.isEmpty()) return {Choice::SaveToFile, file};
        // No file chosen: the question again.
    }
}

// Keeps asking through the given dialogs until the text is dealt with. It returns true once a
// retry succeeds or the text is copied, saved, discarded or kept, and false only when the user
// chose Stay and mayStay allows it.
bool settle(UserDialogs& dialogs, QWidget* parent, const QString& text, QString reason,
            bool mayStay, const std::function<bool(QString* reason)>& retry,
            const QString& draftName)
{
    for (;;) {
        const Choice choice = dialogs.rescueEdit(parent, reason, mayStay);
        switch (choice.action) {
        case Choice::Retry:
            // The retry gets reason by pointer so a failed attempt can replace the message shown
            // in the next round.
            if (retry(&reason)) return true;
            break;
        case Choice::Copy:
            // The clipboard copy is taken as done; nothing checks it.
            QGuiApplication::clipboard()->setText(text);
            return true;
        case Choice::SaveToFile: {
            // Saved as every file is: a full disk keeps an older file of that name whole.
            const QString why = saveFile(choice.file, text.toUtf8());
            if (why.isEmpty()) return true;
            // A failed save names the file and its cause in the next question rather than ending
            // the loop.
            reason = translated(QT_TRANSLATE_NOOP("orvinel::editrescue",
                                                  "Datoteka %1 nije spremljena: %2"))
                         .arg(QDir::toNativeSeparators(choice.file), why);
            break;
        }
        case Choice::Discard:
            return true;
        case Choice::Keep:
            // Nothing more can be done for it: a failure leaves the text in the session's log.
            drafts::keepForNextStart(draftName, text);
            return true;
        case Choice::Stay:
            // Stay when staying is not allowed just asks again.
            if (mayStay) return false;
            break;
        }
    }
}

} // namespace orvinel::editrescue
