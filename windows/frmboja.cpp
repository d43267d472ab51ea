// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmboja.h"

#include "ovalpoint.h"
#include "placement.h"
#include "settingsstore.h"
#include "sharedvalues.h"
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

Frmboja::Frmboja(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      mixer_(shared().figureColourText)
{
    setObjectName(QStringLiteral("Frmboja"));
    setFont(designFont("MS Sans Serif", false));
    setFixedSize(twips::size(7365, 5895));
    buildControls();

    // Load steps.
    text_[3]->setText(mixer_.colourText());
    fillSamples(shared().figureColour());
    // Qt text is Unicode, so Label17's Croatian letters need no character set of their own.
    // A stored speed outside the bar's range is shown at the nearer end.
    const int interval = std::clamp(shared().revealInterval, kIntervalMinimum, kIntervalMaximum);
    vScroll1_->setValue(interval);
    label20_->setText(QString::number(interval));
    applyTexts();

    // Wired after the load so that opening the window writes nothing.
    connect(sldRot_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Red, v); });
    connect(sldGrün_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Green, v); });
    connect(sldBlau_, &QSlider::valueChanged, this,
            [this](int v) { sliderMoved(ColourMixer::Blue, v); });
    connect(vScroll1_, &QScrollBar::valueChanged, this, &Frmboja::speedChanged);
    connect(command1_, &QPushButton::clicked, this, &Frmboja::takeColour);
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);

    intervalWrite_.setSingleShot(true);
    intervalWrite_.setInterval(kIntervalWriteDelay);
    connect(&intervalWrite_, &QTimer::timeout, this, &Frmboja::flushInterval);

    placement::centre(this);
}

Frmboja::~Frmboja()
{
    flushInterval();
}

void Frmboja::buildControls()
{
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips::rect(240, 120, 2415, 4815));

    picture11_ = new QWidget(frame1_);
    picture11_->setObjectName(QStringLiteral("Picture11"));
    picture11_->setGeometry(twips::rect(120, 240, 2175, 4455));
    picture11_->setAutoFillBackground(true);
    QPalette pal = picture11_->palette();
    pal.setColor(QPalette::Window, kPreviewBackground);
    picture11_->setPalette(pal);
    for (int i = 0; i < 6; ++i) {
        auto* point = new OvalPoint(picture11_);
        point->setObjectName(QStringLiteral("picture1(%1)").arg(i));
        point->setGeometry(twips::rect(kSamples[i][0], kSamples[i][1], 495, 705));
        picture1_[i] = point;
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
        // At the bottom, where a component that has not moved counts as 00.
        s->setValue(ColourMixer::kSliderMaximum);
        return s;
    };
    sldRot_ = slider("SldRot", 3120);
    sldGrün_ = slider("SldGrün", 4080);
    sldBlau_ = slider("SldBlau", 5040);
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
    sldRot_->setStyleSheet(grooveStyle.arg(QLatin1String("#ff0000")));
    sldGrün_->setStyleSheet(grooveStyle.arg(QLatin1String("#008000")));
    sldBlau_->setStyleSheet(grooveStyle.arg(QLatin1String("#0000ff")));

    colourMark(this, "Shape1(0)", QColor(255, 0, 0), twips::rect(2880, 120, 255, 135));
    colourMark(this, "Shape2", QColor(0, 128, 0), twips::rect(3900, 120, 255, 135));
    colourMark(this, "Shape3", QColor(0, 0, 255), twips::rect(4740, 120, 375, 135));
    colourMark(this, "Label4", QColor(255, 0, 0), twips::rect(3000, 5400, 495, 255));
    colourMark(this, "Label5", QColor(0, 128, 0), twips::rect(4080, 5400, 495, 255));
    colourMark(this, "Label6", QColor(0, 0, 192), twips::rect(5040, 5400, 495, 255));
    for (QSlider* s : {sldRot_, sldGrün_, sldBlau_})
        s->raise(); // the marks sit just beside the sliders' heads

    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        t->setReadOnly(true);
        t->hide();
        text_[i] = t;
    }
    for (int i = 0; i < 3; ++i)
        text_[i]->setText(mixer_.hexText(ColourMixer::Component(i)));

    label17_ = new QLabel(this);
    label17_->setObjectName(QStringLiteral("Label17"));
    label17_->setGeometry(twips::rect(5520, 960, 1815, 1335));
    label17_->setFont(designFont("MS Sans Serif", true));
    label17_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label17_->setWordWrap(true);

    vScroll1_ = new QScrollBar(Qt::Vertical, this);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    vScroll1_->setGeometry(twips::rect(6240, 2280, 375, 1335));
    vScroll1_->setRange(kIntervalMinimum, kIntervalMaximum);
    vScroll1_->setSingleStep(1);
    vScroll1_->setPageStep(10);
    vScroll1_->setAccessibleName(QStringLiteral("Interval"));
    vScroll1_->setFocusPolicy(Qt::StrongFocus); // the speed is set from the keyboard too

    label21_ = new QLabel(QStringLiteral("Interval"), this);
    label21_->setObjectName(QStringLiteral("Label21"));
    label21_->setGeometry(twips::rect(6720, 2400, 615, 255));

    label20_ = new QLabel(this);
    label20_->setObjectName(QStringLiteral("Label20"));
    label20_->setGeometry(twips::rect(6840, 2760, 375, 375));
    label20_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(twips::rect(120, 5040, 2655, 375));
    command1_->setFont(designFont("MS Sans Serif", true));

    cmdEnde_ = new QPushButton(this);
    cmdEnde_->setObjectName(QStringLiteral("cmdEnde"));
    cmdEnde_->setGeometry(twips::rect(5640, 5280, 1575, 495));
    cmdEnde_->setFont(designFont("Arial", true));
    cmdEnde_->setToolTip(QStringLiteral("Vratiti se na glavni prozor"));

    // Tab follows the screen: the three sliders, the speed beside them, then the buttons.
    setTabOrder(sldRot_, sldGrün_);
    setTabOrder(sldGrün_, sldBlau_);
    setTabOrder(sldBlau_, vScroll1_);
    setTabOrder(vScroll1_, command1_);
    setTabOrder(command1_, cmdEnde_);
}

