#include "geoman.h"

#include "geomancija.h"
#include "languagelayer.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace orvinel::geoman
{

namespace
{

std::function<void()> g_showIntro;

} // namespace

void setShowIntro(std::function<void()> showIntro)
{
    g_showIntro = std::move(showIntro);
}

void Main()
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

    if (g_showIntro) {
        g_showIntro();
        return;
    }
    if (openReadingDatabaseOrQuit()) showMainWindow();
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

void showMainWindow()
{
    auto* window = new geomancija;
    window->show();
}

} // namespace orvinel::geoman
