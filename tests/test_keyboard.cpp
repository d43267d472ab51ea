// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"
#include "analysiswindow.h"
#include "figuretable.h"
#include "focusring.h"
#include "focusstyle.h"
#include "settingswindow.h"
#include "helpwindow.h"
#include "allfigureswindow.h"
#include "mainwindow.h"
#include "handcastwindow.h"
#include "handlinefield.h"
#include "journalwindow.h"
#include "contactwindow.h"
#include "languagelayer.h"
#include "mnemonics.h"
#include "figureviewer.h"
#include "readingdatabase.h"
#include "documentwindow.h"
#include "settings.h"
#include "testprogram.h"
#include "windowkeys.h"
#include "cavewindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QGroupBox>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "testsupport.h"

using namespace orvinel;

namespace
{

// Every caption of a group must carry a letter, and no two the same.
void checkGroup(const QStringList& captions, const QString& where)
{
    // The set collects the group's letters as the captions are read, so the second caption to use
    // a letter is the one named in the failure.
    QSet<QChar> seen;
    for (const QString& caption : captions) {
        const QChar letter = mnemonics::of(caption);
        // A failed QVERIFY2 returns only from this helper, not from the test, so callers must look
        // at QTest::currentTestFailed themselves.
        QVERIFY2(!letter.isNull(), qPrintable(where + ": no letter in " + caption));
        QVERIFY2(!seen.contains(letter), qPrintable(where + ": letter taken twice, " + caption));
        seen.insert(letter);
    }
}

// Menu titles and every captioned button of the window form one group, since all of them answer to
// Alt from anywhere in the window; each menu's entries form a group of their own. Every captioned
// button must also have an accessible name that is not empty and holds no '&'.
void checkWindow(QWidget* window)
{
    const QString where = window->metaObject()->className();
    QStringList top;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions()) {
            // Separators and other untitled actions have empty text and take no letter, so they
            // are left out of the groups.
            if (a->text().isEmpty()) continue;
            top << a->text();
            if (QMenu* menu = a->menu()) {
                QStringList entries;
                for (QAction* e : menu->actions())
                    if (!e->text().isEmpty()) entries << e->text();
                // Entries are checked per menu, so two different menus may reuse a letter without
                // failing.
                checkGroup(entries, where + " menu");
            }
        }
    // findChildren searches the whole tree, so buttons inside group boxes and nested layouts count
    // in the same group as the menu titles.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        top << b->text();
        // A screen reader says the caption, not the mark.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
        // Without an interface the name checks below cannot run, so this fails first.
        QVERIFY(face);
        QVERIFY2(!face->text(QAccessible::Name).contains('&'), qPrintable(b->text()));
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(b->text()));
    }
    checkGroup(top, where);
}

