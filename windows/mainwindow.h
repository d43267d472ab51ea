// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartboard.h"
#include "houseplacement.h"
#include "chartreport.h"
#include "mainwindowtexts.h"
#include "program.h"
#include "readingmode.h"
#include "readingrecorder.h"

#include <QMainWindow>
#include <QTimer>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace orvinel
{

class CellShape;
class ChartAccess;
class ChartPicture;
class ClickArea;
class ImageButton;
class Program;

// The main window: the chart, the reading buttons and the menus. The chart's state lives in
// its ChartBoard; this window shows it and turns clicks and timer ticks into board steps.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The user's actions, callable by tests and tools as the buttons and menus call them.
    void readingClicked(int index); // reading 0..2
    // A chart cast elsewhere (by hand) shown as a cast one is: texts, reveal, journal. False
    // (the window as it was, the user told why) when its texts cannot be read.
    // A chart shown again from the journal is not recorded again (record false).
    bool showChart(ReadingMode mode, const std::array<FigureCode, 15>& codes, bool byHand,
                   bool byCode = false, bool record = true);
    // The chart of the main window before a language change, revealed at once.
    void showCarriedChart(const Program::CarriedChart& chart);
    void dragonClicked();
    void newQuestion();   // mnGeom
    void changeLanguage(const QString& code);
    void fontFix(); // the Croatian "Font" entry
    void exitProgram();

    // One tick of the reveal, as the running timer delivers it.
    void revealTick();

    const ChartBoard& board() const { return board_; }
    const std::array<FigureCode, 15>& houseCodes() const { return houseCodes_; }
    ReadingMode lastMode() const { return mode_; }
    // The pace of the reveal under way, taken from the settings when it started.
    int revealInterval() const { return revealInterval_; }
    const QTimer& revealTimer() const { return revealTimer_; }
    // The held texts of the language in force (empty entries when it matches no code).
    const MainWindowTexts& texts() const { return texts_; }
    QAction* saveAction() const { return saveAction_; }
    // Analysis: the chart-analysis window for the chart on the window, once its texts are shown.
    QAction* analysisAction() const { return analysisAction_; }
    void analysisClicked();
    QTextEdit* houseText(int house) const { return houseTexts_[house - 1]; }
    QLabel* label(int house) const { return nameLabels_[house - 1]; }
    CellShape* cell(int house, int index) const { return cells_[house - 1][index]; }
    // The house's area, the element keyboard and screen reader users reach it by.
    QWidget* houseArea(int house) const;

    // Save / Print: the chart on the window, with the user's question, into the document
    // window; enabled while there is a chart on the window, as often as the user likes.
    void saveClicked();
    // The analysis window's own report: the chart's report with its analysis, asking the
    // question as Save / Print does, as often as the user likes. False when the chart on the
    // window is no longer the one analysed.
    bool reportWithAnalysis(const std::array<FigureCode, 15>& codes);

    // The texts of the fifteen houses into their boxes, read in one go; false with the reason
    // (and the boxes as they were) when they cannot all be read.
    bool loadHouseTexts(ReadingMode mode, const std::array<FigureCode, 15>& codes, QString* reason);
    // A figure name into the house's label, fitted to the room it has there.
    void setHouseName(int house, const QString& name);
    void drawHouse(int house);

Q_SIGNALS:
    // A chart came onto the window (shown) or went with a new question.
    void chartChanged(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeReport(); // the chart on the window, with the user's question
    void buildControls();
    void buildMenus();
    void buildKeyboard();
    void applyTexts();
    void showPart(ChartBoard::Part part, int house, int cell);
    void syncTimer();
    void revealFinished();
    void setButtonsVisible(bool visible);
    void updateSaveAction();
    void openWindow(QWidget* window, bool stopMusic);
    QList<QWidget*> controls() const;

    Program& program_;
    ChartBoard board_;
    FigureSketch sketch_; // keeps the last figure drawn for a report, as reports always did
    std::array<FigureCode, 15> houseCodes_{}; // as the program places them
    std::array<FigureCode, 15> shownCodes_{}; // as the houses on screen hold them
    analysis::HousePlacement placement_ = analysis::HousePlacement::Program;
    ReadingMode mode_ = ReadingMode::Situation;
    bool byHand_ = false; // the chart on the window was cast by the user's hand
    bool byCode_ = false; // or entered by its code
    bool record_ = true;  // goes into the journal once revealed
    bool leaving_ = false; // closed for a language change: the program goes on
    int revealInterval_;
    QTimer revealTimer_;
    MainWindowTexts texts_;
    PendingQuestion question_; // the journal's entry of the chart on the window
    QString chartQuestion_;    // the question given for its reports, offered again
    bool chartOnScreen_ = false; // a chart was cast and not cleared by a new question

    ChartPicture* picture_ = nullptr;
    ChartAccess* access_ = nullptr;
    QPushButton* caveButton_ = nullptr;
    std::array<QPushButton*, 3> readingButtons_{};
    std::array<ImageButton*, 4> pictureButtons_{};
    QLabel* leftWitnessTitle_ = nullptr;
    QLabel* rightWitnessTitle_ = nullptr;
    QLabel* judgeTitle_ = nullptr;
    std::array<std::array<CellShape*, 12>, 15> cells_{};
    std::array<QLabel*, 15> nameLabels_{};
    std::array<QTextEdit*, 15> houseTexts_{};
    std::array<ClickArea*, 15> houseAreas_{};
    std::array<ClickArea*, 12> signAreas_{};

    QAction* newQuestionAction_ = nullptr;
    QAction* viewerAction_ = nullptr;
    QAction* documentAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* analysisAction_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QAction* englishAction_ = nullptr;
    QAction* germanAction_ = nullptr;
    QAction* croatianAction_ = nullptr;
    QAction* fontAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* contactAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* journalAction_ = nullptr;
    QAction* handCastAction_ = nullptr;
};

} // namespace orvinel
