// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RTF speed: writing and reading a generated 10 MB document (MB/s, 1 MB = 10^6 bytes of RTF,
// median of five runs), and printing a 100-page document to PDF (seconds, median of three).
//   QT_QPA_PLATFORM=offscreen build/bench_rtf [file.rtf]   (keeps the generated RTF in file.rtf)
// Targets: reading and writing at 20 MB/s or more; 100 pages to PDF in under 2 s.
#include "benchsupport.h"
#include "rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace orvinel;

namespace
{

// Medians of wall-clock and CPU seconds: on a busy machine the two part ways.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

template <typename Work> Timing median(int runs, Work work)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double start = bench::cpuSeconds();
        work();
        cpu.push_back(bench::cpuSeconds() - start);
        wall.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

const QStringList& words()
{
    static const QStringList list =
        QStringLiteral(
            "kuća zmaj čarobnjak šuma žena đak ćup vrata sudac put narod lijepo "
            "Glück Straße Mädchen Öffnung über Frühling weiß "
            "the figure of the house shows a path through the night and the day "
            "geomancija figura rješenje pitanje odgovor 1 2 3 15 16 (Via) {zagrada} \\kosa\\ "
            "Привет € — “navodnici” 😀")
            .split(QLatin1Char(' '));
    return list;
}

// Paragraphs of one to a few hundred words in runs of varied formatting.
void fillDocument(QTextDocument& document, qsizetype characters, quint32 seed)
{
    QRandomGenerator random(seed);
    document.setUndoRedoEnabled(false);
    QFont base(QStringLiteral("Arial"));
    base.setPointSize(10);
    document.setDefaultFont(base);

    std::vector<QTextCharFormat> formats(8);
    formats[1].setFontWeight(QFont::Bold);
    formats[2].setFontItalic(true);
    formats[3].setFontUnderline(true);
    formats[4].setForeground(QColor(160, 20, 20));
    formats[5].setFontPointSize(14);
    formats[5].setFontWeight(QFont::Bold);
    formats[6].setFontFamilies({QStringLiteral("Times New Roman")});
    formats[7].setFontStrikeOut(true);
    formats[7].setForeground(QColor(20, 20, 160));
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                        Qt::AlignRight, Qt::AlignJustify};

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const QStringList& list = words();
    QString run;
    bool first = true;
    while (document.characterCount() < characters) {
        QTextBlockFormat block;
        block.setAlignment(alignments[random.bounded(5)]);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        const int runs = 1 + random.bounded(12);
        for (int r = 0; r < runs; ++r) {
            run.clear();
            const int count = 1 + random.bounded(25);
            for (int w = 0; w < count; ++w) {
                run += list.at(random.bounded(int(list.size())));
                run += random.bounded(40) == 0 ? QChar(QChar::LineSeparator) : QChar(u' ');
            }
            const int f = random.bounded(3) ? 0 : random.bounded(8);
            cursor.insertText(run, formats[std::size_t(f)]);
        }
    }
    cursor.endEditBlock();
}

// Prints page after page with one-inch margins, as the document window does.
int printPdf(const QTextDocument& source, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);

    std::unique_ptr<QTextDocument> document(source.clone());
    QPainter painter(&printer);
    document->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document->setPageSize(page.size());
    document->setDocumentMargin(0);
    const int pages = document->pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer.newPage();
        painter.save();
        painter.translate(0, -p * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * page.height(), page.width(), page.height());
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}

// Cuts the document back to the given number of printed pages.
void trimToPages(QTextDocument& document, int pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(72, 72, 72, 72), QPageLayout::Point);
    std::unique_ptr<QTextDocument> probe(document.clone());
    probe->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    probe->setPageSize(page.size());
    probe->setDocumentMargin(0);
    probe->pageCount();
    for (QTextBlock block = probe->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = probe->documentLayout()->blockBoundingRect(block);
        if (rect.bottom() > pages * page.height()) {
            QTextCursor cursor(&document);
            cursor.setPosition(block.position() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QTextDocument big;
    fillDocument(big, 5'600'000, 1);
    QByteArray rtf;
    const Timing write = median(5, [&] { rtf = rtf::write(big, {238}); });
    const double megabytes = rtf.size() / 1e6;
    std::printf("document: %d paragraphs, %d characters, %.1f MB of RTF\n", big.blockCount(),
                big.characterCount(), megabytes);
    std::printf("write: %.3f s, %.1f MB/s (CPU %.3f s, %.1f MB/s)\n", write.wall,
                megabytes / write.wall, write.cpu, megabytes / write.cpu);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::WriteOnly)) file.write(rtf);
    }

    Timing read;
    {
        std::vector<std::unique_ptr<QTextDocument>> documents;
        for (int i = 0; i < 5; ++i)
            documents.push_back(std::make_unique<QTextDocument>());
        int run = 0;
        read = median(5, [&] { rtf::read(rtf, documents[std::size_t(run++)].get()); });
        if (documents.front()->toRawText() != big.toRawText())
            std::printf("read: the text differs from what was written!\n");
    }
    std::printf("read: %.3f s, %.1f MB/s (CPU %.3f s, %.1f MB/s)\n", read.wall,
                megabytes / read.wall, read.cpu, megabytes / read.cpu);

    QTextDocument print;
    fillDocument(print, 420'000, 2);
    trimToPages(print, 100);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bench.pdf"));
    int pages = 0;
    const Timing printing = median(3, [&] { pages = printPdf(print, pdf); });
    std::printf("pdf: %d pages in %.2f s (CPU %.2f s), %lld bytes\n", pages, printing.wall,
                printing.cpu, static_cast<long long>(QFileInfo(pdf).size()));
    return 0;
}
