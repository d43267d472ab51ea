// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PDF export of long documents beside Qt's own page loop on the same document: chart reports
// with the English texts, one after the other, until the document runs to about 10, 100 and
// 1,000 pages. "export" is pdfexport::write (our pages, then the safe write); "Qt's loop" lays
// the same document out on the same printer (A4, one-inch margins) and draws it page by page;
// "QTextDocument::print" is Qt's own print with its default margins.
//   QT_QPA_PLATFORM=offscreen build/bench_pdfexport [pages ...]   (10 100 1000 unless given)
// BENCH_PDF_KEEP=folder keeps each export there as export-<pages>.pdf.
// engl.db beside the benchmark gives the texts.
#include "benchsupport.h"
#include "chartreport.h"
#include "documentwindow.h"
#include "fonts.h"
#include "housereadings.h"
#include "languagelayer.h"
#include "pdfexport.h"
#include "readingmode.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace orvinel;

namespace
{

const std::array<FigureCode, 15> kCodes{1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                                        1111, 2112, 2121, 1121, 2222, 1212, 1212};

// One chart report of the worked example with the English texts, as the document window
// holds it.
std::unique_ptr<QTextDocument> oneReport(const ReadingDatabase* db)
{
    ChartReportInput input;
    input.codes = kCodes;
    std::array<Recordset, 15> rows;
    readHouseReadings(db, ReadingMode::Situation, kCodes, &rows, nullptr);
    for (int h = 1; h <= 15; ++h)
        input.texts[h - 1] = rows[h - 1].text(QStringLiteral("kuca%1").arg(h));
    input.centreTitles = {"Testimony of the past", "Testimony of the future", "Judge"};
    const char* titles[12] = {
        "Aries (First mother)",      "Taurus (First daughter)",    "Gemini (First niece)",
        "Cancer (Fourth mother)",    "Leo (Fourth daughter)",      "Virgo (Fourth niece)",
        "Libra (Third mother)",      "Scorpio (Third daughter)",   "Sagittarius (Third niece)",
        "Capricorn (Second mother)", "Aquarius (Second daughter)", "Pisces (Second niece)"};
    for (int h = 0; h < 12; ++h)
        input.houseTitles[h] = QString::fromLatin1(titles[h]);
    input.houseWord = "House";
    input.languageCode = "engl";
    input.sharedFace = "Liberation Serif";
    DocumentWindow viewer(
        DocumentWindow::Setup{QFont(QStringLiteral("Liberation Serif")), QDir::tempPath()});
    viewer.setInsertionSize(12);
    FigureSketch sketch;
    writeChartReport(viewer, input, QStringLiteral("Will the long report print fast?"),
                     "12/12/2026", sketch);
    return std::unique_ptr<QTextDocument>(viewer.box()->document()->clone());
}

// `copies` reports one after the other.
std::unique_ptr<QTextDocument> reports(const QTextDocument& report, int copies)
{
    auto document = std::unique_ptr<QTextDocument>(report.clone());
    document->setUndoRedoEnabled(false);
    const QTextDocumentFragment whole(&report);
    QTextCursor end(document.get());
    for (int i = 1; i < copies; ++i) {
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertFragment(whole);
    }
    return document;
}

void setUp(QPrinter& printer, const QString& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Qt's own page loop: the document laid out on the printer's page less one inch all round,
// each page drawn in its place. Returns the pages.
int qtPageLoop(const QTextDocument& document, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, file);
    printer.setFullPage(true);
    QPainter painter(&printer);
    const int dpi = printer.resolution();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF area(dpi, dpi, paper.width() - 2 * dpi, paper.height() - 2 * dpi);
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(area.size());
    pages->setDocumentMargin(0);
    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0) printer.newPage();
        painter.save();
        painter.translate(area.left(), area.top() - page * area.height());
        pages->drawContents(&painter, QRectF(0, page * area.height(), area.width(), area.height()));
        painter.restore();
    }
    return count;
}

int qtPrint(const QTextDocument& document, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, file);
    document.print(&printer);
    return 0;
}

int pagesIn(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf.readAll()).count(page));
}

template <typename F> double seconds(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    LanguageLayer language;
    language.install(QStringLiteral("engl"));
    const auto db = bench::englishDatabaseIn(app.applicationDirPath());
    if (!db) return 1;
    QList<int> targets;
    for (int i = 1; i < argc; ++i)
        targets << QByteArray(argv[i]).toInt();
    if (targets.isEmpty()) targets = {10, 100, 1000};

    const std::unique_ptr<QTextDocument> report = oneReport(db.get());
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe.pdf"));
    // Reports one after the other share their pages: the pages of ten give the count to take.
    const double perReport = qtPageLoop(*reports(*report, 10), probe) / 10.0;
    std::printf("a report: %.1f pages, %lld characters\n", perReport,
                static_cast<long long>(report->characterCount()));

    for (const int target : targets) {
        const int copies = std::max(1, int(std::lround(target / perReport)));
        const std::unique_ptr<QTextDocument> document = reports(*report, copies);
        const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
        const QString loop = dir.filePath(QStringLiteral("loop.pdf"));
        const QString print = dir.filePath(QStringLiteral("print.pdf"));
        int loopPages = 0;
        const double loopSeconds = seconds([&] { loopPages = qtPageLoop(*document, loop); });
        QString reason;
        bool written = false;
        const double oursSeconds =
            seconds([&] { written = pdfexport::write(document.get(), ours, &reason); });
        const double printSeconds = seconds([&] { qtPrint(*document, print); });
        if (!written) std::fprintf(stderr, "export failed: %s\n", qPrintable(reason));
        // Kept for a look (or a comparison with another build) when a folder is named.
        if (const QByteArray keep = qgetenv("BENCH_PDF_KEEP"); !keep.isEmpty())
            QFile::copy(ours, QDir(QString::fromLocal8Bit(keep))
                                  .filePath(QStringLiteral("export-%1.pdf").arg(target)));
        std::printf("%5d reports: export %4d pages %8.2f s   Qt's loop %4d pages %8.2f s   "
                    "ratio %5.2f   QTextDocument::print %4d pages %8.2f s   (CPU so far %.1f s)\n",
                    copies, pagesIn(ours), oursSeconds, loopPages, loopSeconds,
                    oursSeconds / loopSeconds, pagesIn(print), printSeconds, bench::cpuSeconds());
        std::fflush(stdout);
    }
    return 0;
}
