// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordset.h"
#include "viewerreveal.h"

#include <QFrame>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;
struct sqlite3;

namespace orvinel
{

class OvalPoint;
class Program;

// The record navigator: first, previous, a caption, next, last.
class RecordNavigator : public QFrame
{
    Q_OBJECT
public:
    enum Move { First, Previous, Next, Last };
    explicit RecordNavigator(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const;
    QToolButton* button(Move move) const { return buttons_[move]; }
    // Greyed while a figure appears; the button the keyboard pressed keeps the focus.
    void setOpen(bool open);
    // The button with the keyboard focus, if any.
    QToolButton* focusedButton() const;
    // The figure that stands now, said by the buttons to a screen reader.
    void tellFigure(const QString& figure);

Q_SIGNALS:
    void moveRequested(RecordNavigator::Move move);

private:
    std::array<QToolButton*, 4> buttons_{};
    QLabel* caption_ = nullptr;
};

// The figure viewer: pages through the sixteen figures, reveals each one's points and shows
// its description, which the edit entry lets the user change.
class FigureViewer : public QMainWindow
{
    Q_OBJECT
public:
    explicit FigureViewer(Program& program, QWidget* parent = nullptr);
    ~FigureViewer() override;

    // The user's actions, as the navigator and the menu call them.
    void navigate(RecordNavigator::Move move); // does nothing while the navigator is locked
    void editClicked();
    void speedClicked();
    QWidget* allFiguresClicked();              // mnuSvefig; the all-figures window
    // One tick of the reveal, as the running timer delivers it.
    void revealTick();

    // Writes an edited description into its row. When the database refuses it, the user
    // settles the text (try again, clipboard, file, discard) and, unless the window is
    // closing, may stay with it instead: false only then.
    bool writeBack(bool closing = false);

    const ViewerReveal& reveal() const { return reveal_; }
    const Recordset& rows() const { return rows_; }
    bool editMode() const { return editMode_; }
    const QTimer& revealTimer() const { return revealTimer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void applyTexts();
    void showRow();
    void drawCurrent();
    void render();
    bool writeField(QString* reason);

    Program& program_;
    Recordset rows_;
    // Edits go to the database the rows came from, even if another one is opened meanwhile.
    std::shared_ptr<sqlite3> connection_;
    ViewerReveal reveal_;
    QTimer revealTimer_;
    bool editMode_ = false;

    std::array<OvalPoint*, ViewerReveal::kSpots> spots_{};
    QLabel* nameLabel_ = nullptr;
    QPlainTextEdit* descriptionBox_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* fastAction_ = nullptr;
    QAction* allFiguresAction_ = nullptr;
    QAction* closeAction_ = nullptr;
};

} // namespace orvinel
