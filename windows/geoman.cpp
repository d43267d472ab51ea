#include "geoman.h"

#include "languagelayer.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QApplication>
#include <QMessageBox>

namespace orvinel::geoman
{

void readSettings()
{
    auto& values = shared();
    values.sharedFont.charset = 238;
    SettingsStore::write(QStringLiteral("pfad"), programFolder());

    values.languageCode = SettingsStore::read(QStringLiteral("jezik"));
    if (values.languageCode.isEmpty()) {
        values.languageCode = codeOf(Language::English);
        SettingsStore::write(QStringLiteral("jezik"), values.languageCode);
    }
    values.figureColourText = SettingsStore::read(QStringLiteral("boja"));
    // The program's texts and Qt's stock buttons in the language; a missing translation of
    // Qt's leaves those in English and changes nothing else.
    setLanguage(values.languageCode);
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
    //: %1 the file, %2 the reason
    QMessageBox::critical(
        nullptr, QStringLiteral("Orvinel"),
        QCoreApplication::translate("orvinel::geoman",
                                    "Ne mogu otvoriti bazu podataka %1:\n%2\n\nProgram se zatvara.")
            .arg(file, reason));
    QCoreApplication::exit(1);
    return false;
}

} // namespace orvinel::geoman
