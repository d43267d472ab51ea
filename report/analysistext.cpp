// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analysistext.h"

#include "language.h"

#include <QFile>
#include <QRegularExpression>

namespace orvinel::analysistext
{

using namespace analysis;

namespace
{

QString resolvedLanguage(const QString& code)
{
    const Language language = languageFromCode(code);
    return codeOf(language == Language::None ? Language::Croatian : language);
}

QString natureKey(Nature n)
{
    return n == Nature::Good  ? QStringLiteral("good")
           : n == Nature::Bad ? QStringLiteral("bad")
                              : QStringLiteral("mixed");
}

// A figure's place among the sixteen by its rows (one point 0, two points 1, top row lowest);
// -1 for anything that is not a figure.
int figureIndex(FigureCode code)
{
    // Builds a four-bit number from the four digits, the units digit first so it ends as the
    // highest bit: 1111 gives 0 and 2111 gives 1, but 1112 gives 8. A digit other than 1 or 2
    // (including 0 or a negative remainder) rejects the code at once; the range check then rejects
    // codes with more than four digits, such as 11111.
    int index = 0;
    for (int row = 0, c = code; row < 4; ++row, c /= 10) {
        const int digit = c % 10;
        if (digit != 1 && digit != 2) return -1;
        index = index * 2 + (digit - 1);
    }
    return code >= 1111 && code <= 2222 ? index : -1;
}

// The sixteen names of a language ("hrv", "germ" or "engl"), made once: an analysis names
// figures dozens of times.
const std::array<QString, 16>& figureNames(const QString& lang)
{
    // Fills each slot by the figure's index, so the names' order follows figureIndex and not the
    // table's order.
    auto make = [](const char* code) {
        std::array<QString, 16> names;
        for (const auto& e : FigureTable::entries())
            names[figureIndex(e.code)] = FigureTable::name(e.code, QLatin1String(code));
        return names;
    };
    // Function-local statics: all three arrays are built at the first call, whatever language it
    // asks for, and reused after. Any code other than "germ" or "engl" gets the Croatian names.
    static const std::array<QString, 16> hrv = make("hrv"), germ = make("germ"),
                                         engl = make("engl");
    return lang == QLatin1String("germ") ? germ : lang == QLatin1String("engl") ? engl : hrv;
}

// The shield's nieces stand in houses 3, 12, 9 and 6 of the program's placement.
int nieceOf(int house)
{
    // Maps those houses to niece 1 to 4 in that order; any other house gives 0, which compose
    // reads as "not a niece".
    switch (house) {
    case 3:
        return 1;
    case 12:
        return 2;
    case 9:
        return 3;
    case 6:
        return 4;
    }
    return 0;
}

QString leaningKey(Leaning l)
{
    return l == Leaning::Favourable     ? QStringLiteral("favourable")
           : l == Leaning::Unfavourable ? QStringLiteral("unfavourable")
                                        : QStringLiteral("divided");
}

} // namespace

// A header line is "[key]", optionally followed by an "en:" tag of eight lower-case hex digits.
// Anything else on the line makes it body text.
AnalysisTexts AnalysisTexts::parse(const QString& contents)
{
    // A translation's header may carry the hash of the English it follows ("en:1a2b3c4d").
    static const QRegularExpression header(
        QStringLiteral("^\\[([^\\]]+)\\](?:\\s+en:[0-9a-f]{8})?$"));
    AnalysisTexts texts;
    QString key;
    QStringList body;
    // Ends the current entry: blank lines at its start and end are dropped, inner blank lines
    // kept. For "[house 1]", "", "Text", "" the entry is "Text". A repeated key replaces the
    // earlier text, because QHash::insert overwrites.
    auto close = [&] {
        while (!body.isEmpty() && body.first().isEmpty())
            body.removeFirst();
        while (!body.isEmpty() && body.last().isEmpty())
            body.removeLast();
        if (!key.isEmpty()) texts.entries_.insert(key, body.join(QLatin1Char('\n')));
        body.clear();
    };
    for (QString line : contents.split(QLatin1Char('\n'))) {
        // Trailing carriage returns and spaces are stripped before the header test, so files with
        // CRLF endings or padded headers still match.
        while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        const auto match = header.match(line);
        if (match.hasMatch()) {
            close();
            // simplified() trims the key and collapses inner runs of whitespace, so "[house  1 ]"
            // is stored as "house 1".
            key = match.captured(1).simplified();
            continue;
        }
        if (key.isEmpty()) continue; // comments before the first header
        body << line;
    }
    // Closes the last entry, which has no following header to close it.
    close();
    return texts;
}

const AnalysisTexts& AnalysisTexts::of(const QString& languageCode)
{
    // The texts of the three languages, read from the resources at the first use and never
    // changed after.
    static const QHash<QString, AnalysisTexts> loaded = [] {
        QHash<QString, AnalysisTexts> all;
        for (Language language : {Language::Croatian, Language::German, Language::English}) {
            const QString code = codeOf(language);
            QFile file(QStringLiteral(":/analysis/%1/analiza.txt").arg(code));
            AnalysisTexts texts;
            if (file.open(QIODevice::ReadOnly)) texts = parse(QString::fromUtf8(file.readAll()));
            texts.languageCode = code;
            all.insert(code, texts);
        }
        return all;
    }();
    // Codes that languageFromCode does not recognise resolve to Croatian before the lookup.
    return *loaded.find(resolvedLanguage(languageCode));
}

QStringList requiredKeys()
{
    // Fixed keys; the keys built from the natures, the topics and the houses follow.
    QStringList keys{QStringLiteral("report heading"),
                     QStringLiteral("section perfection"),
                     QStringLiteral("section court"),
                     QStringLiteral("section reconciler"),
                     QStringLiteral("section fortune"),
                     QStringLiteral("section way"),
                     QStringLiteral("name past"),
                     QStringLiteral("name future"),
                     QStringLiteral("name judge"),
                     QStringLiteral("path house"),
                     QStringLiteral("no choice"),
                     QStringLiteral("question"),
                     QStringLiteral("perfection self"),
                     QStringLiteral("occupation"),
                     QStringLiteral("conjunction querent"),
                     QStringLiteral("conjunction quesited"),
                     QStringLiteral("mutation"),
                     QStringLiteral("translation"),
                     QStringLiteral("translation between"),
                     QStringLiteral("denial"),
                     QStringLiteral("judge unclear"),
                     QStringLiteral("reconciler clear"),
                     QStringLiteral("reconciler needs house"),
                     QStringLiteral("reconciler"),
                     QStringLiteral("fortune"),
                     QStringLiteral("way"),
                     QStringLiteral("way root"),
                     QStringLiteral("way two"),
                     QStringLiteral("way none")};
    const QStringList natures{QStringLiteral("good"), QStringLiteral("bad"),
                              QStringLiteral("mixed")};
    // For each nature: its perfection, witness, reconciler and fortune sentences, plus one verdict
    // for each leaning. That is 3 × (5 + 3) = 24 keys, matching what compose builds from natureKey
    // and leaningKey.
    for (const QString& n : natures) {
        keys << QStringLiteral("perfection ") + n << QStringLiteral("witness past ") + n
             << QStringLiteral("witness future ") + n << QStringLiteral("reconciler ") + n
             << QStringLiteral("fortune ") + n;
        for (const QString& l : {QStringLiteral("favourable"), QStringLiteral("unfavourable"),
                                 QStringLiteral("divided")})
            keys << QStringLiteral("verdict %1 %2").arg(n, l);
    }
    // The court's verdict uses "opposed" in place of a leaning when the judge stands against;
    // these two natures cover that case.
    keys << QStringLiteral("verdict good opposed") << QStringLiteral("verdict bad opposed");
    // The judgement of the tradition: sections, findings and the sources.
    for (const char* key : {"section placement",     "placement fourth-book",
                            "section warning",       "warning",
                            "section significators", "significators none self",
                            "significators none",    "appearance querent",
                            "appearance quesited",   "appearance both",
                            "section company",       "company simple",
                            "company demi-simple",   "company compound",
                            "company capitular",     "company none",
                            "company joined",        "section aspects",
                            "aspects need house",    "aspects none",
                            "aspect sextile dexter", "aspect sextile sinister",
                            "aspect square dexter",  "aspect square sinister",
                            "aspect trine dexter",   "aspect trine sinister",
                            "aspect opposition",     "aspect opposition seventh",
                            "reconciler fludd",      "reconciler fludd good",
                            "reconciler fludd bad",  "reconciler fludd mixed",
                            "fortune judged good",   "fortune judged bad",
                            "fortune judged mixed",  "path niece",
                            "section topic",         "topic chosen",
                            "topic derived",         "topic choice",
                            "topic choice derived",  "source placement",
                            "source warning",        "source perfection",
                            "source significators",  "source company",
                            "source aspects",        "source court",
                            "source reconciler",     "source reconciler fludd",
                            "source fortune",        "source way",
                            "source topic"})
        keys << QLatin1String(key);
    for (const auto& topic : kQuestionTopics) {
        keys << QStringLiteral("topic ") + QLatin1String(topic.key);
        // Only topics with a note need the note key, matching compose, which asks for it only
        // then.
        if (topic.note) keys << QStringLiteral("topic note ") + QLatin1String(topic.key);
    }
    // House meanings and fortune sentences for houses 1 to 12, which meaningOf and the fortune
    // section look up by number.
    for (int h = 1; h <= 12; ++h)
        keys << QStringLiteral("house %1").arg(h) << QStringLiteral("fortune %1").arg(h);
    return keys;
}

QString houseMeaning(int house, const QString& languageCode)
{
    return AnalysisTexts::of(languageCode).get(QStringLiteral("house %1").arg(house));
}

QString topicName(const QuestionTopic& topic, const QString& languageCode)
{
    return AnalysisTexts::of(languageCode).get(QStringLiteral("topic ") + QLatin1String(topic.key));
}

QString topicChoice(const QuestionTopic& topic, const QString& languageCode)
{
    const AnalysisTexts& t = AnalysisTexts::of(languageCode);
    const QString name = topicName(topic, languageCode);
    const QString house = QString::number(houseOf(topic));
    // A topic counted from house 1 fills two placeholders; a derived one also names the matter and
    // the person houses it is counted from.
    if (topic.person == 1) return t.get(QStringLiteral("topic choice")).arg(name, house);
    return t.get(QStringLiteral("topic choice derived"))
        .arg(name, house, QString::number(topic.matter), QString::number(topic.person));
}

QVector<Section> compose(const HouseCodes& shieldCodes, const ChartAnalysis& result,
                         const QString& languageCode, const QuestionTopic* topic)
{
    const AnalysisTexts& t = AnalysisTexts::of(languageCode);
    // The houses as the placement reads them; a result made by hand without them reads the
    // shield's places.
    const HouseCodes& codes = result.houses[0] ? result.houses : shieldCodes;
    const bool fourthBook = result.placement == HousePlacement::FourthBook;
    const QString lang = t.languageCode;
    // The figures by the names the chart and the shield give them. The German sentences set
    // each name where it stays in the nominative ("der Weiße" does not take other cases as is).
    const std::array<QString, 16>& names = figureNames(lang);
    // Non-figures, such as a zero code, get an empty name rather than an index out of range.
    auto name = [&](FigureCode code) {
        const int i = figureIndex(code);
        return i >= 0 ? names[i] : QString();
    };
    auto num = [](int n) { return QString::number(n); };
    auto meaningOf = [&](int house) {
        // Inside a sentence the meaning starts in lower case, except in German, whose nouns
        // keep their capitals.
        QString m = t.get(QStringLiteral("house %1").arg(house));
        // Only the first character is lowered, so "House of money" becomes "house of money" inside
        // the sentence.
        if (languageFromCode(lang) != Language::German && !m.isEmpty()) m[0] = m[0].toLower();
        return m;
    };
    // Each section takes its title from "section <key>" and its source line from "source
    // <source>"; the two differ only for the Fludd reconciler.
    auto section = [&](const char* key, const char* source) {
        return Section{t.get(QStringLiteral("section ") + QLatin1String(key)),
                       {},
                       QLatin1String(key),
                       t.get(QStringLiteral("source ") + QLatin1String(source))};
    };
    QVector<Section> sections;
    // Eleven is the most there can be: three optional sections (placement, topic, warning) and
    // eight that are always added.
    sections.reserve(11);

    if (fourthBook) {
        Section placement = section("placement", "placement");
        // Indexes 2, 5, 8 and 11 are houses 3, 6, 9 and 12, the houses that nieceOf maps to
        // nieces.
        placement.paragraphs << t.get(QStringLiteral("placement fourth-book"))
                                    .arg(name(codes[2]), name(codes[5]), name(codes[8]),
                                         name(codes[11]));
        sections.append(std::move(placement));
    }

    if (topic) {
        Section question = section("topic", "topic");
        const int house = houseOf(*topic);
        question.paragraphs << t.get(QStringLiteral("topic chosen"))
                                   .arg(t.get(QStringLiteral("topic ") + QLatin1String(topic->key)),
                                        num(house));
        if (topic->person != 1)
            question.paragraphs << t.get(QStringLiteral("topic derived"))
                                       .arg(num(topic->person), num(topic->matter), num(house));
        if (topic->note)
            question.paragraphs << t.get(QStringLiteral("topic note ") + QLatin1String(topic->key));
        sections.append(std::move(question));
    }

    if (result.warning.present) {
        Section warning = section("warning", "warning");
        warning.paragraphs << t.get(QStringLiteral("warning")).arg(name(result.warning.figure));
        sections.append(std::move(warning));
    }

    // Perfection.
    const PerfectionResult& p = result.perfection;
    Section perfection = section("perfection", "perfection");
    // A quesited house of 0 means no house was chosen, so only the request to choose one is
    // written.
    if (p.quesited == 0) {
        perfection.paragraphs << t.get(QStringLiteral("no choice"));
    } else {
        perfection.paragraphs
            << t.get(QStringLiteral("question")).arg(num(p.quesited), meaningOf(p.quesited));
        // The cases are exclusive and checked in order: self-perfection, then denial, then the
        // list of ways found. Only the list ends with the nature sentence.
        if (p.self) {
            perfection.paragraphs << t.get(QStringLiteral("perfection self")).arg(name(codes[0]));
        } else if (p.denied) {
            perfection.paragraphs << t.get(QStringLiteral("denial")).arg(num(p.quesited));
        } else {
            for (int i = 0; i < p.count; ++i) {
                const Perfection& f = p.found[i];
                QString s;
                switch (f.mode) {
                case Mode::Occupation:
                    s = t.get(QStringLiteral("occupation")).arg(name(f.figure), num(p.quesited));
                    break;
                case Mode::Conjunction:
                    // A conjunction from house 1 (the querent) uses the querent wording; any other
                    // first house uses the quesited wording.
                    s = f.first == 1 ? t.get(QStringLiteral("conjunction querent"))
                                           .arg(name(f.figure), num(f.second), num(p.quesited))
                                     : t.get(QStringLiteral("conjunction quesited"))
                                           .arg(name(f.figure), num(f.second), num(p.quesited));
                    break;
                case Mode::Mutation:
                    // Mutation names the figures in both houses, looked up by house number minus
                    // one in codes.
                    s = t.get(QStringLiteral("mutation"))
                            .arg(name(codes[f.first - 1]), num(f.first), name(codes[f.second - 1]),
                                 num(f.second));
                    break;
                case Mode::Translation:
                    // Equal first and second houses select the "between" wording, which has one
                    // house placeholder fewer.
                    s = f.first == f.second
                            ? t.get(QStringLiteral("translation between"))
                                  .arg(name(f.figure), num(f.first), num(p.quesited))
                            : t.get(QStringLiteral("translation"))
                                  .arg(name(f.figure), num(f.first), num(f.second),
                                       num(p.quesited));
                    break;
                }
                perfection.paragraphs << s;
            }
            perfection.paragraphs << t.get(QStringLiteral("perfection ") + natureKey(p.nature));
        }
    }
    sections.append(std::move(perfection));

    // Where the significators appear again.
    const Significators& sig = result.significators;
    Section significators = section("significators", "significators");
    const bool asked = sig.quesited != 0;
    // The "none" sentence names the quesited's figure only when a house was asked for.
    if (sig.count == 0)
        significators.paragraphs
            << (asked ? t.get(QStringLiteral("significators none"))
                            .arg(name(sig.querent), name(sig.quesited))
                      : t.get(QStringLiteral("significators none self")).arg(name(sig.querent)));
    for (int i = 0; i < sig.count; ++i) {
        const Appearance& a = sig.found[i];
        // The key follows which significators the house repeats; when both do, "appearance both"
        // wins.
        const QString key = a.querent && a.quesited ? QStringLiteral("appearance both")
                            : a.querent             ? QStringLiteral("appearance querent")
                                                    : QStringLiteral("appearance quesited");
        significators.paragraphs << t.get(key).arg(name(codes[a.house - 1]), num(a.house),
                                                   meaningOf(a.house));
    }
    sections.append(std::move(significators));

    // The company of houses.
    const Companies& cs = result.companies;
    Section company = section("company", "company");
    static const char* const kCompanyKeys[] = {"company none", "company simple",
                                               "company demi-simple", "company compound",
                                               "company capitular"};
    for (int i = 0; i < cs.count; ++i) {
        const Company& k = cs.pairs[i];
        // The key table is indexed by the kind's integer value, so its order must follow
        // CompanyKind's order.
        const QString sentence = t.get(QLatin1String(kCompanyKeys[int(k.kind)]));
        // Simple company names its one figure once.
        company.paragraphs << (k.kind == CompanyKind::Simple
                                   ? sentence.arg(num(k.house), num(k.partner),
                                                  name(codes[k.house - 1]))
                                   : sentence.arg(num(k.house), num(k.partner),
                                                  name(codes[k.house - 1]),
                                                  name(codes[k.partner - 1])));
    }
    if (cs.joined) company.paragraphs << t.get(QStringLiteral("company joined"));
    sections.append(std::move(company));

    // The aspects between the significators' houses.
    const Aspects& as = result.aspects;
    Section aspects = section("aspects", "aspects");
    // Aspects are read only for a quesited house of 2 or more; houses 0 and 1 get the request for
    // a house.
    if (p.quesited < 2) {
        aspects.paragraphs << t.get(QStringLiteral("aspects need house"));
    } else if (as.count == 0) {
        aspects.paragraphs << t.get(QStringLiteral("aspects none")).arg(num(p.quesited));
    } else {
        // Entry 0 is empty and the rest are indexed by the aspect kind, so this table must also
        // follow the enum's order.
        static const char* const kAspectKeys[] = {"", "aspect sextile", "aspect square",
                                                  "aspect trine", "aspect opposition"};
        bool opposition = false;
        for (int i = 0; i < as.count; ++i) {
            const Aspect& a = as.found[i];
            QString key = QLatin1String(kAspectKeys[int(a.kind)]);
            // Only opposition has no side. A sextile with dexter set reads "aspect sextile
            // dexter", a square without it "aspect square sinister".
            if (a.kind == AspectKind::Opposition)
                opposition = true;
            else
                key += a.dexter ? QStringLiteral(" dexter") : QStringLiteral(" sinister");
            aspects.paragraphs << t.get(key).arg(num(a.from), name(codes[a.from - 1]), num(a.to),
                                                 name(codes[a.to - 1]));
        }
        // The seventh-house note is added once, after all the aspects, and only when an opposition
        // was among them.
        if (opposition && p.quesited == 7)
            aspects.paragraphs << t.get(QStringLiteral("aspect opposition seventh"));
    }
    sections.append(std::move(aspects));

    // The court.
    const Court& c = result.court;
    Section court = section("court", "court");
    // The verdict key is built from two parts and then filled with the judge: a bad judge with
    // divided witnesses gives "verdict bad divided", and a good judge standing against gives
    // "verdict good opposed".
    court.paragraphs
        << t.get(QStringLiteral("witness past ") + natureKey(c.pastNature)).arg(name(c.past))
        << t.get(QStringLiteral("witness future ") + natureKey(c.futureNature)).arg(name(c.future))
        << t.get(QStringLiteral("verdict %1 %2")
                     .arg(natureKey(c.judgeNature),
                          c.against ? QStringLiteral("opposed") : leaningKey(c.witnesses)))
               .arg(name(c.judge));
    if (c.unclear) court.paragraphs << t.get(QStringLiteral("judge unclear"));
    sections.append(std::move(court));

    // The reconciler.
    const Reconciler& rc = result.reconciler;
    // The Fludd reconciler cites its own source, "source reconciler fludd".
    Section reconciler = section("reconciler", rc.fludd ? "reconciler fludd" : "reconciler");
    // Checked in order: the Fludd method, then a clear judge (no reconciler needed), then a
    // missing reconciler, then the reconciler with the quesited's figure. The Fludd branch
    // compares the judge with house 1 instead.
    if (rc.fludd) {
        reconciler.paragraphs << t.get(QStringLiteral("reconciler fludd"))
                                         .arg(name(c.judge), name(codes[0]), name(rc.code)) +
                                     QLatin1Char(' ') +
                                     t.get(QStringLiteral("reconciler fludd ") +
                                           natureKey(rc.nature));
    } else if (!c.unclear) {
        reconciler.paragraphs << t.get(QStringLiteral("reconciler clear"));
    } else if (!result.reconciler.present) {
        reconciler.paragraphs << t.get(QStringLiteral("reconciler needs house"));
    } else {
        const int q = p.quesited;
        reconciler.paragraphs << t.get(QStringLiteral("reconciler"))
                                         .arg(name(c.judge), name(codes[q - 1]), num(q),
                                              name(result.reconciler.code)) +
                                     QLatin1Char(' ') +
                                     t.get(QStringLiteral("reconciler ") +
                                           natureKey(result.reconciler.nature));
    }
    sections.append(std::move(reconciler));

    // The part of fortune.
    const PartOfFortune& f = result.fortune;
    Section fortune = section("fortune", "fortune");
    // Three paragraphs: the position, then the house sentence and the figure's nature sentence
    // joined by a space, then the overall judgement.
    fortune.paragraphs << t.get(QStringLiteral("fortune"))
                              .arg(num(f.points), num(f.house), meaningOf(f.house), name(f.figure))
                       << t.get(QStringLiteral("fortune %1").arg(f.house)) + QLatin1Char(' ') +
                              t.get(QStringLiteral("fortune ") + natureKey(natureOf(f.figure)))
                       << t.get(QStringLiteral("fortune judged ") + natureKey(f.judgement));
    sections.append(std::move(fortune));

    // The way of the point.
    const WayOfPoint& w = result.way;
    Section way = section("way", "way");
    if (w.count == 0) {
        // With no branch found, the sentence names the judge, from whom the way starts.
        way.paragraphs << t.get(QStringLiteral("way none")).arg(name(c.judge));
    } else {
        for (int b = 0; b < w.count; ++b) {
            const WayBranch& branch = w.branches[b];
            QStringList steps;
            for (int i = 0; i < branch.length; ++i) {
                const int h = branch.houses[i];
                // The way climbs the shield: under the Fourth Book's placement the nieces stand
                // in no house, and are named as nieces.
                const int niece = fourthBook ? nieceOf(h) : 0;
                // Houses 13 to 15 are the witnesses and the judge. Under the Fourth Book, houses
                // 3, 12, 9 and 6 are named as nieces 1 to 4, and every other house by its number.
                const QString place = h == 15   ? t.get(QStringLiteral("name judge"))
                                      : h == 13 ? t.get(QStringLiteral("name past"))
                                      : h == 14 ? t.get(QStringLiteral("name future"))
                                      : niece   ? t.get(QStringLiteral("path niece")).arg(niece)
                                                : t.get(QStringLiteral("path house")).arg(h);
                // Figures come from shieldCodes, not codes, because the way climbs the shield's
                // own places.
                steps << QStringLiteral("%1 (%2)").arg(place, name(shieldCodes[h - 1]));
            }
            way.paragraphs << t.get(QStringLiteral("way")).arg(steps.join(QStringLiteral(" → ")));
            const int root = branch.root();
            // A root outside houses 1 to 12 (a witness or the judge) gets no meaning sentence.
            if (root >= 1 && root <= 12)
                way.paragraphs << t.get(QStringLiteral("way root"))
                                      .arg(num(root), meaningOf(root), name(shieldCodes[root - 1]));
        }
        // An extra sentence follows the branches only when there are exactly two.
        if (w.count == 2) way.paragraphs << t.get(QStringLiteral("way two"));
    }
    sections.append(std::move(way));
    return sections;
}

QString plainText(const QVector<Section>& sections, const QString& languageCode)
{
    // Each section title is preceded by an empty line: the heading ends with a newline and each
    // title starts with one.
    const QString br = QStringLiteral("\n");
    QString text = AnalysisTexts::of(languageCode).get(QStringLiteral("report heading")) + br;
    for (const Section& s : sections) {
        text += br + s.title + br;
        for (const QString& paragraph : s.paragraphs)
            text += paragraph + br;
        // A section with an empty source adds no line for it.
        if (!s.source.isEmpty()) text += s.source + br;
    }
    return text;
}

QString reportText(const analysis::HouseCodes& codes, int quesited, const QString& languageCode,
                   const analysis::Options& options, const analysis::QuestionTopic* topic)
{
    // The topic only adds the question section. It does not change the quesited house passed to
    // analyse.
    return plainText(
        compose(codes, analysis::analyse(codes, quesited, options), languageCode, topic),
        languageCode);
}

} // namespace orvinel::analysistext
