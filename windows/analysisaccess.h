// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvinel
{

class AnalysisWindow;
class ShieldWidget;

// The analysis for keyboard and screen reader users: its text read line by line with a caret,
// the verdict heard when a house is chosen (as the house choice's description), and the shield
// a stop for Tab whose figures the arrow keys go through, each said as it is reached.
class AnalysisAccess : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisAccess(AnalysisWindow* window);

    // The figure the arrows stand on: house 1..15, or the reconciler's place.
    int currentFigure() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int figure);
    QList<int> figures() const; // those drawn, in the order the arrows take them

    AnalysisWindow* window_;
    ShieldWidget* shield_;
    QWidget* mark_; // the focus frame round the figure the arrows stand on
    int current_ = 1;
};

} // namespace orvinel
