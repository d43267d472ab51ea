// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journalstatistics.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace orvinel
{

class FigureBars;
class OutcomeBars;

// What the journal's filtered entries teach, drawn: how often each figure came as judge (or in
// a chosen house) against the one in sixteen that chance predicts, with a chi-square said in
// plain words, and how the favourable, unfavourable and open verdicts came out.
class JournalStatsWindow : public QWidget
{
    Q_OBJECT
public:
    JournalStatsWindow(const QList<JournalEntry>& entries, const QString& language,
                       QWidget* parent = nullptr);

    // 15 the judge, 1..14 a house, 16 the cave's answers.
    void showHouse(int house);
    QComboBox* houseField() const { return house_; }
    QString figureSummary() const; // what the figure plot says, as a screen reader hears it
    QString outcomeSummary() const;

private:
    journalstatistics::FigureCounts counts_;
    journalstatistics::OutcomeCounts outcomes_{};
    QString language_;
    QComboBox* house_;
    FigureBars* figures_;
    QLabel* test_;
    OutcomeBars* verdicts_;
    QLabel* verdictText_;
};

} // namespace orvinel
