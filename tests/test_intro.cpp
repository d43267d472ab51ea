// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introwindow.h"
#include "chartwidgets.h"
#include "intromusic.h"
#include "fluidmusicdevice.h"
#include "startup.h"
#include "mainwindow.h"
#include "introanimation.h"
#include "musicdevice.h"
#include "randomsource.h"
#include "testprogram.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;
using T = IntroAnimation::Timer;

namespace
{

// Writes down every command the intro sends to its music device.
class RecordingDevice : public MusicDevice
{
public:
    explicit RecordingDevice(QStringList* log) : log_(log) {}
    void open(const QString& file) override { *log_ << "open " + QFileInfo(file).fileName(); }
    void play() override { *log_ << "play"; }
    void close() override { *log_ << "close"; }

private:
    QStringList* log_;
};

// Figure choice n (1..8) and picture choice p (0..2) from the two draws of the load.
void feedChoices(int figure, int picture)
{
    testsupport::fedRandom().feed({(figure - 1 + 0.5) / 8.0, (picture + 0.5) / 3.0});
}

QList<int> openShutters(const IntroAnimation& a)
{
    QList<int> open;
    for (int i = 0; i < 12; ++i)
        if (a.shutterOpen(i)) open << i;
    return open;
}

} // namespace

class TestIntro : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    int musicTicks_ = 0; // the run's count, as the program keeps it
    IntroMusic::Setup setup() { return {testsupport::fedRandom(), musicTicks_, "/music"}; }

