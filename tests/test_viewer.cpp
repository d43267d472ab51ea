// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allfigureswindow.h"
#include "contentset.h"
#include "editrescue.h"
#include "figureviewer.h"
#include "housereadings.h"
#include "introwindow.h"
#include "languagelayer.h"
#include "ovalpoint.h"
#include "readingdatabase.h"
#include "settings.h"
#include "startup.h"
#include "testprogram.h"
#include "twips.h"
#include "usercopy.h"

#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "testsupport.h"

#include <map>

using namespace orvinel;

namespace
{

// Looks up a child control by its object name and stops the whole run with qFatal when it is
// missing, so a renamed or absent control fails at once with its name instead of leaving a null
// pointer for the test to dereference.
template <typename T> T* find(QWidget* window, const QString& name)
{
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// The figure's twelve points are named like a control array, Shape1(0) to Shape1(11); the tests
// read the index as the point's position, three per row, top row first.
OvalPoint* spot(QWidget* w, int i)
{
    return find<OvalPoint>(w, QStringLiteral("Shape1(%1)").arg(i));
}

// The spots a user can see: shown and filled with the figure's colour.
QList<int> visibleSpots(QWidget* w)
{
    // Counts a spot only when it is both shown and gold; a shown spot in the grid colour (0, 192,
    // 192) is not counted. The loop runs from 0 to 11, so the list is always in ascending order
    // and can be compared directly with the expected lists in the data tables.
    QList<int> seen;
    for (int i = 0; i < 12; ++i)
        if (!spot(w, i)->isHidden() && spot(w, i)->fill() == QColor(197, 173, 37)) seen << i;
    return seen;
}

QPlainTextEdit* text1(QWidget* w)
{
    return find<QPlainTextEdit>(w, "Text1");
}

// Twelve ticks are what a reveal takes: revealTickByTick shows the last spot and the name at tick
// 12. Calling the ticks by hand ends a running reveal without waiting for the timer, which the
// tests need before each navigation because the navigator is locked while a reveal runs.
void finishReveal(FigureViewer* w)
{
    for (int tick = 0; tick < 12; ++tick)
        w->revealTick();
}

// Starts from the first row and steps Next until the broj field matches, finishing each reveal
// first so that the step is not ignored.
void moveTo(FigureViewer* w, int broj)
{
    finishReveal(w);
    w->navigate(RecordNavigator::First);
    // There are at most fifteen Next steps, which reach the sixteenth row; for a broj that is not
    // in the table it stops on the last row. Example: for broj 4, steps 1 to 3 move from row 1 to
    // row 4, and the check before step 4 ends the loop.
    for (int step = 1; step < 16 && w->rows().field("broj").toInt() != broj; ++step) {
        finishReveal(w);
        w->navigate(RecordNavigator::Next);
    }
}

// A user's edit of the description: some keys typed and some Croatian letters.
QString editDescription(FigureViewer* w, const QString& words)
{
    // Selecting all first makes the typed words replace the whole description rather than add to
    // it.
    QPlainTextEdit* box = text1(w);
    box->selectAll();
    QTest::keyClicks(box, words);
    // The letters are inserted at the cursor, after the typed words, and the function returns the
    // same text so the caller can compare it with what is stored.
    box->insertPlainText(QStringLiteral(" čćđšž"));
    return words + QStringLiteral(" čćđšž");
}

void deleteClosedWindows()
{
    // Delivers pending deferred deletions, so windows closed with delete-on-close are destroyed
    // here; only then do QPointers become null and the program's existing lookups find nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The intro's music, silent; notes when the closing intro closes it.
class ClosingDevice : public MusicDevice
{
public:
    // The flag belongs to the caller and must outlive the device; the constructor does not reset
    // it.
    explicit ClosingDevice(bool* closed) : closed_(closed) {}
    // Opening and playing do nothing, so the intro makes no sound during the tests.
    void open(const QString&) override {}
    void play() override {}
    // Only close has an effect: it sets the caller's flag, which tells the test whether the intro
    // closed its music.
    void close() override { *closed_ = true; }

private:
    // Points at TestViewer::introClosed_ in the one test that uses this device.
    bool* closed_;
};

// The Qt Test fixture; each private slot is one test, and each slot with a _data partner runs once
// per row of that table.
class TestViewer : public QObject
{
    Q_OBJECT
    QTemporaryDir folder_;
    // Shared by every test, so the test that uses it clears it before opening the viewer.
    bool introClosed_ = false;

    // The English database that initTestCase builds inside the temporary folder; every test that
    // needs the stored texts reads this file.
    QString databaseFile() const { return folder_.filePath("engl.db"); }

    // Reads the preglednik column of one row straight from the given connection; broj is inserted
    // as a number with arg, so no quoting is involved.
    static QString description(const ReadingDatabase& db, int broj)
    {
        return db
            .query(QStringLiteral("select preglednik from geomancija where broj = %1").arg(broj))
            .text("preglednik");
    }

    // The column as a fresh connection to the file reads it.
    QString storedDescription(int broj)
    {
        // A new connection reads what has reached the file, not what the viewer holds in its rows.
        // When the file cannot be opened, a marker string is returned, so the comparison fails and
        // shows that value instead of crashing.
        auto db = ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey);
        return db ? description(*db, broj) : QStringLiteral("<no database>");
    }

    // Sets the language first so that the viewer handed out by the program shows that language's
    // texts; the default is English, the language of the test database.
    FigureViewer* open(const QString& language = QStringLiteral("engl"))
    {
        testsupport::setLanguage(language);
        return testsupport::app().program.viewer();
    }

    // The viewer on a row, its reveal done and the edit entry clicked.
    FigureViewer* openInEditMode(int broj)
    {
        // After moveTo the last Next has started a new reveal, so it is finished before the edit
        // entry is clicked.
        FigureViewer* w = open();
        moveTo(w, broj);
        finishReveal(w);
        w->editClicked();
        return w;
    }

    // Closes both windows the tests can leave open and then deletes them, so that the next test
    // starts without a viewer or an all-figures window.
    void closeAll()
    {
        if (QWidget* w = testsupport::app().program.existing<FigureViewer>()) w->close();
        if (QWidget* w = testsupport::app().program.existing<AllFiguresWindow>()) w->close();
        deleteClosedWindows();
    }

private slots:
    void initTestCase()
    {
        // Points the program at the temporary folder, then builds the English database there; the
        // QCOMPARE also checks that the build wrote the file at the path the other helpers use.
        testsupport::useTemporaryProgram(folder_);
        QCOMPARE(testsupport::buildEnglishDatabase(folder_.path()), databaseFile());
        testsupport::app().program.setDatabase(ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey));
        QVERIFY(testsupport::app().program.database());
    }

    // Some tests set the program's database to null, as the exit does; cleanup reopens it so that
    // later tests have a connection again.
    void cleanup()
    {
        closeAll();
        if (!testsupport::app().program.database())
            testsupport::app().program.setDatabase(ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey));
    }

