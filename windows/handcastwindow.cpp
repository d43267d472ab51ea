// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handcastwindow.h"

#include "mainwindow.h"
#include "handlinefield.h"
#include "languagelayer.h"
#include "mainwindowtexts.h"
#include "placement.h"
#include "program.h"
#include "settings.h"
#include "shieldpicture.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvinel
{

// A mother as it forms: its points once its four rows are there.
class MotherPreview : public QWidget
{
public:
    // Keeps a reference to the settings, not a copy, so each paint reads the current figure
    // colour. The Settings object must outlive the preview.
    MotherPreview(const Settings& settings, QWidget* parent) : QWidget(parent), settings_(settings)
    {
        setMinimumSize(60, 90);
    }
    void setCode(FigureCode code)
    {
        code_ = code;
        update();
    }
    QSize sizeHint() const override { return {80, 100}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 4-pixel inset keeps the points off the widget's edge. code_ starts at 0, the value
        // changed() passes while a mother's rows are incomplete and for which it shows no name.
        shield::paintPoints(p, QRectF(rect()).adjusted(4, 4, -4, -4), code_,
                            settings_.figureColour());
    }

private:
    const Settings& settings_;
    FigureCode code_ = 0;
};

// Builds the window in this order: intro, mode choice, a grid of sixteen line fields with four
// previews below them, the status line, then the buttons. The line fields all share cast_, and
// each is given its own index.
HandCastWindow::HandCastWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program)
{
    setObjectName(QStringLiteral("HandCastWindow"));
    setWindowTitle(tr("Ručno bacanje"));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Unesite četiri majke, redak po redak: tipka 1 ili 2 za jednu ili dvije točke, ili "
           "klik na redak: prvi klik daje jednu točku, svaki sljedeći mijenja jednu točku u "
           "dvije i natrag. Ili točke kako ruka ide: razmaknica ili klik za svaku točku, Enter "
           "za sljedeći redak; neparan broj točaka daje jednu točku, paran dvije."),
        this);
    intro->setObjectName(QStringLiteral("HandInstructions"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    byRows_ = new QRadioButton(tr("Klik: &jedna ili dvije točke"), this);
    byDots_ = new QRadioButton(tr("Klik: &točku po točku"), this);
    byRows_->setObjectName(QStringLiteral("HandByRows"));
    byDots_->setObjectName(QStringLiteral("HandByDots"));
    // The choice is checked before the toggled signal is connected. Connecting first would run
    // setRowMode while lines_ still holds null pointers.
    byRows_->setChecked(true);
    auto* modes = new QButtonGroup(this);
    modes->addButton(byRows_);
    modes->addButton(byDots_);
    connect(byRows_, &QRadioButton::toggled, this, &HandCastWindow::setRowMode);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(byRows_);
    modeRow->addWidget(byDots_);
    modeRow->addStretch(1);
    layout->addLayout(modeRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    for (int m = 0; m < 4; ++m) {
        auto* heading = new QLabel(tr("&%1. majka").arg(m + 1), this);
        grid->addWidget(heading, 0, m);
        for (int r = 0; r < 4; ++r) {
            // Column m holds mother m, and row r is its rth line. Index 4*m+r is the order in
            // which Enter moves through the lines.
            const int index = 4 * m + r;
            auto* field = new HandLineField(cast_, index, this);
            field->setFigureColour(program_.settings().figureColour());
            lines_[index] = field;
            grid->addWidget(field, 1 + r, m);
            connect(field, &HandLineField::rowEntered, this, &HandCastWindow::enterRow);
            connect(field, &HandLineField::rowToggled, this, &HandCastWindow::toggleRow);
            connect(field, &HandLineField::dotAdded, this, &HandCastWindow::addDot);
            connect(field, &HandLineField::cleared, this, &HandCastWindow::clearLine);
            connect(field, &HandLineField::moveBy, this,
                    [this](int from, int delta) { moveTo(from + delta); });
        }
        heading->setBuddy(lines_[4 * m]);
        previews_[m] = new MotherPreview(program_.settings(), this);
        previews_[m]->setObjectName(QStringLiteral("HandMother(%1)").arg(m));
        // Grid rows: 0 holds the heading, 1 to 4 the lines, 5 the preview and 6 the figure's name.
        grid->addWidget(previews_[m], 5, m, Qt::AlignHCenter);
        motherNames_[m] = new QLabel(this);
        motherNames_[m]->setAlignment(Qt::AlignHCenter);
        motherNames_[m]->setObjectName(QStringLiteral("HandMotherName(%1)").arg(m));
        grid->addWidget(motherNames_[m], 6, m);
    }
    layout->addLayout(grid);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("HandStatus"));
    layout->addWidget(status_);

    // The three readings with the main window's captions (the letters are given on showing).
    const std::array<QString, 3> captions =
        mainWindowTexts(program_.settings().languageMatched()).command3;
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        readings_[i] = new QPushButton(captions[i], this);
        readings_[i]->setObjectName(QStringLiteral("HandReading(%1)").arg(i));
        readings_[i]->setAccessibleName(captions[i]);
        // No button becomes the default, so Enter stays with the line fields, where it ends a row.
        readings_[i]->setAutoDefault(false);
        connect(readings_[i], &QPushButton::clicked, this, [this, i] { chooseReading(i); });
        buttons->addWidget(readings_[i]);
    }
    buttons->addStretch(1);
    clear_ = new QPushButton(tr("&Očisti"), this);
    clear_->setObjectName(QStringLiteral("HandClear"));
    clear_->setAccessibleName(tr("Očisti"));
    clear_->setAutoDefault(false);
    connect(clear_, &QPushButton::clicked, this, &HandCastWindow::clearAll);
    buttons->addWidget(clear_);
    layout->addLayout(buttons);

    // Fills every preview and name, disables the readings and sets the status to "Preostalo
    // redaka: 16".
    for (int line = 0; line < HandCast::kLines; ++line)
        changed(line);
    resize(760, 460);
    placement::centre(this);
    // Focus is set directly here, because moveTo does nothing while the window is hidden.
    lines_[0]->setFocus();
}

