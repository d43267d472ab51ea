// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalstatistics.h"

#include "chartanalysis.h"
#include "chartcode.h"

#include <QCoreApplication>

#include <cmath>

namespace orvinel::journalstatistics
{

namespace
{

int indexOf(FigureCode code)
{
    const auto& entries = FigureTable::entries();
    for (int i = 0; i < 16; ++i)
        if (entries[i].code == code) return i;
    return -1;
}

// The regularised upper incomplete gamma function Q(a, x), by its series below a + 1 and its
// continued fraction above (as in the usual numerical recipes).
double upperGamma(double a, double x)
{
    if (x <= 0) return 1;
    const double logFront = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < 500; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
        }
        return 1 - sum * std::exp(logFront);
    }
    constexpr double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 500; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) break;
    }
    return std::exp(logFront) * h;
}

QString translated(const char* source)
{
    return QCoreApplication::translate("orvinel::journalstatistics", source);
}

} // namespace

FigureCounts countFigures(const QList<JournalEntry>& entries)
{
    FigureCounts counts;
    for (const JournalEntry& e : entries) {
        if (e.kind == JournalEntry::Kind::Cave) {
            if (const int i = indexOf(e.figure()); i >= 0) {
                ++counts.caveFigures[i];
                ++counts.caves;
            }
            continue;
        }
        bool whole = true;
        for (FigureCode code : e.codes)
            whole = whole && indexOf(code) >= 0;
        if (!whole) continue;
        ++counts.charts;
        for (int h = 0; h < 15; ++h)
            ++counts.houses[h][indexOf(e.codes[h])];
    }
    return counts;
}

double chiSquareTail(double x, int k)
{
    return upperGamma(k / 2.0, x / 2.0);
}

std::array<double, 16> chances(bool judge)
{
    std::array<double, 16> chance{};
    const auto& entries = FigureTable::entries();
    for (int i = 0; i < 16; ++i)
        chance[i] = !judge ? 1.0 / 16 : FigureTable::pointCount(entries[i].code) % 2 == 0 ? 1.0 / 8 : 0;
    return chance;
}

ChiSquare chiSquare(const Counts& counts, bool judge)
{
    ChiSquare test;
    test.cells = judge ? 8 : 16;
    for (int c : counts)
        test.total += c;
    if (test.total == 0) return test;
    const auto chance = chances(judge);
    for (int i = 0; i < 16; ++i) {
        // A figure that cannot come there (an odd judge) has no chance to be compared with.
        if (chance[i] == 0) continue;
        const double expected = test.total * chance[i];
        test.statistic += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    test.p = chiSquareTail(test.statistic, test.cells - 1);
    return test;
}

QString meaning(const ChiSquare& test)
{
    if (test.total == 0)
        return translated(QT_TRANSLATE_NOOP("orvinel::journalstatistics",
                                            "Još nema čitanja za brojanje."));
    if (test.tooFew())
        return translated(QT_TRANSLATE_NOOP(
                              "orvinel::journalstatistics",
                              "%1 čitanja još je premalo da bi se išta zaključilo: tek s "
                              "njih %2 usporedba sa slučajem nešto govori."))
            .arg(test.total)
            .arg(5 * test.cells);
    if (test.p >= 0.05)
        return translated(QT_TRANSLATE_NOOP(
                              "orvinel::journalstatistics",
                              "Figure padaju onako kako ih pošten slučaj daje: odstupanja "
                              "ovolika ili veća pojavila bi se i same od sebe u %1 % slučajeva."))
            .arg(std::round(test.p * 100));
    if (test.p >= 0.001)
        return translated(QT_TRANSLATE_NOOP(
                              "orvinel::journalstatistics",
                              "Neke figure padaju češće od drugih nego što bi pošten slučaj dao "
                              "(samo u %1 % slučajeva bilo bi tako): ako bacate rukom, možda "
                              "Vaša ruka nešto voli."))
            .arg(QString::number(test.p * 100, 'f', 1));
    return translated(QT_TRANSLATE_NOOP(
        "orvinel::journalstatistics",
        "Figure očito ne padaju kao slučajem: tolika odstupanja slučaj gotovo nikad ne daje. "
        "Ako bacate rukom, Vaše bacanje nije pošteno."));
}

Verdict verdictOf(const JournalEntry& entry)
{
    switch (analysis::natureOf(entry.figure())) {
    case analysis::Nature::Good:
        return Verdict::Favourable;
    case analysis::Nature::Bad:
        return Verdict::Unfavourable;
    case analysis::Nature::Mixed:
        break;
    }
    return Verdict::Open;
}

OutcomeCounts countOutcomes(const QList<JournalEntry>& entries)
{
    OutcomeCounts counts{};
    for (const JournalEntry& e : entries)
        ++counts[int(verdictOf(e))][int(e.outcome)];
    return counts;
}

QString csvField(const QString& text)
{
    QString field = text;
    static const QString risky = QStringLiteral("=+-@\t\r");
    if (!field.isEmpty() && risky.contains(field.front())) field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
        field.contains(QLatin1Char(';'))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QByteArray csv(const QList<JournalEntry>& entries, const CsvWords& words)
{
    QByteArray out("\xEF\xBB\xBF");
    auto line = [&out](const QStringList& fields) {
        QStringList written;
        for (const QString& f : fields)
            written << csvField(f);
        out += written.join(QLatin1Char(',')).toUtf8() + "\r\n";
    };
    line(QStringList(words.headers.begin(), words.headers.end()));
    for (const JournalEntry& e : entries) {
        const bool chart = e.kind == JournalEntry::Kind::Chart;
        line({e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
              chart ? (e.mode >= 0 && e.mode < 3 ? words.modes[e.mode] : QString()) : words.cave,
              e.question.value_or(QString()), chart ? chartcode::fromHouses(e.codes) : QString(),
              chart ? e.placement : QString(), FigureTable::name(e.figure(), words.languageCode),
              words.outcomes[int(e.outcome)],
              e.outcomeDate.isValid() ? e.outcomeDate.toString(Qt::ISODate) : QString(), e.note});
    }
    return out;
}

} // namespace orvinel::journalstatistics