    // Each digit of code is one row of the figure, top first, and each row owns three positions,
    // 3k to 3k+2: a 1 lights the middle spot, 3k+1, and a 2 lights both side spots, 3k and 3k+2.
    // Example: 2211 gives 0 and 2, then 3 and 5, then 7, then 10.
    void rowsInViewerOrder_data()
    {
        QTest::addColumn<int>("broj");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("spots");
        QTest::newRow("1") << 1 << 1111 << "Via" << QList<int>{1, 4, 7, 10};
        QTest::newRow("2") << 2 << 2222 << "Populus" << QList<int>{0, 2, 3, 5, 6, 8, 9, 11};
        QTest::newRow("3") << 3 << 2211 << "Fortuna maior" << QList<int>{0, 2, 3, 5, 7, 10};
        QTest::newRow("4") << 4 << 1122 << "Fortuna minor" << QList<int>{1, 4, 6, 8, 9, 11};
        QTest::newRow("5") << 5 << 2121 << "Acquisitio" << QList<int>{0, 2, 4, 6, 8, 10};
        QTest::newRow("6") << 6 << 1212 << "Amissio" << QList<int>{1, 3, 5, 7, 9, 11};
        QTest::newRow("7") << 7 << 2112 << "Conjunctio" << QList<int>{0, 2, 4, 7, 9, 11};
        QTest::newRow("8") << 8 << 1221 << "Carcer" << QList<int>{1, 3, 5, 6, 8, 10};
        QTest::newRow("9") << 9 << 1211 << "Puella" << QList<int>{1, 3, 5, 7, 10};
        QTest::newRow("10") << 10 << 1121 << "Puer" << QList<int>{1, 4, 6, 8, 10};
        QTest::newRow("11") << 11 << 1222 << "Laetitia" << QList<int>{1, 3, 5, 6, 8, 9, 11};
        QTest::newRow("12") << 12 << 2221 << "Tristitia" << QList<int>{0, 2, 3, 5, 6, 8, 10};
        QTest::newRow("13") << 13 << 2212 << "Albus" << QList<int>{0, 2, 3, 5, 7, 9, 11};
        QTest::newRow("14") << 14 << 2122 << "Rubeus" << QList<int>{0, 2, 4, 6, 8, 9, 11};
        QTest::newRow("15") << 15 << 2111 << "Caput draconis" << QList<int>{0, 2, 4, 7, 10};
        QTest::newRow("16") << 16 << 1112 << "Cauda draconis" << QList<int>{1, 4, 7, 9, 11};
    }

