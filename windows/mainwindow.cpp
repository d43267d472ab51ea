// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "analysistext.h"
#include "analysiswindow.h"
#include "casting.h"
#include "cavewindow.h"
#include "chartaccess.h"
#include "chartcodeactions.h"
#include "chartpicture.h"
#include "chartwidgets.h"
#include "contactwindow.h"
#include "documentwindow.h"
#include "figureviewer.h"
#include "focusring.h"
#include "handcastwindow.h"
#include "helpwindow.h"
#include "housereadings.h"
#include "journalwindow.h"
#include "languagelayer.h"
#include "menubarfit.h"
#include "picturefile.h"
#include "placement.h"
#include "program.h"
#include "programjournal.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "resize.h"
#include "settingswindow.h"
#include "settings.h"
#include "shieldwidget.h"
#include "twips.h"
#include "userdialogs.h"
#include "windowkeys.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

namespace orvinel
{

namespace
{

// Builds the object name of one member of an indexed set from a base name and an index, e.g.
// indexed("Command3", 2) gives "Command3(2)".
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// The name of the cell array of each house, in the case the design gave it.
const char* const kCellArrays[15] = {"Shape1",  "Shape2",  "Shape3",  "Shape4",  "Shape5",
                                     "shape6",  "shape7",  "shape8",  "shape9",  "shape10",
                                     "shape11", "shape12", "Shape13", "Shape14", "Shape15"};

// Every face used on the picture gets the same bold 8.25-point font; each call returns a new font
// object.
QFont designFont(const char* face)
{
    QFont font{QString::fromLatin1(face)};
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Chart rectangles are kept in twips; twips::rect turns one into a widget rectangle in pixels.
QRect place(const chart::Rect& r)
{
    return twips::rect(r.x, r.y, r.w, r.h);
}

// The language menu's entry of a language code; none for a code that matches none.
const char* languageAction(const QString& code)
{
    // The table holds one menu object name per language, and select picks the one for the given
    // code. It returns null when nothing matches, and then an empty name is returned.
    const LanguageTable<const char*> actions{"mnuHrv", "mnuGerm", "mnuEngl"};
    const char* const* action = actions.select(code);
    return action ? *action : "";
}

// Files of the program, such as the reading databases, are looked up in the program's folder
// through ReadingDatabase::pathIn.
QString programFile(const Program& program, const QString& name)
{
    return ReadingDatabase::pathIn(program.folder(), name);
}

} // namespace

// The board takes the language code in force at construction. The reveal speed starts at the
// default and is read from the settings again at each reading. The question keeper is tied to the
// program's recorder.
MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program), board_(program_.settings().languageCode()),
      revealInterval_(kDefaultRevealInterval), question_(program.recorder())
{
    setObjectName(QStringLiteral("geomancija"));
    // The window registers itself with the program before any of its parts exist.
    program_.setMainWindow(this);
    // Closing deletes the window, so a language change, which closes it, leaves no old window
    // behind.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Orvinel"));
    // A fixed normal window: minimise and restore work the same under every window manager.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window takes the size of its contents and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The widgets come before the menus, and both come before applyTexts and buildKeyboard, which
    // set texts, tips and shortcuts on them.
    buildControls();
    buildMenus();
    // Every change on the board reaches the screen only through showPart.
    connect(&board_, &ChartBoard::changed, this, &MainWindow::showPart);
    // The precise timer type keeps the ticks of a reveal evenly spaced.
    revealTimer_.setTimerType(Qt::PreciseTimer);
    connect(&revealTimer_, &QTimer::timeout, this, &MainWindow::revealTick);

    // Load steps.
    program_.random().seedFromTimeOfDay();
    // Texts are applied before scaling and menu fitting, because fitMenuBar measures the captions
    // that applyTexts sets.
    applyTexts();
    // The picture and every named control on it are scaled from an 800 by 600 layout to the
    // screen.
    resize::scaleToScreen(picture_, controls(), 800, 600);
    // The keyboard is built after scaling, because the tab chain sorts the picture buttons by
    // their current x position.
    buildKeyboard();
    // German and Croatian captions are long; on a small screen every entry still shows.
    fitMenuBar(menuBar(), picture_->width());
    // buildMenus hid the Croatian entry; it shows only when geom.db exists in the program's
    // folder.
    croatianAction_->setVisible(QFileInfo::exists(programFile(program_, QStringLiteral("geom.db"))));

    placement::topLeft(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    // The picture's size is the chart's client area, converted from twips.
    picture_ = new ChartPicture(this);
    picture_->setFixedSize(twips::size(chart::kClientWidth, chart::kClientHeight));
    setCentralWidget(picture_);
    // Colours named by the chart design are resolved against this palette for cells and labels.
    const QPalette& pal = picture_->palette();

    // Each of the 15 houses gets 12 cells, stored at cells_[house - 1][cell]. All start hidden in
    // the house's design colour, unlit, until the board shows them.
    for (int h = 1; h <= 15; ++h) {
        const auto& house = chart::houses()[h - 1];
        for (int i = 0; i < 12; ++i) {
            auto* c = new CellShape(picture_);
            // For example, house 6, cell 3 is named "shape6(3)", with the letter case taken from
            // kCellArrays.
            c->setObjectName(indexed(kCellArrays[h - 1], i));
            const auto box = chart::cellBox(h, i);
            c->setGeometry(place({box.x, box.y, box.w, box.h}));
            c->setState(ChartPicture::resolve(house.design, pal), false);
            c->hide();
            cells_[h - 1][i] = c;
        }
    }
    const QFont labelFont = designFont("Microsoft Sans Serif");
    for (int h = 1; h <= 15; ++h) {
        const auto& house = chart::houses()[h - 1];
        auto* l = new QLabel(picture_);
        l->setObjectName(QStringLiteral("Label%1").arg(h));
        l->setGeometry(place(house.label));
        l->setFont(labelFont);
        // Each house's name label is centred or left-aligned as its chart entry says, always at
        // the top.
        l->setAlignment(
            (house.labelAlign == chart::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
            Qt::AlignTop);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ChartPicture::resolve(house.labelColour, pal));
        l->setPalette(p);
        l->hide();
        nameLabels_[h - 1] = l;
    }
    // A witness's name goes on one line under its points and its text box, across its quarter,
    // as the judge's does: beside the points a long name ran over them, and it peeked out
    // from under the text box while the text was shown.
    for (int h : {13, 14}) {
        const int w = picture_->width();
        const int left = h == 13 ? w / 4 : w / 2;
        // bottom() is the last pixel row inside the rectangle, so adding 1 gives the first row
        // below it.
        int top = place(chart::houses()[h - 1].text).bottom() + 1;
        for (const CellShape* cell : cells_[h - 1])
            top = std::max(top, cell->geometry().bottom() + 1);
        nameLabels_[h - 1]->setGeometry(left + 2, top, w / 4 - 4, picture_->height() * 3 / 4 - top);
    }
    // Only the twelve outer houses have a sign area; applyTexts gives each one its tip and
    // accessible name from infozoD.
    for (int h = 1; h <= 12; ++h) {
        auto* area = new ClickArea(picture_);
        area->setObjectName(indexed("infozoD", h));
        area->setGeometry(place(chart::houses()[h - 1].meaning));
        signAreas_[h - 1] = area;
    }
    // Each house has a click area that hands its 1-based number to the board; all changes then
    // come back through showPart.
    for (int h = 1; h <= 15; ++h) {
        auto* area = new ClickArea(picture_);
        area->setObjectName(indexed("Label16", h));
        area->setGeometry(place(chart::houses()[h - 1].click));
        connect(area, &ClickArea::clicked, this, [this, h] { board_.clickHouse(h); });
        houseAreas_[h - 1] = area;
    }
    // The three centre titles share a font and alignment and differ only in place and colour role.
    // They start hidden.
    auto title = [&](const char* name, const chart::Rect& r, QPalette::ColorRole role) {
        auto* l = new QLabel(picture_);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place(r));
        l->setFont(labelFont);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, pal.color(role));
        l->setPalette(p);
        l->hide();
        return l;
    };
    // The titles are stored in the order left witness, right witness, judge. This matches houses
    // 13, 14 and 15, which showPart indexes as house - 13.
    leftWitnessTitle_ = title("lijeviSvjedok", chart::kLijeviSvjedok, QPalette::HighlightedText);
    rightWitnessTitle_ = title("desnisvjedok", chart::kDesnisvjedok, QPalette::WindowText);
    judgeTitle_ = title("lblSudac", chart::kLblSudac, QPalette::HighlightedText);

