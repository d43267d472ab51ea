// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartboard.h"

#include <QObject>

#include <array>

class QLabel;
class QTextEdit;
class QWidget;

namespace orvinel
{

struct MainWindowTexts;

// The chart for keyboard and screen reader users: each house a focusable element named after
// its place and figure ("House 7, Libra: Puella, Girl"), its text as the description once shown,
// an announcement as each house completes in the reveal, and Space or Enter doing what a click
// does. The arrows and page keys scroll a shown text from its house.
class ChartAccess : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        std::array<QWidget*, 15> houses{}; // the click areas, 1..15 at 0..14
        std::array<QTextEdit*, 15> texts{};
        std::array<QLabel*, 3> titles{}; // left witness, right witness, judge
    };
    ChartAccess(ChartBoard& board, const Parts& parts, QObject* parent = nullptr);

    // The texts of the language in force; the houses are named anew.
    void setTexts(const MainWindowTexts* texts);
    // The reveal has ended: the keyboard starts at house 1.
    void revealFinished();

    QString name(int house) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(ChartBoard::Part part, int house);
    void rename(int house);

    ChartBoard& board_;
    Parts parts_;
    const MainWindowTexts* texts_ = nullptr;
};

} // namespace orvinel
