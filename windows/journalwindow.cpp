// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalwindow.h"

#include "analysistext.h"
#include "analysiswindow.h"
#include "cavereading.h"
#include "cavereport.h"
#include "chartreport.h"
#include "documentwindow.h"
#include "drafts.h"
#include "housereadings.h"
#include "journalaccess.h"
#include "chartcode.h"
#include "chartcodeactions.h"
#include "journalexport.h"
#include "journalfilterbar.h"
#include "journalmodel.h"
#include "journalstatswindow.h"
#include "mainwindow.h"
#include "languagelayer.h"
#include "mainwindowtexts.h"
#include "placement.h"
#include "program.h"
#include "programjournal.h"
#include "readingdatabase.h"
#include "readingmode.h"
#include "readingrecorder.h"
#include "settings.h"
#include "shieldwidget.h"
#include "userdialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QMenuBar>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeView>

#include <map>

namespace orvinel
{


namespace
{

// Joins the short date in the given language with the time as hours and minutes on a 24-hour
// clock, so every row and heading shows the moment of the reading the same way.
QString dateTime(const QString& language, const QDateTime& when)
{
    return shortDate(language, when.date()) + QLatin1Char(' ') +
           when.time().toString(QStringLiteral("HH:mm"));
}

// Gives the figure's name in the language with its Latin name in brackets, or the Latin name alone
// when the language has no name for it or its name is the Latin one, so the name never shows
// twice.
QString figureName(FigureCode code, const QString& language)
{
    const QString name = FigureTable::name(code, language);
    const QString latin = FigureTable::latinName(code, LatinPlace::MainWindow);
    if (name.isEmpty() || name == latin) return latin;
    return name + QStringLiteral(" (") + latin + QLatin1Char(')');
}

// The figure in points: one in the middle, or two at the sides, row by row.
QString figureDots(FigureCode code)
{
    // Each row of the figure gives one line: a row equal to 1 becomes one centred point padded by
    // non-breaking spaces, any other row two points, and the lines are joined by HTML line breaks.
    QStringList rows;
    for (auto row : FigureTable::rowsOf(code))
        rows << (row == 1 ? QStringLiteral("&nbsp;●&nbsp;") : QStringLiteral("●&nbsp;●"));
    return rows.join(QStringLiteral("<br>"));
}

// One figure of an entry: its points beside its heading, name and text.
QString figureRow(FigureCode code, const QString& heading, const QString& name, const QString& text)
{
    // The texts are HTML-escaped before they go into the markup, and the text's newlines become
    // line breaks so that a reading's paragraphs survive in the HTML view.
    return QStringLiteral("<tr><td width=56 nowrap valign=top align=center "
                          "style=\"font-family:monospace\">%1</td><td "
                          "valign=top><b>%2</b><br><i>%3</i><br>%4</td></tr>")
        .arg(figureDots(code), heading.toHtmlEscaped(), name.toHtmlEscaped(),
             text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

// A cave entry is named by the cave alone; a chart takes the name of its mode, and only the three
// modes 0 to 2 have one, so any other value leaves it empty, before a cast by hand or an entry by
// code is added to it.
QString readingName(const JournalWindow::Texts& texts, const JournalEntry& e)
{
    if (e.kind == JournalEntry::Kind::Cave) return texts.cave;
    const QString mode = e.mode >= 0 && e.mode < 3 ? texts.modes[e.mode] : QString();
    return e.byHand ? texts.byHand.arg(mode) : e.byCode ? texts.byCode.arg(mode) : mode;
}

// What a cell of the list shows, made as it is drawn.
QVariant cellOf(const JournalWindow::Texts& texts, const QString& language, const JournalEntry& e,
                int column, int role)
{
    // A screen reader hears the whole row at its first cell: date, reading, question, judge.
    if (role == Qt::AccessibleTextRole && column == 0) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << cellOf(texts, language, e, c, Qt::DisplayRole).toString();
        return cells.join(QStringLiteral(", "));
    }
    // Every role other than display, tool tip and the accessible text above gets an empty variant,
    // which the view reads as no data for that role.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (column) {
    case 0:
        return dateTime(language, e.when);
    case 1:
        return readingName(texts, e);
    case 2:
        // An absent question and one of spaces alone both show the same placeholder.
        if (!e.question || e.question->trimmed().isEmpty()) return texts.noQuestion;
        // A long question is cut in its middle on the list; its tip keeps all of it.
        return role == Qt::ToolTipRole ? shownQuestion(*e.question)
                                       : shownQuestion(*e.question).simplified();
    case 3: {
        // The judge of a chart, the figure of the cave: the tip says which.
        const QString name = FigureTable::name(e.figure(), language);
        if (role == Qt::DisplayRole) return name;
        return (e.kind == JournalEntry::Kind::Cave ? texts.caveFigure : texts.judge) +
               QStringLiteral(": ") + name;
    }
    default:
        // The last column holds the chart's code made from its houses; a cave entry has no code
        // and leaves it blank.
        return e.kind == JournalEntry::Kind::Chart ? chartcode::fromHouses(e.codes) : QString();
    }
}

// Whether what the journal holds of an entry now differs from what the window shows of it.
bool changedSince(const JournalEntry& shown, const std::optional<JournalEntry>& now)
{
    // An entry the journal no longer holds counts as changed, as does any difference in question,
    // note, analysed house, outcome or outcome date; the cast figures are not compared.
    return !now || now->question != shown.question || now->note != shown.note ||
           now->analysedHouse != shown.analysedHouse || now->outcome != shown.outcome ||
           now->outcomeDate != shown.outcomeDate;
}

} // namespace

// The window's texts in the language in force; Croatian when the code matches none.
JournalWindow::Texts JournalWindow::textsInForce()
{
    Texts t;
    t.caption = tr("Dnevnik");
    t.columns = {tr("Datum"), tr("Čitanje"), tr("Pitanje"), tr("Figura"), tr("Šifra")};
    t.judge = tr("Sudac");
    t.modes = {tr("Moja situacija"), tr("Okolina i posao"), tr("Afirmacije")};
    t.cave = tr("Zmajeva spilja");
    t.noQuestion = tr("bez pitanja");
    t.report = tr("Otvori izvještaj");
    t.analysis = tr("Analiza");
    t.saveNote = tr("Spremi bilješku");
    t.remove = tr("Izbriši");
    t.note = tr("Bilješka (što se dogodilo):");
    t.deleteQuestion = tr("Izbrisati ovaj zapis iz dnevnika?");
    t.empty = tr("Dnevnik je još prazan: svako dovršeno čitanje upisuje se ovdje.");
    t.noteNotSaved = tr("Bilješka nije spremljena:\n%1");
    t.noteStaysOpen = tr("Bilješka nije spremljena:\n%1\n\nProzor ostaje otvoren s Vašom "
                         "bilješkom. Pokušajte ponovno kasnije; zatvorite li prozor ponovno, "
                         "bilješka će se sačuvati u datoteci.");
    t.noteKeptInFile = tr("Bilješka nije spremljena u dnevnik; sačuvana je u datoteci:\n%1");
    t.noJournal = tr("dnevnik se ne može otvoriti");
    t.caveFigure = tr("Figura zmajeve spilje");
    t.byHand = tr("%1, ručno bacanje");
    t.byCode = tr("%1, unesena šifrom");
    t.showChart = tr("Prikaži kartu");
    t.outcomeCaption = tr("&Ishod:");
    // The order of these texts must follow the outcome values, since an outcome is used as an
    // index into this list and a chosen index is cast back to an outcome; five texts are given
    // here.
    t.outcomes = {tr("još nije upisan"), tr("ostvarilo se"), tr("djelomično"),
                  tr("nije se ostvarilo"), tr("još ne")};
    return t;
}

JournalWindow::JournalWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("JournalWindow"));
    texts_ = textsInForce();
    // The same language choice as the texts: the language in the settings when it matched one,
    // else Croatian, so dates and figure names agree with the captions.
    language_ = codeOf(program_.settings().languageMatched() ? program_.settings().language() : Language::Croatian);
    setWindowTitle(texts_.caption);
    resize(1100, 640);

    auto* splitter = new QSplitter(this);
    setCentralWidget(splitter);

    // The cell function holds a pointer to the window's texts and a copy of the language code; the
    // model is a child of this window, so the pointer lives as long as the model does.
    model_ = new JournalModel(
        {texts_.columns.begin(), texts_.columns.end()},
        [texts = &texts_, language = language_](const JournalEntry& e, int column, int role) {
            return cellOf(*texts, language, e, column, role);
        },
        this);
    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    filterBar_ = new JournalFilterBar(language_, left);
    leftColumn->addWidget(filterBar_);
    list_ = new QTreeView(left);
    leftColumn->addWidget(list_);
    list_->setObjectName(QStringLiteral("list"));
    list_->setAccessibleName(texts_.caption);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(model_);
    // Date, reading and judge as wide as their longest texts; the question takes the rest.
    const QFontMetrics metrics(list_->font());
    // Measures the widest of the given texts in the list's font and adds 16 pixels of room for the
    // cell's margins.
    auto widest = [&](const QStringList& texts) {
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, metrics.horizontalAdvance(t));
        return w + 16;
    };
    // The reading's column is as wide as its longest name, a chart cast by hand or entered by
    // its code included, so that no name is cut while the window has room.
    QStringList readings{texts_.cave, texts_.columns[1]};
    for (const QString& m : texts_.modes)
        readings << m << texts_.byHand.arg(m) << texts_.byCode.arg(m);
    QStringList judges{texts_.columns[3]};
    for (const FigureEntry& f : FigureTable::entries())
        judges << FigureTable::name(f.code, language_);
    // The date column is measured with a sample moment whose day, month, hour and minute all take
    // two digits, so any other date fits in the same width.
    const int columnWidths[3] = {
        widest({dateTime(language_, QDateTime(QDate(2026, 12, 28), QTime(23, 58)))}),
        widest(readings), widest(judges)};
    QHeaderView* header = list_->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->resizeSection(0, columnWidths[0]);
    header->resizeSection(1, columnWidths[1]);
    header->resizeSection(3, columnWidths[2]);
    // The code column is measured on a sample of the code's shape or on its caption, whichever is
    // wider.
    header->resizeSection(4, widest({QStringLiteral("2222-2222-2222-2222"), texts_.columns[4]}));
    // The question keeps room for a dozen characters or so, even in a small window.
    const int questionWidth =
        std::max(metrics.horizontalAdvance(texts_.columns[2]), metrics.averageCharWidth() * 14) +
        16;
    // The list's share of the splitter is the four fixed columns plus the question's minimum, and
    // at least 150 pixels for the question, whichever is greater.
    const int columnsWidth = columnWidths[0] + columnWidths[1] + columnWidths[2] + header->sectionSize(4);
    const int listWidth = columnsWidth + std::max(questionWidth, 150);
    list_->setTextElideMode(Qt::ElideMiddle);
    // In a narrow window the list scrolls sideways rather than squeeze the question away.
    header->setMinimumSectionSize(questionWidth);
    list_->installEventFilter(this);
    // The pending note is saved before the new row is shown, because saveNoteIfChanged compares
    // the editor with the entry still shown; in the other order the edit would be lost or written
    // to the wrong entry.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                saveNoteIfChanged();
                showRow(current.isValid() ? current.row() : -1);
            });
    connect(list_, &QAbstractItemView::doubleClicked, this, &JournalWindow::openReport);

    auto* side = new QWidget(splitter);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(6, 0, 0, 0);
    chart_ = new QTextBrowser(side);
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setOpenLinks(false);
    column->addWidget(chart_, 3);
    noteLabel_ = new QLabel(texts_.note, side);
    column->addWidget(noteLabel_);
    note_ = new QPlainTextEdit(side);
    note_->setObjectName(QStringLiteral("note"));
    note_->setAccessibleName(texts_.note);
    noteLabel_->setBuddy(note_);
    column->addWidget(note_, 1);
    // Made after the chart view and the note editor exist, since it is given both.
    access_ = new JournalAccess(chart_, note_);
    buildFollowUp(column, side);
    auto* buttons = new QHBoxLayout;
    // Makes a button below the note with an object name, an accessible name equal to its caption
    // and a click connection, and adds it to the row; autoDefault is off, so focus on it does not
    // make it the default button.
    auto button = [&](const char* name, const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, side);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    report_ = button("report", texts_.report, &JournalWindow::openReport);
    // The whole-chart analysis of a stored chart, as for a fresh one.
    analysis_ = button("analysis", texts_.analysis, [this] {
        if (shown_ && shown_->kind == JournalEntry::Kind::Chart)
            program_.openAnalysis(shown_->codes, this, shown_->id, analysedHouse().value_or(0),
                                  shown_->housePlacement());
    });
    saveNote_ = button("saveNote", texts_.saveNote, [this] { saveNote(); });
    showChart_ = button("showChart", texts_.showChart, [this] { showChart(); });
    buttons->addStretch();
    delete_ = button("delete", texts_.remove, &JournalWindow::deleteShown);
    column->addLayout(buttons);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    // The window was resized to 1100 pixels above, so the splitter gives the list its measured
    // width and the side panel the rest.
    splitter->setSizes({listWidth, width() - listWidth});

    buildMenus();
    // A new filter saves any pending note first, then narrows the model and reloads the list,
    // which keeps the entry shown when it passes the filter and otherwise shows the first row.
    connect(filterBar_, &JournalFilterBar::changed, this, [this](const JournalFilter& filter) {
        saveNoteIfChanged();
        model_->setFilter(filter);
        reload();
    });
    // Tab goes from the filter bar's house field straight to the list.
    setTabOrder(filterBar_->houseField(), list_);

    reload();
    list_->setFocus();
    placement::centre(this);
}