// Shorthand for the accessibility interface of any object; the tests below call it several times
// on one widget.
QAccessibleInterface* face(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

// Each private slot is one test; the windows come from the single program that testsupport::app()
// holds, so its state (language, database) is whatever the last open() set.
class TestKeyboard : public QObject
{
    Q_OBJECT
    QTemporaryDir folder_;

    // The language is set and that language's database is put into the program before the main
    // window is built, so the window is made against both. The database file is looked up inside
    // folder_, where initTestCase built one per language.
    std::unique_ptr<MainWindow> open(const QString& language)
    {
        testsupport::setLanguage(language);
        testsupport::app().program.setDatabase(ReadingDatabase::open(
            ReadingDatabase::pathIn(folder_.path(), ReadingDatabase::fileNameFor(language)),
            kDefaultDatabaseKey));
        return std::make_unique<MainWindow>(testsupport::app().program);
    }

    // A whole reading, tick by tick, as the timers would run it.
    static void reveal(MainWindow& w)
    {
        // Starts reading 0, then runs the reveal by hand instead of waiting for timers; the 100000
        // bound makes a reveal that never finishes fail the QVERIFY below rather than hang the
        // run.
        w.readingClicked(0);
        for (int i = 0; i < 100000 && !w.board().textsShown(); ++i)
            w.revealTick();
        QVERIFY(w.board().textsShown());
    }

private slots:
    // Runs once before every test: accessibility is installed, the program is pointed at the
    // temporary folder, and a database is built there for each of the three languages; an empty
    // result from buildDatabase counts as a failure.
    void initTestCase()
    {
        accessibility::install();
        testsupport::useTemporaryProgram(folder_);
        for (const char* language : {"engl", "germ", "hrv"})
            QVERIFY(!testsupport::buildDatabase(folder_.path(), language).isEmpty());
    }

    // Each row pairs plain captions with the marked captions that assign must return, in the same
    // order.
    void assign_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("initials first") << QStringList{"New question", "Viewer", "Exit"}
                                        << QStringList{"&New question", "&Viewer", "E&xit"};
        // Traced: Save takes S; Save as finds S taken and takes the initial of its next word, a;
        // Settings has no next word and S is taken, so it takes the first free letter, e.
        QTest::newRow("clash takes the next word, then any letter")
            << QStringList{"Save", "Save as", "Settings"}
            << QStringList{"&Save", "Save &as", "S&ettings"};
        QTest::newRow("literal ampersand stays")
            << QStringList{"Fish && Chips", "&Chips"} << QStringList{"&Fish && Chips", "&Chips"};
        QTest::newRow("a given letter is kept, a clashing one given anew")
            << QStringList{"&Open", "&Other"} << QStringList{"&Open", "O&ther"};
        QTest::newRow("ASCII before letters some keyboards lack")
            << QStringList{"Će", "Čitanje"} << QStringList{"Ć&e", "Č&itanje"};
        // Traced: the first caption takes a, the second b, and the third has only a and b, both
        // taken, so it is returned with no mark.
        QTest::newRow("nothing free stays as it is")
            << QStringList{"ab", "ba", "ab"} << QStringList{"&ab", "&ba", "ab"};
        QTest::newRow("applied twice, the same")
            << QStringList{"&Kraj", "K&uća"} << QStringList{"&Kraj", "K&uća"};
    }
    // Besides the exact output, checks that plain removes the single marks but leaves each && as
    // written. Example: m is "&Fish && Chips"; removing every '&' gives "Fish  Chips", and that
    // matches only if plain returns "Fish && Chips", whose && is then removed.
    void assign()
    {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, marked);
        QCOMPARE(mnemonics::assign(captions), marked);
        for (const QString& m : marked)
            QCOMPARE(mnemonics::plain(m).remove("&&"), QString(m).remove('&'));
    }

    void everyWindowHasLettersOfItsOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Croatian") << "hrv";
        QTest::newRow("German") << "germ";
        QTest::newRow("English") << "engl";
    }
    // Every secondary window the program offers, plus an analysis for empty house codes, gets its
    // letters applied and is then checked. The loop stops at the first window that failed, because
    // checkWindow's failures do not end the test by themselves.
    void everyWindowHasLettersOfItsOwn()
    {
        QFETCH(QString, language);
        auto main = open(language);
        Program& p = testsupport::app().program;
        // The main window comes first so that windows.mid(1) below leaves it out; it belongs to
        // the unique_ptr and goes when the test ends.
        QList<QWidget*> windows{main.get(),        p.documentWindow(),   p.cave(),
                                p.viewer(),        p.settingsWindow(),   p.helpWindow(),
                                p.contactWindow(), p.allFiguresWindow(), p.journalWindow(),
                                p.handCastWindow()};
        windows << p.openAnalysis(analysis::HouseCodes{});
        for (QWidget* w : windows) {
            mnemonics::apply(w);
            checkWindow(w);
            if (QTest::currentTestFailed()) return;
        }
        for (QWidget* w : windows.mid(1))
            w->close();
        // Runs any deletions queued with deleteLater now, so windows queued for deletion are gone
        // before the next language row opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The controls Tab reaches, in order, as the screen shows them: top to bottom, and left to
    // right within a row (the hand-cast window goes mother by mother, as a geomancer writes).
    void tabOrderFollowsTheScreen_data()
    {
        // The int picks a window from the array in the test below, by position: 0 contact, 1
        // analysis, 2 settings, 3 hand cast.
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("contact") << 0 << QStringList{"Label1(0)", "Image2", "Label1(1)", "Image3"};
        QTest::newRow("analysis") << 1
                                  << QStringList{"AnalysisHouseChoice", "AnalysisTopicChoice",
                                                 "AnalysisShield", "AnalysisText",
                                                 "AnalysisPicture", "AnalysisFludd",
                                                 "AnalysisReport"};
        QTest::newRow("settings") << 2 << QStringList{"SldRot",   "SldGrün",       "SldBlau",
                                                      "VScroll1", "Command1",      "defaultColour",
                                                      "cmdEnde"};
        // Hand-cast row: the two mode buttons, the sixteen lines HandLine(0) to HandLine(15), then
        // HandClear, nineteen stops in all.
        QStringList hand{"HandByRows", "HandByDots"};
        for (int line = 0; line < 16; ++line)
            hand << QStringLiteral("HandLine(%1)").arg(line);
        QTest::newRow("cast by hand") << 3 << (hand << "HandClear");
    }
    // Walks the focus chain once round from the window itself, keeping only what Tab would stop
    // on: widgets that take Tab focus and are visible and enabled. The cap of 100 kept names ends
    // the walk if the chain never comes back to the window.
    void tabOrderFollowsTheScreen()
    {
        QFETCH(int, window);
        QFETCH(QStringList, order);
        auto main = open("engl");
        Program& p = testsupport::app().program;
        QWidget* const windows[] = {p.contactWindow(), p.openAnalysis(analysis::HouseCodes{}),
                                    p.settingsWindow(), p.handCastWindow()};
        QWidget* w = windows[window];
        // The window is shown first because isVisible is false for every child of a hidden window,
        // which would leave the list empty.
        w->show();
        QStringList reached;
        for (QWidget* x = w->nextInFocusChain(); x != w && reached.size() < 100;
             x = x->nextInFocusChain()) {
            if ((x->focusPolicy() & Qt::TabFocus) && x->isVisible() && x->isEnabled())
                reached << x->objectName();
        }
        // Closed before the comparison, since a failing QCOMPARE returns at once and would leave
        // the window open for the next row.
        w->close();
        QCOMPARE(reached, order);
    }

    void escapeClosesEverySecondaryWindow_data()
    {
        QTest::addColumn<int>("window");
        // The names are in the same order as the factories in make below; a row's int picks both.
        const char* names[] = {"document", "cave",    "viewer",  "settings", "help",
                               "contact",  "figures", "journal", "analysis", "cast by hand"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(names[i]) << i;
    }
    void escapeClosesEverySecondaryWindow()
    {
        QFETCH(int, window);
        auto main = open("engl");
        main->show();
        Program& p = testsupport::app().program;
        const std::function<QWidget*()> make[] = {
            [&] { return p.documentWindow(); },
            [&] { return p.cave(); },
            [&] { return p.viewer(); },
            [&] { return p.settingsWindow(); },
            [&] { return p.helpWindow(); },
            [&] { return p.contactWindow(); },
            [&] { return p.allFiguresWindow(); },
            [&] { return p.journalWindow(); },
            [&] { return p.openAnalysis(analysis::HouseCodes{}); },
            [&] { return p.handCastWindow(); }};
        // The QPointer becomes null only when the widget is destroyed, so the QTRY_VERIFY below
        // waits until Escape has removed the window, not just hidden it.
        QPointer<QWidget> w = p.openFrom(main.get(), make[window]());
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The key goes where a real key press would: to the focused widget if the window has one,
        // otherwise to the window.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
    }

    // A bare window with one button: after windowkeys::common, Return on the focused button must
    // click it exactly once, and the caption must have gained its letter by the time it is shown.
    void enterPressesTheFocusedButton()
    {
        QWidget window;
        auto* button = new QPushButton("Go", &window);
        windowkeys::common(&window);
        window.show();
        // Key clicks reach a window only once it is active; before that the click could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
        // Shown, the caption carries its letter.
        QCOMPARE(button->text(), QString("&Go"));
    }

    void housesReadAndWorkFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("house7");
        // The part before the colon is the house's name before a reading; after one, %1 takes the
        // figure's Latin name and %2 its name in the chosen language.
        QTest::newRow("English") << "engl"
                                 << "House 7, Libra: %1, %2";
        QTest::newRow("German") << "germ"
                                << "Haus 7, Waage: %1, %2";
        QTest::newRow("Croatian") << "hrv"
                                  << "Kuća 7, Vaga: %1, %2";
    }
    void housesReadAndWorkFromTheKeyboard()
    {
        QFETCH(QString, language);
        QFETCH(QString, house7);
        auto w = open(language);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Before any reading, house 7 is named only by the text before the colon, for example
        // "House 7, Libra".
        QCOMPARE(w->houseArea(7)->accessibleName(), house7.section(':', 0, 0));

        reveal(*w);
        for (int h = 1; h <= 15; ++h) {
            // After the reveal, each of the fifteen houses describes itself with exactly the text
            // it shows.
            QCOMPARE(w->houseArea(h)->accessibleDescription(), w->houseText(h)->toPlainText());
            QVERIFY(!w->houseArea(h)->accessibleName().isEmpty());
        }
        // houseCodes is counted from zero, so index 6 holds house 7's figure.
        const FigureCode code = w->houseCodes()[6];
        QCOMPARE(w->houseArea(7)->accessibleName(),
                 house7.arg(FigureTable::latinName(code, LatinPlace::MainWindow),
                            FigureTable::name(code, testsupport::app().program.settings().languageCode())));
        // House 13 is named after the text of the label lijeviSvjedok, followed by ": " and then
        // its figure.
        QVERIFY(w->houseArea(13)->accessibleName().startsWith(
            w->findChild<QLabel*>("lijeviSvjedok")->text() + ": "));

        // The keyboard starts at house 1 and goes from house to house, the judge last.
        QCOMPARE(QApplication::focusWidget(), w->houseArea(1));
        // From house 1, each Tab moves to the next house in number, so house 15 is reached after
        // fourteen presses.
        for (int h = 2; h <= 15; ++h) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->houseArea(h));
        }
        // Space and Enter do what a click does: the figure, then the text again.
        // The focus ring goes round what shows of the house: its text, then its figure.
        w->houseArea(7)->setFocus();
        // While the text shows, the ring must enclose the text's geometry; after Space shows the
        // figure it must enclose the house area and no longer the text.
        const FocusRing* ring = w->findChild<FocusRing*>();
        QVERIFY(ring && ring->isVisible());
        QVERIFY(w->board().textVisible(7));
        QVERIFY(ring->geometry().contains(w->houseText(7)->geometry()));
        QTest::keyClick(w->houseArea(7), Qt::Key_Space);
        QVERIFY(!w->board().textVisible(7));
        QVERIFY(ring->geometry().contains(w->houseArea(7)->geometry()));
        QVERIFY(!ring->geometry().contains(w->houseText(7)->geometry()));
        // Return toggles back to the text, as a second click would.
        QTest::keyClick(w->houseArea(7), Qt::Key_Return);
        QVERIFY(w->board().textVisible(7));

        // A new question takes the texts from the reader too.
        w->newQuestion();
        // After newQuestion the name is again only the part before the colon and the description
        // is empty.
        QCOMPARE(w->houseArea(7)->accessibleName(), house7.section(':', 0, 0));
        QVERIFY(w->houseArea(7)->accessibleDescription().isEmpty());
    }

    // The expected order ends on Image1 again: a Tab from the last reading button wraps back to
    // the first picture button.
    void tabFollowsTheScreen()
    {
        auto w = open("engl");
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The picture buttons above the reading buttons; the empty houses are no stops (nor
        // the empty judge, whose focus ring would lie over the reading buttons).
        const QStringList order{"Image1",      "Image3",      "Image4",
                                "Image2",      "Command1",    "Command3(0)",
                                "Command3(1)", "Command3(2)", "Image1"};
        // Focus is set by name on the first stop; each following Tab must land on the next name in
        // the list.
        w->findChild<QWidget*>(order[0])->setFocus();
        for (const QString& name : order.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        // After a new question the keyboard is back on the first reading button.
        reveal(*w);
        // A finished reveal puts the keyboard on house 1.
        QCOMPARE(QApplication::focusWidget(), w->houseArea(1));
        w->newQuestion();
        // A new question moves focus to Command1, and house 1 stops taking focus at all.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command1"));
        QCOMPARE(w->houseArea(1)->focusPolicy(), Qt::NoFocus);
    }

    // Each picture button has a letter of its own beside the menu bar's and the buttons'.
    void pictureButtonsHaveLetters()
    {
        // taken starts with the letters of the menu titles and the push buttons, so each picture
        // button's shortcut is checked against those as well as against the picture buttons before
        // it.
        auto w = open("engl");
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QSet<QChar> taken;
        for (QAction* a : w->menuBar()->actions())
            if (!a->text().isEmpty()) taken.insert(mnemonics::of(a->text()));
        for (QPushButton* b : w->findChildren<QPushButton*>())
            taken.insert(mnemonics::of(b->text()));
        for (int i = 1; i <= 4; ++i) {
            auto* image = w->findChild<QAbstractButton*>(QStringLiteral("Image%1").arg(i));
            const QString key = image->shortcut().toString();
            // The shortcut must read "Alt+" and one character, five characters in all, for example
            // "Alt+X"; that character is lowered before being looked up in taken.
            QVERIFY2(key.startsWith("Alt+") && key.size() == 5, qPrintable(key));
            const QChar letter = key.back().toLower();
            QVERIFY2(!taken.contains(letter), qPrintable(key));
            taken.insert(letter);
            QSignalSpy clicked(image, &QAbstractButton::clicked);
            // The Alt press goes to the main window, not to the button, so it is found as a
            // shortcut and not through the button's focus.
            QTest::keyClick(w.get(), letter.toLatin1(), Qt::AltModifier);
            QTRY_COMPARE(clicked.size(), 1); // a shortcut's click comes a moment later
            // Whatever the click opened is closed, so the main window is the only one showing when
            // the next Alt press is sent; processEvents lets those closes take effect.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != w.get() && top->isVisible()) top->close();
            QApplication::processEvents();
        }
    }

    // Windows are frames, on the bus as showing only while they are; drawn controls say
    // their roles.
    void windowsAndControlsSayWhatTheyAre_data()
    {
        // The int picks a factory in the make array below, in the order of these names.
        QTest::addColumn<int>("window");
        const char* names[] = {"contact", "analysis", "settings", "cast by hand", "figures"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(names[i]) << i;
    }
    void windowsAndControlsSayWhatTheyAre()
    {
        QFETCH(int, window);
        auto main = open("engl");
        Program& p = testsupport::app().program;
        const std::function<QWidget*()> make[] = {
            [&] { return p.contactWindow(); },
            [&] { return p.openAnalysis(analysis::HouseCodes{}); },
            [&] { return p.settingsWindow(); },
            [&] { return p.handCastWindow(); },
            [&] { return p.allFiguresWindow(); }};
        // Each window is hidden first, so the invisible state is checked before it is ever shown,
        // then cleared once the window is exposed.
        QPointer<QWidget> w = make[window]();
        w->hide();
        QCOMPARE(face(w)->role(), QAccessible::Window);
        QVERIFY(face(w)->state().invisible);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!face(w)->state().invisible);
        // A shown window must also give a screen reader a name.
        QVERIFY(!face(w)->text(QAccessible::Name).isEmpty());
        w->close();
    }

    // A house is a button to a screen reader, but takes focus only once a reading has been
    // revealed.
    void housesAreButtons()
    {
        auto w = open("engl");
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QAccessibleInterface* house = face(w->houseArea(7));
        QCOMPARE(house->role(), QAccessible::Button);
        QVERIFY(!house->state().focusable);
        reveal(*w);
        // The interface is asked for again after the reveal so its state is read as the house now
        // is.
        house = face(w->houseArea(7));
        QVERIFY(house->state().focusable);
        // Pressed, it swaps text and figure as Space does, and says which one shows.
        w->houseArea(7)->setFocus();
        QVERIFY(w->board().textVisible(7));
        QVERIFY(house->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The press action must be offered and do what Space does: swap to the figure, with a
        // description saying so.
        house->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w->board().textVisible(7));
        QCOMPARE(house->text(QAccessible::Description),
                 QString("The figure is shown; Space brings the text back."));
        QTest::keyClick(w->houseArea(7), Qt::Key_Space);
        QVERIFY(w->board().textVisible(7));
        // Back on the text, the description is the text itself again.
        QCOMPARE(house->text(QAccessible::Description), w->houseText(7)->toPlainText());
    }

    // A hand line's value starts at 0; in dot mode (setRowMode(false)) each Space adds one dot, so
    // the value reads 1, 2, 3.
    void valuesAreSaidAsValues()
    {
        auto main = open("engl");
        Program& p = testsupport::app().program;
        HandCastWindow* hand = p.handCastWindow();
        HandLineField* line = hand->line(0);
        QAccessibleValueInterface* value = face(line)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 0);
        // Dot mode first: each Space then counts one more dot.
        line->setRowMode(false);
        for (int dot = 1; dot <= 3; ++dot) {
            QTest::keyClick(line, Qt::Key_Space);
            QCOMPARE(value->currentValue().toInt(), dot);
        }
        line->setRowMode(true);
        QCOMPARE(value->currentValue().toInt(), 1); // three dots: one point
        hand->close();

        // The colour sliders say the amount of their colour: full at the top.
        QWidget* settings = p.settingsWindow();
        // The red slider's reported value is 255 minus its position, for example position 55 reads
        // 200, and writing 200 through the interface puts the slider back at 55.
        auto* red = settings->findChild<QSlider*>("SldRot");
        QAccessibleValueInterface* amount = face(red)->valueInterface();
        QVERIFY(amount);
        for (int at : {0, 55, 255}) {
            red->setValue(at);
            QCOMPARE(amount->currentValue().toInt(), 255 - at);
        }
        amount->setCurrentValue(200);
        QCOMPARE(red->value(), 55);
        settings->close();
    }

    // The window must hold sixteen group boxes, one per figure, each a Tab stop named by its Latin
    // and English names joined by ", ".
    void allFiguresAreStopsNamedInFull()
    {
        auto main = open("engl");
        QWidget* figures = testsupport::app().program.allFiguresWindow();
        QStringList names;
        for (QGroupBox* frame : figures->findChildren<QGroupBox*>()) {
            QVERIFY(frame->focusPolicy() & Qt::TabFocus);
            names << frame->accessibleName();
        }
        QCOMPARE(names.size(), 16);
        for (const char* name : {"Fortuna maior, Greater Fortune", "Amissio, Loss",
                                 "Acquisitio, Acquisition", "Cauda draconis, Dragon's Tail"})
            QVERIFY2(names.contains(name), qPrintable(names.join(" | ")));
        figures->close();
    }

    // The move button keeps the keyboard through the figure's reveal, and says the figure.
    void viewerKeepsTheFocusAndSaysTheFigure()
    {
        // finish runs the reveal ticks by hand until the reveal timer stops, at most 100 times.
        auto main = open("engl");
        FigureViewer* v = testsupport::app().program.viewer();
        v->show();
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto finish = [v] {
            for (int i = 0; i < 100 && v->revealTimer().isActive(); ++i)
                v->revealTick();
        };
        finish();
        auto* next = v->findChild<QToolButton*>("Next");
        next->setFocus();
        // During each reveal the navigator is locked and Last is disabled, yet focus stays on Next
        // both then and afterwards; once finished, Next's description is the revealed figure's
        // label and Last is enabled again.
        for (int step = 0; step < 2; ++step) {
            QTest::keyClick(next, Qt::Key_Space);
            QVERIFY(v->reveal().navigatorLocked());
            QCOMPARE(QApplication::focusWidget(), next);
            QVERIFY(!v->findChild<QToolButton*>("Last")->isEnabled());
            finish();
            QCOMPARE(QApplication::focusWidget(), next);
            QCOMPARE(next->accessibleDescription(), v->reveal().label());
            QVERIFY(v->findChild<QToolButton*>("Last")->isEnabled());
        }
        // Two presses of Next must leave the rows at position 2.
        QCOMPARE(v->rows().position(), 2);
        v->close();
    }

    // A shown cave window has a focused widget at once; once the reading has opened, focus must
    // move to the text box that was chosen, which describes itself with its text and can be
    // selected from the keyboard.
    void caveFocusesItsAnswer()
    {
        auto main = open("engl");
        CaveWindow* cave = testsupport::app().program.cave();
        cave->show();
        QVERIFY(QTest::qWaitForWindowActive(cave));
        QVERIFY(cave->focusWidget());
        // The bound of 100 ticks makes a reading that never opens fail at the checks below instead
        // of hanging.
        for (int i = 0; i < 100 && !cave->reading().opened(); ++i)
            cave->revealTick();
        QTextEdit* answer = cave->textBox(cave->reading().textChoice());
        QCOMPARE(QApplication::focusWidget(), answer);
        QCOMPARE(answer->accessibleDescription(), answer->toPlainText());
        QVERIFY(answer->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        cave->close();
    }

    void focusIsPlainlyDrawn()
    {
        // FocusStyle wraps the Fusion style; SH_MenuBar_AltKeyNavigation returning 1 means that
        // pressing Alt alone puts the keyboard in the menu bar.
        FocusStyle style(QStringLiteral("Fusion"));
        QCOMPARE(style.styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 1);
        QPushButton button("Go");
        button.resize(80, 30);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QColor highlight = option.palette.color(QPalette::Highlight);
        // Draws the button into a white image in the given state and counts the pixels that are
        // exactly the palette's highlight colour.
        auto highlighted = [&](QStyle::State state) {
            QImage image(button.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            option.state = state;
            QPainter p(&image);
            style.drawControl(QStyle::CE_PushButton, &option, &p, &button);
            p.end();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == highlight;
            return n;
        };
        const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Raised;
        // A frame all round: at least the button's outline in the highlight colour.
        QVERIFY(highlighted(plain | QStyle::State_HasFocus) - highlighted(plain) >
                button.width() + button.height());
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