    const QFont textFont = designFont("Microsoft Sans Serif");
    for (int h = 1; h <= 15; ++h) {
        // The house texts are read-only and centred. Their viewports report to eventFilter, so a
        // mouse release on a text becomes board_.clickText.
        auto* t = new QTextEdit(picture_);
        t->setObjectName(indexed("TekstGeo", h));
        t->setGeometry(place(chart::houses()[h - 1].text));
        t->setFont(textFont);
        t->setReadOnly(true);
        // The vertical scroll bar always shows, so the text width does not change when a long text
        // needs scrolling.
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->document()->setDocumentMargin(2);
        QTextOption centred = t->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        t->document()->setDefaultTextOption(centred);
        t->viewport()->installEventFilter(this);
        t->viewport()->setCursor(Qt::PointingHandCursor);
        t->hide();
        houseTexts_[h - 1] = t;
    }

    const QFont buttonFont = designFont("MS Sans Serif");
    auto button = [&](const QString& name, const chart::Rect& r) {
        auto* b = new QPushButton(picture_);
        b->setObjectName(name);
        b->setGeometry(place(r));
        b->setFont(buttonFont);
        return b;
    };
    // The first button opens the cave window through dragonClicked.
    caveButton_ = button(QStringLiteral("Command1"), chart::kCommand1);
    connect(caveButton_, &QPushButton::clicked, this, &MainWindow::dragonClicked);
    // A reading button's index is the reading mode that readingClicked casts a chart for.
    for (int i = 0; i < 3; ++i) {
        readingButtons_[i] = button(indexed("Command3", i), chart::kCommand3[i]);
        connect(readingButtons_[i], &QPushButton::clicked, this, [this, i] { readingClicked(i); });
    }

