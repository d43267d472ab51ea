// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace orvinel
{

class HandCast;

// One of the sixteen lines of a hand cast: the dots the hand made and the row they give.
// Keys: 1 or 2 enter the row, Space (or a full stop) adds a dot, Enter goes on, Backspace
// clears, the arrows move. A click adds a dot, or in row mode turns one point into two and back:
// every click is one step, a quick second click (a double-click) as well.
class HandLineField : public QWidget
{
    Q_OBJECT
public:
    HandLineField(const HandCast& cast, int line, QWidget* parent = nullptr);

    int line() const { return line_; }
    void setRowMode(bool rows) { rowMode_ = rows; }
    void setFigureColour(const QColor& colour) { figureColour_ = colour; }
    // What a screen reader hears as its value: the dots counted, or in rows the points (0: none).
    int value() const;
    // The row in words for a reader, after each change.
    void refresh();

    QSize sizeHint() const override { return {220, 30}; }
    QSize minimumSizeHint() const override { return {120, 26}; }

Q_SIGNALS:
    void rowEntered(int line, int points);
    void rowToggled(int line);
    void dotAdded(int line);
    void cleared(int line);
    void moveBy(int line, int delta); // to the line before (-1) or after (+1)

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor figureColour_;
    const HandCast& cast_;
    int line_;
    bool rowMode_ = true;
    int told_ = -1; // the value a screen reader was last told
};

} // namespace orvinel
