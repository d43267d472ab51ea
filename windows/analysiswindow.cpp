// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysiswindow.h"

#include "analysisaccess.h"
#include "analysistext.h"
#include "languagelayer.h"
#include "picturefile.h"
#include "placement.h"
#include "settings.h"
#include "shieldwidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orvinel
{

namespace
{

// Section titles, paragraphs and sources go into HTML, so characters such as < and & must be
// escaped to show as written.
QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

} // namespace

AnalysisWindow::AnalysisWindow(UserDialogs* dialogs, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs), settings_(settings)
{
    setObjectName(QStringLiteral("AnalysisWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The language is read once, so the labels, house meanings and topics keep the language in
    // force when the window was built.
    language_ = settings.languageCode();
    // No match keeps the Croatian texts, as the program's windows keep their design texts.
    setWindowTitle(tr("Analiza karte"));

    auto* layout = new QVBoxLayout(this);
    // Houses 1..12 in three rows of four, the witnesses and the judge in a row of their own.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    auto* centre = new QHBoxLayout;
    centre->setSpacing(24);
    // Houses 1..12 fill the grid row by row, e.g. house 5 goes to row 1, column 0 and house 12 to
    // row 2, column 3; houses 13..15 go in that order into the centre row.
    for (int h = 1; h <= 15; ++h) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("AnalysisFigure(%1)").arg(h));
        figures_[h - 1] = l;
        if (h <= 12)
            grid->addWidget(l, (h - 1) / 4, (h - 1) % 4);
        else
            centre->addWidget(l);
    }
    // The stretch keeps the three centre figures at the left instead of spreading them across the
    // row.
    centre->addStretch(1);
    layout->addLayout(grid);
    layout->addLayout(centre);

    choiceLabel_ = new QLabel(tr("Na što se odnosi Vaše pitanje?"), this);
    choiceLabel_->setObjectName(QStringLiteral("AnalysisChoiceLabel"));
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("AnalysisHouseChoice"));
    choice_->setAccessibleName(choiceLabel_->text());
    choiceLabel_->setBuddy(choice_);
    // Item data is the house number and each house's item sits at the index equal to its number,
    // so chooseHouse and the topic handler can set the index straight from a house.
    choice_->addItem(tr("(još ništa nije odabrano)"), 0);
    for (int h = 1; h <= 12; ++h)
        choice_->addItem(
            QStringLiteral("%1. %2").arg(h).arg(analysistext::houseMeaning(h, language_)), h);
    // The question's topic beside the bare house: a topic chooses its house (for another
    // person's affairs the derived one).
    topicLabel_ = new QLabel(tr("ili tema pitanja:"), this);
    topicLabel_->setObjectName(QStringLiteral("AnalysisTopicLabel"));
    topicChoice_ = new QComboBox(this);
    topicChoice_->setObjectName(QStringLiteral("AnalysisTopicChoice"));
    topicChoice_->setAccessibleName(tr("Tema pitanja"));
    topicLabel_->setBuddy(topicChoice_);
    // The data -1 marks no topic; topic i sits at index i + 1 and carries i as its data.
    topicChoice_->addItem(tr("(bez teme)"), -1);
    for (int i = 0; i < int(analysis::kQuestionTopics.size()); ++i)
        topicChoice_->addItem(analysistext::topicChoice(analysis::kQuestionTopics[i], language_),
                              i);
    fludd_ = new QCheckBox(tr("Pomiritelj po Fluddu"), this);
    fludd_->setObjectName(QStringLiteral("AnalysisFludd"));
    fludd_->setToolTip(tr("Pomiritelj u svakoj karti, od Suca i prve majke, kako ga tvori Fludd"));
    fludd_->setAccessibleName(fludd_->text());
    fludd_->setAccessibleDescription(fludd_->toolTip());
    // Long house meanings and topics would widen the window past small screens; the lists
    // open as wide as they need.
    for (QComboBox* box : {choice_, topicChoice_}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(20);
        // The popup list is made as wide as its widest entry plus some room, while the closed box
        // keeps about twenty characters.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(choiceLabel_);
    row->addWidget(choice_, 1);
    row->addWidget(topicLabel_);
    row->addWidget(topicChoice_, 1);
    layout->addLayout(row);

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("AnalysisText"));
    text_->setAccessibleName(tr("Analiza karte"));
    text_->setOpenLinks(false);
    // The shield beside the words, both following the chosen house.
    shield_ = new ShieldWidget(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("AnalysisSplit"));
    split->setChildrenCollapsible(false);
    split->addWidget(shield_);
    split->addWidget(text_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    // Save / Print serves once per chart; here the report with the analysis can be written
    // whenever the user has looked at it.
    report_ = new QPushButton(tr("Dodaj u izvještaj"), this);
    report_->setObjectName(QStringLiteral("AnalysisReport"));
    // Without auto-default, Enter pressed in the combo boxes or the text does not trigger these
    // buttons.
    report_->setAutoDefault(false);
    connect(report_, &QPushButton::clicked, this, &AnalysisWindow::reportRequested);
    picture_ = new QPushButton(picturefile::caption(), this);
    picture_->setObjectName(QStringLiteral("AnalysisPicture"));
    picture_->setAutoDefault(false);
    // The ampersand that marks the mnemonic is dropped so a screen reader does not speak it.
    picture_->setAccessibleName(picture_->text().remove(QLatin1Char('&')));
    picture_->setToolTip(
        QKeySequence(QStringLiteral("Ctrl+Shift+S")).toString(QKeySequence::NativeText));
    picture_->setVisible(dialogs_ != nullptr);
    connect(picture_, &QPushButton::clicked, this, &AnalysisWindow::savePicture);
    // The shortcut works even when the button is hidden; savePicture then returns at once because
    // there are no dialogs.
    auto* save = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), this);
    connect(save, &QShortcut::activated, this, &AnalysisWindow::savePicture);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(picture_);
    buttons->addWidget(fludd_);
    buttons->addStretch(1);
    buttons->addWidget(report_);
    layout->addLayout(buttons);
    // Tab follows the screen: the choices left to right, the text, the bottom row.
    setTabOrder(choice_, topicChoice_);
    setTabOrder(topicChoice_, text_);
    setTabOrder(text_, picture_);
    setTabOrder(picture_, fludd_);
    setTabOrder(fludd_, report_);

    // The topic box is silenced while it is reset, so its own handler does not run and set the
    // house again; refresh runs once per change.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this] {
        // A house of the user's own choosing that the topic does not lead to clears the topic.
        const auto* t = topic();
        if (t && analysis::houseOf(*t) != chosenHouse()) {
            const QSignalBlocker quiet(topicChoice_);
            topicChoice_->setCurrentIndex(0);
        }
        refresh();
    });
    // With no topic (index 0) the chosen house stays as it is; the house box is silenced so its
    // handler does not also refresh, leaving one refresh per change.
    connect(topicChoice_, &QComboBox::currentIndexChanged, this, [this] {
        if (const auto* t = topic()) {
            const QSignalBlocker quiet(choice_);
            choice_->setCurrentIndex(analysis::houseOf(*t));
        }
        refresh();
    });
    // The check box and setFluddReconciler keep each other in step; see the guard at the start of
    // setFluddReconciler.
    connect(fludd_, &QCheckBox::toggled, this, &AnalysisWindow::setFluddReconciler);
    new AnalysisAccess(this);
    resize(1100, 720);
    // Centring comes after resize so the window is centred at its final size.
    placement::centre(this);
}

