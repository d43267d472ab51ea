// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingswindow.h"

#include "chartboard.h"
#include "accessibility.h"
#include "ovalpoint.h"
#include "placement.h"
#include "settings.h"
#include "twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace orvinel
{

namespace
{

constexpr int kIntervalMinimum = 1;
constexpr int kIntervalMaximum = 500;
// Dragging the speed bar changes the value many times a second; the disk sees the last one.
constexpr int kIntervalWriteDelay = 200;

const QColor kPreviewBackground(0xFF, 0xE0, 0xC0); // &H00C0E0FF&

// Left, top of the six sample points, a figure of two, two, one and one points.
constexpr int kSamples[6][2] = {{240, 240},  {840, 2400}, {1440, 240},
                                {240, 1320}, {840, 3480}, {1440, 1320}};

QFont designFont(const char* face, bool bold)
{
    QFont font{QString::fromLatin1(face)};
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QWidget* colourMark(QWidget* parent, const char* name, const QColor& colour, const QRect& place)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(QLatin1String(name));
    mark->setGeometry(place);
    mark->setAutoFillBackground(true);
    QPalette pal = mark->palette();
    pal.setColor(QPalette::Window, colour);
    mark->setPalette(pal);
    return mark;
}

} // namespace

SettingsWindow::SettingsWindow(Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings), mixer_(settings.figureColourText())
{
    setObjectName(QStringLiteral("Frmboja"));
    setFont(designFont("MS Sans Serif", false));
    setFixedSize(twips::size(7365, 5895));
    buildControls();

    // Load steps.
    hiddenFields_[3]->setText(mixer_.colourText());
    fillSamples(settings_.figureColour());
    // Qt text is Unicode, so Label17's Croatian letters need no character set of their own.
    // A stored speed outside the bar's range is shown at the nearer end.
    const int interval = std::clamp(settings_.revealInterval(), kIntervalMinimum, kIntervalMaximum);
    speedBar_->setValue(interval);
    slowLabel_->setText(QString::number(interval));
    // The sliders stand at the colour in force.
    redSlider_->setValue(mixer_.sliderValue(ColourMixer::Red));
    greenSlider_->setValue(mixer_.sliderValue(ColourMixer::Green));
    blueSlider_->setValue(mixer_.sliderValue(ColourMixer::Blue));
    applyTexts();

    // Wired after the load so that opening the window writes nothing.
    connect(redSlider_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Red, v); });
    connect(greenSlider_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Green, v); });
    connect(blueSlider_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Blue, v); });
    connect(speedBar_, &QScrollBar::valueChanged, this, &SettingsWindow::speedChanged);
    connect(defaultButton_, &QPushButton::clicked, this, &SettingsWindow::takeColour);
    connect(resetButton_, &QPushButton::clicked, this, &SettingsWindow::mixDefaultColour);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    intervalWrite_.setSingleShot(true);
    intervalWrite_.setInterval(kIntervalWriteDelay);
    connect(&intervalWrite_, &QTimer::timeout, this, &SettingsWindow::flushInterval);

    placement::centre(this);
}

SettingsWindow::~SettingsWindow()
{
    flushInterval();
}

