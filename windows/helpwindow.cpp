// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include "program.h"

#include "mnemonics.h"
#include "placement.h"
#include "readingdatabase.h"
#include "twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace orvinel
{

namespace
{

// The topics as designed; the Croatian menu adds exclamation marks (i18n/orvinel_hr.ts).
const char* const kTopicNames[HelpWindow::kTopics] = {
    QT_TRANSLATE_NOOP("orvinel::HelpWindow", "O geomanciji"),
    QT_TRANSLATE_NOOP("orvinel::HelpWindow", "Rad s programom"),
    QT_TRANSLATE_NOOP("orvinel::HelpWindow", "Geomancija: korak po korak"),
    QT_TRANSLATE_NOOP("orvinel::HelpWindow", "Afirmacije")};
const char* const kTopicActions[HelpWindow::kTopics] = {"mnuGeom", "mnuRad", "mnuStep", "mnuAfirm"};

constexpr int kClientWidth = 8745;
constexpr int kClientHeight = 4785;
constexpr int kTextTop = 120;
constexpr int kMargin = 200;

QString topicColumn(int topic)
{
    return QStringLiteral("kuca%1").arg(topic);
}

QSize inTwips(const QSize& pixels)
{
    return {twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height())};
}

} // namespace

HelpWindow::HelpWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("frmHelp"));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("frmHelpArea"));
    setCentralWidget(area);
    helpText_ = new QTextEdit(area);
    helpText_->setObjectName(QStringLiteral("Text1"));
    helpText_->setGeometry(twips::rect(0, kTextTop, 8655, 4575));
    helpText_->setReadOnly(true);
    // Read line by line: the keyboard moves a caret through the text; Tab goes on.
    helpText_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    helpText_->setTabChangesFocus(true);
    helpText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    helpText_->setFont(font);

    setWindowTitle(tr("Pomoć"));
    for (int topic = 1; topic <= kTopics; ++topic) {
        QAction* a = menuBar()->addAction(tr(kTopicNames[topic - 1]));
        a->setObjectName(QLatin1String(kTopicActions[topic - 1]));
        connect(a, &QAction::triggered, this, [this, topic] { showTopic(topic); });
        topics_[topic - 1] = a;
    }
    fontAction_ = menuBar()->addAction(tr("Slova"));
    fontAction_->setObjectName(QStringLiteral("mnuFont"));
    connect(fontAction_, &QAction::triggered, this, &HelpWindow::mnuFontClicked);
    exitAction_ = menuBar()->addAction(tr("Zatvori"));
    exitAction_->setObjectName(QStringLiteral("mnuExit"));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    bindHelpRows(topicColumn(1));
    helpText_->setAccessibleName(mnemonics::plain(topics_[0]->text()));

    // Wide enough at first for all six menu entries to be read.
    resize(std::max(twips::toPixels(kClientWidth), menuBar()->sizeHint().width()),
           twips::toPixels(kClientHeight) + menuBar()->sizeHint().height());
    placement::centre(this);
}

void HelpWindow::bindHelpRows(const QString& column)
{
    // Read anew each time; the help record is the last row of the table.
    const ReadingDatabase* db = program_.database();
    helpRows_ = db ? db->query(QStringLiteral("posao")) : Recordset();
    helpRows_.moveLast();
    column_ = column;
    // An empty table leaves the box empty.
    helpText_->setPlainText(helpRows_.text(column_));
}

void HelpWindow::showTopic(int topic)
{
    if (topic < 1 || topic > kTopics) return;
    bindHelpRows(topicColumn(topic));
    helpText_->setAccessibleName(mnemonics::plain(topics_[topic - 1]->text()));
}

void HelpWindow::mnuFontClicked()
{
    QFont font = helpText_->font();
    font.setPointSizeF(font.pointSizeF() + 2);
    helpText_->setFont(font);
}

QSize HelpWindow::textBoxSize(const QSize& outer, const QSize& client)
{
    const int width = std::min(outer.width() - kMargin, client.width());
    const int height = std::min(outer.height() - kMargin, client.height() - kTextTop);
    return {std::max(0, width), std::max(0, height)};
}

void HelpWindow::fitTextBox()
{
    const QSize box =
        textBoxSize(inTwips(frameGeometry().size()), inTwips(centralWidget()->size()));
    helpText_->resize(twips::toPixels(box.width()), twips::toPixels(box.height()));
}

void HelpWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitTextBox();
}

} // namespace orvinel
