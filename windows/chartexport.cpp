// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartexport.h"

#include "analysistext.h"
#include "chartreport.h"
#include "documentwindow.h"
#include "fonts.h"
#include "housereadings.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "pdfexport.h"
#include "programfolder.h"
#include "readingdatabase.h"
#include "savefile.h"
#include "settingsstore.h"
#include "sharedvalues.h"
#include "shieldwidget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTextEdit>

#include <cstdio>

namespace orvinel::chartexport
{

std::array<FigureCode, 15> housesOf(const commandline::ChartRequest& request)
{
    // The fourth book's placement comes with the tradition's own engine; until then both
    // placements stand the figures in the program's houses.
    return chartcode::houses(request.mothers);
}

bool write(const commandline::ChartRequest& request, const QString& programFolder,
           QString* reason)
{
    const QString language = shared().languageCode;
    QString failedFile, why;
    // The installed texts as they are: an export changes no user copy.
    const auto db = ReadingDatabase::openForLanguage(programFolder, language,
                                                     ReadingDatabase::configuredKey(),
                                                     &failedFile, &why);
    if (!db) {
        *reason = QDir::toNativeSeparators(failedFile) + QStringLiteral(": ") + why;
        return false;
    }
    JournalEntry chart;
    chart.codes = housesOf(request);
    std::array<Recordset, 15> sets;
    if (!readHouseReadings(db.get(), request.mode, chart.codes, &sets, &why)) {
        *reason = QDir::toNativeSeparators(db->path()) + QStringLiteral(": ") + why;
        return false;
    }
    std::array<QString, 15> texts;
    for (int h = 1; h <= 15; ++h)
        texts[h - 1] = sets[h - 1].text(QStringLiteral("kuca%1").arg(h));

    // The report as the document window holds it after Save / Print, so that the file is the
    // one the window would save or export; the window is never shown.
    DocumentWindow document({shared().sharedFont.font, QString()});
    document.setInsertionSize(12);
    ChartReportInput input = journalReportInput(chart, texts);
    if (request.house > 0) {
        input.analysis = analysistext::reportText(chart.codes, request.house, language);
        input.shield = ShieldWidget::reportPicture(chart.codes, request.house, language);
    }
    FigureSketch sketch;
    writeChartReport(document, input, QString(), shortDate(language, QDate::currentDate()),
                     sketch);

    const QString& path = request.exportPath;
    if (commandline::fileKind(path) == commandline::FileKind::Pdf)
        return pdfexport::write(document.box()->document(), path, reason);
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) {
        *reason = refused;
        return false;
    }
    *reason = saveFile(path, document.rtfData());
    return reason->isEmpty();
}

int run(int argc, char* argv[], const commandline::ChartRequest& request)
{
    // No window is shown: the offscreen platform needs no display, whatever the session has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvinel"));
    installFontSubstitutions();
    const QString language = request.languageCode.isEmpty()
                                 ? SettingsStore::read(QStringLiteral("jezik"))
                                 : request.languageCode;
    setLanguage(language.isEmpty() ? codeOf(Language::English) : language);

    QString reason;
    if (write(request, startup::programFolder(), &reason)) return 0;
    std::fprintf(stderr, "orvinel: %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(request.exportPath)), qPrintable(reason));
    return 1;
}

} // namespace orvinel::chartexport