void SettingsWindow::buildControls()
{
    colourFrame_ = new QGroupBox(this);
    colourFrame_->setObjectName(QStringLiteral("Frame1"));
    colourFrame_->setGeometry(twips::rect(240, 120, 2415, 4815));

    sample_ = new QWidget(colourFrame_);
    sample_->setObjectName(QStringLiteral("Picture11"));
    sample_->setGeometry(twips::rect(120, 240, 2175, 4455));
    sample_->setAutoFillBackground(true);
    QPalette pal = sample_->palette();
    pal.setColor(QPalette::Window, kPreviewBackground);
    sample_->setPalette(pal);
    for (int i = 0; i < 6; ++i) {
        auto* point = new OvalPoint(sample_);
        point->setObjectName(QStringLiteral("picture1(%1)").arg(i));
        point->setGeometry(twips::rect(kSamples[i][0], kSamples[i][1], 495, 705));
        samplePoints_[i] = point;
    }

    auto slider = [this](const char* name, int left) {
        auto* s = new QSlider(Qt::Vertical, this);
        s->setObjectName(QString::fromUtf8(name));
        s->setGeometry(twips::rect(left, 120, 495, 5175));
        s->setRange(0, ColourMixer::kSliderMaximum);
        // 0 at the top, so the top is full intensity; the keys and the wheel follow the handle.
        s->setInvertedAppearance(true);
        s->setInvertedControls(true);
        s->setPageStep(16);
        // A screen reader says the amount of the colour the slider sets, full at the top.
        constexpr int top = ColourMixer::kSliderMaximum;
        accessibility::setValue(s, QAccessible::Slider,
                                {[s] { return top - s->value(); }, 0, top,
                                 [s](int amount) { s->setValue(top - amount); }});
        return s;
    };
    redSlider_ = slider("SldRot", 3120);
    greenSlider_ = slider("SldGrün", 4080);
    blueSlider_ = slider("SldBlau", 5040);
    // The groove below the handle shows the amount in the component's colour, so that a
    // slider at the bottom looks as empty as the 00 it stands for.
    const QString grooveStyle = QStringLiteral(
        "QSlider::groove:vertical { width: 6px; border: 1px solid #8c8c8c; border-radius: 3px;"
        " background: #f4f4f4; }"
        "QSlider::add-page:vertical { border: 1px solid #8c8c8c; border-radius: 3px;"
        " background: %1; }"
        "QSlider::sub-page:vertical { border: 1px solid #8c8c8c; border-radius: 3px;"
        " background: #f4f4f4; }"
        "QSlider::handle:vertical { height: 10px; margin: 0 -8px; border: 1px solid #6e6e6e;"
        " border-radius: 3px; background: #fafafa; }"
        "QSlider::handle:vertical:focus { border: 2px solid palette(highlight);"
        " background: palette(highlight); }");
    redSlider_->setStyleSheet(grooveStyle.arg(QLatin1String("#ff0000")));
    greenSlider_->setStyleSheet(grooveStyle.arg(QLatin1String("#008000")));
    blueSlider_->setStyleSheet(grooveStyle.arg(QLatin1String("#0000ff")));

    colourMark(this, "Shape1(0)", QColor(255, 0, 0), twips::rect(2880, 120, 255, 135));
    colourMark(this, "Shape2", QColor(0, 128, 0), twips::rect(3900, 120, 255, 135));
    colourMark(this, "Shape3", QColor(0, 0, 255), twips::rect(4740, 120, 375, 135));
    colourMark(this, "Label4", QColor(255, 0, 0), twips::rect(3000, 5400, 495, 255));
    colourMark(this, "Label5", QColor(0, 128, 0), twips::rect(4080, 5400, 495, 255));
    colourMark(this, "Label6", QColor(0, 0, 192), twips::rect(5040, 5400, 495, 255));
    for (QSlider* s : {redSlider_, greenSlider_, blueSlider_})
        s->raise(); // the marks sit just beside the sliders' heads

    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        t->setReadOnly(true);
        t->hide();
        hiddenFields_[i] = t;
    }
    for (int i = 0; i < 3; ++i)
        hiddenFields_[i]->setText(mixer_.hexText(ColourMixer::Component(i)));

    speedLabel_ = new QLabel(this);
    speedLabel_->setObjectName(QStringLiteral("Label17"));
    speedLabel_->setGeometry(twips::rect(5520, 960, 1815, 1335));
    speedLabel_->setFont(designFont("MS Sans Serif", true));
    speedLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    speedLabel_->setWordWrap(true);

    speedBar_ = new QScrollBar(Qt::Vertical, this);
    speedBar_->setObjectName(QStringLiteral("VScroll1"));
    speedBar_->setGeometry(twips::rect(6240, 2280, 375, 1335));
    speedBar_->setRange(kIntervalMinimum, kIntervalMaximum);
    speedBar_->setSingleStep(1);
    speedBar_->setPageStep(10);
    speedBar_->setFocusPolicy(Qt::StrongFocus); // the speed is set from the keyboard too

    fastLabel_ = new QLabel(this);
    fastLabel_->setObjectName(QStringLiteral("Label21"));
    fastLabel_->setGeometry(twips::rect(6720, 2400, 615, 255));

    slowLabel_ = new QLabel(this);
    slowLabel_->setObjectName(QStringLiteral("Label20"));
    slowLabel_->setGeometry(twips::rect(6840, 2760, 375, 375));
    slowLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // What the number does, under the bar.
    speedEffect_ = new QLabel(this);
    speedEffect_->setObjectName(QStringLiteral("speedEffect"));
    speedEffect_->setGeometry(twips::rect(5400, 3720, 1935, 1500));
    speedEffect_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    speedEffect_->setWordWrap(true);

    defaultButton_ = new QPushButton(this);
    defaultButton_->setObjectName(QStringLiteral("Command1"));
    defaultButton_->setGeometry(twips::rect(120, 5040, 2655, 375));
    defaultButton_->setFont(designFont("MS Sans Serif", true));

    resetButton_ = new QPushButton(this);
    resetButton_->setObjectName(QStringLiteral("defaultColour"));
    resetButton_->setGeometry(twips::rect(120, 5460, 2655, 375));
    resetButton_->setFont(designFont("MS Sans Serif", false));

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("cmdEnde"));
    closeButton_->setGeometry(twips::rect(5640, 5280, 1575, 495));
    closeButton_->setFont(designFont("Arial", true));

    // Tab follows the screen: the three sliders, the speed beside them, then the buttons.
    setTabOrder(redSlider_, greenSlider_);
    setTabOrder(greenSlider_, blueSlider_);
    setTabOrder(blueSlider_, speedBar_);
    setTabOrder(speedBar_, defaultButton_);
    setTabOrder(defaultButton_, resetButton_);
    setTabOrder(resetButton_, closeButton_);
}

