#include "geoman.h"

#include "geomancija.h"
#include "languagelocale.h"
#include "languagetable.h"
#include "readingdatabase.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "usercopy.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>

namespace orvinel::geoman
{

namespace
{

std::function<void()> g_showIntro;

struct StartTexts {
    const char* caption;
    const char* cannotOpen; // %1 the file, %2 why (one of the five below)
    const char* fellBack;   // %1 the language's file, %2 why
    const char* missing;
    const char* notAFile;
    const char* damaged;
    const char* locked;
    const char* unreadable;
};

const LanguageTable<StartTexts> kTexts{
    {"Orvinel", "Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara.",
     "Baza podataka %1 ne može se koristiti: %2. Prikazuju se hrvatski tekstovi.",
     "datoteka ne postoji", "to nije obična datoteka",
     "datoteka je oštećena ili nije baza podataka ovog programa", "drugi program je drži zauzetom",
     "datoteka se ne može čitati"},
    {"Orvinel", "Die Datenbank %1 kann nicht geöffnet werden: %2. Das Programm wird beendet.",
     "Die Datenbank %1 kann nicht verwendet werden: %2. Es werden die kroatischen Texte "
     "angezeigt.",
     "die Datei ist nicht vorhanden", "sie ist keine gewöhnliche Datei",
     "die Datei ist beschädigt oder keine Datenbank dieses Programms",
     "ein anderes Programm hält sie belegt", "die Datei kann nicht gelesen werden"},
    {"Orvinel", "The reading database %1 cannot be opened: %2. The program will close.",
     "The reading database %1 cannot be used: %2. The Croatian texts are shown instead.",
     "the file does not exist", "it is not an ordinary file",
     "the file is damaged or is not a database of this program", "another program is holding it",
     "the file cannot be read"},
};

const StartTexts& texts()
{
    const StartTexts* t = kTexts.select(shared().languageCode);
    return t ? *t : kTexts.hrv;
}

QString problemText(ReadingDatabase::Problem problem)
{
    const StartTexts& t = texts();
    switch (problem) {
    case ReadingDatabase::Problem::Missing:
        return QString::fromUtf8(t.missing);
    case ReadingDatabase::Problem::NotAFile:
        return QString::fromUtf8(t.notAFile);
    case ReadingDatabase::Problem::Damaged:
        return QString::fromUtf8(t.damaged);
    case ReadingDatabase::Problem::Locked:
        return QString::fromUtf8(t.locked);
    case ReadingDatabase::Problem::None:
    case ReadingDatabase::Problem::Unreadable:
        break;
    }
    return QString::fromUtf8(t.unreadable);
}

// One sentence; what the database itself said (a check can list a hundred lines) lies behind
// "Show Details".
QMessageBox* problemBox(QMessageBox::Icon icon, const char* text, const QString& file,
                        ReadingDatabase::Problem problem, const QString& details)
{
    auto* box = new QMessageBox(
        icon, QString::fromUtf8(texts().caption),
        QString::fromUtf8(text).arg(QDir::toNativeSeparators(file), problemText(problem)),
        QMessageBox::Ok);
    box->setObjectName(QStringLiteral("databaseProblem"));
    box->setDetailedText(details);
    return box;
}

// The language's file that was last told to have failed: told once, not at every load.
QString g_toldFallback;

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
        values.languageCode = QStringLiteral("engl");
        SettingsStore::write(QStringLiteral("jezik"), values.languageCode);
    }
    values.figureColourText = SettingsStore::read(QStringLiteral("boja"));
    // Without them the program's own texts would stand beside English stock buttons; a
    // missing translation leaves those in English and changes nothing else.
    installQtTranslations(values.languageCode);

    if (g_showIntro) {
        g_showIntro();
        return;
    }
    if (openReadingDatabaseOrQuit()) showMainWindow();
}

bool openReadingDatabaseOrQuit()
{
    QString file, reason;
    ReadingDatabase::Problem problem = ReadingDatabase::Problem::None;
    const QByteArray key = ReadingDatabase::configuredKey();
    auto db = ReadingDatabase::openForLanguage(
        programFolder(), shared().languageCode, key, &file, &reason,
        [&key](const QString& installed) { return usercopy::resolve(installed, key); }, &problem);
    if (db) {
        setReadingDatabase(std::move(db));
        // The Croatian texts stand in for a language file that could not be used; the user
        // chose another language and is told why, without holding up the start.
        if (!file.isEmpty() && file != g_toldFallback) {
            g_toldFallback = file;
            QMessageBox* box =
                problemBox(QMessageBox::Warning, texts().fellBack, file, problem, reason);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::NonModal);
            box->show();
        }
        return true;
    }
    std::unique_ptr<QMessageBox> box(
        problemBox(QMessageBox::Critical, texts().cannotOpen, file, problem, reason));
    box->exec();
    QCoreApplication::exit(1);
    return false;
}

void showMainWindow()
{
    auto* window = new geomancija;
    window->show();
}

} // namespace orvinel::geoman
