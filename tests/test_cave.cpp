// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cavereading.h"
#include "cavewindow.h"
#include "documentwindow.h"
#include "housereadings.h"
#include "languagelayer.h"
#include "mnemonics.h"
#include "ovalpoint.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

namespace
{

// Draws that give cave figure `number` (1..16) and text `choice` (1..4).
void feedDraw(int number, int choice)
{
    testsupport::fedRandom().feed({(number - 0.5) / 16.0, (choice - 0.5) / 4.0});
}

QString caveText(int number, int choice)
{
    return QStringLiteral("answer %1.%2").arg(number).arg(choice);
}

// The number that has no row in the test table.
constexpr int kMissingNumber = 16;

QString today()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace

class TestCave : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    std::unique_ptr<CaveWindow> open(int number, int choice, const QString& language = "engl")
    {
        testsupport::setLanguage(language);
        feedDraw(number, choice);
        auto w = std::make_unique<CaveWindow>(testsupport::app().program);
        w->proba().stop(); // the tests deliver the ticks
        return w;
    }

    DocumentWindow* document()
    {
        return qobject_cast<DocumentWindow*>(testsupport::app().program.documentWindow());
    }

private slots:
    void initTestCase()
    {
        testsupport::useTemporaryProgram(dir_);
        // Rows for every cave number but the last, each carrying its figure's code.
        auto db = ReadingDatabase::create(dir_.filePath("cave.db"), kDefaultDatabaseKey);
        QVERIFY(db);
        QVERIFY(db->execute("create table zmaj (broj integer primary key, id integer, "
                            "z1 text, z2 text, z3 text, z4 text)"));
        for (int n = 1; n < kMissingNumber; ++n)
            QVERIFY(db->execute("insert into zmaj values (?, ?, ?, ?, ?, ?)",
                                {n, int(FigureTable::byCaveNumber(n)), caveText(n, 1),
                                 caveText(n, 2), caveText(n, 3), caveText(n, 4)}));
        testsupport::app().program.setDatabase(std::move(db));
        testsupport::app().dialogs.text = [](const QString&) {
            return QStringLiteral("Will it rain?");
        };
    }

    void cleanupTestCase()
    {
        if (QWidget* d = testsupport::app().program.existing<DocumentWindow>()) d->close();
        testsupport::app().program.setDatabase(nullptr);
    }

    void drawAndQueries_data()
    {
        QTest::addColumn<double>("figureDraw");
        QTest::addColumn<double>("textDraw");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("textQuery");
        QTest::addColumn<QString>("codeQuery");
        QTest::newRow("lowest") << 0.0 << 0.0 << 1 << 1 << "select z1 from zmaj where broj=1"
                                << "select id from zmaj where broj=1";
        QTest::newRow("highest") << 0.9999 << 0.9999 << 16 << 4
                                 << "select z4 from zmaj where broj=16"
                                 << "select id from zmaj where broj=16";
        QTest::newRow("figure first, then text")
            << 0.7 << 0.3 << 12 << 2 << "select z2 from zmaj where broj=12"
            << "select id from zmaj where broj=12";
    }
    void drawAndQueries()
    {
        QFETCH(double, figureDraw);
        QFETCH(double, textDraw);
        QFETCH(int, number);
        QFETCH(int, choice);
        QFETCH(QString, textQuery);
        QFETCH(QString, codeQuery);
        testsupport::fedRandom().feed({figureDraw, textDraw});
        CaveReading reading;
        reading.draw(testsupport::fedRandom());
        QCOMPARE(reading.figureNumber(), number);
        QCOMPARE(reading.textChoice(), choice);
        QCOMPARE(CaveReading::textQuery(number, choice), textQuery);
        QCOMPARE(CaveReading::codeQuery(number), codeQuery);
    }

