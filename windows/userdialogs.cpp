// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "userdialogs.h"

#include "readingrecorder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace orvinel
{

// Runs modally; the field holds at most kLongestQuestion characters, both typed and pre-filled.
QString DesktopDialogs::askText(QWidget* parent, const QString& title, const QString& prompt,
                                const QString& filled)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* line = dialog.findChild<QLineEdit*>()) {
        line->setMaxLength(kLongestQuestion);
        // Text pasted beyond the limit is cut: the dialog says so under the prompt.
        QObject::connect(
            line, &QLineEdit::textChanged, &dialog, [&dialog, prompt](const QString& t) {
                // The note shows as soon as the text reaches the limit, not only when something
                // was cut: with a limit of N, a text of exactly N characters shows it, and N-1
                // shows the plain prompt.
                dialog.setLabelText(
                    t.size() < kLongestQuestion
                        ? prompt
                        : prompt + QLatin1Char('\n') +
                              QCoreApplication::translate("orvinel::DesktopDialogs",
                                                          "Pitanje je skraćeno na %1 znakova.")
                                  .arg(kLongestQuestion));
            });
    }
    // Cut here as well, because the line edit's limit does not cover a value set before the dialog
    // shows.
    dialog.setTextValue(filled.left(kLongestQuestion));
    // Cancelling gives an empty string, so the caller cannot tell a cancel from an accepted empty
    // field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

bool DesktopDialogs::confirm(QWidget* parent, const QString& title, const QString& question)
{
    // Any answer other than Yes, including Escape or closing the box, gives false.
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void DesktopDialogs::warn(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox::warning(parent, title, message);
}

void DesktopDialogs::note(QWidget* parent, const QString& title, const QString& message,
                          const QString& name, bool warning)
{
    // Lives on the heap because show() returns at once; WA_DeleteOnClose frees it when the user
    // closes it, and the parent also owns it.
    auto* box = new QMessageBox(warning ? QMessageBox::Warning : QMessageBox::Information, title,
                                message, QMessageBox::Ok, parent);
    // The name lets callers and tests find the open note among the parent's children.
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

UserDialogs::SaveChoice DesktopDialogs::askSaveChanges(QWidget* parent, const QString& title,
                                                       const QString& question,
                                                       const SaveCaptions& captions)
{
    // A stack box is enough here because exec() blocks until the user answers.
    QMessageBox box(QMessageBox::Warning, title, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("unsavedText"));
    box.button(QMessageBox::Save)->setText(captions.save);
    box.button(QMessageBox::Discard)->setText(captions.discard);
    box.button(QMessageBox::Cancel)->setText(captions.cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Escape, closing the window or any unexpected result counts as Cancel, so work is never
    // dropped without an explicit Discard.
    default:
        return SaveChoice::Cancel;
    }
}

void DesktopDialogs::tellDatabaseProblem(const QString& message, const QString& details,
                                         bool fatal)
{
    // Has no parent, because it can appear before any window exists.
    auto* box = new QMessageBox(fatal ? QMessageBox::Critical : QMessageBox::Warning,
                                QStringLiteral("Orvinel"), message, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("databaseProblem"));
    box->setDetailedText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (fatal) {
        // Blocks until the user closes it; WA_DeleteOnClose frees the box then, so it is not
        // touched after exec() returns.
        box->exec();
        return;
    }
    // The start goes on while the user reads it.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void DesktopDialogs::tell(QWidget* parent, const QString& title, const QString& message)
{
    // A window of its own that waits for nobody, shown once the window that wanted it is on the
    // screen (a main window minimising would take a child box with it).
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // What a message names (an address, a file) can be selected and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The zero delay runs the lambda once the event loop is back. Using box as the context means
    // the lambda is dropped if the box is deleted first.
    QTimer::singleShot(0, box, [box] {
        box->show();
        box->raise();
        box->activateWindow();
    });
}

editrescue::Choice DesktopDialogs::rescueEdit(QWidget* parent, const QString& reason, bool mayStay)
{
    // The dialog itself is built by editrescue; this class only forwards to it.
    return editrescue::askWithDialog(parent, reason, mayStay);
}

bool DesktopDialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QString DesktopDialogs::askFileToWrite(QWidget* parent, const QString& title,
                                       const QString& suggested, const QString& filters,
                                       QString* filter)
{
    // The overwrite question is turned off here because the caller asks about the final name once
    // any ending has been added.
    return QFileDialog::getSaveFileName(parent, title, suggested, filters, filter,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DesktopDialogs::askFileToOpen(QWidget* parent, const QString& title,
                                      const QString& folder, const QString& filters)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filters);
}

} // namespace orvinel
