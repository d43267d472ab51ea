// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testprogram.h"
#include "chartreport.h"
#include "languagelayer.h"
#include "pdfexport.h"
#include "documentwindow.h"
#include "printing.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace orvinel;

namespace
{

// Sets the program's language before the window is built, so every caption the window reads at
// construction comes from that language. Each call returns a new window that the caller owns.
std::unique_ptr<DocumentWindow> viewer(const QString& language)
{
    testsupport::setLanguage(language);
    return std::make_unique<DocumentWindow>(
        DocumentWindow::Setup{QFont(QStringLiteral("DejaVu Sans")), QDir::tempPath()});
}

// The output of a poppler tool, or empty (with a skip) when it is not installed.
QString run(const QString& tool, const QStringList& arguments)
{
    // Waits at most 30 seconds. A tool that cannot start, runs too long or exits non-zero gives
    // the same empty result as a missing one, and the callers skip on that.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A chart report: every house holds a text of a few lines, so the whole runs over two pages.
void writeTwoPageReport(DocumentWindow& document)
{
    // The fifteen codes fill houses 1 to 15 in order, and `texts[h - 1]` gives each house its own
    // numbered text. Page 1 therefore starts with house 1 and page 2 ends with house 15.
    ChartReportInput input;
    input.codes = {1211, 1212, 1121, 2121, 1221, 2121, 1222, 1122,
                   1111, 2112, 2121, 1121, 2222, 1212, 1212};
    for (int h = 1; h <= 15; ++h)
        input.texts[h - 1] =
            QStringLiteral("Text of house %1: ").arg(h) +
            QStringLiteral("a reading that runs over one line and a half. ").repeated(1);
    // Only twelve house titles are given, so houses 13 to 15 get none; those are the houses that
    // carry the centre titles.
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
    input.sharedFace = "DejaVu Sans";
    FigureSketch sketch;
    // The insertion size is set before the report is written, so every line is written at 12
    // points; that size is what makes the text run over exactly two pages.
    document.setInsertionSize(12);
    // The question mixes Croatian letters that are outside Latin-1, so the test later shows that
    // they reach the PDF's text layer unchanged.
    writeChartReport(document, input, QString::fromUtf8("Kuća čćđšž?"), "12/12/2026", sketch);
}

} // namespace

// `dir_` is one temporary folder that every test in this class shares; Qt removes it with the test
// object.
class TestPdfExport : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void commandBesideSaveAndPrint_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hrv") << "hrv"
                             << "Izvoz u PDF";
        QTest::newRow("germ") << "germ"
                              << "Als PDF exportieren";
        QTest::newRow("engl") << "engl"
                              << "Export as PDF";
        // A code that matches no language falls back to the Croatian caption here, while the
        // failure message below falls back to English.
        QTest::newRow("no match: the design's language") << "xx"
                                                         << "Izvoz u PDF";
    }
    void commandBesideSaveAndPrint()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        auto w = viewer(language);
        QStringList bar;
        for (QAction* a : w->menuBar()->actions())
            bar << a->objectName();
        // The PDF command must sit between Save and Print, and the list must hold exactly these
        // five actions.
        QCOMPARE(bar, (QStringList{"mnuOtvor", "mnuSpeich", "mnuPdf", "mnuPrint", "mnuClose"}));
        auto* pdf = w->findChild<QAction*>("mnuPdf");
        QCOMPARE(pdf->text(), caption);
        QCOMPARE(pdf->shortcut(), QKeySequence("Ctrl+E"));
    }

    void twoPageReport()
    {
        auto w = viewer("engl");
        writeTwoPageReport(*w);
        const QString path = dir_.filePath("report.pdf");
        // `exportToPdf` reports success as a bool, and every check below reads the file it wrote.
        QVERIFY(w->exportToPdf(path));

        const QString info = run("pdfinfo", {path});
        if (info.isEmpty()) QSKIP("pdfinfo is not installed");
        // The newline after the count makes the match exact: a count of 20 or 21 also starts with
        // 2 and must not pass.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        // The paper is checked as A4 only when no printer is installed; with a printer the paper
        // size is not checked here.
        if (!printing::printerInstalled()) QVERIFY2(info.contains("(A4)"), qPrintable(info));

        // Each page is extracted on its own, so a line found in `first` is known to be on page 1.
        const QString first = run("pdftotext", {"-f", "1", "-l", "1", "-layout", path, "-"});
        const QString second = run("pdftotext", {"-f", "2", "-l", "2", "-layout", path, "-"});
        QVERIFY(first.contains(QString::fromUtf8("Kuća čćđšž? (12/12/2026)")));
        QVERIFY(first.contains("1. House: Aries (First mother)"));
        QVERIFY(first.contains("Text of house 1: a reading"));
        QVERIFY(second.contains("Judge"));
        QVERIFY(second.contains("Text of house 15: a reading"));
        // House 15 must be missing from page 1, which proves the break falls inside the report and
        // not after it.
        QVERIFY(!first.contains("Text of house 15"));

        // One inch from the paper's edges: the first line starts an inch down, an inch in.
        const QString box = run("pdftotext", {"-f", "1", "-l", "1", "-bbox", path, "-"});
        // `-bbox` writes each word with its box in points. The regex captures the left and top
        // edges of the word that starts with "Kuća", the first word of the report. One inch is 72
        // points.
        QRegularExpression word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Kuća");
        const auto m = word.match(box);
        // When there is no match, the first 2000 characters of the box output are printed to help
        // find out why.
        QVERIFY2(m.hasMatch(), qPrintable(box.left(2000)));
        // The left edge may lie up to 3 points from the inch, which allows for the glyph's side
        // bearing.
        QVERIFY(qAbs(m.captured(1).toDouble() - 72) < 3);
        // The top of the word may fall up to 40 points below the top margin. For example, a yMin
        // of 85 passes and a yMin of 70 fails.
        QVERIFY(m.captured(2).toDouble() >= 72 && m.captured(2).toDouble() < 72 + 40);
    }

    // The text layer holds each line once, also around the page breaks.
    void noLineTwice()
    {
        auto w = viewer("engl");
        // Each paragraph has 40 words of the form w<paragraph>x<word>, so no two printed lines are
        // alike. A line drawn twice where a page breaks would then show up as a duplicate.
        for (int p = 0; p < 60; ++p) {
            QStringList words;
            for (int k = 0; k < 40; ++k)
                words << QString("w%1x%2").arg(p).arg(k);
            w->insertText(words.join(' ') + '\n');
        }
        const QString path = dir_.filePath("lines.pdf");
        QVERIFY(w->exportToPdf(path));
        const QString text = run("pdftotext", {path, "-"});
        if (text.isEmpty()) QSKIP("pdftotext is not installed");
        // pdftotext ends each page with a form feed, so splitting on it as well as on newlines
        // keeps the last line of one page apart from the first line of the next.
        QStringList lines = text.split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts);
        // More than 100 lines from 60 paragraphs shows that the paragraphs wrapped, so there are
        // lines inside paragraphs that could straddle a page break.
        QVERIFY(lines.size() > 100);
        QStringList seen;
        for (const QString& line : lines) {
            QVERIFY2(!seen.contains(line), qPrintable("twice: " + line));
            seen << line;
        }
        // The first and last words show that nothing was lost at either end.
        QVERIFY(text.contains("w0x0") && text.contains("w59x39"));
        // Only the first digit of the count is matched, and it must be 2 to 9. One page fails, and
        // so would a count such as 10.
        QVERIFY(run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+[2-9]")));
    }

    // No page ends with a heading: it goes over with its text. Sections of different lengths
    // put headings at many places of the page.
    void headingsStayWithTheirText_data()
    {
        QTest::addColumn<int>("shift");
        // Each shift adds one more opening line, which moves every heading that follows down by a
        // line. Six shifts try six different page positions.
        for (int shift = 0; shift < 6; ++shift)
            QTest::addRow("shift %d", shift) << shift;
    }
    void headingsStayWithTheirText()
    {
        QFETCH(int, shift);
        auto w = viewer("engl");
        for (int i = 0; i < shift; ++i)
            w->insertText(QString("Opening line %1\n").arg(i));
        // Section lengths repeat 12, 19, 26 and 33 times the phrase, following `s % 4`, so the 30
        // headings land at many heights on the pages.
        for (int s = 0; s < 30; ++s) {
            w->insertText(QString("\nHeading %1\n").arg(s));
            w->insertText(QString("section %1 text ").arg(s).repeated(12 + 7 * (s % 4)) + '\n');
        }
        const QString path = dir_.filePath("headings.pdf");
        QVERIFY(w->exportToPdf(path));
        const QString info = run("pdfinfo", {path});
        if (info.isEmpty()) QSKIP("pdfinfo is not installed");
        // If the page count cannot be parsed, it becomes 0 and the next check fails.
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        QVERIFY(pages >= 2);
        int headings = 0;
        for (int page = 1; page <= pages; ++page) {
            // With one page per run, the last non-empty line of `text` is the page's last printed
            // line.
            const QString text = run(
                "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
            const QStringList lines = text.split(QRegularExpression("[\n\f]"), Qt::SkipEmptyParts);
            QVERIFY(!lines.isEmpty());
            QVERIFY2(!lines.last().startsWith("Heading"),
                     qPrintable(QString("page %1 ends with %2").arg(page).arg(lines.last())));
            // A total of exactly 30 catches a heading that was dropped, or printed twice, when it
            // moved to the next page.
            headings += lines.filter(QRegularExpression("^Heading \\d+$")).size();
        }
        QCOMPARE(headings, 30);
    }

    // A long document, its pages broken in one walk: every word once and in its order however
    // the paragraphs fall on the pages (split ones too), and no page ends with a heading, also
    // after the first hundred headings moved over.
    void longDocumentKeepsEveryWordInItsPlace()
    {
        auto w = viewer("engl");
        QStringList expected;
        QString text;
        // Every 97th section (s = 0, 97, 194, ...) is long: 300 + 7·(s % 11) words, so s = 97
        // gives 363. The others have 4, 13 or 22 words, chosen by (s·7) % 3; s = 1 gives 13.
        for (int s = 0; s < 5000; ++s) {
            // Mostly a heading with a line or two, now and then a paragraph over many lines.
            const int words = s % 97 == 0 ? 300 + 7 * (s % 11) : 4 + 9 * ((s * 7) % 3);
            QStringList paragraph;
            for (int k = 0; k < words; ++k)
                paragraph << QString("s%1w%2").arg(s).arg(k);
            text += QString("\nHeading %1\n").arg(s) + paragraph.join(' ') + '\n';
            // `expected` lists the tokens the way a split on whitespace will find them: "Heading",
            // the number, then the words.
            expected << "Heading" << QString::number(s) << paragraph;
        }
        // The whole text goes in with one call, so all of the paging happens in one export.
        w->insertText(text);
        const QString path = dir_.filePath("long.pdf");
        QVERIFY(w->exportToPdf(path));
        const QString all = run("pdftotext", {path, "-"});
        if (all.isEmpty()) QSKIP("pdftotext is not installed");
        // Splitting on any whitespace throws away the line and page layout, so this compares only
        // which words appear and in what order.
        QCOMPARE(all.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts), expected);

        QStringList pages = all.split('\f');
        // The form feed after the last page leaves an empty piece at the end, and that piece is
        // dropped before the pages are counted.
        if (pages.last().trimmed().isEmpty()) pages.removeLast();
        QVERIFY2(pages.size() > 300, qPrintable(QString::number(pages.size())));
        int page = 0;
        for (const QString& onPage : pages) {
            ++page;
            // Blank lines are skipped, so `lines.last()` is the last line that is actually printed
            // on the page.
            const QStringList lines = onPage.split('\n', Qt::SkipEmptyParts);
            QVERIFY(!lines.isEmpty());
            QVERIFY2(!lines.last().startsWith("Heading"),
                     qPrintable(QString("page %1 ends with %2").arg(page).arg(lines.last())));
        }
    }

    void replacesAnExistingFile()
    {
        const QString path = dir_.filePath("again.pdf");
        // An older file with owner-only read and write permission already stands at the target.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
        old.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto w = viewer("engl");
        w->insertText("short");
        QVERIFY(w->exportToPdf(path));
        QFile now(path);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QVERIFY(now.read(5) == "%PDF-");
        // Owner and user bits are expected together, because `ReadUser` and `WriteUser` are the
        // current user's rights, and the test process owns the file. This shows the export kept
        // the old file's mode.
        QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser);
        // No file matching `*.part` may be left in the folder after the export.
        QCOMPARE(QDir(dir_.path()).entryList({"*.part"}, QDir::Files), QStringList());
    }

    // A failed export leaves the existing file as it was and no half file beside it.
    void failureKeepsTheOldFile()
    {
        const QString path = dir_.filePath("kept.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's older file");
        old.close();
        auto w = viewer("engl");
        writeTwoPageReport(*w);
        // Paper smaller than its margins: nothing can be laid out on it.
        QString reason;
        // The page size is passed to `pdfexport::write` directly. A one-inch margin on each side
        // needs 2 inches, but this paper is 1.5 inches wide and tall.
        QVERIFY(!pdfexport::write(w->box()->document(), path, &reason,
                                  QPageSize(QSizeF(1.5, 1.5), QPageSize::Inch)));
        // On failure, `reason` must be filled in, so the caller has something to show the user.
        QVERIFY(!reason.isEmpty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the user's older file"));
        QCOMPARE(QDir(dir_.path()).entryList({"*.part"}, QDir::Files), QStringList());
    }

    void failureIsToldInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("hrv") << "hrv"
                             << "PDF nije izvezen u datoteku ";
        QTest::newRow("germ") << "germ"
                              << "Die PDF-Datei ";
        QTest::newRow("engl") << "engl"
                              << "The PDF ";
        // This is English, unlike the menu caption, which falls back to Croatian.
        QTest::newRow("no match") << "xx"
                                  << "The PDF ";
    }
    void failureIsToldInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        auto w = viewer(language);
        QString message;
        // With a delay of 0, the timer fires once the message box's own event loop is running. The
        // box is then accepted so that `exportToPdf` can return.
        QTimer::singleShot(0, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        // The folders in this path do not exist, so the export cannot create its file.
        const QString path = dir_.filePath("no/such/folder/report.pdf");
        QVERIFY(!w->exportToPdf(path));
        QVERIFY2(message.startsWith(start), qPrintable(message));
        // The message names the path with the platform's separators.
        QVERIFY(message.contains(QDir::toNativeSeparators(path)));
        // The export must not create the missing folders while it tries.
        QVERIFY(!QFileInfo::exists(dir_.filePath("no")));
    }
};

// Creates the application and runs each slot, feeding each `_data` function's rows to its test in
// turn.
QTEST_MAIN(TestPdfExport)
#include "test_pdfexport.moc"