    // Opens on the first row and checks one figure per data row: its row fields, its spots, its
    // Latin name and its description.
    void rowsInViewerOrder()
    {
        QFETCH(int, broj);
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QList<int>, spots);
        FigureViewer* w = open();
        QCOMPARE(w->rows().rowCount(), 16);
        // Both row counts are checked, so the viewer's rows and the program's shared recordset
        // must agree on the sixteen figures.
        QCOMPARE(testsupport::app().program.sharedRecordset().rowCount(), 16); // the slot the viewer and the cave share
        // Next, one row at a time from the first, reaches broj in broj - 1 steps.
        for (int step = 1; step < broj; ++step) {
            finishReveal(w);
            w->navigate(RecordNavigator::Next);
        }
        // Rows are in viewer order, so after broj - 1 Next steps the broj field equals the data
        // row's broj.
        QCOMPARE(w->rows().field("broj").toInt(), broj);
        QCOMPARE(w->rows().field("id").toInt(), code);
        finishReveal(w);
        QCOMPARE(visibleSpots(w), spots);
        // Every position that is not part of the figure must be unmarked and keep the grid colour;
        // only the figure's positions are marked.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(spot(w, i)->marked(), spots.contains(i));
            if (!spots.contains(i)) QCOMPARE(spot(w, i)->fill(), QColor(0, 192, 192));
        }
        auto* name = find<QLabel>(w, "Label1");
        QVERIFY(!name->isHidden());
        QCOMPARE(name->text(), label);
        // The text box must show exactly the stored description, and the description must not be
        // empty, so an empty box cannot pass as a match.
        QCOMPARE(text1(w)->toPlainText(), description(*testsupport::app().program.database(), broj));
        QVERIFY(!text1(w)->toPlainText().isEmpty());
    }

    // Each language has six texts in a fixed order: the window caption, the four menu entries and
    // the navigator's caption.
    void languageTexts_data()
    {
        QTest::addColumn<QString>("language");
        // caption, mnuEdit, mnuBrz, mnuSvefig, mnuClose, Data1
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("hrv") << "hrv" << QStringList{"Preglednik", "Uredi tekst", "Ubrzaj",
                                                     "Sve figure", "Zatvori",     "Listaj!"};
        QTest::newRow("germ") << "germ"
                              << QStringList{"Figurenansicht", "Text bearbeiten", "Schneller!",
                                             "Alle Figuren",   "Schließen",       "Blättern"};
        QTest::newRow("engl") << "engl" << QStringList{"Viewer",      "Edit text", "Faster!",
                                                       "All Figures", "Exit",      "Move"};
        // Language codes are matched as written, so the uppercase HRV matches no language and the
        // viewer keeps the texts it was designed with, which are the Croatian ones.
        QTest::newRow("no match keeps the design")
            << "HRV" << QStringList{"Preglednik", "Uredi tekst", "Ubrzaj",
                                    "Sve figure", "Zatvori",     "Listaj!"};
    }

    // Checks the window caption, the four menu entries and the navigator's caption against the
    // data row; it also requires an accessible name on each navigation button and on the text box.
    void languageTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        FigureViewer* w = open(language);
        QCOMPARE(w->windowTitle(), texts[0]);
        QStringList menu;
        for (const char* name : {"mnuEdit", "mnuBrz", "mnuSvefig", "mnuClose"})
            menu << find<QAction>(w, QLatin1String(name))->text();
        // Entries 1 to 4 of the data row are the menu texts, in the same order as the names in the
        // loop.
        QCOMPARE(menu, texts.mid(1, 4));
        QCOMPARE(find<RecordNavigator>(w, "Data1")->caption(), texts[5]);
        for (const char* name : {"First", "Previous", "Next", "Last"})
            QVERIFY(!find<QToolButton>(w, QLatin1String(name))->accessibleName().isEmpty());
        QVERIFY(!text1(w)->accessibleName().isEmpty());
        // The viewer's Latin names are never translated.
        moveTo(w, 6);
        finishReveal(w);
        QCOMPARE(find<QLabel>(w, "Label1")->text(), QString("Amissio"));
    }

    // The three rows cover the figure shown on opening, a figure whose first spot is position 0,
    // and the last figure, which is reached through Next.
    void revealTickByTick_data()
    {
        QTest::addColumn<int>("broj");
        QTest::addColumn<QList<int>>("spots");
        QTest::addColumn<QString>("label");
        QTest::newRow("Via, on opening") << 1 << QList<int>{1, 4, 7, 10} << "Via";
        QTest::newRow("Populus, spot 0 at once")
            << 2 << QList<int>{0, 2, 3, 5, 6, 8, 9, 11} << "Populus";
        QTest::newRow("Cauda draconis, the last spot")
            << 16 << QList<int>{1, 4, 7, 9, 11} << "Cauda draconis";
    }

    // On row 1 the reveal is the one started by opening; for any other row the test moves to the
    // row before it, finishes that reveal and steps Next, so that Next starts the reveal under
    // test.
    void revealTickByTick()
    {
        QFETCH(int, broj);
        QFETCH(QList<int>, spots);
        QFETCH(QString, label);
        FigureViewer* w = open();
        // Example: for broj 16 the test moves to row 15, finishes its reveal, and the Next step
        // starts the reveal of Cauda draconis.
        if (broj != 1) {
            moveTo(w, broj - 1);
            finishReveal(w);
            w->navigate(RecordNavigator::Next);
        }
        auto* name = find<QLabel>(w, "Label1");
        auto* navigator = find<RecordNavigator>(w, "Data1");
        // Drawn from an empty grid: position 0 only, seen if it is the figure's.
        QVERIFY(w->revealTimer().isActive());
        QVERIFY(!spot(w, 0)->isHidden());
        for (int i = 1; i < 12; ++i)
            QVERIFY(spot(w, i)->isHidden());
        // At tick t every figure spot up to position t is gold; for Via, tick 4 shows 1 and 4.
        // Before tick 12 the name stays hidden, the navigator and Next are disabled, the timer
        // runs and the counter equals the tick. At tick 12 all of this reverses and the counter
        // returns to 0.
        for (int tick = 0; tick <= 12; ++tick) {
            if (tick > 0) w->revealTick();
            QList<int> expected;
            for (int s : spots)
                if (s <= tick) expected << s;
            QCOMPARE(visibleSpots(w), expected);
            const bool done = tick == 12;
            QCOMPARE(name->isHidden(), !done);
            QCOMPARE(navigator->isEnabled(), done); // greyed while the points appear
            QCOMPARE(find<QToolButton>(w, "Next")->isEnabled(), done);
            QCOMPARE(w->revealTimer().isActive(), !done);
            QCOMPARE(w->reveal().counter(), done ? 0 : tick);
        }
        QCOMPARE(name->text(), label);
    }

    // Walks through the reveal's lock on navigation and its speed switch, both on a clicked button
    // and on a direct navigate call.
    void navigationLockedDuringTheReveal()
    {
        FigureViewer* w = open();
        // The reveal timer's interval starts at 260 before Faster is chosen.
        QCOMPARE(w->revealTimer().interval(), 260);
        QTest::mouseClick(find<QToolButton>(w, "Next"), Qt::LeftButton);
        w->navigate(RecordNavigator::Last);
        // Both Next and Last are ignored while the opening reveal runs, so the position stays on
        // the first row.
        QCOMPARE(w->rows().position(), 0);
        finishReveal(w);
        QTest::mouseClick(find<QToolButton>(w, "Last"), Qt::LeftButton);
        QCOMPARE(w->rows().field("broj").toInt(), 16);
        // The Last step has itself started a new reveal, so the navigator is locked again right
        // after it.
        QVERIFY(w->reveal().navigatorLocked());
        // The new figure starts from an empty grid, without the old name.
        QCOMPARE(visibleSpots(w), QList<int>{});
        QVERIFY(find<QLabel>(w, "Label1")->isHidden());
        // Faster: the running reveal goes on at the new pace, and so does every later one.
        w->speedClicked();
        // Faster sets the interval to 10 without stopping the running reveal, and the later First
        // step keeps 10.
        QCOMPARE(w->revealTimer().interval(), 10);
        QVERIFY(w->revealTimer().isActive());
        finishReveal(w);
        w->navigate(RecordNavigator::First);
        QCOMPARE(w->rows().field("broj").toInt(), 1);
        QCOMPARE(w->revealTimer().interval(), 10);
        // Previous at the first row stays there and draws nothing anew.
        finishReveal(w);
        w->navigate(RecordNavigator::Previous);
        // No new reveal starts, which is how the test sees that nothing is drawn again at the
        // first row.
        QVERIFY(!w->reveal().running());
        QCOMPARE(w->rows().position(), 0);
    }

    // An intro with a music device that records its closing is handed to the program, so the test
    // can see that entering edit mode closes the intro.
    void editSurvivesCloseAndReopen()
    {
        // An intro that notes its closing, as the edit entry closes it.
        auto* intro = new IntroWindow({testsupport::fedRandom(), testsupport::app().program.introMusicTicks(), QString()}, std::make_unique<ClosingDevice>(&introClosed_));
        // Delete-on-close lets closing the intro destroy it, so no intro window is left for later
        // tests.
        intro->setAttribute(Qt::WA_DeleteOnClose);
        testsupport::app().program.setIntro(intro);
        // Cleared after the intro is handed over and before the viewer opens, because the flag is
        // shared with earlier tests.
        introClosed_ = false;
        FigureViewer* w = open();
        finishReveal(w);
        // The description is read-only until the edit entry is triggered; the entry turns on edit
        // mode, closes the intro and makes the text writable.
        QVERIFY(text1(w)->isReadOnly());
        find<QAction>(w, "mnuEdit")->trigger();
        QVERIFY(w->editMode());
        QVERIFY(introClosed_);
        QVERIFY(!text1(w)->isReadOnly());
        const QString edited = editDescription(w, "Via, edited and closed.");
        // Closing the viewer by its menu entry writes the edit: after the window is gone, a new
        // connection reads the edited text from the file.
        find<QAction>(w, "mnuClose")->trigger();
        deleteClosedWindows();
        QVERIFY(!testsupport::app().program.existing<FigureViewer>());
        QCOMPARE(storedDescription(1), edited);

        w = open();
        // Edit mode is not carried over to the next opening, but the edited text is.
        QVERIFY(!w->editMode()); // every opening starts afresh
        QCOMPARE(text1(w)->toPlainText(), edited);
    }

    // Opening, stepping, entering edit mode and leaving by keys writes nothing: Tab leaves the
    // description instead of putting a tab into it, and a keystroke undone is no change.
    void keysAloneWriteNothing()
    {
        // Gives an empty array when the file cannot be read; the test compares these bytes before
        // and after.
        auto fileBytes = [this] {
            QFile f(databaseFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = fileBytes();
        // The modification time is compared as well as the bytes, which also catches a write that
        // leaves the bytes as they were.
        const QDateTime modified = QFileInfo(databaseFile()).lastModified();
        FigureViewer* w = openInEditMode(3);
        // The window is shown and exposed so that focus moves for real; otherwise hasFocus could
        // not show that Tab left the text box.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        text1(w)->setFocus();
        QTest::keyClick(text1(w), Qt::Key_Tab);
        QVERIFY(!text1(w)->hasFocus());
        QVERIFY(!text1(w)->toPlainText().contains('\t'));
        text1(w)->setFocus();
        // Typing X and deleting it leaves the same text, which the viewer must not count as an
        // edit.
        QTest::keyClick(text1(w), Qt::Key_X);
        QTest::keyClick(text1(w), Qt::Key_Backspace);
        w->navigate(RecordNavigator::Next);
        // Escape on the window closes the viewer; the next check finds no viewer left.
        QTest::keyClick(w, Qt::Key_Escape);
        deleteClosedWindows();
        QVERIFY(!testsupport::app().program.existing<FigureViewer>());
        // Runs the same flush as the exit, so any edit held back until the exit would be written
        // before the bytes are compared.
        testsupport::app().program.flushEdits(); // the exit's flush
        QCOMPARE(fileBytes(), before);
        QCOMPARE(QFileInfo(databaseFile()).lastModified(), modified);
    }

    // Edits a description and then runs the exit's steps in order: flush the edits, release every
    // recordset, and drop the database.
    void editSurvivesTheExitCommand()
    {
        FigureViewer* w = open();
        moveTo(w, 2);
        w->editClicked();
        const QString edited = editDescription(w, "Populus, edited before the exit.");
        // What the exit command does before the program ends.
        testsupport::app().program.flushEdits();
        testsupport::app().program.releaseAllRecordsets();
        // With the connection dropped, storedDescription can only read the edit if it reached the
        // file; cleanup reopens the database for the following tests.
        testsupport::app().program.setDatabase(nullptr);
        QCOMPARE(storedDescription(2), edited);
    }

    // Edits row 3 in edit mode and moves on, checking that the move writes the edit at once.
    void editSurvivesAMoveToAnotherRecord()
    {
        FigureViewer* w = openInEditMode(3);
        const QString edited = editDescription(w, "Fortuna maior, edited and left.");
        w->navigate(RecordNavigator::Next);
        // The new row is written to the file by the move itself, before the viewer closes.
        QCOMPARE(storedDescription(3), edited);
        // In edit mode nothing is locked, and the figure and its name follow the row at once.
        QCOMPARE(w->rows().field("broj").toInt(), 4);
        QVERIFY(!w->reveal().navigatorLocked());
        // In edit mode a move starts no reveal: the timer stays off, and the name and the spots of
        // row 4 are shown at once.
        QVERIFY(!w->revealTimer().isActive());
        QCOMPARE(find<QLabel>(w, "Label1")->text(), QString("Fortuna minor"));
        QVERIFY(find<QLabel>(w, "Label1")->isVisibleTo(w));
        QCOMPARE(visibleSpots(w), (QList<int>{1, 4, 6, 8, 9, 11}));
        QCOMPARE(text1(w)->toPlainText(), storedDescription(4));
        w->navigate(RecordNavigator::Previous);
        // Going back shows the edited text, read again from the stored row.
        QCOMPARE(text1(w)->toPlainText(), edited);
        // Moving without an edit writes nothing.
        const QString fourth = storedDescription(4);
        w->navigate(RecordNavigator::Next);
        w->navigate(RecordNavigator::Previous);
        // Moving away and back without changing the text leaves row 4 as it was stored.
        QCOMPARE(storedDescription(4), fourth);
    }

    // A description the database refuses (here: another program holds the file) is never
    // lost and never traps the user: each way out of the question is followed through.
    void refusedEditIsSettled_data()
    {
        // action is the Choice::Action cast to int for the data table; stored tells whether the
        // edit must reach the file, and moved tells whether the navigation must go through.
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("moved");
        // Only Retry stores the edit and only Stay keeps the row; the clipboard and file rows
        // leave the stored text as it was but keep the edit where the user chose.
        QTest::newRow("try again") << int(editrescue::Choice::Retry) << true << true;
        QTest::newRow("clipboard") << int(editrescue::Choice::Copy) << false << true;
        QTest::newRow("file") << int(editrescue::Choice::SaveToFile) << false << true;
        QTest::newRow("discard") << int(editrescue::Choice::Discard) << false << true;
        QTest::newRow("stay") << int(editrescue::Choice::Stay) << false << false;
    }
    void refusedEditIsSettled()
    {
        QFETCH(int, action);
        QFETCH(bool, stored);
        QFETCH(bool, moved);
        // Both the program's connection and a second one are opened on the same file, so the
        // second can hold a write lock while the viewer tries to write.
        testsupport::app().program.setDatabase(ReadingDatabase::open(
            databaseFile(), kDefaultDatabaseKey, nullptr, nullptr, nullptr, 20));
        auto other = ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey, nullptr, nullptr,
                                           nullptr, 20);
        const QString before = storedDescription(5);
        const QString file = folder_.filePath("rescued.txt");
        // The rescue file is removed beforehand, so only the SaveToFile row can create it.
        QFile::remove(file);
        // A known clipboard text shows whether the rescue touched the clipboard; only the Copy row
        // may change it.
        QGuiApplication::clipboard()->setText("old clipboard");

        FigureViewer* w = openInEditMode(5);
        const QString edited =
            editDescription(w, QString("Acquisitio, locked: ") + QTest::currentDataTag());
        // The exclusive transaction on the other connection keeps the program's write from going
        // through, and the test expects the reason it reports to mention "locked".
        QVERIFY(other->execute("begin exclusive"));
        int asked = 0;
        // Stands in for the rescue dialog: it counts the questions and answers with the data row's
        // action and the rescue file path.
        testsupport::app().dialogs.rescue = [&](const QString& reason, bool mayStay) {
            ++asked;
            // QVERIFY returns from the function it is written in, and the hook must return a
            // Choice, so each check runs in its own void lambda.
            [&] { QVERIFY2(reason.contains("locked"), qPrintable(reason)); }();
            [&] { QVERIFY(mayStay); }();
            // For Retry the lock is released before the answer, so the second attempt can write.
            if (action == editrescue::Choice::Retry) other->execute("commit");
            return editrescue::Choice{editrescue::Choice::Action(action), file};
        };
        w->navigate(RecordNavigator::Next);
        other->execute("commit");
        // The hook captures locals of this test by reference, so it is removed before they go out
        // of scope.
        testsupport::app().dialogs.rescue = nullptr;

        // Exactly one question is asked for every answer, so no answer leads to the dialog being
        // shown again.
        QCOMPARE(asked, 1);
        QCOMPARE(w->rows().field("broj").toInt(), moved ? 6 : 5);
        QCOMPARE(storedDescription(5), stored ? edited : before);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 action == editrescue::Choice::Copy ? edited : QString("old clipboard"));
        QCOMPARE(QFile::exists(file), action == editrescue::Choice::SaveToFile);
        if (QFile::exists(file)) {
            QFile saved(file);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(saved.readAll()), edited);
        }
        // After Stay the viewer keeps the row and the edited text for the user to go on working.
        if (!moved) QCOMPARE(text1(w)->toPlainText(), edited); // still there to work on
    }

    // Closing the viewer and the exit command always end, whatever the database says.
    void closingNeverTraps()
    {
        // Closing a viewer with a refused edit must end the window whatever the rescue answer is;
        // the exit's flush must also end after asking once.
        testsupport::app().program.setDatabase(ReadingDatabase::open(
            databaseFile(), kDefaultDatabaseKey, nullptr, nullptr, nullptr, 20));
        auto other = ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey, nullptr, nullptr,
                                           nullptr, 20);
        QList<bool> offeredStay;
        QList<editrescue::Choice::Action> answers;
        // Answers are taken in order from the list, and mayStay is recorded for each question;
        // every question must consume one answer.
        testsupport::app().dialogs.rescue = [&](const QString&, bool mayStay) {
            offeredStay << mayStay;
            return editrescue::Choice{answers.takeFirst(), {}};
        };

        // The close box: a Stay cannot keep the window; the copy ends it.
        QPointer<FigureViewer> w = openInEditMode(7);
        const QString edited = editDescription(w, "Conjunctio, closed while locked.");
        QVERIFY(other->execute("begin exclusive"));
        // Stay comes first and Copy second: the close box cannot be refused, so Stay only leads to
        // the question being asked again, and Copy settles the edit.
        answers = {editrescue::Choice::Stay, editrescue::Choice::Copy};
        QVERIFY(w->close());
        deleteClosedWindows();
        QVERIFY(!w);
        // Both questions were asked without offering Stay, and the copy left the edited text on
        // the clipboard.
        QCOMPARE(offeredStay, (QList<bool>{false, false}));
        QCOMPARE(QGuiApplication::clipboard()->text(), edited);

        // The exit command: the flush asks once, the window then closes without asking again.
        other->execute("commit");
        w = openInEditMode(8);
        editDescription(w, "Carcer, edited before the exit.");
        QVERIFY(other->execute("begin exclusive"));
        offeredStay.clear();
        answers = {editrescue::Choice::Discard};
        // The flush asks once and gets Discard, after which closing asks nothing more: only one
        // question is recorded.
        testsupport::app().program.flushEdits();
        QVERIFY(w->close());
        deleteClosedWindows();
        QVERIFY(!w);
        QCOMPARE(offeredStay, (QList<bool>{false}));
        other->execute("commit");
        testsupport::app().dialogs.rescue = nullptr;
    }

    // An installed program folder cannot be written: edits go to the user's own copy, the
    // installed file stays as it was, the copy is used from then on, and an upgraded installed
    // file brings its new texts while the user's descriptions stay.
    void readOnlyProgramFolder()
    {
        // XDG_DATA_HOME is set so that the user's data folder, and with it the user's copy, lies
        // inside the temporary folder.
        const QString data = folder_.filePath("userdata");
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        // The program folder and its database as an installation leaves them: read-only.
        QVERIFY(QDir().mkpath(data));
        // With on, the write bits are removed from both the database file and the program folder;
        // with off, they are restored. The folder keeps its execute bits so that the file inside
        // stays reachable.
        auto readOnly = [this](bool on) {
            const auto read = QFileDevice::ReadOwner | QFileDevice::ReadUser;
            const auto folderRights = read | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                      (on ? QFileDevice::Permissions()
                                          : QFileDevice::WriteOwner | QFileDevice::WriteUser);
            QFile::setPermissions(databaseFile(),
                                  on ? read
                                     : read | QFileDevice::WriteOwner | QFileDevice::WriteUser);
            QFile::setPermissions(folder_.path(), folderRights);
        };
        readOnly(true);
        // A SHA-256 of the file's bytes, used to show that the installed database is never
        // written.
        auto fingerprint = [](const QString& path) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        };
        const QByteArray key = kDefaultDatabaseKey;
        // Mimics a program start: it drops the current connection, then opens the English database
        // of the folder, with usercopy::resolve choosing the file to use. A failure puts the
        // reported reason into the test output.
        auto start = [&] {
            testsupport::app().program.setDatabase(nullptr);
            QString failed, reason;
            testsupport::app().program.setDatabase(ReadingDatabase::openForLanguage(
                folder_.path(), "engl", key, &failed, &reason,
                [&key](const QString& p) { return usercopy::resolve(p, key); }));
            QVERIFY2(testsupport::app().program.database(), qPrintable(reason));
        };
        const QByteArray installed = fingerprint(databaseFile());
        // The copy's path must lie in the user data folder set above; any copy left from an
        // earlier run is removed first.
        const QString copy = usercopy::pathFor(databaseFile());
        QVERIFY(copy.startsWith(data));
        QFile::remove(copy);

        start();
        // The first start still uses the installed file; the copy appears only when an edit has to
        // be written.
        QCOMPARE(testsupport::app().program.database()->path(), databaseFile()); // no copy until one is needed
        FigureViewer* w = openInEditMode(9);
        const QString edited = editDescription(w, "Puella, my own words.");
        // The move writes the edit: the navigation goes through, and the database now in use is
        // the user's copy, while the installed file keeps its fingerprint.
        w->navigate(RecordNavigator::Next);
        QCOMPARE(w->rows().field("broj").toInt(), 10); // written, not refused
        QCOMPARE(testsupport::app().program.database()->path(), copy);
        QCOMPARE(fingerprint(databaseFile()), installed);
        closeAll();

        start(); // the next start of the program
        QCOMPARE(testsupport::app().program.database()->path(), copy);
        QCOMPARE(description(*testsupport::app().program.database(), 9), edited);

        // An upgrade changes the installed file.
        testsupport::app().program.setDatabase(nullptr);
        const QString untouched = storedDescription(4);
        // Write rights are restored only for the upgrade, which changes a text of figure 1111 and
        // the description of row 9 in the installed file.
        readOnly(false);
        {
            auto db = ReadingDatabase::open(databaseFile(), key);
            QVERIFY(
                db->execute("update geomancija set kuca1 = 'New in this version' where id = 1111"));
            QVERIFY(db->execute(
                "update geomancija set preglednik = 'Puella, new text' where broj = 9"));
        }
        // The installed file's modification time is set a minute ahead of now, after the copy was
        // last written, as an upgrade would leave it.
        QFile(databaseFile())
            .setFileTime(QDateTime::currentDateTime().addSecs(60),
                         QFileDevice::FileModificationTime);
        readOnly(true);
        start();
        QCOMPARE(testsupport::app().program.database()->path(), copy);
        QCOMPARE(
            testsupport::app().program.database()->query("select kuca1 from geomancija where id = 1111").text("kuca1"),
            QString("New in this version"));
        // After the upgrade, the copy has the installed file's new kuca1 text, while the user's
        // row 9 keeps the edit and an untouched row keeps its stored text.
        QCOMPARE(description(*testsupport::app().program.database(), 9), edited); // the user's words win
        QCOMPARE(description(*testsupport::app().program.database(), 4), untouched);
        start(); // and the refreshed copy is taken as it is from then on
        QCOMPARE(description(*testsupport::app().program.database(), 9), edited);

        // A damaged copy leaves the installed texts of the language, not the Croatian ones.
        testsupport::app().program.setDatabase(nullptr);
        {
            QFile damaged(copy);
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            // Bytes written inside the copy damage it; the next start then uses the installed
            // file.
            damaged.seek(2 * 1024 + 300);
            damaged.write("\x01\x02\x03\x04\x05\x06\x07\x08");
        }
        start();
        QCOMPARE(testsupport::app().program.database()->path(), databaseFile());

        readOnly(false);
        testsupport::app().program.setDatabase(nullptr);
        // Restores write rights, drops the connection and removes the copy and its .source file,
        // so that no later test finds them.
        QFile::remove(copy);
        QFile::remove(copy + ".source");
    }

    // An installed program folder is never written, even where its permissions would allow it:
    // an edit goes to that installation's own copy, a second installation keeps its own texts,
    // and the one copy that all folders shared before is taken over with its edits by an
    // installed folder, never by a build folder. The installations are the test's own, or two
    // real ones named in ORVINEL_TEST_INSTALLATIONS (folders separated by ':').
    void installedProgramFolder()
    {
        // Saved to be restored at the end; isNull tells an unset variable apart from an empty one.
        const QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        QStringList installed =
            qEnvironmentVariable("ORVINEL_TEST_INSTALLATIONS").split(':', Qt::SkipEmptyParts);
        // Without real installations, two are made in the temporary data folder: each holds its
        // own copy of the database and an installed mark file, which is left empty.
        if (installed.isEmpty()) {
            for (const QString name : {"first", "second"}) {
                const QString dir = data.filePath(name);
                QVERIFY(QDir().mkpath(dir));
                QVERIFY(QFile::copy(databaseFile(), dir + "/engl.db"));
                QFile mark(QDir(dir).filePath(startup::installedMarkName()));
                QVERIFY(mark.open(QIODevice::WriteOnly));
                installed << dir;
            }
        }
        QCOMPARE(installed.size(), 2);
        const QString first = QDir(installed[0]).filePath("engl.db");
        const QString second = QDir(installed[1]).filePath("engl.db");
        // Each installation is marked as installed and can be written, yet writesInPlace is false,
        // so the mark and not the rights decides; the test folder itself has no mark.
        for (const QString& dir : installed) {
            QVERIFY(startup::isInstalled(dir));
            QVERIFY(usercopy::writable(dir) && usercopy::writable(dir + "/engl.db"));
            QVERIFY(!usercopy::writesInPlace(dir));
        }
        QVERIFY(!startup::isInstalled(folder_.path()));
        auto fingerprint = [](const QString& path) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        };
        const QByteArray key = kDefaultDatabaseKey;
        // Like the start in readOnlyProgramFolder, but for the folder given as the argument.
        auto start = [&key](const QString& folder) {
            testsupport::app().program.setDatabase(nullptr);
            QString failed, reason;
            testsupport::app().program.setDatabase(ReadingDatabase::openForLanguage(
                folder, "engl", key, &failed, &reason,
                [&key](const QString& p) { return usercopy::resolve(p, key); }));
            QVERIFY2(testsupport::app().program.database(), qPrintable(reason));
        };

        const QByteArray untouched = fingerprint(first);
        start(installed[0]);
        QCOMPARE(testsupport::app().program.database()->path(), first);
        FigureViewer* w = openInEditMode(9);
        const QString edited = editDescription(w, "Puella, in my own copy.");
        w->navigate(RecordNavigator::Next);
        QCOMPARE(w->rows().field("broj").toInt(), 10);
        // The first installation's copy lies under the copies folder in the user's data, and after
        // the edit it is the database in use while the installed file keeps its fingerprint.
        const QString copy = usercopy::pathFor(first);
        QVERIFY(copy.startsWith(usercopy::folder() + "/copies/"));
        QCOMPARE(testsupport::app().program.database()->path(), copy);
        closeAll();
        QCOMPARE(fingerprint(first), untouched);

        // The second installation has its own copy path and, before any edit, its own text for row
        // 9.
        const QString secondCopy = usercopy::pathFor(second);
        QVERIFY(secondCopy != copy);
        start(installed[1]);
        QCOMPARE(testsupport::app().program.database()->path(), second);
        QVERIFY(description(*testsupport::app().program.database(), 9) != edited);

        // A copy placed directly in the user's data folder stands in for the one copy that all
        // folders shared.
        const QString shared = QDir(usercopy::folder()).filePath("engl.db");
        QVERIFY(QFile::copy(copy, shared));
        // The build folder ignores the shared copy and keeps its own file.
        start(folder_.path());
        QCOMPARE(testsupport::app().program.database()->path(), databaseFile());
        // The second installation takes the shared copy over as its own copy with the edit; the
        // shared file is still there afterwards.
        start(installed[1]);
        QCOMPARE(testsupport::app().program.database()->path(), secondCopy);
        QCOMPARE(description(*testsupport::app().program.database(), 9), edited);
        QVERIFY(QFileInfo::exists(shared));
        // The first installation keeps the copy it already had.
        start(installed[0]);
        QCOMPARE(testsupport::app().program.database()->path(), copy);
        QCOMPARE(description(*testsupport::app().program.database(), 9), edited);

        testsupport::app().program.setDatabase(nullptr);
        if (dataBefore.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataBefore);
    }

    // openFrom minimizes the window it is opened from; closing the viewer by its menu entry
    // restores that window.
    void mainWindowBackWhenClosed()
    {
        QWidget main;
        main.show();
        QPointer<QWidget> w =
            testsupport::app().program.openFrom(&main, testsupport::app().program.viewer());
        QVERIFY(w && main.isMinimized());
        find<QAction>(w, "mnuClose")->trigger();
        deleteClosedWindows();
        QVERIFY(!w);
        QVERIFY(!main.isMinimized());
    }

    void allFiguresCaption_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hrv") << "hrv"
                             << "Sve figure";
        QTest::newRow("germ") << "germ"
                              << "Alle Figuren";
        QTest::newRow("engl") << "engl"
                              << "All Figures";
        QTest::newRow("no match") << "HRV"
                                  << "Sve figure";
    }

    // The all-figures window is opened through the viewer's menu and must show the caption of the
    // chosen language.
    void allFiguresCaption()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        FigureViewer* w = open(language);
        find<QAction>(w, "mnuSvefig")->trigger();
        QPointer<QWidget> figures = testsupport::app().program.existing<AllFiguresWindow>();
        QVERIFY(figures && figures->isVisible());
        QCOMPARE(figures->windowTitle(), caption);
        // It lives on its own.
        w->close();
        deleteClosedWindows();
        QVERIFY(figures);
    }

    // Per frame, the caption and the number of points in each row, top row first. The counts
    // follow the same digits as the viewer's codes: Fort. maior, 2211, gives 2, 2, 1, 1.
    void allFiguresFrames_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("points"); // per row, top row first
        const std::pair<const char*, QList<int>> frames[16] = {
            {"Via", {1, 1, 1, 1}},         {"Populus", {2, 2, 2, 2}},
            {"Fort. maior", {2, 2, 1, 1}}, {"Fort. minor", {1, 1, 2, 2}},
            {"Acquisitio", {2, 1, 2, 1}},  {"Amissio", {1, 2, 1, 2}},
            {"Conjunctio", {2, 1, 1, 2}},  {"Carcer", {1, 2, 2, 1}},
            {"Puella", {1, 2, 1, 1}},      {"Puer", {1, 1, 2, 1}},
            {"Laetitia", {1, 2, 2, 2}},    {"Tristitia", {2, 2, 2, 1}},
            {"Albus", {2, 2, 1, 2}},       {"Rubeus", {2, 1, 2, 2}},
            {"Caput drac.", {2, 1, 1, 1}}, {"Cauda drac.", {1, 1, 1, 2}},
        };
        for (int f = 0; f < 16; ++f)
            QTest::addRow("%d %s", f, frames[f].first)
                << f << QString::fromLatin1(frames[f].first) << frames[f].second;
    }

    // The window is built straight from the program's settings, without going through the viewer.
    void allFiguresFrames()
    {
        QFETCH(int, frame);
        QFETCH(QString, caption);
        QFETCH(QList<int>, points);
        AllFiguresWindow w(testsupport::app().program.settings());
        QCOMPARE(w.windowTitle(), QString("Figurae Orvinel"));
        auto* box = find<QGroupBox>(&w, QStringLiteral("Frame1(%1)").arg(frame));
        QCOMPARE(box->title(), caption);
        // Frames 0 to 7 lie above y = 100 and frames 8 to 15 below it.
        QCOMPARE(box->pos().y() < 100, frame < 8); // two rows of eight
        // Points by row: a row of one stands in the middle, a row of two at both sides.
        std::map<int, QList<int>> rows; // top -> lefts
        // Points are grouped by their top; std::map keeps the tops in ascending order, so the rows
        // come top first, matching the data table.
        for (OvalPoint* p : box->findChildren<OvalPoint*>()) {
            QCOMPARE(p->fill(), QColor(128, 64, 0));
            rows[p->y()] << p->x();
        }
        QList<int> counts;
        for (auto& [top, lefts] : rows) {
            counts << lefts.size();
            std::sort(lefts.begin(), lefts.end());
            // Each row's lefts are sorted, so a row of two compares as 8 then 56; a row of one
            // must stand at 32.
            QCOMPARE(lefts, lefts.size() == 1 ? QList<int>{32} : (QList<int>{8, 56}));
        }
        QCOMPARE(counts, points);
        // Every figure at the same height, clear of its caption.
        QCOMPARE(rows.begin()->first, 24);
        QVERIFY(rows.begin()->first > box->fontMetrics().height());
    }

    void allFiguresKeepTheirSize()
    {
        AllFiguresWindow w(testsupport::app().program.settings());
        w.show();
        // The design size is given in twips and converted by twips::size.
        const QSize design = twips::size(10695, 4995);
        QCOMPARE(w.size(), design);
        // The frames do not follow the window, so it cannot be resized.
        QCOMPARE(w.minimumSize(), design);
        // Equal minimum and maximum sizes fix the window at its design size.
        QCOMPARE(w.maximumSize(), design);
    }

    // A database with the table but no rows; the block closes its connection before the program
    // opens the file.
    void emptyTableShowsNothing()
    {
        QTemporaryDir dir;
        {
            auto db = ReadingDatabase::create(dir.filePath("empty.db"), kDefaultDatabaseKey);
            QVERIFY(db);
            QVERIFY(db->execute("create table geomancija (id integer primary key, broj integer, "
                                "preglednik text)"));
        }
        // A connection to the real database is kept so that it can be put back at the end.
        auto saved = ReadingDatabase::open(databaseFile(), kDefaultDatabaseKey);
        testsupport::app().program.setDatabase(ReadingDatabase::open(dir.filePath("empty.db"), kDefaultDatabaseKey));
        FigureViewer* w = open();
        // With no rows, no reveal starts and the navigator is disabled.
        QVERIFY(!w->revealTimer().isActive());
        QVERIFY(!find<RecordNavigator>(w, "Data1")->isEnabled());
        // Edit, Next and closing must all work on an empty table, and closing must not be refused.
        w->editClicked();
        w->navigate(RecordNavigator::Next);
        QVERIFY(w->close());
        deleteClosedWindows();
        testsupport::app().program.setDatabase(std::move(saved));
    }
};

// QTEST_MAIN creates the application and runs each test slot; the moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestViewer)
#include "test_viewer.moc"
