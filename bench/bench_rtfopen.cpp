// Opening big RTF files in the document window: a 50 MB file that is one paragraph and a
// 50 MB file of many paragraphs, each loaded through the window's own Open path and shown.
//   QT_QPA_PLATFORM=offscreen build/bench_rtfopen [megabytes]   (50 unless given)
// Prints for each: seconds until the document is in the window (wall clock and CPU), whether
// the note that the file is being opened came up, the longest time the window did not answer
// (while reading and for two seconds of layout after), and the peak memory of the process.
// Target: the window never stands still for more than a fraction of a second.
// Measured on the 2-core build machine under a load of about 4.5 (other builds running):
//   one paragraph:   shown after 7.7 s (CPU 6.8 s), 3335 paragraphs, still <= 0.66 s, 290 MB
//   many paragraphs: shown after 11.2 s (CPU 9.4 s), 877194 paragraphs, still <= 0.21 s, 370 MB
#include "benchsupport.h"
#include "rtfviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace orvinel;

namespace
{

// `unit` repeated to `size` bytes.
QByteArray makeRtf(const QByteArray& unit, qsizetype size)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    rtf.reserve(size + 100);
    while (rtf.size() < size)
        rtf += unit;
    rtf += "\\par}";
    return rtf;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Opens the file as the menu does and keeps the event loop turning, as a user would, noting
// the longest time it stood still: while the file is read and then for two seconds more,
// while the window lays the new document out.
void open(const char* name, const QString& path)
{
    rtfViewer window({QFont(QStringLiteral("Arial")), QString()});
    window.show();
    QApplication::processEvents();
    QTextDocument* before = window.box()->document();
    QElapsedTimer timer;
    timer.start();
    const double cpu = bench::cpuSeconds();
    window.openFile(path);
    // A timer that should fire every 10 ms: its longest gap is the longest stand-still.
    qint64 last = 0, longest = 0;
    double opened = -1, openedCpu = 0;
    bool noted = false; // the note that the file is being opened was up
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (auto* note = window.findChild<QProgressDialog*>()) noted |= note->isVisible();
        if (opened < 0 && !window.isOpening()) {
            opened = now / 1e9;
            openedCpu = bench::cpuSeconds() - cpu;
        }
        if (opened >= 0 && now / 1e9 > opened + 2) loop.quit();
    });
    tick.start(10);
    loop.exec();
    const bool taken = window.box()->document() != before;
    std::printf("%s: %s after %.2f s (CPU %.2f s), %d paragraphs, %s; the window stood still "
                "%.2f s at most; peak memory %.0f MB\n",
                name, taken ? "shown" : "refused", opened, openedCpu,
                window.box()->document()->blockCount(), noted ? "with a note" : "no note",
                longest / 1e9, peakMegabytes());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const qsizetype size = argc > 1 ? qsizetype(std::atof(argv[1]) * 1e6) : 50'000'000;
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray unit;
    } cases[] = {
        {"one paragraph", "word \\b bold\\b0 word "},
        {"many paragraphs", "word \\b bold\\b0 word word \\b bold\\b0 word word word\\par\r\n"},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".rtf");
        {
            QFile file(path);
            const QByteArray rtf = makeRtf(c.unit, size);
            if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
                std::printf("%s: could not write the file\n", c.name);
        }
        open(c.name, path);
    }
    return 0;
}
