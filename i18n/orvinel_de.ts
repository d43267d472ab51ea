<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="hr_HR">
<context>
    <name>DocumentMessages</name>
    <message>
        <source>PDF nije izvezen u datoteku %1; postojeća datoteka nije promijenjena.

%2</source>
        <translation>Die PDF-Datei %1 wurde nicht geschrieben; eine vorhandene Datei bleibt unverändert.

%2</translation>
    </message>
    <message>
        <source>Otvaram datoteku %1 (%2 MB) …</source>
        <translation>Die Datei %1 (%2 MB) wird geöffnet …</translation>
    </message>
    <message>
        <source>Datoteka %1 nije otvorena:
%2</source>
        <translation>Die Datei %1 wurde nicht geöffnet:
%2</translation>
    </message>
    <message>
        <source>%1 nije obična datoteka i ne može se otvoriti.</source>
        <translation>%1 ist keine gewöhnliche Datei und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Datoteka %1 veća je od %2 MB i ne može se otvoriti.</source>
        <translation>Die Datei %1 ist größer als %2 MB und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije RTF dokument.</source>
        <translation>Die Datei %1 ist kein RTF-Dokument.</translation>
    </message>
    <message>
        <source>Datoteka ima odlomke duže od %1 znakova; prikazani su razlomljeni u dijelove.</source>
        <translation>Die Datei hat Absätze mit mehr als %1 Zeichen; sie werden in Teilen angezeigt.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije pohranjena:
%2</source>
        <translation>Die Datei %1 wurde nicht gespeichert:
%2</translation>
    </message>
    <message>
        <source>Greška! Tiskanje nije moguće!</source>
        <translation>Fehler! Drucken ist nicht möglich!</translation>
    </message>
    <message>
        <source>%1 je poveznica na datoteku %2.
Zamijeniti datoteku %2?</source>
        <translation>%1 ist eine Verknüpfung mit der Datei %2.
Die Datei %2 ersetzen?</translation>
    </message>
    <message>
        <source>Postoji datoteka s istim imenom. Prepisati?</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 odlomaka i tabulatora i ne može se otvoriti.</source>
        <translation>Die Datei %1 hat mehr als %2 Absätze und Tabulatoren und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 znakova teksta i ne može se otvoriti.</source>
        <translation>Die Datei %1 hat mehr als %2 Zeichen Text und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Tekst je promijenjen. Pohraniti promjene?</source>
        <translation>Der Text wurde geändert. Änderungen speichern?</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nijedan pisač nije instaliran.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Pisač %1 je zaustavljen ili javlja grešku.</source>
        <translation>Der Drucker %1 ist angehalten oder meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Pisač %1 nije prihvatio posao ispisa.</source>
        <translation>Der Drucker %1 hat den Druckauftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Ispis na pisaču %1 je prekinut.</source>
        <translation>Der Druck auf %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Papir pisača %1 premalen je za rubove od jednog inča.</source>
        <translation>Das Papier des Druckers %1 ist zu klein für Ränder von einem Zoll.</translation>
    </message>
    <message>
        <source>Dokument možete izvesti naredbom „%1“ i otisnuti PDF datoteku na drugom mjestu.</source>
        <translation>Sie können das Dokument mit „%1“ exportieren und die PDF-Datei anderswo drucken.</translation>
    </message>
</context>
<context>
    <name>orvinel::AnalysisWindow</name>
    <message>
        <source>Analiza karte</source>
        <translation>Analyse des Wurfs</translation>
    </message>
    <message>
        <source>Na što se odnosi Vaše pitanje?</source>
        <translation>Worum geht es in Ihrer Frage?</translation>
    </message>
    <message>
        <source>(još ništa nije odabrano)</source>
        <translation>(noch keine Wahl)</translation>
    </message>
    <message>
        <source>Dodaj u izvještaj</source>
        <translation>Zum Bericht hinzufügen</translation>
    </message>
    <message>
        <source>Štit</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>ili tema pitanja:</source>
        <translation>oder das Thema der Frage:</translation>
    </message>
    <message>
        <source>Tema pitanja</source>
        <translation>Thema der Frage</translation>
    </message>
    <message>
        <source>(bez teme)</source>
        <translation>(kein Thema)</translation>
    </message>
    <message>
        <source>Pomiritelj po Fluddu</source>
        <translation>Versöhner nach Fludd</translation>
    </message>
    <message>
        <source>Pomiritelj u svakoj karti, od Suca i prve majke, kako ga tvori Fludd</source>
        <translation>Der Versöhner in jeder Figur, aus dem Richter und der ersten Mutter, wie Fludd ihn bildet</translation>
    </message>
</context>
<context>
    <name>orvinel::CaveWindow</name>
    <message>
        <source>Tiskaj</source>
        <translation>Speichern / Drucken</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>U zmajevoj spilji</source>
        <translation>Drachenhöhle</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili?</source>
        <translation>Ihre Frage?</translation>
    </message>
    <message>
        <source>Natrag</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>orvinel::ChartAccess</name>
    <message>
        <source>Prikazana je figura; Razmaknica vraća tekst.</source>
        <translation>Die Figur wird gezeigt; die Leertaste bringt den Text zurück.</translation>
    </message>
</context>
<context>
    <name>orvinel::ContactWindow</name>
    <message>
        <source>Adresa u postavci &quot;%2&quot; nije ispravna pa se ne otvara:
%1</source>
        <translation>Die Adresse in der Einstellung &quot;%2&quot; ist ungültig und wird nicht geöffnet:
%1</translation>
    </message>
    <message>
        <source>Autori:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>razvijatelji Orvinela</source>
        <translation>die Orvinel-Entwickler</translation>
    </message>
    <message>
        <source>Za informacije javite nam se e-poštom</source>
        <translation>Schreiben Sie uns eine Mail, wenn Sie zusätzliche Infos brauchen!</translation>
    </message>
    <message>
        <source>... ili nas posjetite na internetu:</source>
        <translation>... oder besuchen Sie uns im Internet:</translation>
    </message>
    <message>
        <source>Nijedan program za e-poštu nije postavljen. Napišite nam na adresu:
%1</source>
        <translation>Es ist kein E-Mail-Programm eingerichtet. Schreiben Sie uns an:
%1</translation>
    </message>
    <message>
        <source>Nijedan preglednik weba nije postavljen. Stranicu otvorite na adresi:
%1</source>
        <translation>Es ist kein Webbrowser eingerichtet. Die Seite finden Sie unter:
%1</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>orvinel::DesktopDialogs</name>
    <message>
        <source>Pitanje je skraćeno na %1 znakova.</source>
        <translation>Die Frage wurde auf %1 Zeichen gekürzt.</translation>
    </message>
</context>
<context>
    <name>orvinel::DocumentWindow</name>
    <message>
        <source>Tiskanje</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tiskaj</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>orvinel::FigureViewer</name>
    <message>
        <source>Prva figura</source>
        <translation>Erste Figur</translation>
    </message>
    <message>
        <source>Prethodna figura</source>
        <translation>Vorherige Figur</translation>
    </message>
    <message>
        <source>Sljedeća figura</source>
        <translation>Nächste Figur</translation>
    </message>
    <message>
        <source>Zadnja figura</source>
        <translation>Letzte Figur</translation>
    </message>
    <message>
        <source>Preglednik</source>
        <translation>Figurenansicht</translation>
    </message>
    <message>
        <source>Uredi tekst</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Ubrzaj</source>
        <translation>Schneller!</translation>
    </message>
    <message>
        <source>Sve figure</source>
        <translation>Alle Figuren</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Listaj!</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Opis figure</source>
        <translation>Beschreibung der Figur</translation>
    </message>
</context>
<context>
    <name>orvinel::HandCastWindow</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Von Hand werfen</translation>
    </message>
    <message>
        <source>Klik: &amp;jedna ili dvije točke</source>
        <translation>Klick: &amp;ein oder zwei Punkte</translation>
    </message>
    <message>
        <source>Klik: &amp;točku po točku</source>
        <translation>Klick: &amp;Punkt für Punkt</translation>
    </message>
    <message>
        <source>&amp;%1. majka</source>
        <translation>&amp;%1. Mutter</translation>
    </message>
    <message>
        <source>&amp;Očisti</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Očisti</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1. majka</source>
        <translation>%1. Mutter</translation>
    </message>
    <message>
        <source>%1. majka: %2</source>
        <translation>%1. Mutter: %2</translation>
    </message>
    <message>
        <source>Sve četiri majke su unesene: odaberite čitanje.</source>
        <translation>Die vier Mütter stehen: Wählen Sie eine Deutung.</translation>
    </message>
    <message>
        <source>Preostalo redaka: %1</source>
        <translation>Noch offene Zeilen: %1</translation>
    </message>
    <message>
        <source>Unesite četiri majke, redak po redak: tipka 1 ili 2 za jednu ili dvije točke, ili klik na redak: prvi klik daje jednu točku, svaki sljedeći mijenja jednu točku u dvije i natrag. Ili točke kako ruka ide: razmaknica ili klik za svaku točku, Enter za sljedeći redak; neparan broj točaka daje jednu točku, paran dvije.</source>
        <translation>Geben Sie die vier Mütter Zeile für Zeile ein: Taste 1 oder 2 für einen oder zwei Punkte, oder ein Klick auf die Zeile: der erste Klick ergibt einen Punkt, jeder weitere Klick macht aus einem Punkt zwei und zurück. Oder die Punkte, wie Ihre Hand sie setzt: Leertaste oder ein Klick für jeden Punkt, Eingabe für die nächste Zeile; eine ungerade Zahl von Punkten ergibt einen Punkt, eine gerade zwei.</translation>
    </message>
</context>
<context>
    <name>orvinel::HandLineField</name>
    <message>
        <source>%1. majka, %2. red</source>
        <translation>%1. Mutter, %2. Reihe</translation>
    </message>
    <message>
        <source>prazno</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Točke: %1; jedna točka</source>
        <translation>Punkte: %1; ein Punkt</translation>
    </message>
    <message>
        <source>Točke: %1; dvije točke</source>
        <translation>Punkte: %1; zwei Punkte</translation>
    </message>
</context>
<context>
    <name>orvinel::HelpWindow</name>
    <message>
        <source>O geomanciji</source>
        <translation>Über Geomantie!</translation>
    </message>
    <message>
        <source>Rad s programom</source>
        <translation>Arbeit mit dem Programm!</translation>
    </message>
    <message>
        <source>Geomancija: korak po korak</source>
        <translation>Geomantie: Erste Schritte</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmationen</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Slova</source>
        <translation>Schrift</translation>
    </message>
