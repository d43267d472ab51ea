// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handcast.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orvinel
{

class HandLineField;
class MotherPreview;
class Program;

// Cast by hand: the user enters the four mothers line by line, as one or two points or as the
// dots the hand made, sees each mother form, and chooses one of the three readings; the main
// window then shows the chart as it shows a cast one. Escape closes the window.
class HandCastWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HandCastWindow(Program& program, QWidget* parent = nullptr);

    const HandCast& cast() const { return cast_; }
    // What the keys and clicks of the lines do, callable by tests and benchmarks.
    void enterRow(int line, int points);
    // A click in row mode: an empty or two-point line becomes one point, one point two.
    void toggleRow(int line);
    void addDot(int line);
    void clearLine(int line);
    void clearAll();
    // Whether a click adds a dot (false) or turns a row between one and two points.
    void setRowMode(bool rows);
    // The reading 0..2 of the chart entered, into the main window; false (the entries kept)
    // when the chart is not complete or the main window could not show it.
    bool chooseReading(int index);

    HandLineField* line(int index) const { return lines_[index]; }
    QPushButton* readingButton(int index) const { return readings_[index]; }
    QLabel* motherName(int index) const { return motherNames_[index]; }

    // The main window's menu entry, with its mnemonic, in the language given.
    static QString menuCaption(const QString& languageCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed(int line);
    void moveTo(int line);

    Program& program_;
    HandCast cast_;
    std::array<HandLineField*, HandCast::kLines> lines_{};
    std::array<MotherPreview*, 4> previews_{};
    std::array<QLabel*, 4> motherNames_{};
    std::array<QPushButton*, 3> readings_{};
    QRadioButton* byRows_ = nullptr;
    QRadioButton* byDots_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace orvinel
