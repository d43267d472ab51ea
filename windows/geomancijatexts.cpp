/*
 * Holds everything the main window says, in Croatian, German and English, as UTF-8 literals in one
 * LanguageTable whose entries come in the order hrv, germ, engl. mainWindowTexts hands out the
 * whole table, so callers choose the entry for a language code themselves. mainWindowDesignTexts
 * gives a reduced Croatian entry for a language that matches no code. In that entry, the tooltips
 * other than the three image tips, and every text held for other windows, are null pointers. The
 * header's text() turns those null pointers into empty QStrings, so the window can use the design
 * entry without checking for nulls.
 */
#include "geomancijatexts.h"

namespace orvinel
{

namespace
{

// The spellings are the program's own and stay exactly as they are.
const LanguageTable<MainWindowTexts> kTexts{
    // hrv
    {"Postavljam pitanje i zavirujem u zmajevu spilju",
     {"Kaleidoskop: trenutni pregled moje situacije", "Okolica i poslovni aspekti",
      "Afirmacije: iznova se radjam"},
     "Svjedok prošlosti",
     "Svjedok budućnosti",
     "Sudac",
     "Novo pitanje",
     "Preglednik figura",
     "Preglednik tumacenja",
     "Pohraniti / Tiskati",
     "Promijeni jezik",
     "Postavke",
     "Potpora",
     "Kraj",
     "Koncentriraj se na svoje pitanje!",
     "Koncentriraj se na svoj problem!",
     "Utjecaj buducih dogadjaja",
     "Utjecaj proteklih dogadjaja",
     "Savjetuje, ukazuje na bitno, daje duhovnu potporu",
     "Preglednik aktivirati",
     "Postavke",
     "Potpora",
     {"Stav, rodjenje, osobnost, sudbina, izgled", "Poslovne transakcije, zdravlje, imovina, novac",
      "Obrazovanje, novosti, studij, savjeti, susjedi, pisma",
      "Roditelji, nasljedstvo, roditeljski dom",
      "Djeca, trudnoca, zadovoljstvo, ljubavne afere, pustolovine",
      "Zdravlje, bolest, posluga, svakodnevni zivot, hrana",
      "Svadba, poslovni prijatelji, vidljivi neprijatelji, pravo, ugovori",
      "Smrt, patnja, opasnosti, kraj neke stvari",
      "Putovanja, religija, spiritualnost, znanost, strane zemlje",
      "Poslovna karijera, autoritet, poslodavac, socijalni status, posao ",
      "Prijatelji, potpora, odabrani ljudi, radost",
      "Tajne, problemi, restrikcije, porazi, bolnica"},
     "Ne mogu da nadjem bazu podataka za ovaj jezik!",
     "Kuća",
     "Koje ste pitanje postavili na pocetku ove sesije?",
     {"Ovan (Prva majka)", "Bik (Prva kći)", "Blizanci (Prvi nećak)", "Rak (Četvrta majka)",
      "Lav (Četvrta kći)", "Djevica (Četvrti nećak)", "Vaga (Treća majka)", "Skorpion (Treća kći)",
      "Strijelac (Treći nećak)", "Jarac (Druga majka)", "Vodenjak (Druga kći)",
      "Ribe (Drugi nećak)"}},
    // germ
    {"Frage stellen und sich in Drachens Höhle wagen",
     {"Übersicht meiner Situation", "Umgebung und Beruf", "Affirmationen: ich werde neu geboren"},
     "Zeuge der Vergangenheit",
     "Zeuge der Zukunft",
     "Richter",
     "Neue Frage",
     "Figuren-Viewer",
     "Deutungs-Viewer",
     "Speichern / Drucken",
     "Andere Sprache",
     "Einstellungen",
     "Hilfe",
     "Beenden",
     "Konzentrieren Sie sich auf Ihre Frage!",
     "Konzentrieren Sie sich auf Ihr Problem!",
     "Einfluß der Zukunft, Zukunftsereignisse",
     "Einfluß der Vergangenheit",
     "Ratschläge, Orientierungshilfe, Hinweis auf das Wesentliche, geistige Unterstützung",
     "Viewer",
     "Einstellungen",
     "Hilfe",
     {"Geburt, Einstellung, Aussehen, Persönlichkeit, Schicksal",
      "Geschäftstransaktionen,  Reichtümer, Waren, Geld verdienen",
      "Bildung, Schulung, Nachrichten, Nachbarn, Intellekt, Gerüchte, Rat, Briefe",
      "Eltern, Erbschaft,  Elterns Haus",
      "Kinder, Schwangerschaft, Liebesangelegenheiten, Flert, Sex, Liebe, Freuden, Abenteuer,  "
      "Reklame",
      "Gesundheit, Krankheit, Diener, tägliches Leben, Nahrung und Kleidung",
      "Ehe, Hochzeit, Geschäftspartner, sichtbare Feinde, juristische Angelegenheiten, Verträge",
      "Tod, Todesursache, Leiden, Gefahren, Ende der Angelegenheit",
      "Reisen, Religion, Spiritualität, Wissenschaft, Fähigkeiten des Partners, Schule, Ausland",
      "Karriere, Autorität, Arbeitgeber, sozialer Status, Beruf, Chef",
      "Freunde, Wünsche, gutes Glück, Unterstützung, ausgewählte Menschen",
      "Geheimnisse, Schwierigkeiten, Vergiftung, Ängste, Schulden, Einschränkungen, geheime "
      "Feinde, Niederlagen, Intrigen"},
     "Ich kann die Datenbank für diese Sprache nicht finden!",
     "Haus",
     "Welche Frage haben Sie vor dem Säen der Punkte gestellt?",
     {"Widder (Erste Mutter)", "Stier (Erste Tochter)", "Zwillinge (Erster Cousin)",
      "Krebs  (Vierte Mutter)", "Löwe (Vierte Tochter)", "Jungfrau (Vierter Cousin)",
      "Waage (Dritte Mutter)", "Skorpion (Dritte Tochter)", "Schütze (Dritter Cousin)",
      "Steinbock (Zweite Mutter)", "Wassermann (Zweite Tochter)", "Fische (Zweiter Cousin)"}},
    // engl
    {"Ask a question and visit the dragon'cave.",
     {"About my situation", "My environment and career", "Affirmations: I am new born!"},
     "Testimony of the past",
     "Testimony of the future",
     "Judge",
     "New question",
     "Figures Viewer",
     "Readings Viewer",
     "Save / Print",
     "Change language",
     "Settings",
     "Help",
     "Exit",
     "Concentrate on your question",
     "Concentrate on your problem",
     "Influence of the future to the present, future events",
     "Influence of the past events",
     "Takes all in consideration, balances, advices, point to essence, helping",
     "Viewer",
     "Settings",
     "Help",
     {"Birth, attitude, look, personality, destiny",
      "Business transactions, wealth, riches, goods, money earned",
      "Education, schooling, acquaintances, news, neighbors, intellect, rumors, advices, letters",
      "Parents, inheritance, end of matter, parent 's home",
      "Children, pregnancy, love affairs, flert, pleasures, adventures, gambling, publicity",
      "Health, desease, subordinated, servants, everyday life, food and clothes \"",
      "Marriage, wedding, business partners, visible enemies, matters of low, contracts",
      "Death, cause of death, suffering, perils, dangers, end of matter",
      "Journeys, religion, spirituality, science, partner 's abilities, school, foreign lands",
      "Carrer, superordinated, authority, employer, social status, profession, boss ",
      "Friends, desires, good fortune, supports, chosen people",
      "Secrets, difficulties, poisoning, fears, debth, restrictions, defeats, hospitals"},
     "I cannot find the database for this language!",
     "House",
     "What was your question in the beginning of this session?",
     {"Aries (First mother)", "Taurus (First daughter)", "Gemini (First niece)",
      "Cancer (Fourth mother)", "Leo (Fourth daughter)", "Virgo (Fourth niece)",
      "Libra (Third mother)", "Scorpio (Third daughter)", "Sagittarius (Third niece)",
      "Capricorn (Second mother)", "Aquarius (Second daughter)", "Pisces (Second niece)"}},
};

// As designed: the Croatian captions and image tooltips, nothing else.
MainWindowTexts designTexts()
{
    // A copy of the Croatian entry, so clearing fields here leaves kTexts untouched.
    // mainWindowTexts still returns the full Croatian texts.
    MainWindowTexts t = kTexts.hrv;
    // The chained assignment clears the five button and label tooltips in one statement.
    // tipImage1, tipImage3 and tipImage4 are not assigned, so the image tooltips keep their
    // Croatian words.
    t.tipAsk = t.tipProblem = t.tipLijevi = t.tipDesni = t.tipSudac = nullptr;
    // Value-initialising the array sets all twelve infozoD pointers to null.
    t.infozoD = {};
    // The texts held for other windows are cleared as well, so the design entry covers only what
    // the window itself shows.
    t.missingDatabaseMessage = t.houseWord = t.questionPrompt = nullptr;
    // As with infozoD, all twelve house titles become null.
    t.houseTitle = {};
    // Returned by value; the only caller keeps the result in a static.
    return t;
}

} // namespace

// kTexts lives for the whole run at namespace scope, so the reference stays valid for as long as
// the caller holds it.
const LanguageTable<MainWindowTexts>& mainWindowTexts()
{
    return kTexts;
}

const MainWindowTexts& mainWindowDesignTexts()
{
    // Built on the first call only, and by then kTexts, which this copies, has been initialised.
    // Every later call returns the same object, so the reference it hands out stays valid.
    static const MainWindowTexts design = designTexts();
    return design;
}

} // namespace orvinel
