// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "analysiswindow.h"
#include "intromusic.h"
#include "introwindow.h"
#include "drafts.h"
#include "settingswindow.h"
#include "helpwindow.h"
#include "allfigureswindow.h"
#include "startup.h"
#include "mainwindow.h"
#include "handcastwindow.h"
#include "housereadings.h"
#include "journalwindow.h"
#include "contactwindow.h"
#include "mnemonics.h"
#include "figureviewer.h"
#include "readingdatabase.h"
#include "documentwindow.h"
#include "usercopy.h"
#include "windowkeys.h"
#include "cavewindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>

namespace orvinel
{

Program::Program(UserDialogs& dialogs, ReadingRecorder* recorder, Options options)
    : dialogs_(dialogs), recorder_(recorder), options_(options)
{
}

Program::~Program()
{
    // The windows outlive no owner: they hold references to it.
    for (const QPointer<QWidget>& w : open_)
        delete w.data();
    delete intro_.data();
    delete main_.data();
}

bool Program::setLanguage(const QString& code)
{
    settings_.holdLanguageCode(code);
    return languages_.install(code);
}

QString Program::folder() const
{
    return folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
}

ReadingDatabase* Program::writableDatabase(QString* reason)
{
    return usercopy::writableReadingDatabase(database_, reason);
}

void Program::releaseAllRecordsets()
{
    sharedRecordset_.release();
    for (Recordset& set : houseRecordsets_)
        set.release();
}

void Program::start()
{
    settings_.load(folder());
    // The program's texts and Qt's stock buttons in the language; a missing translation of
    // Qt's leaves those in English and changes nothing else.
    languages_.install(settings_.languageCode());
    if (options_.intro)
        showIntro();
    else if (openReadingDatabaseOrQuit())
        showMainWindow();
}

bool Program::openReadingDatabaseOrQuit()
{
    auto db = startup::openReadingDatabase(dialogs_, folder(), settings_.languageCode(),
                                           &toldFallback_);
    if (!db) return false;
    database_ = std::move(db);
    return true;
}

void Program::showIntro()
{
    closeIntro();
    auto* intro = new IntroWindow({random(), introMusicTicks_, folder()});
    intro->setAttribute(Qt::WA_DeleteOnClose);
    setIntro(intro);
    // The database opens once the first frame is up, so start-up shows something at once.
    connect(intro, &IntroWindow::firstFrameShown, this, [this] {
        if (!openReadingDatabaseOrQuit() && intro_) intro_->close();
    });
    intro->show();
    // A splash window gets no focus of its own from some window managers; the keys that end
    // the intro need it.
    intro->activateWindow();
}

void Program::setIntro(IntroWindow* intro)
{
    if (intro != intro_) closeIntro(); // one intro, one music at a time
    intro_ = intro;
    introMusic_ = intro->music();
    if (introMusic_) introMusic_->setParent(this);
    connect(intro, &IntroWindow::finished, this, [this] { showMainWindow(); });
}

MainWindow* Program::showMainWindow()
{
    auto* window = new MainWindow(*this);
    window->show();
    if (carried_) window->showCarriedChart(*std::exchange(carried_, std::nullopt));
    tellKeptTexts(window);
    Q_EMIT mainWindowShown(window);
    return window;
}

MainWindow* Program::mainWindow() const
{
    return main_;
}

void Program::setMainWindow(MainWindow* window)
{
    main_ = window;
}

IntroMusic* Program::introMusic() const
{
    return introMusic_;
}

void Program::stopIntroMusic()
{
    if (introMusic_) introMusic_->stop();
}

void Program::closeIntro()
{
    if (intro_) intro_->close();
    if (introMusic_) introMusic_->close();
}

template <class T, class Make> T* Program::obtain(Make make)
{
    if (T* w = existing<T>()) return w;
    T* w = make();
    w->setAttribute(Qt::WA_DeleteOnClose);
    windowkeys::secondary(w);
    open_.removeAll(nullptr);
    open_.append(w);
    return w;
}

DocumentWindow* Program::documentWindow()
{
    return obtain<DocumentWindow>([this] {
        // The file dialogs start in the program folder only where the program writes there.
        const QString folder =
            usercopy::writesInPlace(this->folder()) ? this->folder() : usercopy::documentsFolder();
        return new DocumentWindow({settings_.sharedFont(), folder, &dialogs_});
    });
}

CaveWindow* Program::cave()
{
    return obtain<CaveWindow>([this] { return new CaveWindow(*this); });
}

FigureViewer* Program::viewer()
{
    return obtain<FigureViewer>([this] { return new FigureViewer(*this); });
}

SettingsWindow* Program::settingsWindow()
{
    return obtain<SettingsWindow>([this] { return new SettingsWindow(settings_); });
}

HelpWindow* Program::helpWindow()
{
    return obtain<HelpWindow>([this] { return new HelpWindow(*this); });
}

ContactWindow* Program::contactWindow()
{
    return obtain<ContactWindow>([this] { return new ContactWindow(dialogs_, settings_); });
}

AllFiguresWindow* Program::allFiguresWindow()
{
    return obtain<AllFiguresWindow>([this] { return new AllFiguresWindow(settings_); });
}

HandCastWindow* Program::handCastWindow()
{
    return obtain<HandCastWindow>([this] { return new HandCastWindow(*this); });
}

JournalWindow* Program::journalWindow()
{
    return obtain<JournalWindow>([this] { return new JournalWindow(*this); });
}

QWidget* Program::openFrom(QWidget* from, QWidget* window)
{
    if (from) {
        QPointer<QWidget> main(from);
        connect(window, &QObject::destroyed, from, [main] {
            if (main) {
                main->showNormal();
                main->raise();
                main->activateWindow();
            }
        });
    }
    // A window the user minimised earlier comes back too; otherwise a report written into it
    // would leave nothing on the screen once the main window minimises.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    if (from) from->showMinimized();
    return window;
}

AnalysisWindow* Program::openAnalysis(const analysis::HouseCodes& codes, QWidget* from,
                                      qint64 entry, int house, analysis::HousePlacement placement)
{
    // The chart stays in view: the window opens beside it, centred on the screen.
    auto* window = obtain<AnalysisWindow>([this] {
        auto* w = new AnalysisWindow(&dialogs_, settings_);
        connect(w, &AnalysisWindow::reportRequested, this, &Program::reportWithAnalysis);
        connect(w, &AnalysisWindow::shown, this,
                [this](const analysis::HouseCodes& codes, int house) {
                    analysisShown_ = Shown{codes, house};
                    if (analysisEntry_ && recorder_)
                        recorder_->analysisShown(analysisEntry_, house);
                });
        return w;
    });
    showInAnalysis(window, codes, placement, entry, house);
    analysisFrom_ = from;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

analysis::Options Program::analysisOptions() const
{
    const auto* w = existing<AnalysisWindow>();
    return w ? w->options() : analysis::Options{};
}

const analysis::QuestionTopic* Program::analysisTopic() const
{
    const auto* w = existing<AnalysisWindow>();
    return w ? w->topic() : nullptr;
}

int Program::analysisShownFor(const analysis::HouseCodes& codes) const
{
    return analysisShown_ && analysisShown_->codes == codes ? analysisShown_->quesited : -1;
}

void Program::forgetAnalysis()
{
    analysisShown_.reset();
    // The main window's chart is gone: its analysis has no report left to write.
    if (auto* w = existing<AnalysisWindow>(); w && analysisFrom_ && analysisFrom_ == main_)
        w->reportButton()->setEnabled(false);
}

void Program::analysisFollows(QWidget* from, const analysis::HouseCodes& codes,
                              analysis::HousePlacement placement, qint64 entry)
{
    auto* w = existing<AnalysisWindow>();
    if (!w || !from || analysisFrom_ != from || w->codes() == codes) return;
    showInAnalysis(w, codes, placement, entry, -1);
}

void Program::showInAnalysis(AnalysisWindow* window, const analysis::HouseCodes& codes,
                             analysis::HousePlacement placement, qint64 entry, int house)
{
    // The chart and its house change together: the entry takes only the house of its own chart.
    analysisEntry_ = 0;
    window->setPlacement(placement);
    window->setChart(codes);
    if (house >= 0) window->chooseHouse(house);
    analysisEntry_ = entry;
    window->reportButton()->setEnabled(true);
    if (entry && recorder_) recorder_->analysisShown(entry, window->chosenHouse());
}

void Program::reportWithAnalysis()
{
    auto* w = existing<AnalysisWindow>();
    if (!w) return;
    if (auto* journal = qobject_cast<JournalWindow*>(analysisFrom_.data());
        journal && analysisEntry_)
        journal->reportWithAnalysis(analysisEntry_);
    else if (auto* main = qobject_cast<MainWindow*>(analysisFrom_.data()))
        main->reportWithAnalysis(w->codes());
    // Closed, the report gives the keyboard back to the analysis it was asked from.
    if (auto* document = existing<DocumentWindow>(); document && document->isVisible())
        windowkeys::returnTo(document, w);
}

void Program::closeForLanguageChange()
{
    flushEdits();
    forgetAnalysis();
    QList<QWidget*> closed;
    for (const QPointer<QWidget>& w : open_) {
        if (auto* document = qobject_cast<DocumentWindow*>(w.data())) {
            // The document stays with the user's text, and speaks the new language from now on,
            // its questions too.
            document->retranslate();
            mnemonics::apply(document);
            continue;
        }
        if (!w) continue;
        // The main window goes too: a window closing now must not bring it back.
        if (main_) disconnect(w, &QObject::destroyed, main_, nullptr);
        if (w->close()) closed << w;
    }
    // Gone, though deleted only later: the next main window opens new ones in the new language.
    for (QWidget* w : closed)
        open_.removeAll(w);
}

void Program::flushEdits()
{
    if (auto* w = existing<SettingsWindow>()) w->flushInterval();
    if (auto* w = existing<FigureViewer>()) w->writeBack(true);
    if (auto* w = existing<JournalWindow>()) w->keepNote();
}

bool Program::end(Ending how)
{
    if (how == Ending::Signal)
        dialogs_.stopAsking();
    else if (!ending() && !QApplication::activeModalWidget() && !mayEnd())
        return false;
    if (finishing_ || finishPending_ || QApplication::activeModalWidget()) {
        // A question stands on the screen, deep inside some window's work (or the ending's
        // own): ending every loop closes it, and that work finishes with its answer first.
        if (!finishing_ && !finishPending_) {
            finishPending_ = true;
            connect(qApp, &QCoreApplication::aboutToQuit, this, &Program::finish,
                    Qt::SingleShotConnection);
        }
        QCoreApplication::exit(0);
        return true;
    }
    finish();
    QCoreApplication::exit(0);
    return true;
}

bool Program::mayEnd()
{
    DocumentWindow* document = existing<DocumentWindow>();
    if (!document || !dialogs_.asking()) return true;
    // The question stands over the document, which comes forward for it.
    if (document->isMinimized()) document->showNormal();
    document->raise();
    document->activateWindow();
    return document->mayDiscardText();
}

void Program::keepDocumentDraft()
{
    DocumentWindow* document = existing<DocumentWindow>();
    if (!document || !document->changedByUser()) return;
    // Kept as the RTF a save would have written, so that the next start names a file that any
    // word processor (and the document window) opens with its formatting.
    if (!drafts::keepFileForNextStart(QStringLiteral("document"), document->rtfData(),
                                      QStringLiteral(".rtf"))
             .isEmpty())
        document->box()->document()->setModified(false);
}

void Program::finish()
{
    finishing_ = true;
    finishPending_ = false;
    closeIntro();
    flushEdits();
    keepDocumentDraft();
    releaseAllRecordsets();
    database_.reset();
    if (main_) main_->close();
    finishing_ = false;
}

void Program::tellKeptTexts(QWidget* over)
{
    if (keptTextsTold_) return;
    keptTextsTold_ = true;
    const QStringList kept = drafts::takeNew();
    if (kept.isEmpty()) return;
    QStringList files;
    for (const QString& path : kept)
        files << QDir::toNativeSeparators(path);
    // Over the main window, so that it does not open behind it.
    dialogs_.tell(over, QStringLiteral("Orvinel"),
                  tr("Kad je program zadnji put završio, ovi tekstovi nisu se mogli spremiti "
                     "tamo gdje pripadaju. Sačuvani su u datotekama:\n%1")
                      .arg(files.join(QLatin1Char('\n'))));
}

} // namespace orvinel