// The figures are relabelled before refresh so the labels and the shield and text describe the
// same codes.
void AnalysisWindow::setChart(const analysis::HouseCodes& codes)
{
    codes_ = codes;
    showFigures();
    refresh();
}

void AnalysisWindow::setPlacement(analysis::HousePlacement placement)
{
    // An unchanged placement returns early, sparing a relabel and a new analysis.
    if (placement == options_.placement) return;
    options_.placement = placement;
    showFigures();
    refresh();
}

void AnalysisWindow::setFluddReconciler(bool fludd)
{
    // setChecked emits toggled, which calls this method again with the same value; that inner call
    // stores it and refreshes, and the outer call then finds it stored and returns, so one refresh
    // results.
    if (fludd_->isChecked() != fludd) fludd_->setChecked(fludd); // comes back here
    if (fludd == options_.fluddReconciler) return;
    options_.fluddReconciler = fludd;
    refresh();
}

void AnalysisWindow::chooseTopic(int topic)
{
    // For example, topic 0 selects index 1; -1 or any index past the list selects index 0, the
    // no-topic entry.
    const int index = topic >= 0 && topic < int(analysis::kQuestionTopics.size()) ? topic + 1 : 0;
    topicChoice_->setCurrentIndex(index);
}

int AnalysisWindow::chosenTopic() const
{
    // Gives -1 when the no-topic entry is chosen.
    return topicChoice_->currentData().toInt();
}

