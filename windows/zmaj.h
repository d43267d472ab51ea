// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cavereading.h"
#include "readingrecorder.h"
#include "recordset.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTextEdit;

namespace orvinel
{

class OvalPoint;
class Program;

// The dragon's cave: one figure drawn by chance appears point by point on a black field, then
// its name and one of its four texts; the menu writes it into the document window.
class zmaj : public QMainWindow
{
    Q_OBJECT
public:
    explicit zmaj(Program& program, QWidget* parent = nullptr);
    ~zmaj() override;

    const CaveReading& reading() const { return reading_; }
    const CaveSketch& sketch() const { return sketch_; }
    QString questionPrompt() const { return questionPrompt_; }
    QTimer& proba() { return proba_; }

    OvalPoint* spot(int position) const { return shape1_[position]; }
    QLabel* nameLabel() const { return label1_; }
    QTextEdit* textBox(int choice) const { return text1_[choice - 1]; }
    QPushButton* backButton() const { return zmajCom_; }

    // One tick of the reveal, as the running timer delivers it.
    void revealTick();
    // mnuTisk: the figure, the question and the text into the document window.
    void mnuTiskClicked();
    // Reads the drawn figure's code from the code row into the report's drawing and name.
    void TiskajFigure();

private:
    void drawFigure();
    void openOut();

    Program& program_;
    CaveReading reading_;
    CaveSketch sketch_;
    Recordset codeRow_;
    PendingQuestion question_; // the journal's entry of this visit
    QString questionPrompt_;
    QTimer proba_;
    int narrowWidth_ = 0; // pixels

    QWidget* area_ = nullptr;
    std::array<OvalPoint*, CaveReading::kSpots> shape1_{};
    QLabel* label1_ = nullptr;
    std::array<QTextEdit*, CaveReading::kTexts> text1_{};
    QPushButton* zmajCom_ = nullptr;
    QPushButton* command1_ = nullptr;
    QAction* mnuTisk_ = nullptr;
    QAction* mnuClose_ = nullptr;
};

} // namespace orvinel
