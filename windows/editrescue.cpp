#include "editrescue.h"

#include "savefile.h"
#include "userdialogs.h"

#include "languagetable.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QClipboard>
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

struct Texts {
    const char* message; // %1 the reason
    const char* retry;
    const char* copy;
    const char* saveToFile;
    const char* discard;
    const char* stay;
    const char* saveCaption;
    const char* fileName;
    const char* fileFailed; // %1 the file, %2 why
};

const LanguageTable<Texts> kTexts{
    {"Opis nije spremljen u bazu podataka:\n%1\n\nŠto da učinim s Vašim tekstom?",
     "Pokušaj ponovno", "Kopiraj u međuspremnik", "Spremi u datoteku…", "Odbaci", "Odustani",
     "Spremi opis", "opis.txt", "Datoteka %1 nije spremljena: %2"},
    {"Die Beschreibung wurde nicht in der Datenbank gespeichert:\n%1\n\nWas soll mit Ihrem Text "
     "geschehen?",
     "Erneut versuchen", "In die Zwischenablage kopieren", "In Datei speichern…", "Verwerfen",
     "Abbrechen", "Beschreibung speichern", "Beschreibung.txt",
     "Die Datei %1 wurde nicht gespeichert: %2"},
    {"The description was not saved in the database:\n%1\n\nWhat should happen to your text?",
     "Try again", "Copy to clipboard", "Save to file…", "Discard", "Cancel", "Save description",
     "description.txt", "The file %1 was not saved: %2"},
};

const Texts& texts()
{
    const Texts* t = kTexts.select(shared().languageCode);
    return t ? *t : kTexts.hrv; // the viewer speaks Croatian when the code matches none
}

QString tr(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

Choice askWithDialog(QWidget* parent, const QString& reason, bool mayStay)
{
    const Texts& t = texts();
    for (;;) {
        QMessageBox box(QMessageBox::Warning, parent ? parent->windowTitle() : QString(),
                        tr(t.message).arg(reason), QMessageBox::NoButton, parent);
        QPushButton* retry = box.addButton(tr(t.retry), QMessageBox::AcceptRole);
        QPushButton* copy = box.addButton(tr(t.copy), QMessageBox::ActionRole);
        QPushButton* save = box.addButton(tr(t.saveToFile), QMessageBox::ActionRole);
        QPushButton* discard = box.addButton(tr(t.discard), QMessageBox::DestructiveRole);
        QPushButton* stay = mayStay ? box.addButton(tr(t.stay), QMessageBox::RejectRole) : nullptr;
        box.setDefaultButton(retry);
        // Escape keeps the text: in the window when that is possible, else on the clipboard.
        box.setEscapeButton(stay ? stay : copy);
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == copy) return {Choice::Copy, {}};
        if (clicked == discard) return {Choice::Discard, {}};
        if (stay && clicked == stay) return {Choice::Stay, {}};
        if (clicked != save) return {Choice::Retry, {}};
        const QString folder = usercopy::documentsFolder();
        const QString file = QFileDialog::getSaveFileName(
            parent, tr(t.saveCaption), QDir(folder).filePath(tr(t.fileName)), "Text (*.txt)");
        if (!file.isEmpty()) return {Choice::SaveToFile, file};
        // No file chosen: the question again.
    }
}

namespace
{

} // namespace

bool settle(UserDialogs& dialogs, QWidget* parent, const QString& text, QString reason,
            bool mayStay, const std::function<bool(QString* reason)>& retry)
{
    for (;;) {
        const Choice choice = dialogs.rescueEdit(parent, reason, mayStay);
        switch (choice.action) {
        case Choice::Retry:
            if (retry(&reason)) return true;
            break;
        case Choice::Copy:
            QGuiApplication::clipboard()->setText(text);
            return true;
        case Choice::SaveToFile: {
            // Saved as every file is: a full disk keeps an older file of that name whole.
            const QString why = saveFile(choice.file, text.toUtf8());
            if (why.isEmpty()) return true;
            reason = tr(texts().fileFailed).arg(QDir::toNativeSeparators(choice.file), why);
            break;
        }
        case Choice::Discard:
            return true;
        case Choice::Stay:
            if (mayStay) return false;
            break;
        }
    }
}

} // namespace orvinel::editrescue
