// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalstatswindow.h"

#include "placement.h"
#include "windowkeys.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace orvinel
{

// Sixteen bars, one per figure, with the line that chance predicts across them.
class FigureBars : public QWidget
{
public:
    FigureBars(const QString& language, QWidget* parent) : QWidget(parent), language_(language)
    {
        // The minimum size leaves room for sixteen slots, each holding a bar, a figure's dots and
        // an elided name.
        setMinimumSize(560, 240);
        setFocusPolicy(Qt::StrongFocus); // a screen reader reaches its description
    }
    // Stores the values and schedules a repaint; nothing is drawn until paintEvent runs.
    void setCounts(const journalstatistics::Counts& counts, const std::array<double, 16>& chances,
                   const QString& expectedCaption)
    {
        counts_ = counts;
        chances_ = chances;
        expectedCaption_ = expectedCaption;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().base());
        const int total = std::accumulate(counts_.begin(), counts_.end(), 0);
        // The chance line sits at a single height: total times the largest chance. For example,
        // 160 readings with a largest chance of 1/16 give 10.
        const double expected = total * *std::max_element(chances_.begin(), chances_.end());
        // Sets the top of the scale to the highest of 1, the tallest bar and 1.25 times the
        // expected value, so both the bars and the line fit. A tallest count of 8 with an expected
        // value of 10 gives 12 after int truncation of 12.5.
        const int most = std::max(1.0, std::max(double(*std::max_element(counts_.begin(),
                                                                         counts_.end())),
                                                expected * 1.25));
        const QFontMetrics fm(font());
        const int nameHeight = fm.height() * 3;
        // Leaves one text line plus margin above the bars for the counts, and three lines below
        // them for the dots and the name.
        const QRect area = rect().adjusted(8, fm.height() + 8, -8, -nameHeight - 4);
        const double slot = area.width() / 16.0;
        const auto& entries = FigureTable::entries();
        // Bar i belongs to FigureTable::entries()[i], so counts and chances must follow that
        // table's order.
        for (int i = 0; i < 16; ++i) {
            const int h = int(area.height() * double(counts_[i]) / most);
            // Each bar fills the middle 70% of its slot, 15% in from the slot's left edge, and
            // grows up from the area's bottom.
            const QRectF bar(area.left() + i * slot + slot * 0.15, area.bottom() - h, slot * 0.7, h);
            // Above the chance line darker, below it lighter.
            p.fillRect(bar, counts_[i] >= expected ? QColor(0x2e, 0x6f, 0xb5) : QColor(0x8a, 0xb6, 0xe0));
            p.setPen(palette().text().color());
            p.drawText(QRectF(bar.left() - 4, bar.top() - fm.height(), bar.width() + 8, fm.height()),
                       Qt::AlignCenter, QString::number(counts_[i]));
            // Under the bar the figure itself, its points row by row, and its name, small.
            const double centre = area.left() + i * slot + slot / 2;
            // The dot radius follows the font size but never drops below 2 px; rows are spaced 2.6
            // radii apart.
            const double dot = std::max(2.0, fm.height() / 6.0);
            const auto rows = FigureTable::rowsOf(entries[i].code);
            p.setBrush(palette().text());
            p.setPen(Qt::NoPen);
            for (int r = 0; r < 4; ++r) {
                const double y = area.bottom() + 6 + r * dot * 2.6;
                // A row value of 1 is drawn as one central dot; any other value is drawn as two
                // dots set 1.6 radii to either side.
                if (rows[r] == 1) {
                    p.drawEllipse(QPointF(centre, y), dot, dot);
                } else {
                    p.drawEllipse(QPointF(centre - dot * 1.6, y), dot, dot);
                    p.drawEllipse(QPointF(centre + dot * 1.6, y), dot, dot);
                }
            }
            p.setPen(palette().text().color());
            p.setBrush(Qt::NoBrush);
            QFont small = font();
            small.setPointSizeF(font().pointSizeF() * 0.8);
            p.setFont(small);
            const QFontMetrics sm(small);
            const QString latin = FigureTable::latinName(entries[i].code, LatinPlace::MainWindow);
            // The name sits below the fourth dot row and is elided to the slot width minus 2 px.
            p.drawText(QRectF(centre - slot / 2, area.bottom() + 6 + 4 * dot * 2.6, slot, sm.height()),
                       Qt::AlignHCenter, sm.elidedText(latin, Qt::ElideRight, int(slot) - 2));
            // Restores the normal font so the next bar's count is not drawn small.
            p.setFont(font());
        }
        // With no readings, neither the line nor its caption is drawn.
        if (total > 0) {
            // What chance gives each figure: a dashed mark across its place (none where the
            // figure cannot come at all).
            const double y = area.bottom() - area.height() * expected / most;
            p.setPen(QPen(QColor(0xc0, 0x30, 0x30), 2, Qt::DashLine));
            for (int i = 0; i < 16; ++i)
                if (chances_[i] > 0)
                    p.drawLine(QPointF(area.left() + i * slot, y),
                               QPointF(area.left() + (i + 1) * slot, y));
            // Its caption on a ground of its own, readable over the bars.
            const QString caption = expectedCaption_.arg(expected, 0, 'f', 1);
            const QRectF box(area.left(), y - fm.height() - 2, fm.horizontalAdvance(caption) + 8,
                             fm.height());
            p.fillRect(box, palette().base());
            p.drawText(box, Qt::AlignCenter, caption);
        }
    }

private:
    QString language_;
    journalstatistics::Counts counts_{};
    std::array<double, 16> chances_{};
    QString expectedCaption_;
};

