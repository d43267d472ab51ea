// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "readingdatabase.h"
#include "usercopy.h"
#include "userdialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace orvinel::startup
{

namespace
{

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::startup", source);
}

QString problemText(ReadingDatabase::Problem problem)
{
    switch (problem) {
    case ReadingDatabase::Problem::Missing:
        return translated(QT_TRANSLATE_NOOP("orvinel::startup", "datoteka ne postoji"));
    case ReadingDatabase::Problem::NotAFile:
        return translated(QT_TRANSLATE_NOOP("orvinel::startup", "to nije obična datoteka"));
    case ReadingDatabase::Problem::Damaged:
        return translated(QT_TRANSLATE_NOOP(
            "orvinel::startup", "datoteka je oštećena ili nije baza podataka ovog programa"));
    case ReadingDatabase::Problem::Locked:
        return translated(QT_TRANSLATE_NOOP("orvinel::startup", "drugi program je drži zauzetom"));
    case ReadingDatabase::Problem::None:
    case ReadingDatabase::Problem::Unreadable:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("orvinel::startup", "datoteka se ne može čitati"));
}

// One sentence, naming the file and why; what the database itself said (a check can list a
// hundred lines) lies behind "Show Details".
QString problemSentence(const char* text, const QString& file, ReadingDatabase::Problem problem)
{
    return translated(text).arg(QDir::toNativeSeparators(file), problemText(problem));
}

} // namespace

std::unique_ptr<ReadingDatabase> openReadingDatabase(UserDialogs& dialogs, const QString& folder,
                                                     const QString& languageCode,
                                                     QString* toldFallback)
{
    QString file, reason;
    ReadingDatabase::Problem problem = ReadingDatabase::Problem::None;
    const QByteArray key = ReadingDatabase::configuredKey();
    auto db = ReadingDatabase::openForLanguage(
        folder, languageCode, key, &file, &reason,
        [&key](const QString& installed) { return usercopy::resolve(installed, key); }, &problem);
    if (db) {
        // The Croatian texts stand in for a language file that could not be used; the user
        // chose another language and is told why, without holding up the start.
        if (!file.isEmpty() && file != *toldFallback) {
            *toldFallback = file;
            dialogs.tellDatabaseProblem(
                problemSentence(QT_TRANSLATE_NOOP("orvinel::startup",
                                                  "Baza podataka %1 ne može se koristiti: %2. "
                                                  "Prikazuju se hrvatski tekstovi."),
                                file, problem),
                reason, false);
        }
        return db;
    }
    dialogs.tellDatabaseProblem(
        problemSentence(QT_TRANSLATE_NOOP(
                            "orvinel::startup",
                            "Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara."),
                        file, problem),
        reason, true);
    QCoreApplication::exit(1);
    return nullptr;
}

} // namespace orvinel::startup