void JournalWindow::buildFollowUp(QVBoxLayout* column, QWidget* side)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(texts_.outcomeCaption, side);
    outcome_ = new QComboBox(side);
    outcome_->setObjectName(QStringLiteral("outcome"));
    for (const QString& o : texts_.outcomes)
        outcome_->addItem(o);
    outcome_->setAccessibleName(QString(texts_.outcomeCaption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    caption->setBuddy(outcome_);
    outcomeDate_ = new QDateEdit(side);
    outcomeDate_->setObjectName(QStringLiteral("outcomeDate"));
    outcomeDate_->setCalendarPopup(true);
    outcomeDate_->setAccessibleName(tr("Datum ishoda"));
    row->addWidget(caption);
    row->addWidget(outcome_, 1);
    row->addWidget(outcomeDate_);
    column->addLayout(row);
    // activated fires only on a user's choice, not when showOutcome sets the index, so
    // programmatic updates never write an outcome.
    connect(outcome_, &QComboBox::activated, this, [this](int index) {
        // A first outcome is seen today; a changed one keeps the day the user gave.
        const QDate date = shown_ && shown_->outcomeDate.isValid() ? outcomeDate_->date()
                                                                   : QDate::currentDate();
        // The combo index is cast straight to an outcome, which relies on the order of the outcome
        // texts.
        setOutcome(JournalEntry::Outcome(index), date);
    });
    // A new date is written only when the entry already has an outcome and the date differs from
    // the stored one, so leaving the field unchanged writes nothing.
    connect(outcomeDate_, &QDateEdit::editingFinished, this, [this] {
        if (shown_ && shown_->outcome != JournalEntry::Outcome::None &&
            outcomeDate_->date() != shown_->outcomeDate)
            setOutcome(shown_->outcome, outcomeDate_->date());
    });
}

void JournalWindow::buildMenus()
{
    auto command = [this](const char* name, const QString& caption, const QKeySequence& key,
                          auto slot) {
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The statistics window gets a copy of the filtered entries as they are now and deletes itself
    // when closed; later changes to the journal do not reach it.
    command("statistics", tr("&Statistika"), QKeySequence(QStringLiteral("Ctrl+T")), [this] {
        auto* window = new JournalStatsWindow(filteredEntries(), language_, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
    command("exportCsv", tr("Izvezi &CSV..."), QKeySequence(QStringLiteral("Ctrl+Shift+E")),
            [this] { journalexport::askAndWriteCsv(this, program_.dialogs(), filteredEntries(), language_); });
    command("exportPdf", tr("Izvezi &PDF..."), QKeySequence(QStringLiteral("Ctrl+E")),
            [this] { journalexport::askAndWritePdf(this, program_.dialogs(), filteredEntries(), language_,
                                              program_.database(), program_.settings()); });
}

// With no journal open the result is an empty list, so statistics and exports then work on
// nothing.
QList<JournalEntry> JournalWindow::filteredEntries() const
{
    Journal* journal = program_.journal().journal();
    return journal ? journal->entries(model_->filter()) : QList<JournalEntry>();
}

// Returns false when no chart is shown, when there is no main window or when showAgain refuses the
// entry; only on success is the main window brought up and given focus.
bool JournalWindow::showChart()
{
    MainWindow* main = program_.mainWindow();
    if (!shown_ || shown_->kind != JournalEntry::Kind::Chart || !main) return false;
    if (!chartcodeactions::showAgain(*main, static_cast<ReadingMode>(shown_->mode),
                                     shown_->codes))
        return false;
    program_.openFrom(nullptr, main);
    main->raise();
    main->activateWindow();
    return true;
}

// The journal is written with changing_ set, so the change signal the write may send is ignored by
// journalChanged; the rollback clears the flag again even on failure.
bool JournalWindow::setOutcome(JournalEntry::Outcome outcome, const QDate& date)
{
    Journal* journal = program_.journal().journal();
    if (!shown_ || !journal) return false;
    bool written = false;
    {
        const QScopedValueRollback<bool> own(changing_, true);
        written = journal->setOutcome(shown_->id, outcome, date);
    }
    if (!written) {
        program_.dialogs().tell(this, texts_.caption, journal->lastError());
    } else {
        shown_->outcome = outcome;
        // Setting the outcome back to None also clears its date, so no stale date is shown beside
        // an empty outcome.
        shown_->outcomeDate = outcome == JournalEntry::Outcome::None ? QDate() : date;
        // The entry's heading says it too.
        if (shown_->kind == JournalEntry::Kind::Cave)
            renderCave();
        else
            renderChart();
    }
    // Runs on failure too, so the combo and date go back to what the entry holds after a refused
    // write.
    showOutcome();
    return written;
}

void JournalWindow::showOutcome()
{
    // Both fields are filled with their signals blocked, so setting them here is not taken for a
    // user's change and written back.
    const QSignalBlocker quiet(outcome_);
    const QSignalBlocker quietDate(outcomeDate_);
    // Any shown entry, chart or cave, enables the outcome; the date can be edited only once an
    // outcome is set, and shows today until the entry has a date.
    const bool chart = shown_.has_value();
    outcome_->setEnabled(chart);
    outcome_->setCurrentIndex(chart ? int(shown_->outcome) : 0);
    outcomeDate_->setEnabled(chart && shown_->outcome != JournalEntry::Outcome::None);
    outcomeDate_->setDate(chart && shown_->outcomeDate.isValid() ? shown_->outcomeDate
                                                                  : QDate::currentDate());
}

JournalWindow::~JournalWindow() = default;

int JournalWindow::rowCount() const
{
    return model_->rowCount();
}

QString JournalWindow::cellText(int row, int column) const
{
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void JournalWindow::reload()
{
    Journal* journal = program_.journal().journal();
    // The shown entry's id is kept before the model is read anew, as its row may move; 0 means
    // nothing was shown.
    const qint64 keep = shown_ ? shown_->id : 0;
    follow(journal);
    {
        // The selection follows below; no entry is shown twice on the way.
        const QSignalBlocker quiet(list_->selectionModel());
        // With the selection model's signals blocked, the model's reset does not trigger
        // currentRowChanged and its note save and showRow halfway through the reload.
        model_->read(journal);
    }
    const int row = keep ? model_->rowOf(keep) : -1;
    // The kept entry's row is selected again, or the first row when it is gone or filtered out; an
    // empty list clears the view through select.
    select(row >= 0 ? row : 0);
    // New readings above it leave the entry shown where it was; it is shown anew only when
    // the journal holds something else of it now (a question given elsewhere).
    if (shown_ && journal && changedSince(*shown_, journal->entry(shown_->id)))
        showRow(model_->rowOf(shown_->id));
}

void JournalWindow::select(int row)
{
    // A row out of range, such as row 0 of an empty list or -1, clears the selection and the view.
    if (row < 0 || row >= model_->rowCount()) {
        list_->selectionModel()->clearSelection();
        showRow(-1);
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    list_->scrollTo(index);
    // Where the current row did not change, nothing else shows the entry.
    if (!shown_ || shown_->id != model_->idAt(row)) showRow(row);
}

void JournalWindow::showRow(int row)
{
    Journal* journal = program_.journal().journal();
    shown_.reset();
    // The entry is read fresh from the journal by its id rather than taken from the model, so the
    // panel shows what is stored now; a row whose entry is gone leaves nothing shown.
    if (row >= 0 && journal) shown_ = journal->entry(model_->idAt(row));
    // The texts cached for the report are cleared, so a report never takes the texts of the entry
    // shown before.
    houseTexts_.fill(QString());
    caveText_.clear();
    note_->setPlainText(shown_ ? shown_->note : QString());
    for (QWidget* w : {static_cast<QWidget*>(note_), static_cast<QWidget*>(report_),
                       static_cast<QWidget*>(saveNote_), static_cast<QWidget*>(delete_)})
        w->setEnabled(shown_.has_value());
    analysis_->setEnabled(shown_ && shown_->kind == JournalEntry::Kind::Chart);
    showChart_->setEnabled(shown_ && shown_->kind == JournalEntry::Kind::Chart);
    showOutcome();
    if (!shown_) {
        // With nothing shown, the panel tells of the empty journal only when the list has no rows;
        // with rows but no selection it stays blank.
        chart_->setHtml(QStringLiteral("<p>%1</p>")
                            .arg(model_->rowCount() ? QString() : texts_.empty.toHtmlEscaped()));
        return;
    }
    if (shown_->kind == JournalEntry::Kind::Cave)
        renderCave();
    else
        renderChart();
}

void JournalWindow::renderChart()
{
    const JournalEntry& e = *shown_;
    // The same rows as a new reading's, read in one go: a file another program holds costs one
    // wait, after which the chart shows without texts.
    std::array<Recordset, 15> rows;
    // When the house texts cannot be read, houseTexts_ stays empty from showRow and the chart is
    // shown with figures and headings only.
    if (readHouseReadings(program_.database(), static_cast<ReadingMode>(e.mode), e.shownCodes(), &rows,
                          nullptr))
        for (int h = 1; h <= 15; ++h)
            houseTexts_[h - 1] = rows[h - 1].text(QStringLiteral("kuca%1").arg(h));
    const ChartReportInput input = journalReportInput(e, houseTexts_, program_.settings());
    // Headings for a language that matches none: the Croatian ones, as the window's own.
    const ChartReportInput shownInput = program_.settings().languageMatched() ? input : [&] {
        ChartReportInput hrv = input;
        const MainWindowTexts t = allMainWindowTexts();
        for (int h = 0; h < 12; ++h)
            hrv.houseTitles[h] = t.houseTitle[h];
        hrv.houseWord = t.houseWord;
        return hrv;
    }();

    QString html = entryHeading(e);
    const std::array<FigureCode, 15> shown = e.shownCodes();
    // Judge first, then the witnesses, then the houses in their order.
    for (int h : {15, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        // Houses 1 to 12 get a numbered heading from their titles; 13 to 15 take the centre
        // titles, so 13 gives index 0, 14 index 1 and the judge, 15, index 2, the third title set
        // in journalReportInput.
        const QString heading = h <= 12 ? QStringLiteral("%1. ").arg(h) + shownInput.houseWord +
                                              QStringLiteral(": ") + shownInput.houseTitles[h - 1]
                                        : shownInput.centreTitles[h - 13];
        html += figureRow(shown[h - 1], heading, figureName(shown[h - 1], language_),
                          houseTexts_[h - 1]);
    }
    // entryHeading opens the table and each figureRow adds one row, so the table is closed only
    // here.
    chart_->setHtml(html + QStringLiteral("</table>"));
}

void JournalWindow::renderCave()
{
    const JournalEntry& e = *shown_;
    const ReadingDatabase* db = program_.database();
    // The cave's text is read only for an answer between 1 and kTexts with a database at hand;
    // otherwise caveText_ stays empty from showRow, and the report later uses the same cached
    // text.
    if (db && e.caveAnswer >= 1 && e.caveAnswer <= CaveReading::kTexts)
        caveText_ = db->query(CaveReading::textQuery(e.caveNumber, e.caveAnswer))
                        .text(CaveReading::textColumn(e.caveAnswer));
    const FigureCode code = e.figure();
    // In the cave the Latin name comes first and the language's name goes in brackets, the reverse
    // of figureName.
    const QString name = FigureTable::latinName(code, LatinPlace::Cave) + QStringLiteral(" (") +
                         FigureTable::name(code, language_) + QLatin1Char(')');
    chart_->setHtml(entryHeading(e) + figureRow(code, texts_.caveFigure, name, caveText_) +
                    QStringLiteral("</table>"));
}

QString JournalWindow::entryHeading(const JournalEntry& e) const
{
    // Only an absent or empty question gives the placeholder here; the question is passed through
    // shownQuestion as on the list.
    const QString question =
        e.question && !e.question->isEmpty() ? shownQuestion(*e.question) : texts_.noQuestion;
    QString more;
    if (e.kind == JournalEntry::Kind::Chart) {
        const QString code = chartcode::fromHouses(e.codes);
        // The code line is added only for a chart whose houses give a code.
        if (!code.isEmpty()) more += chartCodeCaption().arg(code).toHtmlEscaped();
    }
    if (e.outcome != JournalEntry::Outcome::None) {
        if (!more.isEmpty()) more += QStringLiteral("<br>");
        // The outcome caption loses its mnemonic ampersand; with a code above, the outcome follows
        // on a new line, and both are escaped before they go into the HTML.
        more += (QString(texts_.outcomeCaption).remove(QLatin1Char('&')) + QLatin1Char(' ') +
                 texts_.outcomes[int(e.outcome)] + QStringLiteral(" (") +
                 shortDate(language_, e.outcomeDate) + QLatin1Char(')'))
                    .toHtmlEscaped();
    }
    // The heading ends by opening a table with no closing tag; every caller adds its rows and
    // closes it.
    return QStringLiteral("<h3>%1 &ndash; %2</h3><p><i>%3</i></p>%4<table cellpadding=4>")
        .arg(dateTime(language_, e.when).toHtmlEscaped(), modeName(e).toHtmlEscaped(),
             question.toHtmlEscaped(),
             more.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(more));
}

QString JournalWindow::modeName(const JournalEntry& entry) const
{
    return readingName(texts_, entry);
}

// Builds the report's input from the entry's shown codes, the given house texts and the main
// window's titles for the language, or its design titles when the language matched none; the note
// and analysis are left for the caller to add.
ChartReportInput journalReportInput(const JournalEntry& entry, const std::array<QString, 15>& texts,
                                    const Settings& settings)
{
    // As the main window reads them: its texts of the language, the design titles when the
    // language matches none.
    const QString& language = settings.languageCode();
    const MainWindowTexts held = mainWindowTexts(settings.languageMatched());
    ChartReportInput input;
    input.codes = entry.shownCodes();
    input.texts = texts;
    input.centreTitles = {held.lijeviSvjedok, held.desnisvjedok,
                          held.lblSudac};
    for (int h = 1; h <= 12; ++h)
        input.houseTitles[h - 1] = held.houseTitle[h - 1];
    input.houseWord = held.houseWord;
    input.languageCode = language;
    input.sharedFace = settings.sharedFont().family();
    return input;
}

void JournalWindow::openReport()
{
    if (!shown_) return;
    // The note is saved first because the report takes it from the shown entry, which writeNote
    // updates only on success; after a refused save the report carries the note as stored.
    saveNoteIfChanged();
    QPointer<DocumentWindow> document = program_.documentWindow();
    const JournalEntry& e = *shown_;
    const QString answer = shownQuestion(e.question.value_or(QString()));
    const QString date = shortDate(program_.settings().languageCode(), e.when.date());
    if (e.kind == JournalEntry::Kind::Cave) {
        // The figure as the cave reads it: from the code its table holds for the number.
        CaveSketch sketch;
        // The cave report's figure is drawn from the id its code query gives for the entry's cave
        // number; without a database the sketch stays empty.
        if (const ReadingDatabase* db = program_.database())
            sketch.sketchFigure(
                db->query(CaveReading::codeQuery(e.caveNumber)).field(QStringLiteral("id")).toInt(),
                program_.settings().languageCode());
        writeCaveReport(*document, answer, date, sketch, caveText_, e.note.trimmed());
    } else {
        document->setInsertionSize(12);
        FigureSketch sketch;
        ChartReportInput input = journalReportInput(e, houseTexts_, program_.settings());
        input.note = e.note.trimmed();
        // The analysis text and shield picture go into the report only when a house was analysed,
        // read fresh through analysedHouse.
        if (const std::optional<int> house = analysedHouse()) {
            const analysis::Options options{e.housePlacement(), false};
            input.analysis = analysistext::reportText(e.codes, *house,
                                                      program_.settings().languageCode(), options);
            input.shield = ShieldWidget::reportPicture(e.codes, *house,
                                                       program_.settings().languageCode(),
                                                       program_.settings().figureColour(), options);
        }
        writeChartReport(*document, input, answer, date, sketch);
    }
    // The document window is opened from no other window.
    program_.openFrom(nullptr, document);
}

std::optional<int> JournalWindow::analysedHouse() const
{
    // The analysis may have changed it since the entry was read.
    Journal* journal = program_.journal().journal();
    // Nothing shown or no journal gives no house; an entry the journal no longer holds falls back
    // to the house read when it was shown.
    if (!shown_ || !journal) return std::nullopt;
    const std::optional<JournalEntry> now = journal->entry(shown_->id);
    return now ? now->analysedHouse : shown_->analysedHouse;
}

void JournalWindow::reportWithAnalysis(qint64 entry)
{
    Journal* journal = program_.journal().journal();
    if (!journal) return;
    // The entry is selected first when another is shown; an entry that is no longer on the list
    // ends the call.
    if (!shown_ || shown_->id != entry) {
        const int row = model_->rowOf(entry);
        if (row < 0) return; // deleted meanwhile
        select(row);
    }
    // Only a chart gets the question asked and the report; a cave entry ends here.
    if (!shown_ || shown_->kind != JournalEntry::Kind::Chart) return;
    const QString answer = program_.dialogs().askText(this, QStringLiteral("Orvinel"),
                                                      mainWindowTexts(program_.settings().languageMatched()).questionPrompt,
                                                      shown_->question.value_or(QString()));
    // The prompt is filled with the entry's question, and only a non-blank answer is written, with
    // changing_ set so the journal's signal is ignored here.
    if (!answer.trimmed().isEmpty()) { // no answer keeps the question the entry has
        const QScopedValueRollback<bool> own(changing_, true);
        journal->setQuestion(entry, answer);
    }
    // The list and the entry shown with the question the journal now holds.
    saveNoteIfChanged();
    reload();
    openReport();
}

bool JournalWindow::saveNote()
{
    // Requires an entry shown and an open journal; a refused write is reported with the journal's
    // reason and returns false.
    if (!shown_ || !program_.journal().journal()) return false;
    QString reason;
    if (!writeNote(&reason)) {
        program_.dialogs().warn(this, windowTitle(), texts_.noteNotSaved.arg(reason));
        return false;
    }
    access_->noteSaved();
    return true;
}

// shown_ must hold an entry and reason must point to a string, as both are used without checks;
// shown_'s note is updated only after the journal took it.
bool JournalWindow::writeNote(QString* reason)
{
    Journal* journal = program_.journal().journal();
    if (!journal) {
        *reason = texts_.noJournal;
        return false;
    }
    const QString note = note_->toPlainText();
    // Set for the write only, so the journal's change signal does not reload the list with the
    // note half saved.
    const QScopedValueRollback<bool> own(changing_, true);
    if (!journal->setNote(shown_->id, note)) {
        *reason = journal->lastError();
        return false;
    }
    shown_->note = note;
    return true;
}

bool JournalWindow::noteChanged() const
{
    // Nothing shown means nothing changed, so with no entry none of the note's save paths write.
    return shown_ && note_->toPlainText() != shown_->note;
}

QString JournalWindow::draftName() const
{
    // The draft's name holds the entry's id, or 0 when nothing is shown.
    return QStringLiteral("journal-note-%1").arg(shown_ ? shown_->id : 0);
}

void JournalWindow::keepNote()
{
    QString reason;
    // An unchanged note or one the journal takes ends here; only a refused note is kept as a draft
    // for the next start.
    if (!noteChanged() || writeNote(&reason)) return;
    const QString note = note_->toPlainText();
    drafts::keepForNextStart(draftName(), note);
    // Marking the note as stored makes noteChanged false, so closing afterwards does not keep it a
    // second time.
    shown_->note = note; // kept: no later close keeps it again
}

void JournalWindow::saveNoteIfChanged()
{
    if (noteChanged()) saveNote();
}

void JournalWindow::deleteShown()
{
    Journal* journal = program_.journal().journal();
    if (!shown_ || !journal) return;
    // The question names the entry, as its row on the list says it.
    const QString question = texts_.deleteQuestion + QStringLiteral("\n\n") +
                             model_->index(model_->rowOf(shown_->id), 0)
                                 .data(Qt::AccessibleTextRole)
                                 .toString();
    // shown_ is checked again after the dialog, because a reload while it stood open can leave
    // nothing shown.
    if (!program_.dialogs().confirm(this, windowTitle(), question) || !shown_) return;
    const qint64 id = shown_->id;
    bool removed = false;
    {
        const QScopedValueRollback<bool> own(changing_, true);
        removed = journal->remove(id);
    }
    // A failed removal is told apart by reading the entry back: gone means it was removed
    // elsewhere and the list reloads; still there means the journal's error is shown.
    if (!removed) {
        // Another Orvinel (or this one's other window) took it first: the list catches up.
        if (!journal->entry(id)) {
            program_.dialogs().tell(
                this, windowTitle(),
                tr("Ovaj je zapis već izbrisan, vjerojatno u drugom prozoru programa."));
            shown_.reset();
            reload();
        } else {
            program_.dialogs().tell(this, windowTitle(),
                                    tr("Zapis nije izbrisan:\n%1").arg(journal->lastError()));
        }
        return;
    }
    const int row = model_->rowOf(id);
    shown_.reset();
    {
        const QSignalBlocker quiet(list_->selectionModel());
        // The row is taken out with selection signals blocked, so the note save and showRow do not
        // run on a half-removed entry.
        model_->removeId(id);
    }
    // The next entry takes the removed one's place: removing row 4 of 5 leaves 4 rows and selects
    // row 3, the last; removing the only row gives -1, which clears the view.
    select(std::min(row, model_->rowCount() - 1));
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter on the list open the shown entry's report and Delete removes it; the keys
    // are consumed, and all other events go on to the base class.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openReport();
            return true;
        case Qt::Key_Delete:
            deleteShown();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void JournalWindow::follow(Journal* journal)
{
    // Reconnecting only when the journal object changes keeps a single connection, so one change
    // never reloads twice.
    if (journal == followed_) return;
    if (followed_) disconnect(followed_, &Journal::changed, this, &JournalWindow::journalChanged);
    followed_ = journal;
    if (journal) connect(journal, &Journal::changed, this, &JournalWindow::journalChanged);
}

void JournalWindow::journalChanged()
{
    // Readings recorded while the window stands open show at once; what the window changed
    // itself it has shown already.
    if (changing_) return;
    saveNoteIfChanged();
    reload();
}

void JournalWindow::closeEvent(QCloseEvent* event)
{
    QString reason;
    // An unchanged note or one the journal takes lets the window close at once.
    if (!noteChanged() || writeNote(&reason)) {
        QMainWindow::closeEvent(event);
        return;
    }
    // A note the journal refuses does not go with the window: the window stays with it, and a
    // second close with the same note keeps it in a file of the user's.
    const QString note = note_->toPlainText();
    // For example, a first close with a refused note records it and keeps the window open; a
    // second close with the same text writes it to a file and closes, while a different text
    // counts as a first close again.
    if (refusedAtClose_ == note) {
        const QString file = drafts::keep(draftName(), note, &reason);
        // An empty file name means the file could not be written either, so the window stays open
        // and tells why.
        if (!file.isEmpty()) {
            // The window goes, so the message has none for a parent.
            program_.dialogs().tell(nullptr, windowTitle(),
                                    texts_.noteKeptInFile.arg(QDir::toNativeSeparators(file)));
            shown_->note = note;
            // The refused note is forgotten once it is kept in a file, so a later refusal starts
            // again from the first close.
            refusedAtClose_.reset();
            QMainWindow::closeEvent(event);
            return;
        }
    }
    refusedAtClose_ = note;
    program_.dialogs().tell(this, windowTitle(), texts_.noteStaysOpen.arg(reason));
    event->ignore();
}

} // namespace orvinel
