// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figureviewer.h"

#include "accessibility.h"
#include "allfigureswindow.h"
#include "editrescue.h"
#include "housereadings.h"
#include "mnemonics.h"
#include "ovalpoint.h"
#include "placement.h"
#include "program.h"
#include "readingdatabase.h"
#include "settings.h"
#include "twips.h"
#include "usercopy.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

namespace orvinel
{

namespace
{

// The navigator's buttons: first, previous, next, last.
const char* const kMoves[4] = {QT_TRANSLATE_NOOP("orvinel::FigureViewer", "Prva figura"),
                               QT_TRANSLATE_NOOP("orvinel::FigureViewer", "Prethodna figura"),
                               QT_TRANSLATE_NOOP("orvinel::FigureViewer", "Sljedeća figura"),
                               QT_TRANSLATE_NOOP("orvinel::FigureViewer", "Zadnja figura")};

const QColor kBackground(0x00, 0xC0, 0xC0); // &H00C0C000&
const QColor kGolden(197, 173, 37);         // 2469317
const QColor kLabelColour(255, 255, 255);

constexpr int kColumns[3] = {240, 840, 1440};
constexpr int kRows[4] = {240, 960, 1680, 2400};

// A small arrow for a navigator button, with a bar for the first and last row, drawn in a
// 12 x 12 box; plainly grey while the navigator is locked.
void drawMove(QPainter& p, RecordNavigator::Move move, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const bool forward = move == RecordNavigator::Next || move == RecordNavigator::Last;
    const bool bar = move == RecordNavigator::First || move == RecordNavigator::Last;
    QPainterPath arrow;
    const qreal tipX = forward ? 9.5 : 2.5;
    const qreal baseX = forward ? 3.5 : 8.5;
    arrow.moveTo(tipX, 6);
    arrow.lineTo(baseX, 1.5);
    arrow.lineTo(baseX, 10.5);
    arrow.closeSubpath();
    p.drawPath(arrow);
    if (bar) p.drawRect(QRectF(forward ? 9.5 : 1.0, 1.5, 1.5, 9));
}

// Draws the arrow at the size asked for, which on a scaled screen is counted in device pixels:
// a pixmap drawn once at 12 pixels would be blown up and blurred there.
class MoveIconEngine : public QIconEngine
{
public:
    explicit MoveIconEngine(RecordNavigator::Move move) : move_(move) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 12.0, rect.height() / 12.0);
        drawMove(*painter, move_,
                 mode == QIcon::Disabled ? QColor(0xb4, 0xb4, 0xb4) : QColor(Qt::black));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new MoveIconEngine(move_); }

private:
    RecordNavigator::Move move_;
};

} // namespace

RecordNavigator::RecordNavigator(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    static const char* const kNames[4] = {"First", "Previous", "Next", "Last"};
    for (int m = First; m <= Last; ++m) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(kNames[m]));
        b->setIcon(QIcon(new MoveIconEngine(Move(m))));
        b->setIconSize(QSize(12, 12)); // the arrow's own size, not the style's larger one
        b->setAutoRaise(false);
        b->setFixedWidth(twips::toPixels(300));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        connect(b, &QToolButton::clicked, this, [this, m] { Q_EMIT moveRequested(Move(m)); });
        buttons_[m] = b;
    }
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    row->addWidget(buttons_[First]);
    row->addWidget(buttons_[Previous]);
    row->addWidget(caption_, 1);
    row->addWidget(buttons_[Next]);
    row->addWidget(buttons_[Last]);
}

void RecordNavigator::setCaption(const QString& caption)
{
    caption_->setText(caption);
}

QString RecordNavigator::caption() const
{
    return caption_->text();
}

QToolButton* RecordNavigator::focusedButton() const
{
    for (QToolButton* b : buttons_)
        if (b->hasFocus()) return b;
    return nullptr;
}

void RecordNavigator::tellFigure(const QString& figure)
{
    // The button the keyboard pressed says the new figure; the others say it when reached.
    for (QToolButton* b : buttons_) {
        if (b->accessibleDescription() == figure) continue;
        if (b->hasFocus())
            accessibility::announce(b, figure);
        else
            b->setAccessibleDescription(figure);
    }
}

void RecordNavigator::setOpen(bool open)
{
    // Disabled, the focused button would give the focus away and the next Space would go
    // elsewhere: it stays enabled (the viewer ignores it while locked), the others grey out.
    QToolButton* kept = open ? nullptr : focusedButton();
    setEnabled(open || kept);
    for (QToolButton* b : buttons_)
        b->setEnabled(!kept || b == kept);
}

