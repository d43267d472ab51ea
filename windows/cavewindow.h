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
class CaveWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CaveWindow(Program& program, QWidget* parent = nullptr);
    ~CaveWindow() override;

    const CaveReading& reading() const { return reading_; }
    const CaveSketch& sketch() const { return sketch_; }
    QString questionPrompt() const { return questionPrompt_; }
    QTimer& proba() { return revealTimer_; }

    OvalPoint* spot(int position) const { return spots_[position]; }
    QLabel* nameLabel() const { return nameLabel_; }
    QTextEdit* textBox(int choice) const { return answerTexts_[choice - 1]; }
    QPushButton* backButton() const { return backButton_; }

    // One tick of the reveal, as the running timer delivers it.
    void revealTick();
    // saveAction: the figure, the question and the text into the document window.
    void saveClicked();
    // Reads the drawn figure's code from the code row into the report's drawing and name.
    void sketchFigure();

private:
    void drawFigure();
    void openOut();

    Program& program_;
    CaveReading reading_;
    CaveSketch sketch_;
    Recordset codeRow_;
    PendingQuestion question_; // the journal's entry of this visit
    QString questionPrompt_;
    QTimer revealTimer_;
    int narrowWidth_ = 0; // pixels

    QWidget* area_ = nullptr;
    std::array<OvalPoint*, CaveReading::kSpots> spots_{};
    QLabel* nameLabel_ = nullptr;
    std::array<QTextEdit*, CaveReading::kTexts> answerTexts_{};
    QPushButton* backButton_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* closeAction_ = nullptr;
};

} // namespace orvinel
