// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cavewindow.h"

#include "accessibility.h"
#include "cavereport.h"
#include "documentwindow.h"
#include "housereadings.h"
#include "languagelayer.h"
#include "mainwindow.h"
#include "ovalpoint.h"
#include "placement.h"
#include "program.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "settings.h"
#include "twips.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace orvinel
{

namespace
{

const QColor kYellow(255, 255, 0); // &H0000FFFF&
const QColor kBlack(0, 0, 0);

constexpr int kRevealInterval = 270;
constexpr int kNarrowWidth = 2130;
constexpr int kOpenWidth = 8045;
constexpr int kHeight = 4515;

// Columns and rows of the grid, left and top, and the size of one spot.
constexpr int kSpotLeft[3] = {240, 840, 1440};
constexpr int kSpotTop[4] = {120, 1080, 2040, 3000};
constexpr int kSpotWidth = 495;
constexpr int kSpotHeight = 705;

QFont designFont(const char* face, double points)
{
    QFont font{QString::fromLatin1(face)};
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

CaveWindow::CaveWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program), question_(program.recorder())
{
    setObjectName(QStringLiteral("zmaj"));
    // Fixed single border, neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("zmajArea"));
    QPalette black = area_->palette();
    black.setColor(QPalette::Window, kBlack);
    area_->setPalette(black);
    area_->setAutoFillBackground(true);
    area_->setFixedSize(twips::size(kNarrowWidth, kHeight));
    setCentralWidget(area_);

    for (int i = 0; i < CaveReading::kSpots; ++i) {
        auto* spot = new OvalPoint(area_);
        spot->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        spot->setGeometry(twips::rect(kSpotLeft[i % 3], kSpotTop[i / 3], kSpotWidth, kSpotHeight));
        QPalette outline = spot->palette();
        outline.setColor(QPalette::WindowText, kBlack);
        spot->setPalette(outline);
        spot->hide();
        spots_[i] = spot;
    }

    nameLabel_ = new QLabel(area_);
    nameLabel_->setObjectName(QStringLiteral("Label1"));
    nameLabel_->setGeometry(twips::rect(120, 3840, 1935, 615));
    nameLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nameLabel_->setWordWrap(true);
    nameLabel_->setFont(designFont("MS Sans Serif", 8.25));
    QPalette yellowText = nameLabel_->palette();
    yellowText.setColor(QPalette::WindowText, kYellow);
    nameLabel_->setPalette(yellowText);
    nameLabel_->hide();

    for (int k = 1; k <= CaveReading::kTexts; ++k) {
        auto* box = new QTextEdit(area_);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setGeometry(twips::rect(2160, 120, 5775, k == 4 ? 4335 : 3975));
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setFont(designFont("Book Antiqua", 12));
        QTextOption centred = box->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(centred);
        box->hide();
        answerTexts_[k - 1] = box;
    }

    backButton_ = new QPushButton(tr("Natrag"), area_);
    backButton_->setObjectName(QStringLiteral("zmajCom"));
    backButton_->setAccessibleName(backButton_->text());
    backButton_->setGeometry(twips::rect(3720, 3600, 975, 375));
    backButton_->setFont(designFont("MS Sans Serif", 8.25));
    backButton_->hide();
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);

    saveAction_ = menuBar()->addAction(tr("Tiskaj"));
    saveAction_->setObjectName(QStringLiteral("mnuTisk"));
    connect(saveAction_, &QAction::triggered, this, &CaveWindow::saveClicked);
    closeAction_ = menuBar()->addAction(tr("Zatvori"));
    closeAction_->setObjectName(QStringLiteral("mnuClose"));
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
    setWindowTitle(tr("U zmajevoj spilji"));

    // Load: texts, then the draw, the two queries and the figure. The Croatian menu captions
    // are also the design's; the question has no prompt when the language matches none.
    if (program_.settings().languageMatched()) questionPrompt_ = tr("Koje ste pitanje postavili?");
    // Until the reveal ends the window is just the grid, yet wide enough that its menu stays
    // readable in every language.
    narrowWidth_ = std::max(twips::toPixels(kNarrowWidth), menuBar()->sizeHint().width());
    area_->setFixedWidth(narrowWidth_);

    program_.random().seedFromTimeOfDay();
    reading_.draw(program_.random());
    const int n = reading_.figureNumber();
    const int k = reading_.textChoice();
    const ReadingDatabase* db = program_.database();
    // The text rows go into the slot the figure viewer shares; they stay until the cave closes.
    program_.sharedRecordset() = db ? db->query(CaveReading::textQuery(n, k)) : Recordset();
    codeRow_ = db ? db->query(CaveReading::codeQuery(n)) : Recordset();
    QTextEdit* shown = answerTexts_[k - 1];
    // Without a row for the number the box stays empty.
    shown->setPlainText(program_.sharedRecordset().text(CaveReading::textColumn(k)));
    drawFigure();
    shown->setAccessibleName(nameLabel_->text());
    // Read line by line with a caret; read out whole when it appears (see openOut).
    shown->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    shown->setTabChangesFocus(true);
    // Until the answer is out the keyboard rests on the cave itself, which says where it is.
    area_->setAccessibleName(windowTitle());
    accessibility::setRole(area_, QAccessible::Pane);
    area_->setFocus();

    revealTimer_.setInterval(kRevealInterval);
    connect(&revealTimer_, &QTimer::timeout, this, &CaveWindow::revealTick);
    revealTimer_.start();
    placement::centre(this);
}

CaveWindow::~CaveWindow()
{
    // The text rows are released with the window.
    program_.sharedRecordset().release();
}

void CaveWindow::drawFigure()
{
    const CellSet spots = reading_.spots();
    for (int i = 0; i < CaveReading::kSpots; ++i) {
        spots_[i]->setFill(spots.test(i) ? kYellow : kBlack);
        spots_[i]->setMarked(spots.test(i));
        spots_[i]->hide();
    }
    nameLabel_->hide();
    nameLabel_->setText(reading_.caption(program_.settings().languageCode()));
    reading_.startReveal();
    spots_[0]->setVisible(reading_.spotShown(0));
}

void CaveWindow::revealTick()
{
    const int position = reading_.revealTick();
    if (position >= 0) spots_[position]->show();
    if (reading_.opened()) openOut();
}

void CaveWindow::openOut()
{
    revealTimer_.stop();
    nameLabel_->show();
    area_->setFixedWidth(std::max(twips::toPixels(kOpenWidth), narrowWidth_));
    // The text lies beside the grid, out of a narrow window until now.
    QTextEdit* answer = answerTexts_[reading_.textChoice() - 1];
    answer->show();
    backButton_->show();
    // The keyboard goes to the answer, and a screen reader reads it as it appears.
    answer->setAccessibleDescription(answer->toPlainText());
    answer->setFocus(Qt::OtherFocusReason);
    // The answer is out: the journal keeps it.
    if (ReadingRecorder* recorder = program_.recorder())
        question_.recorded(
            recorder->caveAnswered({QDateTime::currentDateTime(), program_.settings().languageCode(),
                                    reading_.figureNumber(), reading_.textChoice()}));
    // The cave opens out about its middle, not towards one side.
    adjustSize();
    placement::centre(this);
}

void CaveWindow::sketchFigure()
{
    sketch_.sketchFigure(codeRow_.field(QStringLiteral("id")).toInt(), program_.settings().languageCode());
}

void CaveWindow::saveClicked()
{
    QPointer<CaveWindow> self(this); // the window may close while the question stands
    sketchFigure();
    QPointer<DocumentWindow> document = program_.documentWindow();
    const QString answer = program_.dialogs().askText(this, windowTitle(), questionPrompt_);
    if (!self || !document) return;
    question_.given(answer);
    const QString date = shortDate(program_.settings().languageCode(), QDate::currentDate());
    // Each report replaces whatever the document held.
    writeCaveReport(*document, answer, date, sketch_,
                    answerTexts_[reading_.textChoice() - 1]->toPlainText());
    // Shown again, a document window the user minimised comes back with the new report; closed,
    // it gives the keyboard back to the cave.
    program_.openFrom(this, document);
}

} // namespace orvinel