FigureViewer::FigureViewer(Program& program, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      program_(program)
{
    setObjectName(QStringLiteral("Preglednik"));
    QFont font{QStringLiteral("MS Sans Serif")};
    font.setPointSizeF(8.25);
    setFont(font);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    revealTimer_.setObjectName(QStringLiteral("proba"));
    revealTimer_.setInterval(reveal_.interval());
    connect(&revealTimer_, &QTimer::timeout, this, &FigureViewer::revealTick);
    connect(navigator_, &RecordNavigator::moveRequested, this, &FigureViewer::navigate);

    // Load steps.
    applyTexts();
    if (ReadingDatabase* db = program_.database()) {
        program_.sharedRecordset() = db->query(QStringLiteral("select * from geomancija order by broj"));
        rows_ = program_.sharedRecordset();
        connection_ = db->connection();
    }
    rows_.moveFirst();
    showRow();
    // Qt text is Unicode, so Text1's Croatian letters need no character set of their own.
    if (rows_.hasCurrent())
        drawCurrent(); // the first row is Via
    else
        render(); // no rows: an empty grid and nothing to move through

    adjustSize();
    placement::centre(this);
}

FigureViewer::~FigureViewer()
{
    // Closing has settled any edit already; this catches a window destroyed without closing.
    if (descriptionBox_->document()->isModified()) writeField(nullptr);
}

void FigureViewer::buildControls()
{
    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("board"));
    board->setFixedSize(twips::size(6135, 4200));
    board->setAutoFillBackground(true);
    QPalette pal = board->palette();
    pal.setColor(QPalette::Window, kBackground);
    board->setPalette(pal);
    setCentralWidget(board);

    for (int i = 0; i < ViewerReveal::kSpots; ++i) {
        auto* spot = new OvalPoint(board);
        spot->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        spot->setGeometry(twips::rect(kColumns[i % 3], kRows[i / 3], 495, 705));
        spot->setFill(kBackground);
        spot->hide();
        spots_[i] = spot;
    }

    nameLabel_ = new QLabel(board);
    nameLabel_->setObjectName(QStringLiteral("Label1"));
    nameLabel_->setGeometry(twips::rect(120, 3360, 1935, 375));
    nameLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont labelFont{QStringLiteral("Microsoft Sans Serif")};
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    nameLabel_->setFont(labelFont);
    QPalette labelPalette = nameLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, kLabelColour);
    nameLabel_->setPalette(labelPalette);
    nameLabel_->hide();

    descriptionBox_ = new QPlainTextEdit(board);
    descriptionBox_->setObjectName(QStringLiteral("Text1"));
    descriptionBox_->setGeometry(twips::rect(2040, 120, 3975, 3495));
    QFont textFont{QStringLiteral("MS Sans Serif")};
    textFont.setPointSizeF(9.75);
    textFont.setBold(true);
    descriptionBox_->setFont(textFont);
    descriptionBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descriptionBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    descriptionBox_->setReadOnly(true);
    // Tab goes on to the next control: a keyboard user passing through must not leave a tab
    // in the description (and a changed description behind).
    descriptionBox_->setTabChangesFocus(true);

    navigator_ = new RecordNavigator(board);
    navigator_->setObjectName(QStringLiteral("Data1"));
    navigator_->setGeometry(twips::rect(1440, 3720, 2460, 375));
}

