// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <QPointer>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTreeView;
class QVBoxLayout;

namespace orvinel
{

class JournalAccess;
class JournalFilterBar;
class JournalModel;
class Program;
class Settings;
struct ChartReportInput;

// The reading journal: the recorded readings newest first; the chosen one shows its chart
// with the texts of its reading in the language in force, takes a note, writes its report
// into the document window or is deleted. Arrow keys move, Enter opens the report, Delete
// deletes (after asking).
class JournalWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit JournalWindow(Program& program, QWidget* parent = nullptr);
    ~JournalWindow() override;

    QTreeView* list() const { return list_; }
    QTextBrowser* chartView() const { return chart_; }
    QPlainTextEdit* noteEditor() const { return note_; }
    int rowCount() const;
    // The text of a cell of the list as it shows.
    QString cellText(int row, int column) const;
    // The entry shown, with its note; none when the journal is empty.
    const std::optional<JournalEntry>& shown() const { return shown_; }
    // The fifteen texts of the shown chart, as a new reading of its mode would show them.
    const std::array<QString, 15>& houseTexts() const { return houseTexts_; }

    void select(int row);
    void openReport(); // Enter
    // The analysis window's own report for a chart entry: asks the question as the main window
    // does, keeps it with the entry and writes the report with the analysis.
    void reportWithAnalysis(qint64 entry);
    void deleteShown(); // Delete
    bool saveNote();
    // Writes the note if it changed; one the journal refuses is kept for the next start (the
    // program is ending).
    void keepNote();
    // Reads the list again, keeping the entry shown.
    void reload();

    // The search and filters over the list.
    JournalFilterBar* filterBar() const { return filterBar_; }
    // The chart of the entry shown, in the main window, revealed at once; false for a cave's
    // answer or with no main window.
    bool showChart();
    // What became of the entry shown, and when; Outcome::None clears it.
    bool setOutcome(JournalEntry::Outcome outcome, const QDate& date);
    QComboBox* outcomeField() const { return outcome_; }
    QDateEdit* outcomeDateField() const { return outcomeDate_; }
    // The entries the filters let through, notes included, newest first.
    QList<JournalEntry> filteredEntries() const;

    struct Texts {
        QString caption;
        std::array<QString, 5> columns; // date, reading, question, figure, code
        QString judge;                  // the figure of a chart in that column
        std::array<QString, 3> modes;   // the three readings
        QString cave;
        QString noQuestion;
        QString report;
        QString analysis;
        QString saveNote;
        QString remove;
        QString note;
        QString deleteQuestion;
        QString empty;
        QString noteNotSaved;   // %1 why
        QString noteStaysOpen;  // %1 why
        QString noteKeptInFile; // %1 the file
        QString noJournal;
        QString caveFigure; // the figure of a cave entry
        QString byHand; // a reading whose chart the user cast by hand: %1 the reading
        QString byCode; // a reading whose chart the user entered by its code: %1 the reading
        QString showChart;
        QString outcomeCaption;
        std::array<QString, 5> outcomes; // none, came true, partly, did not, not yet
    };
    static Texts textsInForce();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showRow(int row);
    std::optional<int> analysedHouse() const; // of the entry shown
    void saveNoteIfChanged();
    bool noteChanged() const;
    bool writeNote(QString* reason);
    QString draftName() const;
    void journalChanged();
    void follow(Journal* journal); // the journal whose changes show here
    void renderChart();
    void renderCave();
    QString modeName(const JournalEntry& entry) const;
    QString entryHeading(const JournalEntry& entry) const; // date, reading, question

    Program& program_;
    Texts texts_;
    QString language_; // for the window's own texts and names: the one in force, else Croatian
    JournalModel* model_ = nullptr;
    JournalAccess* access_ = nullptr;
    QPointer<Journal> followed_;
    bool changing_ = false; // the window's own change, which it shows itself
    std::optional<JournalEntry> shown_;
    std::array<QString, 15> houseTexts_{};
    QString caveText_;
    // A note the journal refused at a close: closing again with it keeps it in a file.
    std::optional<QString> refusedAtClose_;

    QTreeView* list_ = nullptr;
    QTextBrowser* chart_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* analysis_ = nullptr;
    QPushButton* saveNote_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* showChart_ = nullptr;
    JournalFilterBar* filterBar_ = nullptr;
    QComboBox* outcome_ = nullptr;
    QDateEdit* outcomeDate_ = nullptr;
    void showOutcome(); // of the entry shown, into its fields
    void buildFollowUp(QVBoxLayout* column, QWidget* side);
    void buildMenus();
};

// The chart report's input for a recorded chart, as the main window would read it off its
// chart in the language in force: the same headings, titles and house word.
ChartReportInput journalReportInput(const JournalEntry& entry,
                                    const std::array<QString, 15>& texts,
                                    const Settings& settings);

} // namespace orvinel
