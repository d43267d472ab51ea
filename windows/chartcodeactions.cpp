// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartcodeactions.h"

#include "placementmenu.h"

#include "chartcode.h"
#include "chartcodemessage.h"
#include "chartexport.h"
#include "chartreport.h"
#include "mainwindow.h"
#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

namespace orvinel::chartcodeactions
{

namespace
{

QString say(const char* source)
{
    return QCoreApplication::translate("orvinel::chartcodeactions", source);
}

// Asks for a code and a reading; tells what is wrong with a code as it is typed.
class OpenByCodeDialog : public QDialog
{
public:
    OpenByCodeDialog(MainWindow& window) : QDialog(&window), window_(window)
    {
        setObjectName(QStringLiteral("openByCode"));
        setWindowTitle(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Otvori kartu po šifri")));
        auto* form = new QFormLayout(this);
        code_ = new QLineEdit(this);
        code_->setObjectName(QStringLiteral("chartCode"));
        code_->setPlaceholderText(QStringLiteral("1211-2112-1222-2121"));
        // A pasted code comes in at once: whatever the clipboard holds that reads as one.
        const QString pasted = QGuiApplication::clipboard()->text().trimmed();
        if (chartcode::parse(pasted).ok()) code_->setText(pasted);
        auto* codeCaption =
            new QLabel(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "&Šifra karte:")), this);
        codeCaption->setBuddy(code_);
        code_->setAccessibleName(codeCaption->text().remove(QLatin1Char('&')));
        form->addRow(codeCaption, code_);
        reading_ = new QComboBox(this);
        reading_->setObjectName(QStringLiteral("codeReading"));
        reading_->addItems({say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Situacija")),
                            say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Okolina i posao")),
                            say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Afirmacije"))});
        auto* readingCaption =
            new QLabel(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Či&tanje:")), this);
        readingCaption->setBuddy(reading_);
        reading_->setAccessibleName(readingCaption->text().remove(QLatin1Char('&')));
        form->addRow(readingCaption, reading_);
        problem_ = new QLabel(this);
        problem_->setObjectName(QStringLiteral("codeProblem"));
        problem_->setWordWrap(true);
        problem_->setMinimumWidth(360);
        form->addRow(problem_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)
            ->setText(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Otvori")));
        buttons->button(QDialogButtonBox::Cancel)
            ->setText(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Odustani")));
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { tryOpen(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(code_, &QLineEdit::textChanged, this, [this] { problem_->clear(); });
    }

private:
    void tryOpen()
    {
        const QString problem =
            openCode(window_, code_->text(), static_cast<ReadingMode>(reading_->currentIndex()));
        if (problem.isEmpty()) {
            accept();
            return;
        }
        problem_->setText(problem);
        adjustSize(); // room for the whole message
        // A screen reader hears what is wrong where the user is.
        code_->setAccessibleDescription(problem);
        code_->setFocus();
    }

    MainWindow& window_;
    QLineEdit* code_;
    QComboBox* reading_;
    QLabel* problem_;
};

} // namespace

void install(MainWindow& window, Program& program)
{
    // One menu for the ways to a chart besides the reading buttons: cast by hand (the bar's own
    // entry moves into it), opened by its code, and the code copied. The bar stays as wide as
    // it was, and the journal stays last.
    QMenuBar* bar = window.menuBar();
    auto* menu = new QMenu(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Karta")), bar);
    menu->setObjectName(QStringLiteral("mnuChart"));
    QAction* hand = window.findChild<QAction*>(QStringLiteral("mnuHand"));
    bar->insertMenu(hand ? hand : window.findChild<QAction*>(QStringLiteral("mnuJournal")), menu);
    if (hand) {
        bar->removeAction(hand);
        menu->addAction(hand);
    }
    QAction* open = menu->addAction(
        say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Otvori kartu po šifri...")));
    open->setObjectName(QStringLiteral("openByCode"));
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QAction* copy =
        menu->addAction(say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions", "Kopiraj šifru karte")));
    copy->setObjectName(QStringLiteral("copyCode"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    copy->setEnabled(false);
    // The shortcuts work from anywhere in the window.
    window.addAction(open);
    window.addAction(copy);
    menu->addSeparator();
    placementmenu::install(*menu, program.settings());

    // The code stands in the judge's box, opposite its title, in the title's colours.
    auto* judgeTitle = window.findChild<QLabel*>(QStringLiteral("lblSudac"));
    QWidget* picture = judgeTitle ? judgeTitle->parentWidget() : window.centralWidget();
    auto* label = new QLabel(picture);
    label->setObjectName(QStringLiteral("chartCode"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (judgeTitle) {
        label->setFont(judgeTitle->font());
        label->setPalette(judgeTitle->palette());
        const int w = picture->width();
        label->setGeometry(w / 2, judgeTitle->y(), w / 2 - judgeTitle->x(), judgeTitle->height());
    }
    label->hide();

    MainWindow* main = &window;
    QObject::connect(open, &QAction::triggered, main, [main] {
        OpenByCodeDialog dialog(*main);
        dialog.exec();
    });
    QObject::connect(copy, &QAction::triggered, main, [main] {
        const QString code = chartcode::fromHouses(main->houseCodes());
        if (!code.isEmpty()) QGuiApplication::clipboard()->setText(code);
    });
    QObject::connect(main, &MainWindow::chartChanged, label, [main, label, copy](bool shown) {
        const QString code = shown ? chartcode::fromHouses(main->houseCodes()) : QString();
        label->setText(code);
        label->setAccessibleName(code.isEmpty() ? QString() : chartCodeCaption().arg(code));
        label->setToolTip(label->accessibleName());
        label->setVisible(!code.isEmpty());
        copy->setEnabled(!code.isEmpty());
    });
}

namespace
{

bool reveal(MainWindow& window, ReadingMode mode, const std::array<FigureCode, 15>& houses,
            bool record)
{
    // Whatever the main window showed gives way, as after a new question.
    window.newQuestion();
    if (!window.showChart(mode, houses, false, record, record)) return false;
    // The chart is known: no casting to watch.
    while (!window.board().textsShown())
        window.revealTick();
    return true;
}

} // namespace

bool showRevealed(MainWindow& window, const chartcode::Mothers& mothers, ReadingMode mode)
{
    return reveal(window, mode, chartcode::houses(mothers), true);
}

bool showAgain(MainWindow& window, ReadingMode mode, const std::array<FigureCode, 15>& houses)
{
    return reveal(window, mode, houses, false);
}

QString openCode(MainWindow& window, const QString& code, ReadingMode mode)
{
    const chartcode::Parsed parsed = chartcode::parse(code);
    if (!parsed.ok()) return chartcode::describe(parsed.problem);
    if (!showRevealed(window, parsed.mothers, mode))
        return say(QT_TRANSLATE_NOOP("orvinel::chartcodeactions",
                                    "Tekstovi karte ne mogu se pročitati."));
    return {};
}

void showWhenReady(Program& program, const commandline::ChartRequest& request)
{
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&program, &Program::mainWindowShown, &program,
                             [once, request](MainWindow* window) {
                                 QObject::disconnect(*once);
                                 showRevealed(*window, request.mothers, request.mode);
                             });
}

QLabel* codeLabel(const MainWindow& window)
{
    return window.findChild<QLabel*>(QStringLiteral("chartCode"));
}

QAction* copyAction(const MainWindow& window)
{
    return window.findChild<QAction*>(QStringLiteral("copyCode"));
}

QAction* openAction(const MainWindow& window)
{
    return window.findChild<QAction*>(QStringLiteral("openByCode"));
}

} // namespace orvinel::chartcodeactions
