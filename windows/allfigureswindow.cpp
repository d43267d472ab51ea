// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allfigureswindow.h"

#include "figuretable.h"
#include "focusring.h"
#include "ovalpoint.h"
#include "placement.h"
#include "settings.h"
#include "twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include <span>

namespace orvinel
{

namespace
{

struct FrameFigure {
    const char* caption;
    int rows[4]; // points per row, top row first
};

const FrameFigure kFrames[16] = {
    {"Via", {1, 1, 1, 1}},         {"Populus", {2, 2, 2, 2}},    {"Fort. maior", {2, 2, 1, 1}},
    {"Fort. minor", {1, 1, 2, 2}}, {"Acquisitio", {2, 1, 2, 1}}, {"Amissio", {1, 2, 1, 2}},
    {"Conjunctio", {2, 1, 1, 2}},  {"Carcer", {1, 2, 2, 1}},     {"Puella", {1, 2, 1, 1}},
    {"Puer", {1, 1, 2, 1}},        {"Laetitia", {1, 2, 2, 2}},   {"Tristitia", {2, 2, 2, 1}},
    {"Albus", {2, 2, 1, 2}},       {"Rubeus", {2, 1, 2, 2}},     {"Caput drac.", {2, 1, 1, 1}},
    {"Cauda drac.", {1, 1, 1, 2}},
};

const QColor kBackground(0x00, 0xC0, 0xC0); // &H00C0C000&
const QColor kBrown(0x80, 0x40, 0x00);      // &H00004080&

constexpr int kFrameLefts[8] = {120, 1440, 2760, 4080, 5400, 6720, 8040, 9360};
constexpr int kFrameTops[2] = {120, 2520};
constexpr int kRowTops[4] = {360, 840, 1320, 1800};
constexpr int kOneLeft[1] = {480};
constexpr int kTwoLefts[2] = {120, 840};

void paintBackground(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kBackground);
    w->setPalette(pal);
}

} // namespace

AllFiguresWindow::AllFiguresWindow(const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSveFig"));
    setWindowTitle(QStringLiteral("Figurae Orvinel"));
    paintBackground(this);
    // The frames stand where the design puts them; a larger window would only crop them or
    // leave empty space, so the window keeps its design size.
    setFixedSize(twips::size(10695, 4995));

    // Frames as the design draws them: the caption sits on the top line, so the points
    // below it keep the room the design gives them.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 2px groove #80e0e0; margin-top: 8px; background: #00c0c0; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0 2px; background: #00c0c0; }"));
    QFont captionFont{QStringLiteral("Book Antiqua")};
    captionFont.setPointSizeF(9);
    captionFont.setBold(true);
    for (int f = 0; f < 16; ++f) {
        const FrameFigure& figure = kFrames[f];
        auto* frame = new QGroupBox(QString::fromLatin1(figure.caption), this);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(f));
        frame->setGeometry(twips::rect(kFrameLefts[f % 8], kFrameTops[f / 8], 1215, 2340));
        frame->setFont(captionFont);
        paintBackground(frame);
        // Each figure a stop for the keyboard, named in full (the caption abbreviates some).
        const auto code = FigureCode(figure.rows[0] * 1000 + figure.rows[1] * 100 +
                                     figure.rows[2] * 10 + figure.rows[3]);
        frame->setFocusPolicy(Qt::StrongFocus);
        frame->setAccessibleName(
            QStringLiteral("%1, %2").arg(FigureTable::latinName(code, LatinPlace::MainWindow),
                                         FigureTable::name(code, settings.languageCode())));
        // Every figure at the same height, Amissio too: raised, its top point met its caption.
        const int* tops = kRowTops;
        for (int row = 0; row < 4; ++row) {
            const std::span<const int> lefts = figure.rows[row] == 1
                                                   ? std::span<const int>(kOneLeft)
                                                   : std::span<const int>(kTwoLefts);
            for (int left : lefts) {
                auto* point = new OvalPoint(frame);
                point->setGeometry(twips::rect(left, tops[row], 255, 345));
                point->setFill(kBrown);
            }
        }
    }

    new FocusRing(this);
    placement::centre(this);
}

} // namespace orvinel