void SettingsWindow::applyTexts()
{
    setWindowTitle(tr("Postavke"));
    colourFrame_->setTitle(tr("Boja"));
    defaultButton_->setText(tr("Preuzimam ovu boju figura!"));
    defaultButton_->setAccessibleName(defaultButton_->text());
    speedLabel_->setText(tr("Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu"));
    resetButton_->setText(tr("&Zadana boja"));
    resetButton_->setAccessibleName(tr("Zadana boja"));
    resetButton_->setToolTip(tr("Klizači se vraćaju na zadanu boju; preuzmite je gumbom iznad."));
    showSpeedEffect(speedBar_->value());
    closeButton_->setText(tr("Izlazim"));
    closeButton_->setAccessibleName(closeButton_->text());
    closeButton_->setToolTip(tr("Natrag na glavni prozor"));
    fastLabel_->setText(tr("Interval"));
    speedBar_->setAccessibleName(fastLabel_->text());
    redSlider_->setAccessibleName(tr("Crvena"));
    greenSlider_->setAccessibleName(tr("Zelena"));
    blueSlider_->setAccessibleName(tr("Plava"));
}

void SettingsWindow::sliderMoved(ColourMixer::Component component, int value)
{
    mixer_.sliderMoved(component, value);
    hiddenFields_[component]->setText(mixer_.hexText(component));
    hiddenFields_[3]->setText(mixer_.colourText());
    fillSamples(colourFromValue(mixer_.colourValue()));
}

void SettingsWindow::mixDefaultColour()
{
    const std::array<int, 3> values = ColourMixer::sliderValues(kDefaultFigureColour);
    redSlider_->setValue(values[ColourMixer::Red]);
    greenSlider_->setValue(values[ColourMixer::Green]);
    blueSlider_->setValue(values[ColourMixer::Blue]);
}

void SettingsWindow::showSpeedEffect(int interval)
{
    const int seconds = std::max(1, int(std::lround(ChartBoard::revealDuration(interval) / 1000.0)));
    speedEffect_->setText(tr("Manji broj, brže slaganje: cijela karta za oko %1 s. Nova brzina "
                             "vrijedi od sljedećeg čitanja.")
                              .arg(seconds));
}

void SettingsWindow::fillSamples(const QColor& colour)
{
    for (OvalPoint* point : samplePoints_)
        point->setFill(colour);
}

void SettingsWindow::takeColour()
{
    settings_.setFigureColourText(mixer_.colourText());
}

void SettingsWindow::speedChanged(int value)
{
    settings_.holdRevealInterval(value);
    slowLabel_->setText(QString::number(value));
    showSpeedEffect(value);
    pendingInterval_ = value;
    intervalWrite_.start();
}

void SettingsWindow::flushInterval()
{
    intervalWrite_.stop();
    if (!pendingInterval_) return;
    const int value = *pendingInterval_;
    pendingInterval_.reset();
    settings_.holdRevealInterval(value);
    settings_.storeRevealInterval();
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    flushInterval();
    event->accept();
}

} // namespace orvinel
