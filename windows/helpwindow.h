// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordset.h"

#include <QMainWindow>
#include <QSize>

#include <array>

class QAction;
class QTextEdit;

namespace orvinel
{

// The help window: four help topics from the help record of the reading database, a larger
// font on request.
class Program;

class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kTopics = 4;

    // The help texts come from the program's reading database.
    explicit HelpWindow(Program& program, QWidget* parent = nullptr);

    QTextEdit* text1() const { return helpText_; }
    // The column of the help record on show, "kuca1" to "kuca4".
    const QString& column() const { return column_; }
    QAction* topicAction(int topic) const { return topics_[topic - 1]; }

    // mnuGeom, mnuRad, mnuStep, mnuAfirm: the help record read anew, topic 1 to 4 shown.
    void showTopic(int topic);
    // mnuFont: two points larger, for as long as the window lives.
    void mnuFontClicked();

    // The text box for the window's outer size, both in twips: 200 less each way, kept within
    // the area under the menu bar, never negative.
    static QSize textBoxSize(const QSize& outer, const QSize& client);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Program& program_;
    void bindHelpRows(const QString& column);
    void fitTextBox();

    Recordset helpRows_;
    QString column_;
    QTextEdit* helpText_ = nullptr;
    std::array<QAction*, kTopics> topics_{};
    QAction* fontAction_ = nullptr;
    QAction* exitAction_ = nullptr;
};


} // namespace orvinel
