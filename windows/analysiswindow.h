// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartanalysis.h"
#include "questiontopics.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace orvinel
{

class ShieldWidget;
class UserDialogs;

// The chart analysis: the fifteen figures of one chart, a choice of the house the question is
// about, and what the whole chart says, in words. Thin over analysis::analyse and the texts of
// analysistext; the main window opens it from its menu bar, the journal for a stored chart.
class Settings;

class AnalysisWindow : public QWidget
{
    Q_OBJECT
public:
    // The dialogs tell the user when a picture cannot be saved; without them it is not offered.
    // The settings give the language and the figures' colour.
    AnalysisWindow(UserDialogs* dialogs, const Settings& settings, QWidget* parent = nullptr);

    // Shows another chart; the chosen house stays. codes are the program's house codes (the
    // shield), as the main window and the journal keep them.
    void setChart(const analysis::HouseCodes& codes);
    // 0 (no choice) or 1..12. A house the chosen topic does not lead to clears the topic.
    void chooseHouse(int house);
    int chosenHouse() const;
    // A question topic by its index in analysis::kQuestionTopics (-1: none); it chooses its
    // house.
    void chooseTopic(int topic);
    int chosenTopic() const;
    const analysis::QuestionTopic* topic() const;
    // The house placement the houses follow (the program's own by default) and the reconciler
    // made as Fludd makes it (off by default; the window's own check box).
    void setPlacement(analysis::HousePlacement placement);
    analysis::HousePlacement placement() const { return options_.placement; }
    void setFluddReconciler(bool fludd);
    // Everything the analysis on show was made with, for the report of the same analysis.
    const analysis::Options& options() const { return options_; }

    const analysis::HouseCodes& codes() const { return codes_; }
    QComboBox* houseChoice() const { return choice_; }
    QComboBox* topicChoice() const { return topicChoice_; }
    QCheckBox* fluddChoice() const { return fludd_; }
    QTextBrowser* analysisText() const { return text_; }
    QPushButton* reportButton() const { return report_; }
    QLabel* figureLabel(int house) const { return figures_[house - 1]; }
    ShieldWidget* shield() const { return shield_; }
    QPushButton* pictureButton() const { return picture_; }
    // "Save picture": the shield as PNG or SVG, where the user says.
    void savePicture();

    // The main window's menu entry: "Analiza", "Analyse", "Analysis" by the language in force;
    // a code that matches none keeps the Croatian caption.
    static QString menuCaption(const QString& languageCode);

Q_SIGNALS:
    // The chart on show and the chosen house (0: none), each time either changes.
    void shown(const analysis::HouseCodes& codes, int house);
    // "Add to report": the chart's report with this analysis into the document window.
    void reportRequested();

private:
    void refresh();
    void showFigures();

    analysis::HouseCodes codes_{};
    analysis::Options options_;
    QString language_;
    std::array<QLabel*, 15> figures_{};
    QLabel* choiceLabel_ = nullptr;
    QComboBox* choice_ = nullptr;
    QLabel* topicLabel_ = nullptr;
    QComboBox* topicChoice_ = nullptr;
    QCheckBox* fludd_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* picture_ = nullptr;
    ShieldWidget* shield_ = nullptr;
    UserDialogs* dialogs_ = nullptr;
    const Settings& settings_;
};

} // namespace orvinel