const analysis::QuestionTopic* AnalysisWindow::topic() const
{
    const int i = chosenTopic();
    // A null result means no topic; callers such as compose and the choice handlers rely on it.
    return i >= 0 && i < int(analysis::kQuestionTopics.size()) ? &analysis::kQuestionTopics[i]
                                                               : nullptr;
}

// The figures by house as the placement puts them; the witnesses and the judge are the
// shield's in both.
void AnalysisWindow::showFigures()
{
    // The codes are reordered by the placement, so label h shows whichever figure the placement
    // puts in house h, not codes_[h - 1].
    const analysis::HouseCodes codes = analysis::placeHouses(codes_, options_.placement);
    const analysistext::AnalysisTexts& words = analysistext::AnalysisTexts::of(language_);
    const QString centre[3] = {words.get(QStringLiteral("name past")),
                               words.get(QStringLiteral("name future")),
                               words.get(QStringLiteral("name judge"))};
    for (int h = 1; h <= 15; ++h) {
        const FigureCode code = codes[h - 1];
        const QString name = FigureTable::name(code, language_);
        QLabel* l = figures_[h - 1];
        // For example, house 5 reads "5. " and the figure name, while label 13 reads the past
        // witness's name, a colon and the figure name, taking centre[0].
        l->setText(h <= 12 ? QStringLiteral("%1. %2").arg(h).arg(name)
                           : QStringLiteral("%1: %2").arg(centre[h - 13], name));
        l->setToolTip(FigureTable::latinName(code, LatinPlace::MainWindow));
        l->setAccessibleName(l->text());
    }
}

void AnalysisWindow::chooseHouse(int house)
{
    // Any value outside 1..12 selects the no-choice entry, index 0.
    choice_->setCurrentIndex(house >= 1 && house <= 12 ? house : 0);
}

int AnalysisWindow::chosenHouse() const
{
    // Gives 0 for the no-choice entry, since its data is 0.
    return choice_->currentData().toInt();
}

void AnalysisWindow::refresh()
{
    const int house = chosenHouse();
    // The signal fires on every refresh, including topic and Fludd changes that leave the house
    // the same.
    Q_EMIT shown(codes_, house);
    const auto result = analysis::analyse(codes_, house, options_);
    // The colour is read from the settings on each refresh, so a changed colour shows the next
    // time anything changes.
    shield_->setFigureColour(settings_.figureColour());
    shield_->setChart(codes_, result, language_);
    QString html;
    // compose receives the topic, or null when none is chosen.
    for (const auto& section : analysistext::compose(codes_, result, language_, topic())) {
        html += QStringLiteral("<h3>%1</h3>").arg(esc(section.title));
        for (const QString& p : section.paragraphs)
            html += QStringLiteral("<p>%1</p>").arg(esc(p));
        // Each section ends with the work its rules come from.
        if (!section.source.isEmpty())
            html += QStringLiteral("<p><small><i>%1</i></small></p>").arg(esc(section.source));
    }
    // setHtml replaces the whole text, so each refresh starts the reader at the top again.
    text_->setHtml(html);
}

void AnalysisWindow::savePicture()
{
    if (!dialogs_) return;
    // The shield is drawn from its current picture, so the saved file matches the chart, house and
    // options on show.
    picturefile::saveAs(this, *dialogs_, ShieldDrawing(shield_->picture()), tr("Štit"));
}

// Uses the same translation context and source text as analysisentry::menuCaption, so both give
// the same caption for a language.
QString AnalysisWindow::menuCaption(const QString& languageCode)
{
    return translateIn(languageFromCode(languageCode), "orvinel::analysisentry",
                       QT_TRANSLATE_NOOP("orvinel::analysisentry", "Analiza"));
}

} // namespace orvinel