</context>
<context>
    <name>orvinel::IntroWindow</name>
    <message>
        <source>Kliknite ovdje i preskočite uvod!</source>
        <translation>Zum Überspringen hier klicken!</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalAccess</name>
    <message>
        <source>Odabrani zapis</source>
        <translation>Gewählter Eintrag</translation>
    </message>
    <message>
        <source>Bilješka je spremljena.</source>
        <translation>Notiz gespeichert.</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalFilterBar</name>
    <message>
        <source>pitanje ili bilješka</source>
        <translation>Frage oder Notiz</translation>
    </message>
    <message>
        <source>&amp;Traži:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Sva čitanja</source>
        <translation>Alle Deutungen</translation>
    </message>
    <message>
        <source>Sve karte</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>Meine Situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Umgebung und Beruf</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmationen</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Drachenhöhle</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>&amp;Deutung:</translation>
    </message>
    <message>
        <source>Svako bacanje</source>
        <translation>Jeder Wurf</translation>
    </message>
    <message>
        <source>Bacio program</source>
        <translation>Vom Programm geworfen</translation>
    </message>
    <message>
        <source>Ručno bacanje</source>
        <translation>Von Hand geworfen</translation>
    </message>
    <message>
        <source>Unesena šifrom</source>
        <translation>Per Code eingegeben</translation>
    </message>
    <message>
        <source>&amp;Karta:</source>
        <translation>&amp;Karte:</translation>
    </message>
    <message>
        <source>Bilo koja figura</source>
        <translation>Jede Figur</translation>
    </message>
    <message>
        <source>&amp;Figura:</source>
        <translation>&amp;Figur:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>als Richter</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>in Haus %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>als linker Zeuge</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>als rechter Zeuge</translation>
    </message>
    <message>
        <source>bilo gdje u karti</source>
        <translation>irgendwo in der Karte</translation>
    </message>
    <message>
        <source>Gdje stoji figura</source>
        <translation>Wo die Figur steht</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalStatsWindow</name>
    <message>
        <source>Statistika dnevnika</source>
        <translation>Tagebuch-Statistik</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Figuren:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>als Richter</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>in Haus %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>als linker Zeuge</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>als rechter Zeuge</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Karte: %1, spilja: %2</source>
        <translation>Karten: %1, Höhle: %2</translation>
    </message>
    <message>
        <source>Ishodi po presudi suca</source>
        <translation>Ausgänge nach dem Urteil des Richters</translation>
    </message>
    <message>
        <source>povoljna</source>
        <translation>günstig</translation>
    </message>
    <message>
        <source>nepovoljna</source>
        <translation>ungünstig</translation>
    </message>
    <message>
        <source>otvorena</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>bez ishoda</source>
        <translation>ohne Ausgang</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>eingetroffen</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nicht eingetroffen</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>slučaj: %1</source>
        <translation>Zufall: %1</translation>
    </message>
    <message>
        <source>χ² = %1 uz %2 stupnjeva slobode, p = %3. </source>
        <translation>χ² = %1 bei %2 Freiheitsgraden, p = %3. </translation>
    </message>
    <message>
        <source>Još nijedna povoljna presuda nema upisan ishod (ostvarilo se, djelomično ili nije se ostvarilo).</source>
        <translation>Noch hat kein günstiges Urteil einen Ausgang (eingetroffen, teilweise oder nicht eingetroffen).</translation>
    </message>
    <message>
        <source>Od %1 povoljnih presuda s ishodom ostvarilo se %2 (%3 %), djelomično %4, nije se ostvarilo %5.</source>
        <translation>Von %1 günstigen Urteilen mit Ausgang sind %2 eingetroffen (%3 %), %4 teilweise, %5 nicht.</translation>
    </message>
    <message>
        <source>u zmajevoj spilji</source>
        <translation>in der Drachenhöhle</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalWindow</name>
    <message>
        <source>Dnevnik</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Richter</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>Meine Situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Umgebung und Beruf</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmationen</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Drachenhöhle</translation>
    </message>
    <message>
        <source>bez pitanja</source>
        <translation>keine Frage</translation>
    </message>
    <message>
        <source>Otvori izvještaj</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Spremi bilješku</source>
        <translation>Notiz speichern</translation>
    </message>
    <message>
        <source>Izbriši</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bilješka (što se dogodilo):</source>
        <translation>Notiz (was geschah):</translation>
    </message>
    <message>
        <source>Izbrisati ovaj zapis iz dnevnika?</source>
        <translation>Diesen Eintrag aus dem Tagebuch löschen?</translation>
    </message>
    <message>
        <source>Dnevnik je još prazan: svako dovršeno čitanje upisuje se ovdje.</source>
        <translation>Das Tagebuch ist noch leer: Jede vollendete Deutung wird hier eingetragen.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1</source>
        <translation>Die Notiz wurde nicht gespeichert:
%1</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1

Prozor ostaje otvoren s Vašom bilješkom. Pokušajte ponovno kasnije; zatvorite li prozor ponovno, bilješka će se sačuvati u datoteci.</source>
        <translation>Die Notiz wurde nicht gespeichert:
%1

Das Fenster bleibt mit Ihrer Notiz offen. Versuchen Sie es später noch einmal; schließen Sie das Fenster erneut, wird die Notiz in einer Datei aufbewahrt.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena u dnevnik; sačuvana je u datoteci:
%1</source>
        <translation>Die Notiz wurde nicht im Tagebuch gespeichert; sie ist in dieser Datei aufbewahrt:
%1</translation>
    </message>
    <message>
        <source>dnevnik se ne može otvoriti</source>
        <translation>das Tagebuch kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1, ručno bacanje</source>
        <translation>%1, von Hand geworfen</translation>
    </message>
    <message>
        <source>Ovaj je zapis već izbrisan, vjerojatno u drugom prozoru programa.</source>
        <translation>Dieser Eintrag wurde bereits gelöscht, wahrscheinlich in einem anderen Fenster des Programms.</translation>
    </message>
    <message>
        <source>Zapis nije izbrisan:
%1</source>
        <translation>Der Eintrag wurde nicht gelöscht:
%1</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>%1, unesena šifrom</source>
        <translation>%1, per Code eingegeben</translation>
    </message>
    <message>
        <source>Prikaži kartu</source>
        <translation>Karte zeigen</translation>
    </message>
    <message>
        <source>&amp;Ishod:</source>
        <translation>&amp;Ausgang:</translation>
    </message>
    <message>
        <source>još nije upisan</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>eingetroffen</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nicht eingetroffen</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Datum des Ausgangs</translation>
    </message>
    <message>
        <source>&amp;Statistika</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Izvezi &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Izvezi &amp;PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Figura zmajeve spilje</source>
        <translation>Figur der Drachenhöhle</translation>
    </message>
</context>
<context>
    <name>orvinel::MainWindow</name>
    <message>
        <source>Postavljam pitanje i zavirujem u zmajevu spilju</source>
        <translation>Frage stellen und sich in die Drachenhöhle wagen</translation>
    </message>
    <message>
        <source>Kaleidoskop: trenutačni pregled moje situacije</source>
        <translation>Übersicht meiner Situation</translation>
    </message>
    <message>
        <source>Okolina i poslovni aspekti</source>
        <translation>Umgebung und Beruf</translation>
    </message>
    <message>
        <source>Afirmacije: iznova se rađam</source>
        <translation>Affirmationen: Ich werde neu geboren</translation>
    </message>
    <message>
        <source>Svjedok prošlosti</source>
        <translation>Zeuge der Vergangenheit</translation>
    </message>
    <message>
        <source>Svjedok budućnosti</source>
        <translation>Zeuge der Zukunft</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Richter</translation>
    </message>
    <message>
        <source>Novo pitanje</source>
        <translation>Neue Frage</translation>
    </message>
    <message>
        <source>Preglednik figura</source>
        <translation>Figurenansicht</translation>
    </message>
    <message>
        <source>Preglednik tumačenja</source>
        <translation>Deutungsansicht</translation>
    </message>
    <message>
        <source>Pohrani / Tiskaj</source>
        <translation>Speichern / Drucken</translation>
    </message>
    <message>
        <source>Promijeni jezik</source>
        <translation>Andere Sprache</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoje pitanje!</source>
        <translation>Konzentrieren Sie sich auf Ihre Frage!</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoj problem!</source>
        <translation>Konzentrieren Sie sich auf Ihr Problem!</translation>
    </message>
    <message>
        <source>Utjecaj budućih događaja</source>
        <translation>Einfluss der Zukunft, Zukunftsereignisse</translation>
    </message>
    <message>
        <source>Utjecaj proteklih događaja</source>
        <translation>Einfluss der Vergangenheit</translation>
    </message>
    <message>
        <source>Savjetuje, ukazuje na bitno, daje duhovnu potporu</source>
        <translation>Ratschläge, Orientierungshilfe, Hinweis auf das Wesentliche, geistige Unterstützung</translation>
    </message>
    <message>
        <source>Aktiviraj preglednik</source>
        <translation>Figurenansicht</translation>
    </message>
    <message>
        <source>Stav, rođenje, osobnost, sudbina, izgled</source>
        <translation>Geburt, Einstellung, Aussehen, Persönlichkeit, Schicksal</translation>
    </message>
    <message>
        <source>Poslovne transakcije, bogatstvo, imovina, novac</source>
        <translation>Geschäftstransaktionen, Reichtümer, Waren, Geld verdienen</translation>
    </message>
    <message>
        <source>Obrazovanje, novosti, studij, savjeti, susjedi, pisma</source>
        <translation>Bildung, Schulung, Nachrichten, Nachbarn, Intellekt, Gerüchte, Rat, Briefe</translation>
    </message>
    <message>
        <source>Roditelji, nasljedstvo, roditeljski dom, kraj stvari</source>
        <translation>Eltern, Erbschaft, Elternhaus, Ende der Angelegenheit</translation>
    </message>
    <message>
        <source>Djeca, trudnoća, zadovoljstvo, ljubavne afere, pustolovine</source>
        <translation>Kinder, Schwangerschaft, Liebesangelegenheiten, Flirt, Sex, Liebe, Freuden, Abenteuer, Reklame</translation>
    </message>
    <message>
        <source>Zdravlje, bolest, posluga, svakodnevni život, hrana</source>
        <translation>Gesundheit, Krankheit, Diener, tägliches Leben, Nahrung und Kleidung</translation>
    </message>
    <message>
        <source>Brak, poslovni partneri, otvoreni neprijatelji, pravo, ugovori</source>
        <translation>Ehe, Hochzeit, Geschäftspartner, offene Feinde, juristische Angelegenheiten, Verträge</translation>
    </message>
    <message>
        <source>Smrt, patnja, opasnosti</source>
        <translation>Tod, Todesursache, Leiden, Gefahren</translation>
    </message>
    <message>
        <source>Putovanja, religija, spiritualnost, znanost, strane zemlje</source>
        <translation>Reisen, Religion, Spiritualität, Wissenschaft, Fähigkeiten des Partners, Schule, Ausland</translation>
    </message>
    <message>
        <source>Poslovna karijera, autoritet, poslodavac, društveni položaj, posao</source>
        <translation>Karriere, Autorität, Arbeitgeber, sozialer Status, Beruf, Chef</translation>
    </message>
    <message>
        <source>Prijatelji, nade i želje, potpora, odabrani ljudi, radost</source>
        <translation>Freunde, Hoffnungen, Wünsche, Glück, Unterstützung, ausgewählte Menschen</translation>
    </message>
    <message>
        <source>Tajne, problemi, ograničenja, porazi, bolnica</source>
        <translation>Geheimnisse, Schwierigkeiten, Vergiftung, Ängste, Schulden, Einschränkungen, geheime Feinde, Niederlagen, Intrigen</translation>
    </message>
    <message>
        <source>Ne mogu pronaći bazu podataka za ovaj jezik!</source>
        <translation>Ich kann die Datenbank für diese Sprache nicht finden!</translation>
    </message>
    <message>
        <source>Kuća</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili na početku ove sesije?</source>
        <translation>Welche Frage haben Sie vor dem Säen der Punkte gestellt?</translation>
    </message>
    <message>
        <source>Ovan (Prva majka)</source>
        <translation>Widder (Erste Mutter)</translation>
    </message>
    <message>
        <source>Bik (Prva kći)</source>
        <translation>Stier (Erste Tochter)</translation>
    </message>
    <message>
        <source>Blizanci (Prvi nećak)</source>
        <translation>Zwillinge (Erste Nichte)</translation>
    </message>
    <message>
        <source>Rak (Četvrta majka)</source>
        <translation>Krebs (Vierte Mutter)</translation>
    </message>
    <message>
        <source>Lav (Četvrta kći)</source>
        <translation>Löwe (Vierte Tochter)</translation>
    </message>
    <message>
        <source>Djevica (Četvrti nećak)</source>
        <translation>Jungfrau (Vierte Nichte)</translation>
    </message>
    <message>
        <source>Vaga (Treća majka)</source>
        <translation>Waage (Dritte Mutter)</translation>
    </message>
    <message>
        <source>Škorpion (Treća kći)</source>
        <translation>Skorpion (Dritte Tochter)</translation>
    </message>
    <message>
        <source>Strijelac (Treći nećak)</source>
        <translation>Schütze (Dritte Nichte)</translation>
    </message>
    <message>
        <source>Jarac (Druga majka)</source>
        <translation>Steinbock (Zweite Mutter)</translation>
    </message>
    <message>
        <source>Vodenjak (Druga kći)</source>
        <translation>Wassermann (Zweite Tochter)</translation>
    </message>
    <message>
        <source>Ribe (Drugi nećak)</source>
        <translation>Fische (Zweite Nichte)</translation>
    </message>
    <message>
        <source>Čitanje nije moguće: njegovi se tekstovi ne mogu pročitati iz datoteke %1.