    void windowShowsTheDrawnText()
    {
        auto w = open(12, 2);
        QCOMPARE(w->reading().figureNumber(), 12);
        // The text rows sit in the shared slot while the cave is open.
        QCOMPARE(testsupport::app().program.sharedRecordset().columns(), QStringList{"z2"});
        QCOMPARE(testsupport::app().program.sharedRecordset().text("z2"), caveText(12, 2));
        QCOMPARE(w->textBox(2)->toPlainText(), caveText(12, 2));
        QCOMPARE(w->proba().interval(), 270);
        for (int tick = 1; tick <= 12; ++tick)
            w->revealTick();
        // Only the chosen box ever shows.
        for (int k : {1, 3, 4})
            QVERIFY(w->textBox(k)->isHidden());
        QVERIFY(!w->textBox(2)->isHidden());
        w.reset();
        QVERIFY(!testsupport::app().program.sharedRecordset().isOpen());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("back");
        QTest::newRow("hrv") << "hrv" << 1 << "Via (Put)"
                             << "U zmajevoj spilji"
                             << "Tiskaj"
                             << "Koje ste pitanje postavili?"
                             << "Natrag";
        QTest::newRow("hrv letters") << "hrv" << 6 << "Tristitia (Žalost)"
                                     << "U zmajevoj spilji"
                                     << "Tiskaj"
                                     << "Koje ste pitanje postavili?"
                                     << "Natrag";
        QTest::newRow("germ") << "germ" << 2 << "Populus (Volk)"
                              << "Drachenhöhle"
                              << "Speichern / Drucken"
                              << "Ihre Frage?"
                              << "Zurück";
        QTest::newRow("engl") << "engl" << 11 << "Conjunctio (Conjunction)"
                              << "Dragon's Cave"
                              << "Save / Print"
                              << "What was your question?"
                              << "Back";
        QTest::newRow("no match keeps the design") << "HRV" << 9 << "Acquisitio ()"
                                                   << "U zmajevoj spilji"
                                                   << "Tiskaj"
                                                   << ""
                                                   << "Natrag";
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, print);
        QFETCH(QString, prompt);
        QFETCH(QString, back);
        auto w = open(number, 1, language);
        QCOMPARE(w->nameLabel()->text(), name);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(mnemonics::plain(w->findChild<QAction*>("mnuTisk")->text()), print);
        QCOMPARE(w->questionPrompt(), prompt);
        QCOMPARE(mnemonics::plain(w->backButton()->text()), back);
    }

    void reveal_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("Via: one point on top") << 1;
        QTest::newRow("Populus: two points on top") << 2;
        QTest::newRow("Caput draconis") << 15;
    }
    void reveal()
    {
        QFETCH(int, number);
        auto w = open(number, 3);
        const CellSet spots = FigureTable::litCells(FigureTable::byCaveNumber(number));
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(w->spot(i)->marked(), spots.test(i));
            QCOMPARE(w->spot(i)->fill(), spots.test(i) ? QColor(255, 255, 0) : QColor(0, 0, 0));
        }
        auto shown = [&] {
            CellSet s;
            for (int i = 0; i < 12; ++i)
                s.set(i, !w->spot(i)->isHidden());
            return s;
        };
        // The top-left spot of a figure with two points on top is there at once.
        CellSet expected;
        expected.set(0, spots.test(0));
        QCOMPARE(shown(), expected);
        const int narrow = w->centralWidget()->width();
        QVERIFY(narrow >= twips::toPixels(2130) && narrow < twips::toPixels(3720));
        for (int tick = 1; tick <= 11; ++tick) {
            w->revealTick();
            expected.set(tick, spots.test(tick));
            QCOMPARE(shown(), expected);
            QCOMPARE(w->reading().revealCounter(), tick);
            QVERIFY(w->nameLabel()->isHidden());
            QVERIFY(w->backButton()->isHidden());
            QCOMPARE(w->centralWidget()->width(), narrow);
            QVERIFY(w->textBox(3)->isHidden());
        }
        QCOMPARE(shown(), spots);
        w->proba().start();
        w->revealTick(); // the twelfth opens the window out
        QVERIFY(!w->nameLabel()->isHidden());
        QVERIFY(!w->backButton()->isHidden());
        QCOMPARE(w->centralWidget()->width(), twips::toPixels(8045));
        QVERIFY(!w->proba().isActive());
        QCOMPARE(shown(), spots);
    }

    void report_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("figureLines");
        // The last row, a blank, then the name in brackets, as the chart report names figures.
        QTest::newRow("Via") << 1 << "engl" << QString(" * \n * \n * \n * ") + " " + " (Way)";
        QTest::newRow("Carcer") << 12 << "engl"
                                << QString("  * \n*  *\n*  *\n  * ") + " " + " (Prison)";
        QTest::newRow("Fortuna minor")
            << 8 << "engl" << QString(" * \n  * \n*  *\n*  *") + " " + " (Lesser Fortune)";
        QTest::newRow("Amissio in Croatian")
            << 10 << "hrv" << QString("  * \n*  *\n  * \n*  *") + " " + " (Gubitak)";
        QTest::newRow("Albus in German")
            << 13 << "germ" << QString("*  *\n*  *\n  * \n*  *") + " " + " (der Weiße)";
    }
    void report()
    {
        QFETCH(int, number);
        QFETCH(QString, language);
        QFETCH(QString, figureLines);
        auto w = open(number, 4, language);
        w->saveClicked();
        QVERIFY(document());
        const QString date = shortDate(language, QDate::currentDate());
        QCOMPARE(document()->text(),
                 "\nWill it rain? (" + date + ")\n\n" + figureLines + "\n" + caveText(number, 4));
        QVERIFY(!document()->isHidden());

        // The drawing rows, and nothing else, stand in the fixed-pitch face.
        QStringList drawing;
        QTextDocument* text = document()->box()->document();
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.fontFamilies().toStringList() ==
                        QStringList{DocumentWindow::drawingFace} &&
                    format.fontFixedPitch())
                    drawing << it.fragment().text();
            }
        }
        QCOMPARE(drawing, w->sketch().picture.split('\n'));
    }

    void reportTwiceReplaces()
    {
        auto w = open(3, 1);
        testsupport::app().dialogs.text = [](const QString&) { return QStringLiteral("first"); };
        w->saveClicked();
        testsupport::app().dialogs.text = [](const QString&) { return QStringLiteral("second"); };
        w->saveClicked();
        const QString text = document()->text();
        QVERIFY(!text.contains("first"));
        QCOMPARE(text.count(caveText(3, 1)), 1);
        QVERIFY(text.startsWith("\nsecond ("));
        testsupport::app().dialogs.text = [](const QString&) {
            return QStringLiteral("Will it rain?");
        };
    }

    void missingRowLeavesTheTextEmpty()
    {
        auto w = open(kMissingNumber, 2);
        QCOMPARE(w->nameLabel()->text(), QString("Cauda draconis (Dragon's Tail)"));
        QCOMPARE(w->textBox(2)->toPlainText(), QString());
        // The figure is drawn all the same.
        QVERIFY(w->spot(1)->marked() && !w->spot(0)->marked());
        w->revealTick();
        QVERIFY(!w->spot(1)->isHidden());
        w->saveClicked();
        QCOMPARE(w->sketch().name, QString());
        QCOMPARE(w->sketch().picture, QString());
        QCOMPARE(document()->text(), "\nWill it rain? (" + today() + ")\n\n \n");
    }

    void unknownCodeKeepsTheSketch()
    {
        CaveSketch sketch;
        sketch.sketchFigure(0, "engl");
        QCOMPARE(sketch.name, QString());
        sketch.sketchFigure(2222, "engl");
        QCOMPARE(sketch.name, QString(" (People)"));
        QCOMPARE(sketch.picture, QString("*  *\n*  *\n*  *\n*  *"));
        sketch.sketchFigure(1234, "engl");
        QCOMPARE(sketch.name, QString(" (People)"));
        QCOMPARE(sketch.picture, QString("*  *\n*  *\n*  *\n*  *"));
        // A language the table does not know gets the Latin name.
        sketch.sketchFigure(2211, "xx");
        QCOMPARE(sketch.name, QString(" (Fortuna Maior)"));
    }

    void closingEmptiesTheSlot()
    {
        feedDraw(5, 1);
        QPointer<QWidget> w =
            testsupport::app().program.openFrom(nullptr, testsupport::app().program.cave());
        QVERIFY(w);
        QVERIFY(testsupport::app().program.sharedRecordset().isOpen());
        QVERIFY(w->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w); // deleted on close
        QVERIFY(!testsupport::app().program.sharedRecordset().isOpen());
    }
};

QTEST_MAIN(TestCave)
#include "test_cave.moc"