private slots:
    void initTestCase() { testsupport::useTemporaryProgram(dir_); }
    void init() { musicTicks_ = 0; }

    void ringBlinksAndPointZeroNeverLights()
    {
        IntroAnimation a(nullptr, "/music", testsupport::fedRandom(), musicTicks_);
        feedChoices(1, 0);
        a.load();
        QVERIFY(a.timerEnabled(T::Ring) && !a.timerEnabled(T::Shutter));
        for (int tick = 1; tick <= 35; ++tick) {
            a.ringTick();
            QCOMPARE(a.ringCounter(), tick);
            QVERIFY(a.ringPointVisible(tick));
        }
        QVERIFY(!a.timerEnabled(T::Shutter));
        a.ringTick(); // the end of the first pass
        QCOMPARE(a.ringCounter(), 1);
        QVERIFY(!a.ringPointVisible(1)); // the second pass empties the ring again
        QVERIFY(a.timerEnabled(T::Shutter));
        for (int tick = 0; tick < 300; ++tick) {
            a.ringTick();
            QVERIFY(!a.ringPointVisible(0));
        }
    }

    void shuttersFormTheFigure_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("Via") << 1 << QList<int>{1, 4, 7, 10};
        QTest::newRow("Populus") << 2 << QList<int>{0, 2, 3, 5, 6, 8, 9, 11};
        QTest::newRow("Fortuna maior") << 3 << QList<int>{0, 2, 3, 5, 7, 10};
        QTest::newRow("Conjunctio") << 7 << QList<int>{0, 2, 4, 7, 9, 11};
        QTest::newRow("Carcer") << 8 << QList<int>{1, 3, 5, 6, 8, 10};
    }
    void shuttersFormTheFigure()
    {
        QFETCH(int, choice);
        QFETCH(QList<int>, marked);
        IntroAnimation a(nullptr, "/music", testsupport::fedRandom(), musicTicks_);
        feedChoices(choice, 2);
        a.load();
        QCOMPARE(a.figureChoice(), choice);
        QCOMPARE(a.pictureChoice(), 2);
        for (int i = 0; i < 36; ++i)
            a.ringTick();
        // Shutter 0 opens at the end of the first pass when the figure has it.
        QCOMPARE(a.shutterOpen(0), marked.contains(0));
        for (int tick = 1; tick <= 11; ++tick)
            a.shutterTick();
        QCOMPARE(openShutters(a), marked);
    }

    void viaShutterByShutterAndTheEnd()
    {
        IntroAnimation a(nullptr, "/music", testsupport::fedRandom(), musicTicks_);
        int finished = 0;
        QObject::connect(&a, &IntroAnimation::finished, [&finished] { ++finished; });
        feedChoices(1, 0);
        a.load();
        for (int i = 0; i < 36; ++i)
            a.ringTick();
        QStringList opened;
        for (int tick = 1; tick <= 11; ++tick) {
            const auto before = openShutters(a);
            a.shutterTick();
            if (openShutters(a) != before) opened << QString::number(tick);
        }
        QCOMPARE(opened, (QStringList{"1", "4", "7", "10"}));
        QVERIFY(a.timerEnabled(T::Ring));
        a.shutterTick(); // the twelfth
        QVERIFY(!a.timerEnabled(T::Ring) && !a.timerEnabled(T::Shutter));
        QVERIFY(a.timerEnabled(T::End));
        for (int i = 0; i < 36; ++i)
            QVERIFY(!a.ringPointVisible(i));
        QCOMPARE(finished, 0);
        a.endTick();
        QCOMPARE(finished, 1);
        QVERIFY(!a.timerEnabled(T::End));
    }

    void musicAcrossTwoIntros()
    {
        QStringList log;
        RecordingDevice device(&log);
        {
            IntroAnimation first(&device, "/music", testsupport::fedRandom(), musicTicks_);
            first.load();
            first.musicStartTick();
            QVERIFY(!first.timerEnabled(T::MusicStart));
            for (int i = 0; i < 150; ++i)
                first.musicChangeTick();
            QCOMPARE(log, (QStringList{"open carmina.mid", "play"}));
            first.stopMusic(); // e.g. the settings window opens
            QVERIFY(!first.timerEnabled(T::MusicChange));
            first.unload();
        }
        QCOMPARE(musicTicks_, 150);
        log.clear();
        IntroAnimation second(&device, "/music", testsupport::fedRandom(), musicTicks_);
        second.load();
        second.musicStartTick();
        second.musicChangeTick(); // its first tick: 151 in all
        QCOMPARE(log,
                 (QStringList{"open carmina.mid", "play", "close", "open carmina2.mid", "play"}));
        QVERIFY(!second.timerEnabled(T::MusicChange));
    }

    void clickEndsTheIntroAndTheMusicGoesOn()
    {
        QStringList log;
        RecordingDevice device(&log);
        IntroAnimation a(&device, "/music", testsupport::fedRandom(), musicTicks_);
        int finished = 0;
        QObject::connect(&a, &IntroAnimation::finished, [&finished] { ++finished; });
        a.load();
        a.click(); // within the first 30 ms: the music never starts
        QCOMPARE(finished, 1);
        for (T t : {T::Ring, T::Shutter, T::End, T::MusicStart})
            QVERIFY(!a.timerEnabled(t));
        QVERIFY(a.timerEnabled(T::MusicChange));
        QCOMPARE(log, QStringList{"open carmina.mid"});
    }

    void windowClickShowsTheMainWindow()
    {
        QStringList log;
        auto* intro = new IntroWindow(setup(), std::make_unique<RecordingDevice>(&log));
        intro->setAttribute(Qt::WA_DeleteOnClose);
        testsupport::app().program.setIntro(intro);
        QPointer<IntroWindow> guard(intro);
        QPointer<IntroMusic> music(testsupport::app().program.introMusic());
        QVERIFY(music);
        intro->show();
        QCOMPARE(intro->findChildren<CellShape*>().size(), 36);
        QCOMPARE(intro->shutter(4)->toolTip(), QString("Kliknite ovdje i preskočite uvod!"));
        QVERIFY(intro->timer(T::Ring).isActive());
        QCOMPARE(intro->timer(T::Ring).interval(), 100);
        QTRY_COMPARE(log, (QStringList{"open " + QString("carmina.mid"), "play"}));

        QTest::mouseClick(intro->shutter(7), Qt::LeftButton);
        // The window has handed over: hidden at once, then gone (no hidden window stays behind),
        // while its music goes on with the program.
        QVERIFY(!guard || guard->isHidden());
        QTRY_VERIFY(!guard);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<IntroWindow*>(w));
        QVERIFY(music);
        QVERIFY(!music->animation().timerEnabled(T::Ring));
        QVERIFY(music->timer(T::MusicChange).isActive());
        MainWindow* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<MainWindow*>(w); m && m->isVisible()) main = m;
        QVERIFY(main);
        main->close(); // closes the intro (its music) too
        QTRY_VERIFY(!music);
        QCOMPARE(log.last(), QString("close"));
    }

    // After the hand-over the music is the program's: a window stops it (the device closes and
    // the second piece will not follow), the intro's close closes the device once more and the
    // music goes; before its end, closing the intro window takes the music with it.
    void musicOutlivesTheWindow()
    {
        Program& program = testsupport::app().program;
        QStringList log;
        auto* intro = new IntroWindow(setup(), std::make_unique<RecordingDevice>(&log));
        program.setIntro(intro);
        // The intro and its music alone: no main window takes over here.
        QObject::disconnect(intro, &IntroWindow::finished, &program, nullptr);
        QPointer<IntroWindow> window(intro);
        QPointer<IntroMusic> music(program.introMusic());
        intro->show();
        QTRY_COMPARE(log, (QStringList{"open carmina.mid", "play"}));
        QTest::keyClick(intro, Qt::Key_Escape);
        QTRY_VERIFY(!window);
        QVERIFY(music && program.introMusic() == music);
        QVERIFY(music->timer(T::MusicChange).isActive());
        // The second piece follows the first once the music has counted its ticks.
        for (int i = 0; i < 1000 && music->animation().timerEnabled(T::MusicChange); ++i)
            music->animation().tick(T::MusicChange);
        QCOMPARE(log,
                 (QStringList{"open carmina.mid", "play", "close", "open carmina2.mid", "play"}));
        QVERIFY(!music->timer(T::MusicChange).isActive());
        program.stopIntroMusic();
        QCOMPARE(log.last(), QString("close"));
        QVERIFY(music);
        program.closeIntro();
        QTRY_VERIFY(!music);
        QVERIFY(!program.introMusic());

        // Closed before its end, the window takes its music with it.
        log.clear();
        auto* second = new IntroWindow(setup(), std::make_unique<RecordingDevice>(&log));
        program.setIntro(second);
        QPointer<IntroMusic> secondMusic(program.introMusic());
        second->close();
        QTRY_VERIFY(!secondMusic);
        QVERIFY(!program.introMusic());
        QCOMPARE(log, (QStringList{"open carmina.mid", "close"}));
    }

    void fluidDeviceStaysQuietWithoutSound()
    {
        FluidMusicDevice device;
        device.open(dir_.filePath("missing.mid"));
        device.play();
        device.close();
        device.waitUntilIdle();
        QVERIFY(!device.isPlaying());
        QVERIFY(!device.isLoaded());
    }
};

QTEST_MAIN(TestIntro)
#include "test_intro.moc"