%2

Ako datoteku upravo koristi drugi program, pokušajte ponovno za nekoliko trenutaka.</source>
        <translation>Die Deutung ist nicht möglich: Die Texte dazu können nicht aus der Datei %1 gelesen werden.
%2

Wenn gerade ein anderes Programm die Datei benutzt, versuchen Sie es in einigen Augenblicken noch einmal.</translation>
    </message>
    <message>
        <source>Imena figura sada se pišu fontom &quot;%1&quot;.</source>
        <translation>Die Namen der Figuren stehen jetzt in der Schrift „%1“.</translation>
    </message>
    <message>
        <source>Nema karte za izvještaj: najprije odaberite jedno od tri čitanja.</source>
        <translation>Noch keine Karte für einen Bericht: wählen Sie zuerst eine der drei Deutungen.</translation>
    </message>
</context>
<context>
    <name>orvinel::Program</name>
    <message>
        <source>Kad je program zadnji put završio, ovi tekstovi nisu se mogli spremiti tamo gdje pripadaju. Sačuvani su u datotekama:
%1</source>
        <translation>Als das Programm zuletzt beendet wurde, konnten diese Texte nicht dort gespeichert werden, wo sie hingehören. Sie sind in diesen Dateien aufbewahrt:
%1</translation>
    </message>
</context>
<context>
    <name>orvinel::SettingsWindow</name>
    <message>
        <source>Postavke</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Boja</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Preuzimam ovu boju figura!</source>
        <translation>Farbe übernehmen!</translation>
    </message>
    <message>
        <source>Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu</source>
        <translation>Hier können Sie die Geschwindigkeit der Figurenbildung einstellen, so dass dies schneller oder langsamer abläuft.</translation>
    </message>
    <message>
        <source>Izlazim</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Crvena</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Zelena</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Plava</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Natrag na glavni prozor</source>
        <translation>Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>&amp;Zadana boja</source>
        <translation>&amp;Standardfarbe</translation>
    </message>
    <message>
        <source>Zadana boja</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Klizači se vraćaju na zadanu boju; preuzmite je gumbom iznad.</source>
        <translation>Stellt die Regler auf die Standardfarbe zurück; übernehmen Sie sie mit der Schaltfläche darüber.</translation>
    </message>
    <message>
        <source>Manji broj, brže slaganje: cijela karta za oko %1 s. Nova brzina vrijedi od sljedećeg čitanja.</source>
        <translation>Kleiner ist schneller: die ganze Karte in etwa %1 s. Eine neue Geschwindigkeit gilt ab der nächsten Deutung.</translation>
    </message>
