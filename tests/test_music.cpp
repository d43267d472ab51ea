// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidmusicdevice.h"
#include "notedata.h"
#include "smf.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <chrono>

#include <cmath>

using namespace orvinel::midi;

namespace
{

// Copies the bytes writeSmf produces into a QByteArray, so tests can compare and hex-dump them
// with Qt's tools.
QByteArray bytesOf(const Song& song)
{
    const auto bytes = writeSmf(song);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The channel events of the first part track, as "tick on|off|cc key|number value" lines.
QStringList partEvents(const QByteArray& smf)
{
    QStringList events;
    // The file header is 14 bytes: the "MThd" tag, its four-byte length and six bytes of format,
    // track count and division. The first track chunk starts right after it.
    int pos = 14;
    // The loop walks the conductor and the first part track; the conductor is read only to step
    // past it.
    for (int track = 0; track < 2; ++track) {
        // Each chunk is a four-byte tag followed by the big-endian length of its body, so the body
        // runs from pos + 8 to end.
        const int length = qFromBigEndian<quint32>(smf.constData() + pos + 4);
        const int end = pos + 8 + length;
        pos += 8;
        long tick = 0;
        while (pos < end) {
            long delta = 0;
            quint8 b;
            // Delta times are variable-length: seven bits per byte, most significant first, with
            // the top bit set on every byte but the last. For example, 83 60 gives 3 * 128 + 0x60
            // = 480.
            do {
                b = quint8(smf[pos++]);
                delta = (delta << 7) | (b & 0x7f);
            } while (b & 0x80);
            tick += delta;
            const quint8 status = quint8(smf[pos++]);
            // A meta event is a type byte, a one-byte length and that many data bytes. pos points
            // at the type here, so the skip covers the type, the length byte and the data.
            if (status == 0xff) {
                pos += 1 + quint8(smf[pos + 1]) + 1;
                continue;
            }
            const int a = quint8(smf[pos]), v = quint8(smf[pos + 1]);
            // Each channel event is read with its own status byte. A program change (0xc0) carries
            // one data byte, and every other kind here carries two.
            pos += (status & 0xf0) == 0xc0 ? 1 : 2;
            // Conductor events are stepped over without being recorded.
            if (track == 0) continue;
            const int kind = status & 0xf0;
            if (kind == 0x90) events << QStringLiteral("%1 on %2 %3").arg(tick).arg(a).arg(v);
            if (kind == 0x80) events << QStringLiteral("%1 off %2").arg(tick).arg(a);
            // Controller changes at tick 0 are the track's opening settings, such as the
            // expression 40 that the events test puts first. They are left out, so each row lists
            // only what the music changes.
            if (kind == 0xb0 && tick > 0)
                events << QStringLiteral("%1 cc %2 %3").arg(tick).arg(a).arg(v);
        }
        pos = end;
    }
    return events;
}

// Figures for the introPieces test, taken over everything rendered until the player stops or the
// time limit is hit.
struct Render {
    double endOfMusic = -1; // seconds until the player reached the file's last tick
    // Taken over every sample of both channels, in full-scale units.
    double rms = 0;
    float peak = 0;
    long clipped = 0;    // samples at or beyond full scale
    double quietest = 0; // the lowest RMS of the whole four-second windows of the music
};

// Plays a MIDI file through FluidSynth into memory, as fast as it renders.
Render render(const QString& midiFile, double limitSeconds)
{
    // Frames rendered per synth call. The window and end-of-music checks run once per block, so
    // endOfMusic is exact only to 512 frames, about 12 ms at 44100 Hz.
    constexpr int kBlock = 512;
    fluid_settings_t* settings = new_fluid_settings();
    // The music device's own sound, at its sample rate, rendered as fast as it goes.
    orvinel::FluidMusicDevice::applySynthSettings(settings);
    double rate = 44100;
    // The rate is read back from the settings the device applied, so frame counts turn into
    // seconds at the rate actually rendered.
    fluid_settings_getnum(settings, "synth.sample-rate", &rate);
    // With sample timing, the player advances by rendered samples instead of the wall clock, so
    // rendering faster than real time keeps ticks and audio in step.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Render result;
    // If this soundfont fails to load, nothing plays: endOfMusic stays -1 and rms stays 0, and
    // introPieces fails on the first.
    if (fluid_synth_sfload(synth, "/usr/share/sounds/sf2/default-GM.sf2", 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, midiFile.toLocal8Bit().constData());
        fluid_player_play(player);
        std::vector<float> left(kBlock), right(kBlock);
        double sum = 0;
        long frames = 0;
        // Four seconds of frames: 176400 at 44100 Hz.
        const long window = long(4 * rate);
        double windowSum = 0;
        // Full-scale audio has an RMS of at most 1, so the first finished window replaces this
        // value. If no window finishes before the music ends, it stays 1.
        result.quietest = 1;
        // The frame limit stops a file that never ends from hanging the test.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
               frames < limitSeconds * rate) {
            fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < kBlock; ++i) {
                // Each frame adds the squares of both channels, which is why the divisions below
                // use 2 * frames and 2 * window to get a mean per sample.
                const double square = double(left[i]) * left[i] + double(right[i]) * right[i];
                sum += square;
                windowSum += square;
                result.peak = std::max({result.peak, std::abs(left[i]), std::abs(right[i])});
                // Each bool adds 0 or 1, once per channel at or beyond full scale.
                result.clipped += (std::abs(left[i]) >= 1) + (std::abs(right[i]) >= 1);
            }
            frames += kBlock;
            // 176400 is not a multiple of 512, so a window closes on the one block that crosses a
            // multiple of window. Windows after the last tick are ignored, so the fading tail
            // never counts as the quietest passage.
            if (frames % window < kBlock && result.endOfMusic < 0) {
                result.quietest = std::min(result.quietest, std::sqrt(windowSum / (2.0 * window)));
                windowSum = 0;
            }
            const int total = fluid_player_get_total_ticks(player);
            // endOfMusic is set once, at the end of the first block in which the current tick has
            // reached the file's total. Rendering then continues until the player stops.
            if (result.endOfMusic < 0 && total > 0 &&
                fluid_player_get_current_tick(player) >= total)
                result.endOfMusic = frames / rate;
        }
        // Guards against a division by zero when no block was rendered.
        result.rms = frames ? std::sqrt(sum / (2.0 * frames)) : 0;
        // The player goes before the synth it was made with, and the settings go last.
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

} // namespace

class TestMusic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A null function silences these three levels; errors still print.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    }

    void bytesOfASmallFile()
    {
        const Song song = parseNoteData("time 3/4\n"
                                        "tempo 120\n"
                                        "tempo 60 at 2\n"
                                        "track Lead\n"
                                        "channel 2\n"
                                        "program 73\n"
                                        "volume 100\n"
                                        "d4:1 r:2 | e4:1~ e4:1 r:40\n",
                                        "small.txt");
        // Worked numbers: 0x01e0 = 480 ticks a beat. 8b20 = 11 * 128 + 32 = 1440, the three beats
        // of bar 1. 819d40 = 16384 + 29 * 128 + 64 = 20160, which puts the end at 45 beats * 480 =
        // 21600. 07a120 and 0f4240 are 500000 and 1000000 microseconds a beat. In the part, 8360 =
        // 480, each 8740 = 960, and 819600 = 19200 = 40 beats of rest.
        const QByteArray expected = QByteArray::fromHex(
            // header: format 1, two tracks, 480 ticks a beat
            "4d546864 00000006 0001 0002 01e0"
            // conductor, 29 bytes: 3/4, 120 bpm, 60 bpm at bar 2 (tick 1440), end at tick 21600
            "4d54726b 0000001d"
            "00 ff5804 03021808"
            "00 ff5103 07a120"
            "8b20 ff5103 0f4240"
            "819d40 ff2f00"
            // the part, 48 bytes: name, program and controllers on channel 2, then the notes;
            // the tied e4 is one note, and the rest runs to the end in a three-byte delta
            "4d54726b 00000030"
            "00 ff0304 4c656164"
            "00 c149"
            "00 b10764 00 b10a40 00 b10b7f"
            "00 913e50 8360 813e40"
            "8740 914050 8740 814040"
            "819600 ff2f00");
        // Comparing spaced hex makes a failure print the differing bytes.
        QCOMPARE(bytesOf(song).toHex(' '), expected.toHex(' '));
        // Three beats at 0.5 s, then 42 beats (two of notes and forty of rest) at 1 s.
        QCOMPARE(song.lengthSeconds(), 3 * 0.5 + 42 * 1.0);
    }

    void events_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("events");
        // The first c4 ends at 1920 and the second voice's c4 ends at 960, so key 60 gets a single
        // off, at the later end.
        QTest::newRow("a unison is released by the later of its notes")
            << "c4:4\nvoice\nr:1 c4:1\n"
            << QStringList{"0 on 60 80", "480 on 60 80", "1920 off 60"};
        QTest::newRow("repeated notes: the old ends before the new begins")
            << "repeat 2 { f c4:1 }\n"
            << QStringList{"0 on 60 96", "480 off 60", "480 on 60 96", "960 off 60"};
        // p gives velocity 52 and the accent lifts the b flat to 68. bb3 is key 58, c#4 is key 61,
        // and half a beat is 240 ticks.
        QTest::newRow("a chord, an accent, a sharp and a flat")
            << "p [c4 e4]:1/2 bb3:1/2! c#4:1\n"
            << QStringList{"0 on 60 52",   "0 on 64 52", "240 off 60",   "240 off 64",
                           "240 on 58 68", "480 off 58", "480 on 61 52", "960 off 61"};
        // The hairpin climbs from the expression 40 set before the part to 100 over a quarter beat
        // (120 ticks): four steps of 15, every 30 ticks.
        QTest::newRow("a hairpin climbs to its target and stays")
            << "<100:1/4 c4:1\n"
            << QStringList{"0 on 60 80",  "30 cc 11 55",   "60 cc 11 70",
                           "90 cc 11 85", "120 cc 11 100", "480 off 60"};
    }

    void events()
    {
        QFETCH(QString, part);
        QFETCH(QStringList, events);
        // Every part gets a known starting expression, and partEvents drops the tick-0 controllers
        // this produces.
        const Song song = parseNoteData(("track A\nexpression 40\n" + part).toStdString(), "e.txt");
        QCOMPARE(partEvents(bytesOf(song)), events);
    }

    void faultsInNoteData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("music before a track") << "tempo 60\nc4:1\n" << 2 << "music outside a track";
        QTest::newRow("unknown word") << "track A\nc4:1 h4\n" << 2 << "unknown word 'h4'";
        QTest::newRow("note without octave") << "track A\nc4 c:1\n" << 2 << "'c' is not a note";
        QTest::newRow("note out of range") << "track A\nc10:1\n" << 2 << "outside the MIDI range";
        QTest::newRow("bar line mid-bar") << "time 3/4\ntrack A\nc4:2 |\n"
                                          << 3 << "2 beats into bar 1";
        QTest::newRow("tie into another pitch") << "track A\nc4:1~\nd4:1\n" << 2 << "not continued";
        QTest::newRow("length off the tick grid") << "track A\nc4:1/7\n" << 2 << "whole tick";
        QTest::newRow("chord left open") << "track A\n[c4 e4:1\n" << 2 << "not closed";
        QTest::newRow("repeat left open") << "track A\nrepeat 2 {\nc4:1\n"
                                          << 2 << "repeat is not closed";
        QTest::newRow("setting after music") << "track A\nc4:1\nprogram 5\n"
                                             << 3 << "after the track's music";
        QTest::newRow("channel taken") << "track A\nchannel 3\nc4\ntrack B\nchannel 3\nc4\n"
                                       << 5 << "already used by track 'A'";
        QTest::newRow("program out of range") << "track A\nprogram 128\nc4\n"
                                              << 2 << "outside 0 to 127";
        QTest::newRow("crescendo that falls") << "track A\nexpression 100\n<90:4 c4:4\n"
                                              << 3 << "wrong way";
        QTest::newRow("hairpins overlap") << "track A\n>60:4 c4:4\nvoice\n>50:2 c4:2\n"
                                          << 4 << "overlaps the hairpin of line 2";
        QTest::newRow("two tempos at one bar") << "tempo 60\ntempo 70 at 1\ntrack A\nc4\n"
                                               << 2 << "two tempos";
        QTest::newRow("no tracks") << "tempo 60\n" << 1 << "no tracks";
        QTest::newRow("track without notes") << "track A\nprogram 1\nr:4\n" << 1 << "has no notes";
    }

    void faultsInNoteData()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        try {
            parseNoteData(text.toStdString(), "bad.txt");
            // Reached only if parsing threw nothing.
            QFAIL("no error");
        } catch (const NoteDataError& e) {
            const QString what = QString::fromStdString(e.what());
            QCOMPARE(e.line(), line);
            // The location prefix must match exactly; the row's message only has to appear
            // somewhere in the text.
            QVERIFY2(what.startsWith(QStringLiteral("bad.txt:%1: ").arg(line)), qPrintable(what));
            QVERIFY2(what.contains(message), qPrintable(what));
        }
    }

    void toolStopsOnAFault()
    {
        QTemporaryDir dir;
        const QString notes = dir.filePath("bad.txt"), midi = dir.filePath("bad.mid");
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("track A\nc4:1 q\n");
        file.close();
        QProcess tool;
        // The tool is looked for beside the test binary and is given the note file to read and the
        // MIDI file to write.
        tool.start(QCoreApplication::applicationDirPath() + "/orvinel-midi", {notes, midi});
        QVERIFY(tool.waitForFinished());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY(tool.readAllStandardError().contains("bad.txt:2: unknown word 'q'"));
        // A fault must leave no MIDI file behind.
        QVERIFY(!QFile::exists(midi));
    }

    void introPieces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // Bounds, in seconds, on the length each score composes.
        QTest::newRow("first") << "carmina" << 140.0 << 160.0;
        QTest::newRow("second") << "carmina2" << 110.0 << 130.0;
    }

    // The built files, played as the music device plays them: they sound, do not clip, and last
    // as long as their scores say.
    void introPieces()
    {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const Song song =
            readNoteFile(QDir(ORVINEL_MUSIC_DIR).filePath(name + ".txt").toStdString());
        const double composed = song.lengthSeconds();
        QVERIFY2(composed >= shortest && composed <= longest,
                 qPrintable(QString::number(composed)));

        const QString midi = QDir(QCoreApplication::applicationDirPath()).filePath(name + ".mid");
        QVERIFY2(QFile::exists(midi), qPrintable(midi));
        // Thirty seconds of headroom lets an over-long file still finish rendering, so the length
        // check below can report it.
        const Render r = render(midi, composed + 30);
        QVERIFY2(r.endOfMusic > 0, "the player never reached the end of the file");
        // One second of tolerance covers the 512-frame steps at which endOfMusic is taken.
        QVERIFY2(std::abs(r.endOfMusic - composed) < 1.0,
                 qPrintable(
                     QStringLiteral("played %1 s, composed %2 s").arg(r.endOfMusic).arg(composed)));
        QVERIFY2(r.rms > 0.003, qPrintable(QString::number(r.rms)));
        qInfo("%s: peak %.3f, %ld samples clipped, rms %.4f, quietest %.4f", qPrintable(name),
              r.peak, r.clipped, r.rms, r.quietest);
        // A peak below 1.0 also means no sample was clipped.
        QVERIFY2(r.peak < 1.0, qPrintable(QString::number(r.peak)));
        // Taming the loud passages must not sink the soft ones below hearing.
        QVERIFY2(r.quietest > 0.004, qPrintable(QString::number(r.quietest)));
    }

    // Synthesiser and soundfont are held only while there is music: the piece opened loads
    // them, and they go once it has played to its end or the device was closed; the next piece
    // loads them again. The sound goes to a file, as no sound device need be there.
    void deviceHoldsTheSoundfontOnlyForMusic()
    {
        QTemporaryDir dir;
        const QString midi = dir.filePath("short.mid");
        // At 240 bpm the single one-beat note lasts a quarter second, well inside the 10-second
        // wait.
        writeSmfFile(parseNoteData("tempo 240\ntrack A\nc4:1\n", "short.txt"), midi.toStdString());
        orvinel::FluidMusicDevice device(std::chrono::milliseconds(20),
                                         {"file", QFile::encodeName(dir.filePath("out.wav"))});
        // Constructing the device loads nothing.
        QVERIFY(!device.isLoaded());

        device.open(midi);
        device.play();
        QVERIFY(device.isLoaded());
        QVERIFY(device.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!device.isLoaded(), 10000); // played to its end

        device.open(midi);
        QVERIFY(device.isLoaded());
        // Waiting 100 ms shows that an opened piece keeps the soundfont before play is called.
        QTest::qWait(100); // opened, not yet played: kept for the play that follows
        QVERIFY(device.isLoaded());
        device.play();
        QVERIFY(device.isPlaying());
        // Closing unloads without waiting for the music to end; QTRY_VERIFY polls, processing
        // events, for up to its default five seconds.
        device.close();
        QTRY_VERIFY(!device.isLoaded());
        QVERIFY(!device.isPlaying());

        // A file that doesn't exist leaves nothing loaded.
        device.open(dir.filePath("missing.mid"));
        QVERIFY(!device.isLoaded());
    }
};

// The test runs under a QCoreApplication, since nothing here shows a window.
QTEST_GUILESS_MAIN(TestMusic)
#include "test_music.moc"
