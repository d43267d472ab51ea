// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartanalysis.h"
#include "languagelayer.h"
#include "programdialogs.h"
#include "programjournal.h"
#include "randomsource.h"
#include "readingdatabase.h"
#include "readingmode.h"
#include "recordset.h"
#include "settings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace orvinel
{

class AnalysisWindow;
namespace analysis
{
struct QuestionTopic;
}
class SettingsWindow;
class HandCastWindow;
class JournalWindow;
class ContactWindow;
class FigureViewer;
class ReadingRecorder;
class IntroWindow;
class IntroMusic;
class HelpWindow;
class AllFiguresWindow;
class MainWindow;
class DocumentWindow;
class CaveWindow;

// The program's windows and their owner: start-up, the intro and the main window, and every
// other window, created on first use (hidden) and reused while it is open. The windows reach
// each other through it by direct calls, and receive from it what the program holds while it
// runs: the settings, the dialogs, the reading database, the journal and the reading recorder,
// the random source, and the result sets the main window, the viewer and the cave keep.
class Program : public QObject
{
    Q_OBJECT
public:
    struct Options {
        bool intro = true; // without it, start-up opens the database and shows the main window
    };
    Program(UserDialogs& dialogs, ReadingRecorder* recorder, Options options);
    Program(UserDialogs& dialogs, ReadingRecorder* recorder = nullptr)
        : Program(dialogs, recorder, Options{})
    {
    }
    ~Program() override;

    // The user's dialogs, as long as someone is there to answer them.
    UserDialogs& dialogs() { return dialogs_; }
    // Where the windows tell the readings; null records nothing.
    ReadingRecorder* recorder() const { return recorder_; }
    void setRecorder(ReadingRecorder* recorder) { recorder_ = recorder; }
    // The reading journal (opened at its first use).
    ProgramJournal& journal() { return journal_; }

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // The language in force: held in the settings (not written) and its translators installed.
    // False when Qt's own translation could not be loaded.
    bool setLanguage(const QString& code);

    // The folder of the program file, where the reading databases and the music lie.
    QString folder() const;
    void setFolder(const QString& folder) { folder_ = folder; }

    // The one open reading database; replaced at each load of the intro, null before.
    ReadingDatabase* database() const { return database_.get(); }
    void setDatabase(std::unique_ptr<ReadingDatabase> db) { database_ = std::move(db); }
    // The database made writable (the user's copy of an installed file); null with the reason.
    ReadingDatabase* writableDatabase(QString* reason);

    RandomSource& random() { return *random_; }
    void setRandomSource(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }

    // The result sets kept between castings: one per house of the main window's chart, and the
    // one slot that the figure viewer and the dragon's cave share.
    std::array<Recordset, 15>& houseRecordsets() { return houseRecordsets_; }
    Recordset& sharedRecordset() { return sharedRecordset_; }
    void releaseAllRecordsets();

    // The intro's music ticks, counted over the whole run.
    int& introMusicTicks() { return introMusicTicks_; }

    // Start-up: the stored settings into the shared values, then the intro (or the main
    // window). A language change runs it again.
    void start();
    // Opens the database of the language in force as the program's one database. When even the
    // Croatian file fails, tells the user which file and why, and ends the program (status 1).
    bool openReadingDatabaseOrQuit();
    MainWindow* showMainWindow();
Q_SIGNALS:
    // Each new main window, once it is shown (start-up, a language change).
    void mainWindowShown(orvinel::MainWindow* window);

public:
    MainWindow* mainWindow() const;
    void setMainWindow(MainWindow* window); // a main window says it is there

    // Makes an intro window the program's own (start-up makes one; tests give one with a music
    // device of their own): it hands over to the main window at its end and goes, and the
    // program keeps its music until a window stops it or the intro is closed.
    void setIntro(IntroWindow* intro);
    IntroMusic* introMusic() const;
    void stopIntroMusic();
    void closeIntro();

    // The open window of a kind, or null.
    template <class T> T* existing() const
    {
        for (const QPointer<QWidget>& w : open_)
            if (auto* t = qobject_cast<T*>(w.data())) return t;
        return nullptr;
    }
    // The open window of each kind, or a new hidden one.
    DocumentWindow* documentWindow();
    CaveWindow* cave();
    FigureViewer* viewer();
    SettingsWindow* settingsWindow();
    HelpWindow* helpWindow();
    ContactWindow* contactWindow();
    AllFiguresWindow* allFiguresWindow();
    JournalWindow* journalWindow();
    HandCastWindow* handCastWindow();

    // Shows the window modeless, minimises `from` (if any) and brings it back to normal when
    // the window closes. Returns the window.
    QWidget* openFrom(QWidget* from, QWidget* window);

    // Opens (or brings forward, showing this chart) the analysis of the fifteen codes of houses
    // 1..15, beside the window `from`. The house chosen there goes to the journal's entry of
    // the chart (when one is given); house (0..12) chooses one at the start, -1 keeps the
    // choice on show.
    // placement: how the houses of the chart stood where it is shown.
    AnalysisWindow* openAnalysis(const analysis::HouseCodes& codes, QWidget* from = nullptr,
                                 qint64 entry = 0, int house = -1,
                                 analysis::HousePlacement placement =
                                     analysis::HousePlacement::Program);
    // What the open analysis judges by (its placement and reconciler) and the topic chosen
    // there, for a report that carries it; the defaults and no topic without one.
    analysis::Options analysisOptions() const;
    const analysis::QuestionTopic* analysisTopic() const;
    // The house chosen in the analysis of these codes, if it was opened for them: -1 when it
    // was not, 0 when it was opened without a choice.
    int analysisShownFor(const analysis::HouseCodes& codes) const;
    // A new question: the analysis of the old chart no longer belongs to a report.
    void forgetAnalysis();
    // A new chart on the window `from`: an analysis opened there for an earlier chart follows
    // it (its house chosen stays), without coming forward.
    void analysisFollows(QWidget* from, const analysis::HouseCodes& codes,
                         analysis::HousePlacement placement, qint64 entry);
    // A new language: the windows that show texts of the old one close (the document window
    // keeps the user's text); the program then starts over.
    void closeForLanguageChange();
    // The analysis window's "Add to report": the window it was opened from writes the report.
    void reportWithAnalysis();

    // The chart on the main window, carried across a language change: the next main window
    // shows it at once, in the new language, with its analysis if that was open.
    struct CarriedChart {
        ReadingMode mode = ReadingMode::Situation;
        std::array<FigureCode, 15> codes{};
        bool byHand = false;
        bool byCode = false;
        qint64 entry = 0; // the journal's entry, 0 while the reveal had not finished
        QString question;
        int analysedHouse = -1; // the house of its open analysis, -1 when none was open
    };
    void carryChart(const CarriedChart& chart) { carried_ = chart; }

    // Work that must not be lost when the program ends at once: the settings window's value, the
    // viewer's edit and the journal's note not yet written back.
    void flushEdits();

    // How the program is asked to end: by the Exit command, with the user there to settle an
    // edit the database refuses, or by a signal (a logout, `kill`), with no one to ask.
    enum class Ending { Command, Signal };
    // Whether the program is on its way out (the main window then closes without a question).
    bool ending() const { return finishing_ || finishPending_; }
    // The one way out: the edits written back (what cannot be written is kept in the user's data
    // folder for the next start), the database closed, the main window closed and every event
    // loop ended. A signal asks nothing, and ends a question on the screen too: the work that
    // asked finishes with the question's safe answer, and the saves follow once the main loop
    // has ended. The Exit command first asks about a changed document (Save, Discard, Cancel);
    // false when the user keeps the program open. A signal keeps a changed document as a draft
    // that the next start names.
    bool end(Ending how);

protected:
    // Start-up's last step: the intro window, which hands over to the main window.
    virtual void showIntro();

private:
    template <class T, class Make> T* obtain(Make make);
    void finish();
    // A chart into the analysis window, with the entry it belongs to (house -1 keeps the choice).
    void showInAnalysis(AnalysisWindow* window, const analysis::HouseCodes& codes,
                        analysis::HousePlacement placement, qint64 entry, int house);
    bool mayEnd();           // the document's question, while someone is there to answer
    void keepDocumentDraft(); // a changed document that nobody could be asked about
    void tellKeptTexts(QWidget* over); // once a run, over the first main window

    ProgramDialogs dialogs_;
    ReadingRecorder* recorder_;
    ProgramJournal journal_;
    Settings settings_;
    LanguageLayer languages_;
    QString folder_;
    QString toldFallback_; // the language file last told to have failed: told once
    std::unique_ptr<ReadingDatabase> database_;
    std::unique_ptr<RandomSource> random_ = std::make_unique<RandomSource>();
    std::array<Recordset, 15> houseRecordsets_;
    Recordset sharedRecordset_;
    int introMusicTicks_ = 0;
    Options options_;
    QPointer<MainWindow> main_;
    QPointer<IntroWindow> intro_;
    QPointer<IntroMusic> introMusic_; // a child of the program
    QList<QPointer<QWidget>> open_;
    struct Shown {
        analysis::HouseCodes codes{};
        int quesited = 0;
    };
    std::optional<Shown> analysisShown_;
    qint64 analysisEntry_ = 0; // the journal's entry of the chart in the analysis, if any
    QPointer<QWidget> analysisFrom_;
    bool finishing_ = false;
    bool finishPending_ = false;
    bool keptTextsTold_ = false;
    std::optional<CarriedChart> carried_;
};

} // namespace orvinel