</context>
<context>
    <name>orvinel::ShieldWidget</name>
    <message>
        <source>Štit</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Kuća %1</source>
        <translation>Haus %1</translation>
    </message>
    <message>
        <source>Pitatelj: kuća 1</source>
        <translation>Fragesteller: Haus 1</translation>
    </message>
    <message>
        <source>Pitanje: kuća %1</source>
        <translation>Frage: Haus %1</translation>
    </message>
    <message>
        <source>kuća %1</source>
        <translation>Haus %1</translation>
    </message>
    <message>
        <source>Nema ispunjenja</source>
        <translation>Keine Vollendung</translation>
    </message>
    <message>
        <source>Zamjena</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>Prijenos</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Zauzeće</source>
        <translation>Besetzung</translation>
    </message>
    <message>
        <source>Spoj</source>
        <translation>Konjunktion</translation>
    </message>
    <message>
        <source>Nećakinja %1</source>
        <translation>Nichte %1</translation>
    </message>
    <message>
        <source>Kuća %1 (%2 + %3)</source>
        <translation>Haus %1 (%2 + %3)</translation>
    </message>
    <message>
        <source>Vaša figura ponovno</source>
        <translation>Ihre Figur noch einmal</translation>
    </message>
    <message>
        <source>Figura stvari ponovno</source>
        <translation>Figur der Sache noch einmal</translation>
    </message>
</context>
<context>
    <name>orvinel::analysisentry</name>
    <message>
        <source>Analiza</source>
        <translation>Analyse</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcode</name>
    <message>
        <source>Šifra karte je prazna.</source>
        <translation>Der Kartencode ist leer.</translation>
    </message>
    <message>
        <source>Znak &quot;%1&quot; na mjestu %2 ne pripada šifri: ona ima samo znamenke 1 i 2 i crtice.</source>
        <translation>Das Zeichen „%1“ an Stelle %2 gehört nicht in einen Code: Er besteht nur aus den Ziffern 1 und 2 und Bindestrichen.</translation>
    </message>
    <message>
        <source>Skupina %1 ima na mjestu %2 znamenku %3; redak figure je 1 (jedna točka) ili 2 (dvije točke).</source>
        <translation>Gruppe %1 hat an Stelle %2 die Ziffer %3; eine Zeile einer Figur ist 1 (ein Punkt) oder 2 (zwei Punkte).</translation>
    </message>
    <message>
        <source>U skupini %1 broj znamenki je %2, a treba ih biti četiri.</source>
        <translation>Gruppe %1 hat %2 Ziffern statt vier.</translation>
    </message>
    <message>
        <source>Nedostaju crtice između četiri skupine.</source>
        <translation>Die Bindestriche zwischen den vier Gruppen fehlen.</translation>
    </message>
    <message>
        <source>Broj skupina u šifri je %1, a treba ih biti četiri.</source>
        <translation>Der Code hat %1 Gruppen statt vier.</translation>
    </message>
    <message>
        <source>Primjer: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcodeactions</name>
    <message>
        <source>Otvori kartu po šifri</source>
        <translation>Karte nach Code öffnen</translation>
    </message>
    <message>
        <source>&amp;Šifra karte:</source>
        <translation>Karten&amp;code:</translation>
    </message>
    <message>
        <source>Situacija</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Umgebung und Beruf</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmationen</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>&amp;Deutung:</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Otvori kartu po šifri...</source>
        <translation>Karte nach Code öffnen...</translation>
    </message>
    <message>
        <source>Kopiraj šifru karte</source>
        <translation>Kartencode kopieren</translation>
    </message>
    <message>
        <source>Tekstovi karte ne mogu se pročitati.</source>
        <translation>Die Texte der Karte können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>orvinel::chartreport</name>
    <message>
        <source>Šifra karte: %1</source>
        <translation>Kartencode: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::commandline</name>
    <message>
        <source>Orvinel, program za geomantiju.</source>
        <translation>Orvinel, ein Geomantie-Programm.</translation>
    </message>
    <message>
        <source>Prikazuje ovu pomoć i izlazi.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Prikazuje verziju programa i izlazi.</source>
        <translation>Zeigt die Version des Programms und beendet es.</translation>
    </message>
    <message>
        <source>ŠIFRA</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Otvara kartu po njezinoj šifri: četiri majke, svaka odozgo prema dolje, 1 za jednu točku i 2 za dvije, npr. 1211-2112-1222-2121.</source>
        <translation>Öffnet die Karte nach ihrem Code: die vier Mütter, jede von oben nach unten, 1 für einen Punkt und 2 für zwei, z. B. 1211-2112-1222-2121.</translation>
    </message>
    <message>
        <source>Čitanje karte: situacija (situation, zadano), okolina i posao (career) ili afirmacije (affirmations).</source>
        <translation>Die Deutung der Karte: Situation (situation, voreingestellt), Umgebung und Beruf (career) oder Affirmationen (affirmations).</translation>
    </message>
    <message>
        <source>Jezik izvješća: hrvatski (hr), njemački (de) ili engleski (en); zadan je jezik iz postavki.</source>
        <translation>Die Sprache des Berichts: Kroatisch (hr), Deutsch (de) oder Englisch (en); voreingestellt ist die Sprache der Einstellungen.</translation>
    </message>
    <message>
        <source>Izvješće završava analizom karte za kuću N (1 do 12), sa štitom.</source>
        <translation>Der Bericht endet mit der Analyse der Karte für Haus N (1 bis 12), mit dem Schild.</translation>
    </message>
    <message>
        <source>Raspored figura u kućama: programov (program, zadano) ili prema četvrtoj knjizi (fourth-book).</source>
        <translation>Wie die Figuren in den Häusern stehen: nach dem Programm (program, voreingestellt) oder nach dem vierten Buch (fourth-book).</translation>
    </message>
    <message>
        <source>DATOTEKA</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Zapisuje izvješće karte u datoteku (PDF za .pdf, RTF za .rtf) bez ijednog prozora, ne upisuje ništa u dnevnik i izlazi.</source>
        <translation>Schreibt den Bericht der Karte in die Datei (PDF für .pdf, RTF für .rtf), ohne ein Fenster zu zeigen, schreibt nichts ins Tagebuch und beendet das Programm.</translation>
    </message>
    <message>
        <source>Pokušajte &apos;orvinel --help&apos; za više podataka.</source>
        <translation>Mehr dazu mit &apos;orvinel --help&apos;.</translation>
    </message>
    <message>
        <source>Neočekivan argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Upotreba: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>[opcije]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Opcije:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>--reading, --house, --placement i --export idu samo uz --chart ŠIFRA.</source>
        <translation>--reading, --house, --placement und --export gibt es nur mit --chart CODE.</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;: hr, de ili en.</source>
        <translation>Unbekannte Sprache „%1“: hr, de oder en.</translation>
    </message>
    <message>
        <source>Šifra karte &quot;%1&quot;: %2</source>
        <translation>Kartencode „%1“: %2</translation>
    </message>
    <message>
        <source>Nepoznato čitanje &quot;%1&quot;: situation, career ili affirmations.</source>
        <translation>Unbekannte Deutung „%1“: situation, career oder affirmations.</translation>
    </message>
    <message>
        <source>Kuća &quot;%1&quot; ne postoji: kuće su od 1 do 12.</source>
        <translation>Ein Haus „%1“ gibt es nicht: Die Häuser sind 1 bis 12.</translation>
    </message>
    <message>
        <source>Nepoznat raspored &quot;%1&quot;: program ili fourth-book.</source>
        <translation>Unbekannte Anordnung „%1“: program oder fourth-book.</translation>
    </message>
    <message>
        <source>Za --export nedostaje ime datoteke.</source>
        <translation>Bei --export fehlt der Dateiname.</translation>
    </message>
    <message>
        <source>Ime datoteke &quot;%1&quot; mora završavati s .pdf ili .rtf.</source>
        <translation>Der Dateiname „%1“ muss auf .pdf oder .rtf enden.</translation>
    </message>