void HandCastWindow::setRowMode(bool rows)
{
    for (auto* field : lines_)
        field->setRowMode(rows);
    // Keeps the radio buttons in step when the mode is set from elsewhere. Checking a button emits
    // toggled, which calls this again with the same value, and this test then stops the loop.
    if (byRows_->isChecked() != rows) (rows ? byRows_ : byDots_)->setChecked(true);
}

void HandCastWindow::enterRow(int line, int points)
{
    if (!cast_.setRow(line, points)) return;
    changed(line);
    moveTo(line + 1);
}

void HandCastWindow::toggleRow(int line)
{
    // A click stays on its line, so that the next click there corrects it.
    if (cast_.setRow(line, cast_.row(line) == 1 ? 2 : 1)) changed(line);
}

void HandCastWindow::addDot(int line)
{
    if (cast_.addDot(line)) changed(line);
}

void HandCastWindow::clearLine(int line)
{
    cast_.clearLine(line);
    changed(line);
}

void HandCastWindow::clearAll()
{
    cast_.clear();
    for (int line = 0; line < HandCast::kLines; ++line)
        changed(line);
    moveTo(0);
}

void HandCastWindow::moveTo(int line)
{
    // Out-of-range targets are ignored, so callers can pass line±1 without checking the bounds
    // first.
    if (line >= 0 && line < HandCast::kLines && isVisible()) lines_[line]->setFocus();
}

// Only the line and its mother change: a keystroke redraws no more than that.
void HandCastWindow::changed(int line)
{
    if (line < 0 || line >= HandCast::kLines) return;
    lines_[line]->refresh();
    const int m = line / 4;
    const FigureCode code = cast_.mother(m);
    previews_[m]->setCode(code);
    // Code 0 gets no name, and the accessible name then falls back to the number alone.
    const QString name = code ? FigureTable::name(code, program_.settings().languageCode()) : QString();
    motherNames_[m]->setText(name);
    previews_[m]->setAccessibleName(name.isEmpty() ? tr("%1. majka").arg(m + 1)
                                                   : tr("%1. majka: %2").arg(m + 1).arg(name));
    const bool complete = cast_.complete();
    for (auto* b : readings_)
        b->setEnabled(complete);
    int empty = 0;
    // Counts the rows still empty. With three rows entered, the status reads "Preostalo redaka:
    // 13".
    for (int l = 0; l < HandCast::kLines; ++l)
        empty += cast_.row(l) == 0;
    status_->setText(complete ? tr("Sve četiri majke su unesene: odaberite čitanje.")
                              : tr("Preostalo redaka: %1").arg(empty));
}

bool HandCastWindow::chooseReading(int index)
{
    MainWindow* main = program_.mainWindow();
    // index 0 to 2 maps straight onto ReadingMode through the cast below.
    if (!main || !cast_.complete() || index < 0 || index > 2) return false;
    // Whatever the main window showed gives way, as after a new question.
    main->newQuestion();
    // If showChart fails, this window stays open with its entries kept, although newQuestion has
    // already cleared the main window.
    if (!main->showChart(static_cast<ReadingMode>(index), cast_.houseCodes(), true)) return false;
    close();
    return true;
}

void HandCastWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HandCastWindow::menuCaption(const QString& languageCode)
{
    // This is static, so it can label the menu in any language before the window exists. The
    // context differs from the class's tr context, and QT_TRANSLATE_NOOP only marks the string for
    // extraction.
    return translateIn(languageFromCode(languageCode), "orvinel::handcastentry",
                       QT_TRANSLATE_NOOP("orvinel::handcastentry", "Ručno bacanje"));
}

} // namespace orvinel
