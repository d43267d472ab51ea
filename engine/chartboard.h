// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartlayout.h"
#include "figuretable.h"

#include <QObject>
#include <QString>

#include <array>

namespace orvinel
{

// What the main window's chart shows: the fifteen houses' cells, name labels, centre titles
// and texts, with the drawing, the animated reveal and the new-question reset. The window
// renders it; the timers only call tick() while enabledTimer() says one is running.
class ChartBoard : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFinishTimer = 16;
    static constexpr int kFinishInterval = 1000;
    static constexpr int kTicksPerHouse = 12;
    // From the first point to the texts, at a house timer interval of `interval` ms.
    static constexpr int revealDuration(int interval)
    {
        return 15 * kTicksPerHouse * interval + kFinishInterval;
    }
    // Houses in the order they appear: mothers, daughters, nieces, witnesses, judge.
    static constexpr std::array<int, 15> kRevealOrder{1, 10, 7, 4, 2,  11, 8, 5,
                                                      3, 12, 9, 6, 13, 14, 15};

    struct Cell {
        bool visible = false;
        bool lit = false; // a solid border marks a lit cell
        chart::ColourRef fill;
    };

    enum class Part { Cell, Label, Title, Text };

    explicit ChartBoard(QString languageCode = {});

    // Marks the lit cells of the figure and names it; shows nothing.
    void drawHouse(int house, FigureCode code, std::uint32_t figureColour);
    // Counter to 0, the first house timer on, cell 0 of house 1 shown.
    void startReveal();
    // One tick of whichever timer is enabled.
    void tick();
    // Clears the chart; also stops a reveal that is still running.
    void newQuestion();
    // Clicks while the texts are shown: the house area shows the text, the text the figure.
    void clickHouse(int house);
    void clickText(int house);

    int enabledTimer() const { return enabledTimer_; } // 0 none, 1..15 houses, 16 finishing
    int counter() const { return counter_; }
    bool textsShown() const { return textsShown_; }

    const Cell& cell(int house, int index) const { return cells_[house - 1][index]; }
    bool labelVisible(int house) const { return labelVisible_[house - 1]; }
    const QString& labelCaption(int house) const { return captions_[house - 1]; }
    const QString& labelTooltip(int house) const { return tooltips_[house - 1]; }
    bool titleVisible(int house) const { return titleVisible_[house - 13]; } // 13..15
    bool textVisible(int house) const { return textVisible_[house - 1]; }

    // The house revealed after this one; 0 after the judge.
    static int nextInReveal(int house);
    // The judge's grid only takes figures of an even point count.
    static bool houseDraws(int house, FigureCode code);

Q_SIGNALS:
    // After each change a renderer must show: house 1..15, cell 0..11 for cells.
    void changed(orvinel::ChartBoard::Part part, int house, int cell);

private:
    void setCellVisible(int house, int index, bool visible);
    void setLabelVisible(int house, bool visible);
    void setTextVisible(int house, bool visible);
    void notify(Part part, int house, int cell = 0);
    void finish();

    QString language_;
    std::array<std::array<Cell, 12>, 15> cells_{};
    std::array<bool, 15> labelVisible_{};
    std::array<QString, 15> captions_;
    std::array<QString, 15> tooltips_;
    std::array<bool, 3> titleVisible_{};
    std::array<bool, 15> textVisible_{};
    int enabledTimer_ = 0;
    int counter_ = 0;
    bool textsShown_ = false;
};

} // namespace orvinel
