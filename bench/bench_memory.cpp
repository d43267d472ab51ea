// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory at rest: the program once its intro has ended and handed over to the main
// window (and its music has ended, where a sound device plays it), against a bare Qt main
// window with a menu bar, each in a fresh process of its own on the same screen.
//   xvfb-run -a build/bench_memory [runs]     (or QT_QPA_PLATFORM=offscreen)
// The program's run starts as the program does: settings read, the intro with its music, the
// database opened, the main window. Without a sound device the music device stays closed.
// Medians of the runs, and the program's worst run against the bare window's median.
#include "fluidmusicdevice.h"
#include "intromusic.h"
#include "fonts.h"
#include "mainwindow.h"
#include "program.h"
#include "programjournal.h"
#include "userdialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvinel;

namespace
{

// Resident memory of this process in kB, as the kernel counts it.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Lets the event loop run for a while, so that deferred work and repaints are done.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

void report(const char* what, long kb)
{
    std::printf("%s %ld\n", what, kb);
    std::fflush(stdout);
}

int bareChild(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.setCentralWidget(new QWidget);
    window.show();
    settle(2000);
    report("rest", residentKb());
    return 0;
}

int programChild(int argc, char* argv[], bool intro)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvinel"));
    installFontSubstitutions();
    DesktopDialogs dialogs;
    Program program(dialogs, nullptr, Program::Options{intro});
    program.setRecorder(&program.journal());
    QTimer::singleShot(0, &program, [&program] { program.start(); });

    QElapsedTimer clock;
    clock.start();
    while (!program.mainWindow() || !program.mainWindow()->isVisible()) {
        if (clock.elapsed() > 60000) return 1;
        settle(50);
    }
    std::printf("intro over after %.1f s\n", clock.elapsed() / 1e3);
    settle(2000);
    report("after-intro", residentKb());

    // Where a sound device plays the music, it goes on after the intro: wait for its end.
    if (IntroMusic* music = program.introMusic()) {
        if (auto* device = dynamic_cast<FluidMusicDevice*>(music->device())) {
            if (!device->isPlaying()) std::printf("music not playing (no sound device?)\n");
            while (device->isPlaying() && clock.elapsed() < 600000)
                settle(500);
            std::printf("music over after %.1f s\n", clock.elapsed() / 1e3);
        }
    }
    settle(2000);
    report("rest", residentKb());
    // What stays of the intro: no window of it (hidden or not).
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->isWindow() && !w->isVisible() && w->inherits("orvinel::IntroWindow");
    if (windows) std::printf("intro window still there, hidden\n");
    return 0;
}

struct Figures {
    long afterIntro = -1;
    long rest = -1;
};

Figures launch(const QString& program, const QString& mode, const QStringList& env)
{
    QProcess p;
    p.setEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, {QStringLiteral("--child"), mode});
    p.waitForFinished(700000);
    Figures f;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2) continue;
        if (words[0] == "after-intro") f.afterIntro = words[1].toLong();
        if (words[0] == "rest") f.rest = words[1].toLong();
        if (words[0] == "intro" || words[0] == "music") std::printf("  %s\n", line.constData());
    }
    return f;
}

double medianMb(std::vector<long> kb)
{
    std::sort(kb.begin(), kb.end());
    return kb[kb.size() / 2] / 1024.0;
}

double worstMb(const std::vector<long>& kb)
{
    return *std::max_element(kb.begin(), kb.end()) / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return QByteArray(argv[2]) == "bare" ? bareChild(argc, argv)
                                              : programChild(argc, argv, argv[2] != QByteArray("alone"));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // A settings and data folder of its own: the user's journal and settings stay untouched.
    QTemporaryDir home;
    QStringList env = QProcess::systemEnvironment();
    env << QStringLiteral("XDG_CONFIG_HOME=") + home.path() + QStringLiteral("/config")
        << QStringLiteral("XDG_DATA_HOME=") + home.path() + QStringLiteral("/data");

    std::vector<long> bare, afterIntro, rest, alone;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(launch(app.applicationFilePath(), QStringLiteral("bare"), env).rest);
        alone.push_back(launch(app.applicationFilePath(), QStringLiteral("alone"), env).rest);
        const Figures f = launch(app.applicationFilePath(), QStringLiteral("program"), env);
        afterIntro.push_back(f.afterIntro);
        rest.push_back(f.rest);
    }
    if (std::count(bare.begin(), bare.end(), -1) || std::count(rest.begin(), rest.end(), -1) ||
        std::count(alone.begin(), alone.end(), -1)) {
        std::fprintf(stderr, "a run did not report its figures\n");
        return 1;
    }
    const double bareMb = medianMb(bare);
    std::printf("bare main window with a menu bar   %7.1f MB resident\n", bareMb);
    // What the main window costs without any intro: the part of the figures below it that the
    // intro does not leave behind.
    std::printf("program started without the intro %7.1f MB resident  (%.2f x)\n",
                medianMb(alone), medianMb(alone) / bareMb);
    std::printf("program, main window after intro  %7.1f MB resident  (%.2f x)\n",
                medianMb(afterIntro), medianMb(afterIntro) / bareMb);
    std::printf("program at rest (music over)      %7.1f MB resident  (%.2f x)\n", medianMb(rest),
                medianMb(rest) / bareMb);
    std::printf("program at rest, worst of %zu      %7.1f MB resident  (%.2f x the bare median)\n",
                rest.size(), worstMb(rest), worstMb(rest) / bareMb);
    return 0;
}
