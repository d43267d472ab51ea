#include "geoman.h"

#include "languagelocale.h"
#include "languagetable.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QApplication>
#include <QMessageBox>

namespace orvinel::geoman
{

namespace
{

struct StartTexts {
    const char* caption;
    const char* cannotOpen; // %1 the file, %2 the reason
};

const LanguageTable<StartTexts> kTexts{
    {"Orvinel", "Ne mogu otvoriti bazu podataka %1:\n%2\n\nProgram se zatvara."},
    {"Orvinel", "Die Datenbank %1 kann nicht geöffnet werden:\n%2\n\nDas Programm wird beendet."},
    {"Orvinel", "The reading database %1 cannot be opened:\n%2\n\nThe program will close."},
};

} // namespace

void readSettings()
{
    auto& values = shared();
    values.sharedFont.charset = 238;
    SettingsStore::write(QStringLiteral("pfad"), programFolder());

    values.languageCode = SettingsStore::read(QStringLiteral("jezik"));
    if (values.languageCode.isEmpty()) {
        values.languageCode = QStringLiteral("engl");
        SettingsStore::write(QStringLiteral("jezik"), values.languageCode);
    }
    values.figureColourText = SettingsStore::read(QStringLiteral("boja"));
    // Without them the program's own texts would stand beside English stock buttons; a
    // missing translation leaves those in English and changes nothing else.
    installQtTranslations(values.languageCode);
}

bool openReadingDatabaseOrQuit()
{
    QString file, reason;
    const QByteArray key = ReadingDatabase::configuredKey();
    auto db = ReadingDatabase::openForLanguage(
        programFolder(), shared().languageCode, key, &file, &reason,
        [&key](const QString& installed) { return usercopy::resolve(installed, key); });
    if (db) {
        setReadingDatabase(std::move(db));
        return true;
    }
    const StartTexts* t = kTexts.select(shared().languageCode);
    if (!t) t = &kTexts.hrv;
    QMessageBox::critical(nullptr, QString::fromUtf8(t->caption),
                          QString::fromUtf8(t->cannotOpen).arg(file, reason));
    QCoreApplication::exit(1);
    return false;
}

} // namespace orvinel::geoman
