// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journalfilter.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace orvinel
{

// Above the journal's list: a search in the questions and notes, and filters by date, reading,
// how the chart came (cast, by hand, by code) and a figure as judge or in a chosen house. Every
// change gives the filter anew.
class JournalFilterBar : public QWidget
{
    Q_OBJECT
public:
    explicit JournalFilterBar(const QString& language, QWidget* parent = nullptr);

    JournalFilter filter() const;

    QLineEdit* searchField() const { return search_; }
    QDateEdit* fromField() const { return from_; }
    QDateEdit* toField() const { return to_; }
    QComboBox* readingField() const { return reading_; }
    QComboBox* originField() const { return origin_; }
    QComboBox* figureField() const { return figure_; }
    QComboBox* houseField() const { return house_; }

Q_SIGNALS:
    void changed(const orvinel::JournalFilter& filter);

private:
    QLineEdit* search_;
    QDateEdit* from_;
    QDateEdit* to_;
    QComboBox* reading_;
    QComboBox* origin_;
    QComboBox* figure_;
    QComboBox* house_;
};

} // namespace orvinel