// One bar per verdict, its parts the outcomes.
class OutcomeBars : public QWidget
{
public:
    OutcomeBars(QStringList verdicts, QStringList outcomes, QWidget* parent)
        : QWidget(parent), verdicts_(std::move(verdicts)), outcomes_(std::move(outcomes))
    {
        setMinimumSize(560, 150);
        setFocusPolicy(Qt::StrongFocus);
    }
    void setCounts(const journalstatistics::OutcomeCounts& counts)
    {
        counts_ = counts;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Indexed by outcome number 0 to 4; the legend and the bar segments use the same indexes.
        static const QColor colours[5] = {QColor(0xc8, 0xc8, 0xc8), QColor(0x3a, 0x9a, 0x4a),
                                          QColor(0xe0, 0xb0, 0x30), QColor(0xc0, 0x40, 0x40),
                                          QColor(0x60, 0x80, 0xc0)};
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const QFontMetrics fm(font());
        int labelWidth = 0;
        for (const QString& v : verdicts_)
            labelWidth = std::max(labelWidth, fm.horizontalAdvance(v));
        const int rowHeight = fm.height() + 10;
        // 60 px are kept on the right for the row's total.
        const int left = labelWidth + 16, width = this->width() - left - 60;
        int most = 1;
        // Scales by the largest row total, at least 1, so the longest row spans the whole width
        // and an empty chart divides by 1.
        for (const auto& row : counts_)
            most = std::max(most, std::accumulate(row.begin(), row.end(), 0));
        // Exactly three rows are drawn, so verdicts_ must hold at least three names and counts_ at
        // least three rows.
        for (int v = 0; v < 3; ++v) {
            const int y = 8 + v * (rowHeight + 6);
            p.setPen(palette().text().color());
            p.drawText(QRect(8, y, labelWidth, rowHeight), Qt::AlignVCenter, verdicts_[v]);
            double x = left;
            int sum = 0;
            // Came true first, then partly, did not, not yet, and those without an outcome.
            for (int o : {1, 2, 3, 4, 0}) {
                const double w = width * double(counts_[v][o]) / most;
                p.fillRect(QRectF(x, y, w, rowHeight), colours[o]);
                x += w;
                sum += counts_[v][o];
            }
            // The total is printed just after the end of the row's last segment.
            p.drawText(QRectF(x + 6, y, 60, rowHeight), Qt::AlignVCenter, QString::number(sum));
        }
        // The legend under the bars.
        int x = 8;
        const int y = 8 + 3 * (rowHeight + 6) + 4;
        for (int o : {1, 2, 3, 4, 0}) {
            p.fillRect(QRect(x, y + 3, 12, 12), colours[o]);
            p.setPen(palette().text().color());
            p.drawText(QPoint(x + 16, y + fm.ascent()), outcomes_[o]);
            // Each legend entry advances by its swatch, its gap and its text width.
            x += 28 + fm.horizontalAdvance(outcomes_[o]);
        }
    }

private:
    QStringList verdicts_, outcomes_;
    journalstatistics::OutcomeCounts counts_{};
};

