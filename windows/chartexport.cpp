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
#include "houseplacement.h"
#include "chartanalysis.h"
#include "readingdatabase.h"
#include "savefile.h"
#include "settingsstore.h"
#include "settings.h"
#include "shieldwidget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTextEdit>

#include <cstdio>

namespace orvinel::chartexport
{

namespace
{

analysis::HousePlacement placementOf(const commandline::ChartRequest& request)
{
    return request.placement == commandline::Placement::FourthBook
               ? analysis::HousePlacement::FourthBook
               : analysis::HousePlacement::Program;
}

} // namespace

std::array<FigureCode, 15> housesOf(const commandline::ChartRequest& request)
{
    return analysis::placeHouses(chartcode::houses(request.mothers), placementOf(request));
}

bool write(const commandline::ChartRequest& request, const QString& programFolder,
           const Settings& settings, QString* reason)
{
    const QString language = settings.languageCode();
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
    DocumentWindow document({settings.sharedFont(), QString()});
    document.setInsertionSize(12);
    ChartReportInput input = journalReportInput(chart, texts, settings);
    if (request.house > 0) {
        // The analysis reads the program's houses and places them itself.
        const std::array<FigureCode, 15> own = chartcode::houses(request.mothers);
        const analysis::Options options{placementOf(request), false};
        input.analysis = analysistext::reportText(own, request.house, language, options);
        input.shield = ShieldWidget::reportPicture(own, request.house, language,
                                                   settings.figureColour(), options);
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
    Settings settings;
    settings.holdLanguageCode(language.isEmpty() ? codeOf(Language::English) : language);
    LanguageLayer translators;
    translators.install(settings.languageCode());

    QString reason;
    if (write(request, QCoreApplication::applicationDirPath(), settings, &reason)) return 0;
    std::fprintf(stderr, "orvinel: %s: %s\n",
                 qPrintable(QDir::toNativeSeparators(request.exportPath)), qPrintable(reason));
    return 1;
}

} // namespace orvinel::chartexport
