// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalexport.h"

#include "cavereading.h"
#include "chartreport.h"
#include "documentwindow.h"
#include "housereadings.h"
#include "journalstatistics.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "pdfexport.h"
#include "readingdatabase.h"
#include "readingrecorder.h"
#include "savefile.h"
#include "settings.h"
#include "userdialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextEdit>

namespace orvinel::journalexport
{

namespace
{

// The context must match the one in every QT_TRANSLATE_NOOP below, or the marked strings are
// extracted under one context and looked up under another.
QString say(const char* source)
{
    return QCoreApplication::translate("orvinel::journalexport", source);
}

std::array<QString, 3> modes()
{
    // Indexed by the entry's mode number, in the same order as the reading choices the filter bar
    // offers after its first two items.
    return {say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Moja situacija")),
            say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Okolina i posao")),
            say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Afirmacije"))};
}

std::array<QString, 5> outcomes()
{
    // Indexed by int(JournalEntry::Outcome); slot 0 stays empty so an entry without an outcome
    // writes an empty cell.
    return {QString(), say(QT_TRANSLATE_NOOP("orvinel::journalexport", "ostvarilo se")),
            say(QT_TRANSLATE_NOOP("orvinel::journalexport", "djelomično")),
            say(QT_TRANSLATE_NOOP("orvinel::journalexport", "nije se ostvarilo")),
            say(QT_TRANSLATE_NOOP("orvinel::journalexport", "još ne"))};
}

QString suggested(const QString& extension)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Suggests the user's documents folder with a translated base name, a dash, today's ISO date
    // and the extension, for example a name ending in -YYYY-MM-DD.pdf.
    return QDir(folder).filePath(
        say(QT_TRANSLATE_NOOP("orvinel::journalexport", "dnevnik")) + QLatin1Char('-') +
        QDate::currentDate().toString(Qt::ISODate) + extension);
}

// The file the user chose, with its extension; empty when cancelled or an existing file is to
// stay.
QString askFile(QWidget* parent, UserDialogs& dialogs, const QString& filter,
                const QString& extension)
{
    const QString title = say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Izvoz dnevnika"));
    QString path = dialogs.askFileToWrite(parent, title, suggested(extension), filter, nullptr);
    if (path.isEmpty()) return path;
    // Adds the extension only when the chosen name has none: "diary" becomes "diary.csv", while
    // "diary.txt" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty()) path += extension;
    // The replace question is asked only after the extension has been added, so it concerns the
    // file that will actually be written.
    if (QFileInfo::exists(path) &&
        !dialogs.confirm(parent, title,
                         say(QT_TRANSLATE_NOOP("orvinel::journalexport",
                                               "Datoteka %1 već postoji. Zamijeniti je?"))
                             .arg(QDir::toNativeSeparators(path))))
        return {};
    return path;
}

void tellFailure(QWidget* parent, UserDialogs& dialogs, const QString& path, const QString& why)
{
    // The path is shown with native separators, followed by the reason on its own line.
    dialogs.tell(parent, say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Izvoz dnevnika")),
                 say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Datoteka %1 nije zapisana:\n%2"))
                     .arg(QDir::toNativeSeparators(path), why));
}

} // namespace

QString writeCsv(const QString& path, const QList<JournalEntry>& entries, const QString& language)
{
    journalstatistics::CsvWords words;
    // Nine column headings, in the order journalstatistics::csv expects them to match its columns.
    words.headers = {say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Datum")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Čitanje")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Pitanje")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Šifra")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Raspored")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Sudac")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Ishod")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Datum ishoda")),
                     say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Bilješka"))};
    words.modes = modes();
    words.cave = say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Zmajeva spilja"));
    words.outcomes = outcomes();
    words.languageCode = language;
    // A non-empty answer from cannotReplace is returned as the failure, and nothing is generated
    // or written.
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) return refused;
    return saveFile(path, journalstatistics::csv(entries, words));
}