void Frmboja::applyTexts()
{
    setWindowTitle(tr("Postavke"));
    frame1_->setTitle(tr("Boja"));
    command1_->setText(tr("Preuzimam ovu boju figura!"));
    command1_->setAccessibleName(command1_->text());
    label17_->setText(tr("Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu"));
    cmdEnde_->setText(tr("Izlazim"));
    cmdEnde_->setAccessibleName(cmdEnde_->text());
    sldRot_->setAccessibleName(tr("Crvena"));
    sldGrün_->setAccessibleName(tr("Zelena"));
    sldBlau_->setAccessibleName(tr("Plava"));
}

void Frmboja::sliderMoved(ColourMixer::Component component, int value)
{
    mixer_.sliderMoved(component, value);
    text_[component]->setText(mixer_.hexText(component));
    text_[3]->setText(mixer_.colourText());
    fillSamples(colourFromValue(mixer_.colourValue()));
}

void Frmboja::fillSamples(const QColor& colour)
{
    for (OvalPoint* point : picture1_)
        point->setFill(colour);
}

void Frmboja::takeColour()
{
    shared().figureColourText = mixer_.colourText();
    SettingsStore::write(QStringLiteral("boja"), mixer_.colourText());
}

void Frmboja::speedChanged(int value)
{
    shared().revealInterval = value;
    label20_->setText(QString::number(value));
    pendingInterval_ = value;
    intervalWrite_.start();
}

void Frmboja::flushInterval()
{
    intervalWrite_.stop();
    if (!pendingInterval_) return;
    const int value = *pendingInterval_;
    pendingInterval_.reset();
    SettingsStore::write(QStringLiteral("interval"), QString::number(value));
}

void Frmboja::closeEvent(QCloseEvent* event)
{
    flushInterval();
    event->accept();
}

} // namespace orvinel