void FigureViewer::buildMenus()
{
    auto command = [this](const char* name, auto handler) {
        auto* a = menuBar()->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    editAction_ = command("mnuEdit", [this] { editClicked(); });
    fastAction_ = command("mnuBrz", [this] { speedClicked(); });
    allFiguresAction_ = command("mnuSvefig", [this] { allFiguresClicked(); });
    closeAction_ = command("mnuClose", [this] { close(); });
}

void FigureViewer::applyTexts()
{
    // The window as designed speaks Croatian; it keeps that when the language matches none.
    setWindowTitle(tr("Preglednik"));
    editAction_->setText(tr("Uredi tekst"));
    fastAction_->setText(tr("Ubrzaj"));
    allFiguresAction_->setText(tr("Sve figure"));
    closeAction_->setText(tr("Zatvori"));
    navigator_->setCaption(tr("Listaj!"));
    navigator_->setAccessibleName(tr("Listaj!"));
    // Names for screen readers and test tools.
    descriptionBox_->setAccessibleName(tr("Opis figure"));
    for (int m = RecordNavigator::First; m <= RecordNavigator::Last; ++m) {
        QToolButton* b = navigator_->button(RecordNavigator::Move(m));
        b->setToolTip(tr(kMoves[m]));
        b->setAccessibleName(tr(kMoves[m]));
    }
}

void FigureViewer::showRow()
{
    descriptionBox_->setPlainText(rows_.text(QStringLiteral("preglednik")));
    descriptionBox_->document()->setModified(false);
}

void FigureViewer::drawCurrent()
{
    reveal_.draw(rows_.field(QStringLiteral("broj")).toInt());
    render();
    revealTimer_.start();
}

void FigureViewer::render()
{
    for (int i = 0; i < ViewerReveal::kSpots; ++i) {
        OvalPoint* spot = spots_[i];
        spot->setFill(reveal_.marked(i) ? kGolden : kBackground);
        spot->setMarked(reveal_.marked(i));
        spot->setVisible(reveal_.shown(i));
    }
    nameLabel_->setText(reveal_.label());
    nameLabel_->setVisible(reveal_.labelShown());
    const bool open = rows_.hasCurrent() && !reveal_.navigatorLocked();
    navigator_->setOpen(open);
    if (open) navigator_->tellFigure(reveal_.label());
}

void FigureViewer::revealTick()
{
    reveal_.tick();
    if (!reveal_.running()) revealTimer_.stop();
    render();
}

void FigureViewer::navigate(RecordNavigator::Move move)
{
    if (reveal_.navigatorLocked() || !rows_.hasCurrent()) return;
    // An edit is written before its row is left; if that fails the user stays with it.
    if (!writeBack()) return;
    const int before = rows_.position();
    switch (move) {
    case RecordNavigator::First:
        rows_.moveFirst();
        break;
    case RecordNavigator::Previous:
        rows_.movePrevious();
        break;
    case RecordNavigator::Next:
        rows_.moveNext();
        break;
    case RecordNavigator::Last:
        rows_.moveLast();
        break;
    }
    if (rows_.position() == before) return;
    showRow();
    if (!editMode_) {
        drawCurrent();
        return;
    }
    // While editing, the figure follows the row at once, so the user never edits one figure's
    // description under another figure's picture; nothing is revealed or locked.
    reveal_.showWhole(rows_.field(QStringLiteral("broj")).toInt());
    render();
}

bool FigureViewer::writeField(QString* reason)
{
    const QString column = QStringLiteral("preglednik");
    const QString edited = descriptionBox_->toPlainText();
    if (edited == rows_.text(column)) {
        descriptionBox_->document()->setModified(false);
        return true;
    }
    // An installed, read-only database: the edit goes to the user's own copy of it.
    const ReadingDatabase* db = program_.database();
    if (db && db->connection() == connection_) {
        db = program_.writableDatabase(reason);
        if (!db) return false;
        if (db->connection() != connection_) {
            db->adopt(rows_);
            connection_ = db->connection();
        }
    }
    if (!rows_.setField(column, edited, reason)) return false;
    descriptionBox_->document()->setModified(false);
    return true;
}

bool FigureViewer::writeBack(bool closing)
{
    if (!rows_.hasCurrent() || !descriptionBox_->document()->isModified()) return true;
    QString reason;
    if (writeField(&reason)) return true;
    const bool settled = editrescue::settle(
        program_.dialogs(), this, descriptionBox_->toPlainText(), reason, !closing,
        [this](QString* why) { return writeField(why); },
        QStringLiteral("figure-%1-description").arg(rows_.field(QStringLiteral("broj")).toInt()));
    if (settled) descriptionBox_->document()->setModified(false);
    return settled;
}

void FigureViewer::editClicked()
{
    editMode_ = true;
    program_.closeIntro();
    descriptionBox_->setReadOnly(false);
}

void FigureViewer::speedClicked()
{
    reveal_.speedUp();
    revealTimer_.setInterval(reveal_.interval()); // a running reveal goes on at the new pace
}

QWidget* FigureViewer::allFiguresClicked()
{
    QWidget* figures = program_.openFrom(nullptr, program_.allFiguresWindow());
    figures->setWindowTitle(mnemonics::plain(allFiguresAction_->text()));
    return figures;
}

void FigureViewer::closeEvent(QCloseEvent* event)
{
    writeBack(true); // closing always ends, once the user has settled a refused edit
    revealTimer_.stop();
    event->accept();
}

} // namespace orvinel