QString writePdf(const QString& path, const QList<JournalEntry>& entries, const QString& language,
                 const ReadingDatabase* db, const Settings& settings)
{
    // Each report as the document window holds it, one after the other.
    DocumentWindow document({settings.sharedFont(), QString()});
    const auto outcomeWords = outcomes();
    for (const JournalEntry& e : entries) {
        // The text under each heading is the shown question, then the note and the outcome on
        // their own lines when they are present.
        QString answer = shownQuestion(e.question.value_or(QString()));
        if (!e.note.isEmpty())
            answer += QLatin1Char('\n') +
                      say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Bilješka: %1")).arg(e.note);
        // Entries with no outcome get no outcome line, so the empty slot 0 of outcomeWords is
        // never printed here.
        if (e.outcome != JournalEntry::Outcome::None)
            answer += QLatin1Char('\n') +
                      say(QT_TRANSLATE_NOOP("orvinel::journalexport", "Ishod: %1 (%2)"))
                          .arg(outcomeWords[int(e.outcome)], shortDate(language, e.outcomeDate));
        const QString date = shortDate(language, e.when.date());
        document.setInsertionSize(12);
        if (e.kind == JournalEntry::Kind::Cave) {
            QString text;
            // The cave text is looked up only with a database and an answer number from 1 to
            // CaveReading::kTexts; otherwise the entry is printed with an empty text.
            if (db && e.caveAnswer >= 1 && e.caveAnswer <= CaveReading::kTexts)
                text = db->query(CaveReading::textQuery(e.caveNumber, e.caveAnswer))
                           .text(CaveReading::textColumn(e.caveAnswer));
            document.insertText(QStringLiteral("\n") + answer + QStringLiteral(" (") + date +
                                QStringLiteral(")\n\n"));
            document.setInsertionSize(10);
            document.insertDrawing(figureDrawing(e.figure()));
            document.insertText(QStringLiteral("  (") + FigureTable::name(e.figure(), language) +
                                QStringLiteral(")\n") + text + QStringLiteral("\n\n"));
            // Cave entries end here and skip the chart report below.
            continue;
        }
        std::array<Recordset, 15> rows;
        std::array<QString, 15> texts;
        // When the house readings cannot be read, the texts stay empty and the report is still
        // written. Row h-1 holds house h in column kucaN, for example house 3 in column kuca3.
        if (readHouseReadings(db, static_cast<ReadingMode>(e.mode), e.shownCodes(), &rows, nullptr))
            for (int h = 1; h <= 15; ++h)
                texts[h - 1] = rows[h - 1].text(QStringLiteral("kuca%1").arg(h));
        FigureSketch sketch;
        writeChartReport(document, journalReportInput(e, texts, settings), answer, date, sketch);
        document.insertText(QStringLiteral("\n"));
    }
    QString reason;
    // Writes the document held by the window's text box; pdfexport's reason is returned as it
    // stands.
    if (!pdfexport::write(document.box()->document(), path, &reason)) return reason;
    return {};
}

void askAndWriteCsv(QWidget* parent, UserDialogs& dialogs, const QList<JournalEntry>& entries,
                    const QString& language)
{
    // An empty path means cancelled or keep the existing file, so nothing is written and no
    // message is shown.
    const QString path = askFile(parent, dialogs, QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty()) return;
    // Only a failed write is reported; success is silent.
    if (const QString why = writeCsv(path, entries, language); !why.isEmpty())
        tellFailure(parent, dialogs, path, why);
}

void askAndWritePdf(QWidget* parent, UserDialogs& dialogs, const QList<JournalEntry>& entries,
                    const QString& language, const ReadingDatabase* db, const Settings& settings)
{
    // Same flow as the CSV export, with the PDF filter and extension.
    const QString path = askFile(parent, dialogs, QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    if (const QString why = writePdf(path, entries, language, db, settings); !why.isEmpty())
        tellFailure(parent, dialogs, path, why);
}

} // namespace orvinel::journalexport
