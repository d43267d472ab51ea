// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourmixer.h"
#include "settingswindow.h"
#include "languagelayer.h"
#include "ovalpoint.h"
#include "settingsstore.h"
#include "settings.h"
#include "testprogram.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvinel;

using Moves = QList<QPair<QString, int>>; // slider name, position

namespace
{

// Aborts the whole run with the missing name instead of returning null, so a misnamed control
// fails loudly rather than crashing later.
template <typename T> T* find(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// Reads a hidden line edit, where the window keeps the colour components and the colour text.
QString held(QWidget* w, const char* name)
{
    return find<QLineEdit>(w, QLatin1String(name))->text();
}

QColor sampleColour(QWidget* w, int i)
{
    // Sample ovals are named picture1(0) and up; the tests below read six of them, 0 through 5.
    return find<OvalPoint>(w, QStringLiteral("picture1(%1)").arg(i))->fill();
}

void deleteClosedWindows()
{
    // Destroys windows whose close queued a deferred delete, so QPointer guards on them become
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir config_;

private slots:

    void init()
    {
        // Every test starts from an empty store of its own and the values Main leaves.
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        // The program from testsupport::app() is shared across tests, so its settings and language
        // are put back to default-constructed values and "engl" before each test.
        testsupport::app().program.settings() = Settings{};
        testsupport::setLanguage(QStringLiteral("engl"));
    }

    void controlsAsDesigned()
    {
        SettingsWindow w(testsupport::app().program.settings());
        for (const char* name : {"Frame1", "Picture11", "picture1(5)", "SldRot", "SldBlau",
                                 "Shape1(0)", "Shape2", "Shape3", "Label4", "Label6", "Label17",
                                 "VScroll1", "Label20", "Label21", "Command1", "cmdEnde"})
            QVERIFY2(w.findChild<QWidget*>(QLatin1String(name)), name);
        auto* green = find<QSlider>(&w, QStringLiteral("SldGrün"));
        // The sliders start at the colour in force, here the default FFFF80.
        QCOMPARE(green->minimum(), 0);
        QCOMPARE(green->maximum(), 255);
        // The sliders are inverted: position 0 means full intensity. The default FFFF80 has green
        // FF, so the green slider opens at 0.
        QCOMPARE(green->value(), 0);
        QVERIFY(green->invertedAppearance());
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            QVERIFY(find<QLineEdit>(&w, QLatin1String(name))->isHidden());
        // Text1 holds the red component in hex; the default's red is 80.
        QCOMPARE(held(&w, "Text1"), QString("80"));
        auto* bar = find<QScrollBar>(&w, "VScroll1");
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 500);
        // Each slider, the bar and each button needs a non-empty accessible name; the object name
        // is printed for any that lacks one.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 green, bar, find<QWidget>(&w, "SldRot"), find<QWidget>(&w, "SldBlau"),
                 find<QWidget>(&w, "Command1"), find<QWidget>(&w, "defaultColour"),
                 find<QWidget>(&w, "cmdEnde")})
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
    }

    void languageTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>(
            "texts"); // caption, Frame1, Command1, Label17, cmdEnde, Label21, tooltip
        QTest::newRow("hrv") << "hrv"
                             << QStringList{"Postavke",
                                            "Boja",
                                            "Preuzimam ovu boju!",
                                            "Ovdje možete ubrzati ili usporiti slaganje figura "
                                            "u glavnom programu",
                                            "Izlazim",
                                            "Interval",
                                            "Natrag na glavni prozor"};
        QTest::newRow("germ") << "germ"
                              << QStringList{"Einstellungen",
                                             "Farbe",
                                             "Farbe übernehmen!",
                                             "Hier können Sie die Geschwindigkeit der "
                                             "Figurenbildung einstellen, so dass dies schneller "
                                             "oder langsamer abläuft.",
                                             "Zurück",
                                             "Intervall",
                                             "Zurück zum Hauptfenster"};
        QTest::newRow("engl") << "engl"
                              << QStringList{"Settings",
                                             "Color",
                                             "Set the color!",
                                             "Speed of sowing the figures: you can speed it up "
                                             "here if the casting of points is too slow!",
                                             "Back",
                                             "Interval",
                                             "Back to the main window"};
        // "HRV" matches no language because matching is case-sensitive, so the designed Croatian
        // texts stay; they differ from the hrv table in Command1, which adds "figura".
        QTest::newRow("no match keeps the design")
            << "HRV"
            << QStringList{"Postavke",
                           "Boja",
                           "Preuzimam ovu boju figura!",
                           "Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu",
                           "Izlazim",
                           "Interval",
                           "Natrag na glavni prozor"};
    }

    void languageTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        testsupport::setLanguage(language);
        SettingsWindow w(testsupport::app().program.settings());
        QCOMPARE(w.windowTitle(), texts[0]);
        QCOMPARE(find<QGroupBox>(&w, "Frame1")->title(), texts[1]);
        QCOMPARE(find<QPushButton>(&w, "Command1")->text(), texts[2]);
        QCOMPARE(find<QLabel>(&w, "Label17")->text(), texts[3]);
        QCOMPARE(find<QPushButton>(&w, "cmdEnde")->text(), texts[4]);
        QCOMPARE(find<QLabel>(&w, "Label21")->text(), texts[5]);
        QCOMPARE(find<QPushButton>(&w, "cmdEnde")->toolTip(), texts[6]);
    }

    // The mix starts at the colour in force: each slider changes its own component only.
    void colourTexts_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<Moves>("moves");
        QTest::addColumn<QStringList>("hexTexts"); // red, green, blue
        QTest::addColumn<QString>("colourText");
        // An inverted slider at position p gives the component 255 - p: red at 245 gives 10, which
        // is "0A", and the colour text is written as "&H" plus blue, green and red.
        QTest::newRow("a component of 10 gives 0A")
            << "&H000000" << Moves{{"SldRot", 245}} << QStringList{"0A", "00", "00"}
            << "&H00000A";
        QTest::newRow("red of the default at the top; green and blue stay")
            << "" << Moves{{"SldRot", 0}} << QStringList{"FF", "FF", "FF"} << "&HFFFFFF";
        // "&HFFFF00" is blue FF, green FF, red 00; green at 127 gives 128, which is "80", and blue
        // stays FF, hence "&HFF8000".
        QTest::newRow("cyan stays blue when green moves")
            << "&HFFFF00" << Moves{{"SldGrün", 127}} << QStringList{"00", "80", "FF"}
            << "&HFF8000";
        // 16711680 is 0xFF0000, pure blue; red at 0 adds FF red, giving "&HFF00FF".
        QTest::newRow("a decimal colour in force")
            << "16711680" << Moves{{"SldRot", 0}} << QStringList{"FF", "00", "FF"} << "&HFF00FF";
        QTest::newRow("back to the bottom gives 00")
            << "&H000000" << Moves{{"SldBlau", 100}, {"SldBlau", 255}}
            << QStringList{"00", "00", "00"} << "&H000000";
        // Blue at 240 gives 15, which is "0F", so the text reads blue 0F, green 80, red FF.
        QTest::newRow("blue, green, red in that order")
            << "&H000000" << Moves{{"SldRot", 0}, {"SldGrün", 127}, {"SldBlau", 240}}
            << QStringList{"FF", "80", "0F"} << "&H0F80FF";
        QTest::newRow("the last move of a slider counts")
            << "&H000000" << Moves{{"SldGrün", 0}, {"SldGrün", 200}}
            << QStringList{"00", "37", "00"} << "&H003700";
    }

    void colourTexts()
    {
        QFETCH(QString, current);
        QFETCH(Moves, moves);
        QFETCH(QStringList, hexTexts);
        QFETCH(QString, colourText);
        // The text is put in force but not stored, so the check on "boja" at the end of this test
        // sees only what mixing itself might have written.
        testsupport::app().program.settings().holdFigureColourText(current);
        SettingsWindow w(testsupport::app().program.settings());
        for (const auto& [slider, position] : moves)
            find<QSlider>(&w, slider)->setValue(position);
        QCOMPARE((QStringList{held(&w, "Text1"), held(&w, "Text2"), held(&w, "Text3")}), hexTexts);
        QCOMPARE(held(&w, "Text4"), colourText);
        // The mixer's text must match the hidden Text4, and all six sample ovals must show the
        // same colour, parsed back from that text.
        QCOMPARE(w.mixer().colourText(), colourText);
        const QColor expected = colourFromValue(colourValueFromText(colourText));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(sampleColour(&w, i), expected);
        QVERIFY(SettingsStore::read("boja").isEmpty()); // mixing alone stores nothing
    }

    void slidersOpenAtTheColourInForce_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QList<int>>("positions"); // red, green, blue; 0 is full intensity
        // Red 80 is 128, and inverted that is slider position 127; green and blue are FF, so their
        // sliders sit at 0.
        QTest::newRow("the default FFFF80") << "" << QList<int>{127, 0, 0};
        QTest::newRow("red") << "&H0000FF" << QList<int>{0, 255, 255};
        QTest::newRow("blue, as a decimal") << "16711680" << QList<int>{255, 255, 0};
        // An unparsable colour opens at the default's positions, just as an empty text does.
        QTest::newRow("garbage is the default") << "#zz" << QList<int>{127, 0, 0};
    }

    void slidersOpenAtTheColourInForce()
    {
        QFETCH(QString, current);
        QFETCH(QList<int>, positions);
        testsupport::app().program.settings().holdFigureColourText(current);
        SettingsWindow w(testsupport::app().program.settings());
        QCOMPARE((QList<int>{find<QSlider>(&w, "SldRot")->value(),
                             find<QSlider>(&w, "SldGrün")->value(),
                             find<QSlider>(&w, "SldBlau")->value()}),
                 positions);
        // Opening moved nothing: the colour in force is still the mix, in its own form.
        QCOMPARE(w.mixer().colourText(),
                 current.isEmpty() ? QString::number(kDefaultFigureColour) : current);
    }

    // "Default colour" mixes the default; taking it is the user's choice.
    void defaultColourComesBack()
    {
        testsupport::app().program.settings().holdFigureColourText("&H0000FF");
        SettingsWindow w(testsupport::app().program.settings());
        QTest::mouseClick(find<QPushButton>(&w, "defaultColour"), Qt::LeftButton);
        // The click only changes the mix; the store stays empty and the colour in force stays red
        // until Command1 takes the mix.
        QCOMPARE(w.mixer().colourValue(), kDefaultFigureColour);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(sampleColour(&w, i), colourFromValue(kDefaultFigureColour));
        QCOMPARE(find<QSlider>(&w, "SldRot")->value(), 127);
        QVERIFY(SettingsStore::read("boja").isEmpty());
        QCOMPARE(testsupport::app().program.settings().figureColour(), QColor(255, 0, 0));
        QTest::mouseClick(find<QPushButton>(&w, "Command1"), Qt::LeftButton);
        QCOMPARE(colourValueFromText(SettingsStore::read("boja")), kDefaultFigureColour);
        QCOMPARE(testsupport::app().program.settings().figureColourValue(), kDefaultFigureColour);
    }

    void takingTheColourUnmoved_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("stored");
        // Taking an unmoved colour stores its text as held, so an empty text becomes the decimal
        // default and hex input stays hex.
        QTest::newRow("the default") << ""
                                     << "16777088";
        QTest::newRow("a decimal text") << "16777088"
                                        << "16777088";
        QTest::newRow("a hexadecimal text") << "&HFF8000"
                                            << "&HFF8000";
    }

    void takingTheColourUnmoved()
    {
        QFETCH(QString, current);
        QFETCH(QString, stored);
        testsupport::app().program.settings().setFigureColourText(current);
        SettingsWindow w(testsupport::app().program.settings());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(sampleColour(&w, i), testsupport::app().program.settings().figureColour());
        QTest::mouseClick(find<QPushButton>(&w, "Command1"), Qt::LeftButton);
        QCOMPARE(SettingsStore::read("boja"), stored);
        QCOMPARE(testsupport::app().program.settings().figureColourText(), stored);
    }

    void takingAMixedColour()
    {
        testsupport::app().program.settings().holdFigureColourText("&H000000");
        SettingsWindow w(testsupport::app().program.settings());
        find<QSlider>(&w, "SldRot")->setValue(0);
        QCOMPARE(sampleColour(&w, 0), QColor(255, 0, 0));
        w.takeColour();
        QCOMPARE(SettingsStore::read("boja"), QString("&H0000FF"));
        // The colour taken is in force at once, as well as stored under "boja".
        QCOMPARE(testsupport::app().program.settings().figureColour(), QColor(255, 0, 0)); // at once, for the next chart
    }

    void speedBarWritesTheInterval_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QString>("stored");
        QTest::newRow("top") << QList<int>{1} << "1";
        QTest::newRow("bottom") << QList<int>{500} << "500";
        QTest::newRow("a drag keeps the last value") << QList<int>{10, 20, 370, 42} << "42";
    }

    void speedBarWritesTheInterval()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QString, stored);
        // The program's own settings window is used here, so closing it goes through the program's
        // handling; the guard later confirms the window is deleted.
        auto* w = qobject_cast<SettingsWindow*>(testsupport::app().program.settingsWindow());
        QVERIFY(w);
        QPointer<SettingsWindow> guard(w);
        auto* bar = find<QScrollBar>(w, "VScroll1");
        for (int p : positions) {
            bar->setValue(p);
            // Each move puts the interval in force at once and shows it in Label20; the store is
            // read only after close, where it holds the last position.
            QCOMPARE(testsupport::app().program.settings().revealInterval(), p); // in force at once
            QCOMPARE(find<QLabel>(w, "Label20")->text(), QString::number(p));
        }
        w->close();
        QCOMPARE(SettingsStore::read("interval"), stored);
        deleteClosedWindows();
        QVERIFY(!guard);
    }

    // The line under the bar says how long a whole chart takes at the speed shown.
    void speedLineSaysWhatItDoes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("says");
        QTest::newRow("fastest") << "engl" << 1 << "the whole chart in about 1 s";
        QTest::newRow("default") << "engl" << 150 << "the whole chart in about 28 s";
        QTest::newRow("slowest") << "engl" << 500 << "the whole chart in about 91 s";
        QTest::newRow("germ") << "germ" << 150 << "die ganze Karte in etwa 28 s";
        QTest::newRow("hrv") << "hrv" << 1 << "cijela karta za oko 1 s";
    }
    void speedLineSaysWhatItDoes()
    {
        QFETCH(QString, language);
        QFETCH(int, interval);
        QFETCH(QString, says);
        testsupport::setLanguage(language);
        SettingsWindow w(testsupport::app().program.settings());
        // The bar is first moved away from the wanted value, so setting that value is a real
        // change that emits valueChanged and refreshes the speed line, even when the bar already
        // stands at 150.
        find<QScrollBar>(&w, "VScroll1")->setValue(interval == 150 ? 151 : 150);
        find<QScrollBar>(&w, "VScroll1")->setValue(interval);
        auto* line = find<QLabel>(&w, "speedEffect");
        QVERIFY2(line->text().contains(says), qPrintable(line->text()));
        // The line fits under the bar, above the buttons.
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
        QVERIFY(!line->geometry().intersects(find<QWidget>(&w, "cmdEnde")->geometry()));
        w.close();
    }

    void speedSurvivesTheExitCommand()
    {
        SettingsWindow& w = *testsupport::app().program.settingsWindow();
        find<QScrollBar>(&w, "VScroll1")->setValue(77);
        // A move leaves the interval write pending; flushEdits carries it out and clears the flag.
        QVERIFY(w.intervalWritePending());
        testsupport::app().program.flushEdits();
        QCOMPARE(SettingsStore::read("interval"), QString("77"));
        QVERIFY(!w.intervalWritePending());
        w.close();
    }

    void storedIntervalOutOfRange_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("shown");
        QTest::newRow("0 shows 1") << 0 << 1;
        QTest::newRow("900 shows 500") << 900 << 500;
        QTest::newRow("the default") << 150 << 150;
    }

    void storedIntervalOutOfRange()
    {
        QFETCH(int, current);
        QFETCH(int, shown);
        // The interval is held in force without being stored, and out-of-range values are only
        // clamped for display: 0 shows as 1 and 900 as 500.
        testsupport::app().program.settings().holdRevealInterval(current);
        SettingsWindow w(testsupport::app().program.settings());
        QCOMPARE(find<QScrollBar>(&w, "VScroll1")->value(), shown);
        QCOMPARE(find<QLabel>(&w, "Label20")->text(), QString::number(shown));
        w.close();
        // Opening is not a change: nothing is stored and the speed in force stays.
        QVERIFY(SettingsStore::read("interval").isEmpty());
        QCOMPARE(testsupport::app().program.settings().revealInterval(), current);
    }

    void mainWindowBackWhenClosed()
    {
        QWidget main;
        main.show();
        QPointer<QWidget> w =
            testsupport::app().program.openFrom(&main, testsupport::app().program.settingsWindow());
        QVERIFY(w && w->isVisible());
        QVERIFY(main.isMinimized());
        QTest::mouseClick(find<QPushButton>(w, "cmdEnde"), Qt::LeftButton);
        deleteClosedWindows();
        QVERIFY(!w);
        QVERIFY(!main.isMinimized());
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