// The figure and outcome counts are taken once from entries here; later changes to the journal do
// not reach this window.
JournalStatsWindow::JournalStatsWindow(const QList<JournalEntry>& entries, const QString& language,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), counts_(journalstatistics::countFigures(entries)),
      outcomes_(journalstatistics::countOutcomes(entries)), language_(language)
{
    setObjectName(QStringLiteral("journalStatistics"));
    setWindowTitle(tr("Statistika dnevnika"));
    auto* column = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(tr("&Figure:"), this);
    house_ = new QComboBox(this);
    house_->setObjectName(QStringLiteral("statsHouse"));
    // Data values: 15 is the judge, 1 to 12 the houses, 13 and 14 the witnesses, 16 the cave;
    // showHouse picks its counts by these numbers.
    house_->addItem(tr("kao sudac"), 15);
    for (int h = 1; h <= 12; ++h)
        house_->addItem(tr("u kući %1").arg(h), h);
    house_->addItem(tr("kao lijevi svjedok"), 13);
    house_->addItem(tr("kao desni svjedok"), 14);
    house_->addItem(tr("u zmajevoj spilji"), 16);
    house_->setAccessibleName(tr("Figure"));
    caption->setBuddy(house_);
    top->addWidget(caption);
    top->addWidget(house_);
    top->addStretch();
    top->addWidget(new QLabel(tr("Karte: %1, spilja: %2").arg(counts_.charts).arg(counts_.caves), this));
    column->addLayout(top);

    figures_ = new FigureBars(language_, this);
    figures_->setObjectName(QStringLiteral("figureBars"));
    column->addWidget(figures_, 2);
    test_ = new QLabel(this);
    test_->setObjectName(QStringLiteral("chiSquare"));
    test_->setWordWrap(true);
    test_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    column->addWidget(test_);

    auto* verdictCaption = new QLabel(tr("Ishodi po presudi suca"), this);
    QFont bold = verdictCaption->font();
    bold.setBold(true);
    verdictCaption->setFont(bold);
    column->addWidget(verdictCaption);
    // Three verdict names in Verdict order and five outcome names in outcome-number order, as
    // OutcomeBars indexes them.
    verdicts_ = new OutcomeBars({tr("povoljna"), tr("nepovoljna"), tr("otvorena")},
                                {tr("bez ishoda"), tr("ostvarilo se"), tr("djelomično"),
                                 tr("nije se ostvarilo"), tr("još ne")},
                                this);
    verdicts_->setObjectName(QStringLiteral("outcomeBars"));
    verdicts_->setCounts(outcomes_);
    column->addWidget(verdicts_, 1);
    verdictText_ = new QLabel(this);
    verdictText_->setObjectName(QStringLiteral("verdictText"));
    verdictText_->setWordWrap(true);
    verdictText_->setText(outcomeSummary());
    column->addWidget(verdictText_);
    verdicts_->setAccessibleName(verdictCaption->text());
    verdicts_->setAccessibleDescription(outcomeSummary());

    connect(house_, &QComboBox::currentIndexChanged, this,
            [this] { showHouse(house_->currentData().toInt()); });
    // 15 is item 0, which is already current, so this draws directly without going through the
    // signal.
    showHouse(15);
    resize(760, 640);
    windowkeys::secondary(this); // Escape closes it
    house_->setFocus();
    placement::centre(this);
}

void JournalStatsWindow::showHouse(int house)
{
    const int index = house_->findData(house);
    // When asked for a house other than the shown one, it moves the combo box instead; the signal
    // calls back with the same house, which now matches and falls through to the drawing.
    if (index >= 0 && index != house_->currentIndex()) {
        house_->setCurrentIndex(index); // comes back here
        return;
    }
    const journalstatistics::Counts& counts =
        house == 16 ? counts_.caveFigures : counts_.houses[std::clamp(house, 1, 15) - 1];
    // The judge gets its own chance table and test, selected by house == 15.
    figures_->setCounts(counts, journalstatistics::chances(house == 15), tr("slučaj: %1"));
    const journalstatistics::ChiSquare test = journalstatistics::chiSquare(counts, house == 15);
    QString text;
    // The statistic is shown only when there are readings and enough of them; the meaning sentence
    // is always appended. The degrees of freedom are the cells minus 1.
    if (test.total > 0 && !test.tooFew())
        text = tr("χ² = %1 uz %2 stupnjeva slobode, p = %3. ")
                   .arg(test.statistic, 0, 'f', 1)
                   .arg(test.cells - 1)
                   .arg(test.p, 0, 'g', 2);
    text += journalstatistics::meaning(test);
    test_->setText(text);
    figures_->setAccessibleName(house_->currentText());
    // Screen readers get the per-figure counts followed by the test text.
    figures_->setAccessibleDescription(figureSummary() + QLatin1Char(' ') + text);
}

QString JournalStatsWindow::figureSummary() const
{
    // Uses the same house-to-counts choice as showHouse, taken from the current item.
    const int house = house_->currentData().toInt();
    const journalstatistics::Counts& counts =
        house == 16 ? counts_.caveFigures : counts_.houses[std::clamp(house, 1, 15) - 1];
    QStringList parts;
    const auto& entries = FigureTable::entries();
    for (int i = 0; i < 16; ++i)
        parts << QStringLiteral("%1 %2").arg(FigureTable::name(entries[i].code, language_)).arg(counts[i]);
    return parts.join(QStringLiteral(", "));
}

QString JournalStatsWindow::outcomeSummary() const
{
    const auto& favourable = outcomes_[int(journalstatistics::Verdict::Favourable)];
    // Counts only came true, partly and did not; "not yet" and no outcome are left out. For
    // example, 3, 1 and 1 give judged 5, and qRound(100 × 3 / 5) gives 60 %.
    const int judged = favourable[1] + favourable[2] + favourable[3];
    if (judged == 0)
        return tr("Još nijedna povoljna presuda nema upisan ishod (ostvarilo se, djelomično ili "
                  "nije se ostvarilo).");
    return tr("Od %1 povoljnih presuda s ishodom ostvarilo se %2 (%3 %), djelomično %4, nije se "
              "ostvarilo %5.")
        .arg(judged)
        .arg(favourable[1])
        .arg(qRound(100.0 * favourable[1] / judged))
        .arg(favourable[2])
        .arg(favourable[3]);
}

} // namespace orvinel