    // The icons, in order, serve the viewer, contact, settings and help windows, matching the four
    // connections below.
    static const char* const icons[4] = {":/icons/viewer.svg", ":/icons/info.svg",
                                         ":/icons/settings.svg", ":/icons/help.svg"};
    for (int i = 0; i < 4; ++i) {
        auto* image = new ImageButton(QLatin1String(icons[i]), picture_);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setGeometry(place(chart::kImages[i]));
        pictureButtons_[i] = image;
    }
    // The viewer, settings and help buttons stop the intro music; the contact button leaves it
    // playing.
    connect(pictureButtons_[0], &QAbstractButton::clicked, this,
            [this] { openWindow(program_.viewer(), true); });
    connect(pictureButtons_[1], &QAbstractButton::clicked, this,
            [this] { openWindow(program_.contactWindow(), false); });
    connect(pictureButtons_[2], &QAbstractButton::clicked, this,
            [this] { openWindow(program_.settingsWindow(), true); });
    connect(pictureButtons_[3], &QAbstractButton::clicked, this,
            [this] { openWindow(program_.helpWindow(), true); });
}

void MainWindow::buildKeyboard()
{
    // ChartAccess receives every house's click area and text box, plus the three titles, for
    // keyboard access to the chart.
    ChartAccess::Parts parts;
    for (int h = 0; h < 15; ++h) {
        parts.houses[h] = houseAreas_[h];
        parts.texts[h] = houseTexts_[h];
    }
    parts.titles = {leftWitnessTitle_, rightWitnessTitle_, judgeTitle_};
    access_ = new ChartAccess(board_, parts, this);
    // ChartAccess keeps a pointer to texts_, so it sees whatever applyTexts later assigns there.
    access_->setTexts(&texts_);
    new FocusRing(picture_);

    // Tab follows the screen: the picture buttons left to right, the reading buttons top to
    // bottom, then the houses in their order, the witnesses and the judge last.
    QList<QWidget*> chain;
    // The image buttons are copied before sorting, so pictureButtons_ keeps the order the
    // connections rely on.
    std::array<ImageButton*, 4> images = pictureButtons_;
    std::sort(images.begin(), images.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (ImageButton* image : images)
        chain << image;
    chain << caveButton_ << readingButtons_[0] << readingButtons_[1] << readingButtons_[2];
    for (ClickArea* house : houseAreas_)
        chain << house;
    // Each widget in the chain is placed right after the one before it.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    caveButton_->setFocus(); // the first reading button, not the empty chart

    // Both the Save and the Print keys trigger the report.
    saveAction_->setShortcuts(
        {QKeySequence(QKeySequence::Save), QKeySequence(QKeySequence::Print)});
    helpAction_->setShortcut(QKeySequence::HelpContents);
    exitAction_->setShortcut(QKeySequence::Quit);
    windowkeys::common(this);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Bar commands are created with empty captions; applyTexts fills them in the language in
    // force.
    auto command = [&](const char* name, auto slot) {
        QAction* a = bar->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    newQuestionAction_ = command("mnGeom", [this] { newQuestion(); });
    viewerAction_ = command("mnuview", [this] { openWindow(program_.viewer(), true); });
    documentAction_ =
        command("mnuviewdok", [this] { openWindow(program_.documentWindow(), false); });
    saveAction_ = command("mnuTisk", [this] { saveClicked(); });
    // updateSaveAction later enables the report command whenever a chart is on screen.
    saveAction_->setEnabled(false); // nothing to report before the first reading
    // The bar shows a disabled entry's tip: why it cannot act now.
    bar->installEventFilter(this);
    analysisAction_ = command("mnuAnaliza", [this] { analysisClicked(); });
    // The analysis command is enabled by showPart once every house text is shown.
    analysisAction_->setEnabled(false);
    languageMenu_ = bar->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("mnuJezik"));
    // Language entries carry each language's own name, so applyTexts never changes them.
    auto language = [&](const char* name, const char* caption, auto slot) {
        QAction* a = languageMenu_->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    englishAction_ =
        language("mnuEngl", "English", [this] { changeLanguage(QStringLiteral("engl")); });
    germanAction_ =
        language("mnuGerm", "Deutsch", [this] { changeLanguage(QStringLiteral("germ")); });
    croatianAction_ =
        language("mnuHrv", "Hrvatski", [this] { changeLanguage(QStringLiteral("hrv")); });
    fontAction_ = language("mnuFont", "Problemi s hrvatskim fontovima", [this] { fontFix(); });
    // The Croatian entry waits for the database check in the constructor. The font entry waits for
    // applyTexts, which shows it only under Croatian.
    croatianAction_->setVisible(false);
    fontAction_->setVisible(false);
    // The language in force carries a check mark.
    auto* languages = new QActionGroup(languageMenu_);
    for (QAction* a : {englishAction_, germanAction_, croatianAction_}) {
        a->setCheckable(true);
        // The entry whose object name matches the current code's menu name gets the check mark.
        a->setChecked(a->objectName() == QLatin1String(languageAction(program_.settings().languageCode())));
        languages->addAction(a);
    }
    settingsAction_ = command("mnuSett", [this] { openWindow(program_.settingsWindow(), true); });
    helpAction_ = command("mnuHelp", [this] { openWindow(program_.helpWindow(), true); });
    contactAction_ = command("mnuINfo", [this] { openWindow(program_.contactWindow(), false); });
    // This caption is fixed here, and applyTexts does not replace it.
    contactAction_->setText(QStringLiteral("Info"));
    exitAction_ = command("mnuExit", [this] { exitProgram(); });
    // Beyond the design: a chart cast by hand, and the reading journal last in the bar.
    handCastAction_ = command("mnuHand", [this] { openWindow(program_.handCastWindow(), false); });
    journalAction_ = command("mnuJournal", [this] { openWindow(program_.journalWindow(), false); });
    chartcodeactions::install(*this, program_); // the chart's code: shown, copied, opened
    // The square chart as a picture to keep.
    auto* savePicture = new QAction(this);
    savePicture->setObjectName(QStringLiteral("savePicture"));
    savePicture->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    addAction(savePicture);
    connect(savePicture, &QAction::triggered, this, [this] {
        picturefile::saveAs(this, program_.dialogs(), picturefile::WidgetDrawing(*picture_),
                            QStringLiteral("Orvinel"));
    });
}

void MainWindow::applyTexts()
{
    // With no match the window keeps its design texts and holds no texts for others.
    texts_ = mainWindowTexts(program_.settings().languageMatched());
    const MainWindowTexts& t = texts_;

    // A button's accessible name always follows its caption.
    auto caption = [](QAbstractButton* b, const QString& s) {
        b->setText(s);
        b->setAccessibleName(s);
    };
    caption(caveButton_, t.command1);
    for (int i = 0; i < 3; ++i)
        caption(readingButtons_[i], t.command3[i]);
    leftWitnessTitle_->setText(t.lijeviSvjedok);
    rightWitnessTitle_->setText(t.desnisvjedok);
    judgeTitle_->setText(t.lblSudac);
    newQuestionAction_->setText(t.mnGeom);
    viewerAction_->setText(t.mnuview);
    documentAction_->setText(t.mnuviewdok);
    saveAction_->setText(t.saveAction);
    // This must run after the save caption is set, because the enabled tip is read from that
    // caption.
    updateSaveAction();
    analysisAction_->setText(AnalysisWindow::menuCaption(program_.settings().languageCode()));
    languageMenu_->setTitle(t.mnuJezik);
    settingsAction_->setText(t.mnuSett);
    helpAction_->setText(t.mnuHelp);
    exitAction_->setText(t.mnuExit);
    journalAction_->setText(ProgramJournal::caption());
    handCastAction_->setText(HandCastWindow::menuCaption(program_.settings().languageCode()));

    // The cave and first two reading buttons share the asking tip; the third reading button has
    // its own tip.
    caveButton_->setToolTip(t.tipAsk);
    readingButtons_[0]->setToolTip(t.tipAsk);
    readingButtons_[1]->setToolTip(t.tipAsk);
    readingButtons_[2]->setToolTip(t.tipProblem);
    leftWitnessTitle_->setToolTip(t.tipLijevi);
    rightWitnessTitle_->setToolTip(t.tipDesni);
    judgeTitle_->setToolTip(t.tipSudac);
    // The contact image's tip is a fixed word; the other three come from the texts.
    const QString imageTips[4] = {t.tipImage1, QStringLiteral("Info"), t.tipImage3,
                                  t.tipImage4};
    for (int i = 0; i < 4; ++i) {
        pictureButtons_[i]->setToolTip(imageTips[i]);
        pictureButtons_[i]->setAccessibleName(imageTips[i]);
    }
    for (int h = 0; h < 12; ++h) {
        signAreas_[h]->setToolTip(t.infozoD[h]);
        signAreas_[h]->setAccessibleName(t.infozoD[h]);
    }
    fontAction_->setVisible(program_.settings().language() == Language::Croatian);
}

// Houses are numbered 1 to 15; any other number indexes outside the array.
QWidget* MainWindow::houseArea(int house) const
{
    return houseAreas_[house - 1];
}

// Only named widgets directly on the picture are listed: cells, labels, click areas, titles, text
// boxes and buttons, each of which buildControls names.
QList<QWidget*> MainWindow::controls() const
{
    QList<QWidget*> list;
    for (QObject* child : picture_->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->objectName() != QString()) list << w;
    return list;
}

void MainWindow::showPart(ChartBoard::Part part, int house, int cell)
{
    switch (part) {
    case ChartBoard::Part::Cell: {
        // The board's state for one cell is copied onto its shape; the fill colour is resolved
        // against the picture's palette.
        const auto& c = board_.cell(house, cell);
        CellShape* shape = cells_[house - 1][cell];
        shape->setState(ChartPicture::resolve(c.fill, picture_->palette()), c.lit);
        // An unlit cell is shown in its region's colour, so that it cannot be seen. Until the
        // first new question the witnesses' unlit cells keep the colour they were designed with,
        // which stands out as a white dot in an empty place: such a cell is not shown.
        const bool standsOut = !c.lit && !(c.fill == chart::houses()[house - 1].base);
        shape->setVisible(c.visible && !standsOut);
        break;
    }
    case ChartBoard::Part::Label: {
        QLabel* l = nameLabels_[house - 1];
        setHouseName(house, board_.labelCaption(house));
        l->setToolTip(board_.labelTooltip(house));
        l->setVisible(board_.labelVisible(house));
        break;
    }
    case ChartBoard::Part::Title: {
        QLabel* titles[3] = {leftWitnessTitle_, rightWitnessTitle_, judgeTitle_};
        // Houses 13, 14 and 15 map to title indexes 0, 1 and 2.
        titles[house - 13]->setVisible(board_.titleVisible(house));
        break;
    }
    case ChartBoard::Part::Text:
        houseTexts_[house - 1]->setVisible(board_.textVisible(house));
        // Analysis becomes possible exactly when all texts are shown, and is disabled again when
        // they are not.
        analysisAction_->setEnabled(board_.textsShown());
        break;
    }
}

// The bounds are quarters only for the witnesses. With a width of 800, house 14 fits between x 402
// and 598, while every other house may use 2 to 798.
void MainWindow::setHouseName(int house, const QString& name)
{
    // The witnesses' names stay inside their own quarter of the centre.
    const int w = picture_->width();
    const int left = house == 13 ? w / 4 : house == 14 ? w / 2 : 0;
    const int right = house == 13 ? w / 2 : house == 14 ? 3 * w / 4 : w;
    fitCaption(nameLabels_[house - 1], name, left + 2, right - 2);
}

void MainWindow::setButtonsVisible(bool visible)
{
    readingButtons_[1]->setVisible(visible);
    readingButtons_[0]->setVisible(visible);
    caveButton_->setVisible(visible);
    readingButtons_[2]->setVisible(visible);
    for (auto* image : pictureButtons_)
        image->setVisible(visible);
}

// The board names which timer it wants, 0 meaning none. The finishing timer has a fixed interval;
// otherwise the reading's reveal speed is used.
void MainWindow::syncTimer()
{
    const int timer = board_.enabledTimer();
    if (timer == 0) {
        revealTimer_.stop();
        return;
    }
    const int interval =
        timer == ChartBoard::kFinishTimer ? ChartBoard::kFinishInterval : revealInterval_;
    // The timer restarts only when it is stopped or its interval changed. Restarting it on every
    // tick would push each tick back by a whole interval.
    if (!revealTimer_.isActive() || revealTimer_.interval() != interval)
        revealTimer_.start(interval);
}

// A fresh random chart is cast and turned into house codes in the program's order; showChart
// places them for display.
void MainWindow::readingClicked(int index)
{
    showChart(static_cast<ReadingMode>(index),
              casting::houseCodes(casting::castChart(program_.random())), false);
}

bool MainWindow::showChart(ReadingMode mode, const std::array<FigureCode, 15>& codes, bool byHand,
                           bool byCode, bool record)
{
    // All fifteen texts first: a reading that cannot have them all shows nothing, records
    // nothing and leaves the buttons for another try.
    QString reason;
    // The houses as the settings place them; the journal and the analysis keep the program's.
    const analysis::HousePlacement placement = program_.settings().placement();
    // Two orders are kept: codes hold the program's order, used by the journal, analysis and
    // recording, while shown holds the settings' placement, used for display, texts and the
    // report.
    const std::array<FigureCode, 15> shown = analysis::placeHouses(codes, placement);
    if (!loadHouseTexts(mode, shown, &reason)) {
        const ReadingDatabase* db = program_.database();
        // The message names the database file, if there is one, and the reason the reading failed.
        program_.dialogs().tell(
            this, QStringLiteral("Orvinel"),
            tr("Čitanje nije moguće: njegovi se tekstovi ne mogu pročitati iz datoteke %1.\n%2\n\n"
               "Ako datoteku upravo koristi drugi program, pokušajte ponovno za nekoliko "
               "trenutaka.")
                .arg(db ? QDir::toNativeSeparators(db->path()) : QString(), reason));
        return false;
    }
    // State changes only after all texts loaded: the buttons hide, the previous question is
    // dropped and the new chart's codes, placement and mode are stored.
    setButtonsVisible(false);
    question_.reset();
    chartQuestion_.clear();
    houseCodes_ = codes;
    shownCodes_ = shown;
    placement_ = placement;
    mode_ = mode;
    byHand_ = byHand;
    byCode_ = byCode;
    record_ = record;
    // Each house is drawn from the placed codes before the reveal starts.
    for (int h = 1; h <= 15; ++h)
        drawHouse(h);
    // The speed in force now holds for this whole reveal; a change in the settings meanwhile
    // waits for the next reading.
    revealInterval_ = program_.settings().revealInterval();
    // The board starts its reveal, and syncTimer then starts the timer the board asks for.
    board_.startReveal();
    syncTimer();
    chartOnScreen_ = true;
    updateSaveAction();
    Q_EMIT chartChanged(true);
    return true;
}

// A carried chart with a journal entry id is shown without a new record; with entry 0, it is
// recorded when its reveal finishes.
void MainWindow::showCarriedChart(const Program::CarriedChart& chart)
{
    // A chart the journal already has is not recorded again; one still appearing is, now.
    if (!showChart(chart.mode, chart.codes, chart.byHand, chart.byCode, chart.entry == 0))
        return; // the window stays empty
    // Set after showChart, which clears the chart's question.
    chartQuestion_ = chart.question;
    // Revealed at once: the whole reveal in one go.
    while (!board_.textsShown())
        revealTick();
    // A chart with an entry takes that entry's id; otherwise a carried question is given anew.
    if (chart.entry)
        question_.recorded(chart.entry);
    else if (!chartQuestion_.isEmpty())
        question_.given(chartQuestion_);
    // A non-negative house reopens the analysis on that house with this chart's codes and
    // placement.
    if (chart.analysedHouse >= 0)
        program_.openAnalysis(houseCodes_, this, question_.entry(), chart.analysedHouse,
                              placement_);
}

// All 15 recordsets are read into local copies first. The program's recordsets and the text boxes
// are replaced only when every house was read.
bool MainWindow::loadHouseTexts(ReadingMode mode, const std::array<FigureCode, 15>& codes,
                                QString* reason)
{
    std::array<Recordset, 15> sets;
    if (!readHouseReadings(program_.database(), mode, codes, &sets, reason)) return false;
    for (int h = 1; h <= 15; ++h) {
        program_.houseRecordsets()[h - 1] = sets[h - 1];
        // Each house's text is in a field numbered by the house, e.g. house 3 reads "kuca3".
        houseTexts_[h - 1]->setPlainText(sets[h - 1].text(QStringLiteral("kuca%1").arg(h)));
    }
    return true;
}

void MainWindow::drawHouse(int house)
{
    // A house is drawn from its placed code in the figure colour from the settings.
    board_.drawHouse(house, shownCodes_[house - 1], program_.settings().figureColourValue());
}

// finishing is read before the tick, so revealFinished runs once, on the very tick that shows the
// last text.
void MainWindow::revealTick()
{
    const bool finishing = !board_.textsShown();
    board_.tick();
    syncTimer();
    if (finishing && board_.textsShown()) revealFinished();
}

void MainWindow::revealFinished()
{
    access_->revealFinished();
    // The record keeps the program's house order, together with a key for the placement that was
    // in force.
    const ChartRevealed chart{QDateTime::currentDateTime(), program_.settings().languageCode(),
                              int(mode_), houseCodes_, byHand_, byCode_,
                              analysis::placementKey(placement_)};
    // Only with a recorder and a chart meant to be recorded; the new entry's id goes to the
    // question keeper.
    if (ReadingRecorder* recorder = program_.recorder(); recorder && record_)
        question_.recorded(recorder->chartRevealed(chart));
    // An analysis left open from an earlier chart of this window reads this one now.
    program_.analysisFollows(this, houseCodes_, placement_, question_.entry());
}

// The board is emptied and the timer follows it. The question, report and analysis are dropped
// before the reading buttons return.
void MainWindow::newQuestion()
{
    board_.newQuestion();
    syncTimer();
    question_.reset();
    chartQuestion_.clear();
    chartOnScreen_ = false;
    updateSaveAction();
    analysisAction_->setEnabled(false);
    program_.forgetAnalysis();
    setButtonsVisible(true);
    caveButton_->setFocus(); // the emptied houses are no longer stops for the keyboard
    Q_EMIT chartChanged(false);
}

void MainWindow::analysisClicked()
{
    // -1 opens the analysis with no house chosen beforehand.
    if (board_.textsShown())
        program_.openAnalysis(houseCodes_, this, question_.entry(), -1, placement_);
}

void MainWindow::saveClicked()
{
    // No chart since the last new question: nothing to report (the entry says so).
    if (!chartOnScreen_) return;
    writeReport();
}

// The tip shows the caption without its '&' mnemonic marks while a chart is on screen, e.g.
// "&Save" gives "Save"; otherwise it gives the reason. The status tip is empty with a chart.
void MainWindow::updateSaveAction()
{
    saveAction_->setEnabled(chartOnScreen_);
    const QString why =
        chartOnScreen_ ? QString()
                       : tr("Nema karte za izvještaj: najprije odaberite jedno od tri čitanja.");
    saveAction_->setToolTip(chartOnScreen_ ? saveAction_->text().remove(QLatin1Char('&')) : why);
    saveAction_->setStatusTip(why);
}

bool MainWindow::reportWithAnalysis(const std::array<FigureCode, 15>& codes)
{
    // A report for the analysis is written only when all texts are shown and the codes are those
    // of this window's chart.
    if (!board_.textsShown() || codes != houseCodes_) return false;
    writeReport();
    return true;
}

void MainWindow::writeReport()
{
    DocumentWindow* document = program_.documentWindow();
    program_.stopIntroMusic();
    program_.closeIntro();
    // Text inserted into the document from here on is 12 points.
    document->setInsertionSize(12);
    const QString prompt = texts_.questionPrompt;
    // Asked once per chart: asked again, the question comes filled in; no answer keeps it.
    const QString answer =
        program_.dialogs().askText(this, QStringLiteral("Orvinel"), prompt, chartQuestion_);
    if (!answer.trimmed().isEmpty()) {
        chartQuestion_ = answer;
        question_.given(answer);
    }

    ChartReportInput input;
    // The report uses the placed codes and the texts as they show. The analysis below is computed
    // on the program's house order.
    input.codes = shownCodes_;
    for (int h = 1; h <= 15; ++h)
        input.texts[h - 1] = houseTexts_[h - 1]->toPlainText();
    input.centreTitles = {leftWitnessTitle_->text(), rightWitnessTitle_->text(),
                          judgeTitle_->text()};
    for (int h = 1; h <= 12; ++h)
        input.houseTitles[h - 1] = texts_.houseTitle[h - 1];
    input.houseWord = texts_.houseWord;
    input.languageCode = program_.settings().languageCode();
    input.sharedFace = program_.settings().sharedFont().family();
    // A negative result means no analysis is shown for this chart, so the report gets neither
    // analysis text nor shield picture.
    if (const int quesited = program_.analysisShownFor(houseCodes_); quesited >= 0) {
        const analysis::Options options = program_.analysisOptions();
        input.analysis = analysistext::reportText(houseCodes_, quesited,
                                                  program_.settings().languageCode(), options,
                                                  program_.analysisTopic());
        input.shield = ShieldWidget::reportPicture(houseCodes_, quesited,
                                                   program_.settings().languageCode(),
                                                   program_.settings().figureColour(), options);
    }
    // The date is formatted short in the language in force; sketch_ is passed along with the
    // report.
    writeChartReport(*document, input, chartQuestion_,
                     shortDate(program_.settings().languageCode(), QDate::currentDate()), sketch_);
    program_.openFrom(this, document);
}

void MainWindow::dragonClicked()
{
    // The cave opens before the intro music stops and the intro closes.
    program_.openFrom(this, program_.cave());
    program_.stopIntroMusic();
    program_.closeIntro();
}

void MainWindow::openWindow(QWidget* window, bool stopMusic)
{
    if (stopMusic) program_.stopIntroMusic();
    program_.openFrom(this, window);
}

void MainWindow::changeLanguage(const QString& code)
{
    // Only non-Croatian languages are checked for their reading database here; Croatian is let
    // through.
    if (languageFromCode(code) != Language::Croatian &&
        !QFileInfo::exists(programFile(program_, ReadingDatabase::fileNameFor(code)))) {
        program_.dialogs().warn(this, QStringLiteral("Orvinel"), texts_.missingDatabaseMessage);
        // The menu moved its check mark to the refused entry; it goes back.
        for (QAction* a : {englishAction_, germanAction_, croatianAction_})
            a->setChecked(a->objectName() == QLatin1String(languageAction(program_.settings().languageCode())));
        return;
    }
    // The chart on the window goes along, to be shown at once in the new language.
    if (chartOnScreen_) {
        // The chart is carried with its mode, codes, origin, journal entry id and question. The
        // analysed house is -1 unless an open analysis shows these same codes.
        Program::CarriedChart carried{mode_,           houseCodes_,    byHand_, byCode_,
                                      question_.entry(), chartQuestion_, -1};
        if (auto* analysis = program_.existing<AnalysisWindow>();
            analysis && analysis->isVisible() && analysis->codes() == houseCodes_)
            carried.analysedHouse = analysis->chosenHouse();
        program_.carryChart(carried);
    }
    // The settings take the code before the program switches and starts again.
    program_.settings().setLanguageCode(code);
    program_.setLanguage(code);
    // The program starts over in the new language; it must not end in between.
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    program_.closeForLanguageChange();
    // leaving_ makes closeEvent just close, without asking the program to end.
    leaving_ = true;
    // With delete-on-close, deletion is deferred, so the following lines still run on a live
    // object.
    close();
    program_.start();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}

void MainWindow::fontFix()
{
    // baseFont is stored on first use from the label's own font; each later call only replaces the
    // family with the shared font's family.
    for (QLabel* l : nameLabels_) {
        QFont font =
            l->property("baseFont").isValid() ? l->property("baseFont").value<QFont>() : l->font();
        font.setFamily(program_.settings().sharedFont().family());
        l->setProperty("baseFont", font);
    }
    // Every name is set again, so each label is fitted anew to its bounds.
    for (int h = 1; h <= 15; ++h)
        setHouseName(h, nameLabels_[h - 1]->text());
    // The face often is the one the names already had: the user learns what the entry did.
    program_.dialogs().tell(
        this, QStringLiteral("Orvinel"),
        tr("Imena figura sada se pišu fontom \"%1\".").arg(program_.settings().sharedFont().family()));
}

void MainWindow::exitProgram()
{
    program_.end(Program::Ending::Command);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close button ends the program as Exit does, with its question about a changed
    // document; the program's own close (its end, a language change) just closes.
    if (!leaving_ && !program_.ending() && !program_.end(Program::Ending::Command)) {
        event->ignore();
        return;
    }
    // Close steps. (Showing the desktop taskbar again has no counterpart here.)
    program_.closeIntro();
    // The timer stops, so no tick reaches a closing window.
    revealTimer_.stop();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A menu bar tooltip over a disabled entry with a tip is shown here and consumed.
    if (event->type() == QEvent::ToolTip && watched == menuBar()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QAction* a = menuBar()->actionAt(help->pos());
        if (a && !a->isEnabled() && !a->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), a->toolTip(), menuBar());
            return true;
        }
    }
    // A mouse release on a house text's viewport tells the board which house was clicked. The
    // event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int h = 1; h <= 15; ++h) {
            if (watched == houseTexts_[h - 1]->viewport()) {
                board_.clickText(h);
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orvinel
