// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalfilterbar.h"

#include "figuretable.h"

#include <QComboBox>
#include <QDateEdit>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace orvinel
{

namespace
{

// Before any journal: a date edit at it shows a dash and means "no bound".
const QDate kOpen(2000, 1, 1);

} // namespace

// Builds every field, then wires each of them to emit changed with a freshly computed filter.
JournalFilterBar::JournalFilterBar(const QString& language, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("journalFilter"));
    // Three short rows: the search; the dates and the reading; the chart and the figure.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 4);
    QHBoxLayout* line = nullptr;
    // Starts a new row; the add lambda below always places its widgets into the most recent row.
    auto newLine = [&] {
        line = new QHBoxLayout;
        rows->addLayout(line);
    };
    // The label becomes the field's buddy so its & mnemonic focuses the field; the accessible name
    // drops & and ':', so "&Od:" is read as "Od".
    auto add = [&](const QString& caption, QWidget* field, int stretch = 0) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        line->addWidget(label);
        line->addWidget(field, stretch);
    };
    newLine();

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setClearButtonEnabled(true);
    search_->setPlaceholderText(tr("pitanje ili bilješka"));
    add(tr("&Traži:"), search_, 1);

    auto dateField = [&](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QLatin1String(name));
        d->setCalendarPopup(true);
        // With the minimum and the value both at kOpen, the edit shows the dash until the user
        // picks a date; stepping back down to the minimum shows the dash again.
        d->setMinimumDate(kOpen);
        d->setSpecialValueText(QStringLiteral("–"));
        d->setDate(kOpen);
        return d;
    };
    from_ = dateField("from");
    to_ = dateField("to");
    newLine();
    add(tr("&Od:"), from_);
    add(tr("&Do:"), to_);
    reading_ = new QComboBox(this);
    reading_->setObjectName(QStringLiteral("reading"));
    // The item order is meaningful: filter() maps index 1 to all charts, indexes 2 to 4 to modes 0
    // to 2, and index 5 to the cave.
    reading_->addItems({tr("Sva čitanja"), tr("Sve karte"), tr("Moja situacija"),
                        tr("Okolina i posao"), tr("Afirmacije"), tr("Zmajeva spilja")});
    add(tr("Či&tanje:"), reading_, 1);
    newLine();
    origin_ = new QComboBox(this);
    origin_->setObjectName(QStringLiteral("origin"));
    origin_->addItems(
        {tr("Svako bacanje"), tr("Bacio program"), tr("Ručno bacanje"), tr("Unesena šifrom")});
    add(tr("&Karta:"), origin_, 1);
    figure_ = new QComboBox(this);
    figure_->setObjectName(QStringLiteral("figure"));
    // Data 0 means any figure; every other item carries its figure code as an int.
    figure_->addItem(tr("Bilo koja figura"), 0);
    for (const FigureEntry& f : FigureTable::entries())
        figure_->addItem(FigureTable::name(f.code, language), int(f.code));
    add(tr("&Figura:"), figure_, 1);
    house_ = new QComboBox(this);
    house_->setObjectName(QStringLiteral("house"));
    // Data values: 15 is the judge, 1 to 12 the houses, 13 and 14 the witnesses, 0 anywhere in the
    // chart. The first item, the judge, is the default.
    house_->addItem(tr("kao sudac"), 15);
    for (int h = 1; h <= 12; ++h)
        house_->addItem(tr("u kući %1").arg(h), h);
    house_->addItem(tr("kao lijevi svjedok"), 13);
    house_->addItem(tr("kao desni svjedok"), 14);
    house_->addItem(tr("bilo gdje u karti"), 0);
    // This box has no label of its own, so it gets its accessible name directly.
    house_->setAccessibleName(tr("Gdje stoji figura"));
    line->addWidget(house_, 1);
    // Stays disabled until a real figure is chosen, because a place has no meaning for "any
    // figure". filter() still reports its current data.
    house_->setEnabled(false);

    const auto tell = [this] { Q_EMIT changed(filter()); };
    connect(search_, &QLineEdit::textChanged, this, tell);
    connect(from_, &QDateEdit::dateChanged, this, tell);
    connect(to_, &QDateEdit::dateChanged, this, tell);
    for (QComboBox* box : {reading_, origin_, figure_, house_})
        connect(box, &QComboBox::currentIndexChanged, this, tell);
    // Index 0 is the "any figure" item.
    connect(figure_, &QComboBox::currentIndexChanged, this,
            [this](int index) { house_->setEnabled(index > 0); });
}

JournalFilter JournalFilterBar::filter() const
{
    JournalFilter f;
    // Surrounding spaces are trimmed, so a search made of spaces alone becomes empty.
    f.text = search_->text().trimmed();
    // kOpen itself means no bound; only a later date sets from or to.
    if (from_->date() > kOpen) f.from = from_->date();
    if (to_->date() > kOpen) f.to = to_->date();
    // Index 0, all readings, leaves kind and mode at the JournalFilter defaults.
    switch (reading_->currentIndex()) {
    case 1:
        f.kind = JournalFilter::Kind::Chart;
        break;
    case 2:
    case 3:
    case 4:
        f.kind = JournalFilter::Kind::Chart;
        // Maps index 2, 3 or 4 to mode 0, 1 or 2.
        f.mode = reading_->currentIndex() - 2;
        break;
    case 5:
        f.kind = JournalFilter::Kind::Cave;
        break;
    default:
        break;
    }
    f.origin = JournalFilter::Origin(origin_->currentIndex());
    f.figure = FigureCode(figure_->currentData().toInt());
    f.house = house_->currentData().toInt();
    return f;
}

} // namespace orvinel