</context>
<context>
    <name>orvinel::editrescue</name>
    <message>
        <source>Opis nije spremljen u bazu podataka:
%1

Što da učinim s Vašim tekstom?</source>
        <translation>Die Beschreibung wurde nicht in der Datenbank gespeichert:
%1

Was soll mit Ihrem Text geschehen?</translation>
    </message>
    <message>
        <source>Pokušaj ponovno</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Kopiraj u međuspremnik</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Spremi u datoteku…</source>
        <translation>In Datei speichern…</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Spremi opis</source>
        <translation>Beschreibung speichern</translation>
    </message>
    <message>
        <source>opis.txt</source>
        <translation>Beschreibung.txt</translation>
    </message>
    <message>
        <source>Datoteka %1 nije spremljena: %2</source>
        <translation>Die Datei %1 wurde nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>orvinel::handcastentry</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Von Hand</translation>
    </message>
</context>
<context>
    <name>orvinel::journalexport</name>
    <message>
        <source>Moja situacija</source>
        <translation>Meine Situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Umgebung und Beruf</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmationen</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>eingetroffen</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>teilweise</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nicht eingetroffen</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>dnevnik</source>
        <translation>tagebuch</translation>
    </message>
    <message>
        <source>Izvoz dnevnika</source>
        <translation>Tagebuch exportieren</translation>
    </message>
    <message>
        <source>Datoteka %1 već postoji. Zamijeniti je?</source>
        <translation>Die Datei %1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Datoteka %1 nije zapisana:
%2</source>
        <translation>Die Datei %1 wurde nicht geschrieben:
%2</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Raspored</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Richter</translation>
    </message>
    <message>
        <source>Ishod</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Datum des Ausgangs</translation>
    </message>
    <message>
        <source>Bilješka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Drachenhöhle</translation>
    </message>
    <message>
        <source>Bilješka: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Ishod: %1 (%2)</source>
        <translation>Ausgang: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>orvinel::journalstatistics</name>
    <message>
        <source>Još nema čitanja za brojanje.</source>
        <translation>Noch gibt es keine Deutungen zu zählen.</translation>
    </message>
    <message>
        <source>Figure padaju onako kako ih pošten slučaj daje: odstupanja ovolika ili veća pojavila bi se i same od sebe u %1 % slučajeva.</source>
        <translation>Die Figuren fallen, wie der ehrliche Zufall sie gibt: So große oder größere Abweichungen kämen von selbst in %1 % der Fälle vor.</translation>
    </message>
    <message>
        <source>Neke figure padaju češće od drugih nego što bi pošten slučaj dao (samo u %1 % slučajeva bilo bi tako): ako bacate rukom, možda Vaša ruka nešto voli.</source>
        <translation>Manche Figuren fallen öfter, als der ehrliche Zufall es gäbe (nur in %1 % der Fälle wäre es so): Wenn Sie von Hand werfen, hat Ihre Hand vielleicht Vorlieben.</translation>
    </message>
    <message>
        <source>Figure očito ne padaju kao slučajem: tolika odstupanja slučaj gotovo nikad ne daje. Ako bacate rukom, Vaše bacanje nije pošteno.</source>
        <translation>Die Figuren fallen offensichtlich nicht zufällig: So große Abweichungen gibt der Zufall fast nie. Wenn Sie von Hand werfen, ist Ihr Wurf nicht ehrlich.</translation>
    </message>
    <message>
        <source>%1 čitanja još je premalo da bi se išta zaključilo: tek s njih %2 usporedba sa slučajem nešto govori.</source>
        <translation>%1 Deutungen sind noch zu wenige für einen Schluss: Erst ab %2 sagt der Vergleich mit dem Zufall etwas.</translation>
    </message>
</context>
<context>
    <name>orvinel::pdfexport</name>
    <message>
        <source>Izvoz u PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
</context>
<context>
    <name>orvinel::picturefile</name>
    <message>
        <source>Slika se ne može nacrtati.</source>
        <translation>Das Bild lässt sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>Slika PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Vektorska slika SVG (*.svg)</source>
        <translation>SVG-Vektorbild (*.svg)</translation>
    </message>
    <message>
        <source>Spremi sliku</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Slika nije spremljena u %1:
%2</source>
        <translation>Das Bild wurde nicht in %1 gespeichert:
%2</translation>
    </message>
    <message>
        <source>Spremi &amp;sliku</source>
        <translation>&amp;Bild speichern</translation>
    </message>
</context>
<context>
    <name>orvinel::placementmenu</name>
    <message>
        <source>Raspored kuća</source>
        <translation>Häuserordnung</translation>
    </message>
    <message>
        <source>Vrijedi od sljedećeg čitanja.</source>
        <translation>Gilt ab der nächsten Deutung.</translation>
    </message>
    <message>
        <source>Raspored programa</source>
        <translation>Ordnung des Programms</translation>
    </message>
    <message>
        <source>Raspored Četvrte knjige</source>
        <translation>Ordnung des Vierten Buches</translation>
    </message>
</context>
<context>
    <name>orvinel::programjournal</name>
    <message>
        <source>Čitanje nije upisano u dnevnik:
%1</source>
        <translation>Die Deutung wurde nicht in das Tagebuch geschrieben:
%1</translation>
    </message>
    <message>
        <source>Dnevnik</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 ne može se otvoriti:
%2
Čitanja se sada ne bilježe.</source>
        <translation>Das Tagebuch %1 kann nicht geöffnet werden:
%2
Deutungen werden jetzt nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja bio je oštećen i premješten je u
%1
(%2).
Započet je novi dnevnik.</source>
        <translation>Das Tagebuch der Deutungen war beschädigt und wurde verschoben nach
%1
(%2).
Ein neues Tagebuch wurde begonnen.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.</source>
        <translation>Das Tagebuch %1 wurde nicht gefunden. Ein neues Tagebuch wurde begonnen.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik: %1.
%2</source>
        <translation>Deutungen, die nicht in das Tagebuch geschrieben wurden: %1.
%2</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe.</source>
        <translation>Das Tagebuch %1 ist schreibgeschützt. Deutungen werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik jer ga drugi program drži zauzetim: %1.
%2</source>
        <translation>Deutungen, die nicht in das Tagebuch geschrieben wurden, weil ein anderes Programm es belegt: %1.
%2</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada, koja je drugi program tada držao zauzetima, sada su upisana u dnevnik: %1.</source>
        <translation>Deutungen der letzten Sitzung, die damals ein anderes Programm belegt hielt, sind jetzt in das Tagebuch geschrieben: %1.</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada koja dnevnik ne prima (%1): %2.
Sačuvana su u datoteci %3.</source>
        <translation>Deutungen der letzten Sitzung, die das Tagebuch nicht annimmt (%1): %2.
Sie sind in der Datei %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>orvinel::startup</name>
    <message>
        <source>datoteka ne postoji</source>
        <translation>Die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>to nije obična datoteka</source>
        <translation>Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>datoteka je oštećena ili nije baza podataka ovog programa</source>
        <translation>Die Datei ist beschädigt oder keine Datenbank dieses Programms</translation>
    </message>
    <message>
        <source>drugi program je drži zauzetom</source>
        <translation>Ein anderes Programm hält sie belegt</translation>
    </message>
    <message>
        <source>datoteka se ne može čitati</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Baza podataka %1 ne može se koristiti: %2. Prikazuju se hrvatski tekstovi.</source>
        <translation>Die Datenbank %1 kann nicht verwendet werden: %2. Es werden die kroatischen Texte angezeigt.</translation>
    </message>
    <message>
        <source>Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2. Das Programm wird beendet.</translation>
    </message>
</context>
</TS>
