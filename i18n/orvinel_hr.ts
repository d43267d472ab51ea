<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="hr_HR">
<context>
    <name>DocumentMessages</name>
    <message>
        <source>PDF nije izvezen u datoteku %1; postojeća datoteka nije promijenjena.

%2</source>
        <translation>PDF nije izvezen u datoteku %1; postojeća datoteka nije promijenjena.

%2</translation>
    </message>
    <message>
        <source>Otvaram datoteku %1 (%2 MB) …</source>
        <translation>Otvaram datoteku %1 (%2 MB) …</translation>
    </message>
    <message>
        <source>Datoteka %1 nije otvorena:
%2</source>
        <translation>Datoteka %1 nije otvorena:
%2</translation>
    </message>
    <message>
        <source>%1 nije obična datoteka i ne može se otvoriti.</source>
        <translation>%1 nije obična datoteka i ne može se otvoriti.</translation>
    </message>
    <message>
        <source>Datoteka %1 veća je od %2 MB i ne može se otvoriti.</source>
        <translation>Datoteka %1 veća je od %2 MB i ne može se otvoriti.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije RTF dokument.</source>
        <translation>Datoteka %1 nije RTF dokument.</translation>
    </message>
    <message>
        <source>Datoteka ima odlomke duže od %1 znakova; prikazani su razlomljeni u dijelove.</source>
        <translation>Datoteka ima odlomke duže od %1 znakova; prikazani su razlomljeni u dijelove.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije pohranjena:
%2</source>
        <translation>Datoteka %1 nije pohranjena:
%2</translation>
    </message>
    <message>
        <source>Greška! Tiskanje nije moguće!</source>
        <translation>Greška! Tiskanje nije moguće!</translation>
    </message>
    <message>
        <source>%1 je poveznica na datoteku %2.
Zamijeniti datoteku %2?</source>
        <translation>%1 je poveznica na datoteku %2.
Zamijeniti datoteku %2?</translation>
    </message>
    <message>
        <source>Postoji datoteka s istim imenom. Prepisati?</source>
        <translation>Postoji datoteka s istim imenom. Prepisati?</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 odlomaka i tabulatora i ne može se otvoriti.</source>
        <translation>Datoteka %1 ima više od %2 odlomaka i tabulatora i ne može se otvoriti.</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 znakova teksta i ne može se otvoriti.</source>
        <translation>Datoteka %1 ima više od %2 znakova teksta i ne može se otvoriti.</translation>
    </message>
    <message>
        <source>Tekst je promijenjen. Pohraniti promjene?</source>
        <translation>Tekst je promijenjen. Pohraniti promjene?</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Pohrani</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Nijedan pisač nije instaliran.</source>
        <translation>Nijedan pisač nije instaliran.</translation>
    </message>
    <message>
        <source>Pisač %1 je zaustavljen ili javlja grešku.</source>
        <translation>Pisač %1 je zaustavljen ili javlja grešku.</translation>
    </message>
    <message>
        <source>Pisač %1 nije prihvatio posao ispisa.</source>
        <translation>Pisač %1 nije prihvatio posao ispisa.</translation>
    </message>
    <message>
        <source>Ispis na pisaču %1 je prekinut.</source>
        <translation>Ispis na pisaču %1 je prekinut.</translation>
    </message>
    <message>
        <source>Papir pisača %1 premalen je za rubove od jednog inča.</source>
        <translation>Papir pisača %1 premalen je za rubove od jednog inča.</translation>
    </message>
    <message>
        <source>Dokument možete izvesti naredbom „%1“ i otisnuti PDF datoteku na drugom mjestu.</source>
        <translation>Dokument možete izvesti naredbom „%1“ i otisnuti PDF datoteku na drugom mjestu.</translation>
    </message>
</context>
<context>
    <name>orvinel::AnalysisWindow</name>
    <message>
        <source>Analiza karte</source>
        <translation>Analiza karte</translation>
    </message>
    <message>
        <source>Na što se odnosi Vaše pitanje?</source>
        <translation>Na što se odnosi Vaše pitanje?</translation>
    </message>
    <message>
        <source>(još ništa nije odabrano)</source>
        <translation>(još ništa nije odabrano)</translation>
    </message>
    <message>
        <source>Dodaj u izvještaj</source>
        <translation>Dodaj u izvještaj</translation>
    </message>
    <message>
        <source>Štit</source>
        <translation>Štit</translation>
    </message>
    <message>
        <source>ili tema pitanja:</source>
        <translation>ili tema pitanja:</translation>
    </message>
    <message>
        <source>Tema pitanja</source>
        <translation>Tema pitanja</translation>
    </message>
    <message>
        <source>(bez teme)</source>
        <translation>(bez teme)</translation>
    </message>
    <message>
        <source>Pomiritelj po Fluddu</source>
        <translation>Pomiritelj po Fluddu</translation>
    </message>
    <message>
        <source>Pomiritelj u svakoj karti, od Suca i prve majke, kako ga tvori Fludd</source>
        <translation>Pomiritelj u svakoj karti, od Suca i prve majke, kako ga tvori Fludd</translation>
    </message>
</context>
<context>
    <name>orvinel::CaveWindow</name>
    <message>
        <source>Tiskaj</source>
        <translation>Tiskaj</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>U zmajevoj spilji</source>
        <translation>U zmajevoj spilji</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili?</source>
        <translation>Koje ste pitanje postavili?</translation>
    </message>
    <message>
        <source>Natrag</source>
        <translation>Natrag</translation>
    </message>
</context>
<context>
    <name>orvinel::ChartAccess</name>
    <message>
        <source>Prikazana je figura; Razmaknica vraća tekst.</source>
        <translation>Prikazana je figura; Razmaknica vraća tekst.</translation>
    </message>
</context>
<context>
    <name>orvinel::ContactWindow</name>
    <message>
        <source>Adresa u postavci &quot;%2&quot; nije ispravna pa se ne otvara:
%1</source>
        <translation>Adresa u postavci &quot;%2&quot; nije ispravna pa se ne otvara:
%1</translation>
    </message>
    <message>
        <source>Autori:</source>
        <translation>Autori:</translation>
    </message>
    <message>
        <source>razvijatelji Orvinela</source>
        <translation>razvijatelji Orvinela</translation>
    </message>
    <message>
        <source>Za informacije javite nam se e-poštom</source>
        <translation>Za informacije javite nam se e-poštom</translation>
    </message>
    <message>
        <source>... ili nas posjetite na internetu:</source>
        <translation>... ili nas posjetite na internetu:</translation>
    </message>
    <message>
        <source>Nijedan program za e-poštu nije postavljen. Napišite nam na adresu:
%1</source>
        <translation>Nijedan program za e-poštu nije postavljen. Napišite nam na adresu:
%1</translation>
    </message>
    <message>
        <source>Nijedan preglednik weba nije postavljen. Stranicu otvorite na adresi:
%1</source>
        <translation>Nijedan preglednik weba nije postavljen. Stranicu otvorite na adresi:
%1</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>orvinel::DesktopDialogs</name>
    <message>
        <source>Pitanje je skraćeno na %1 znakova.</source>
        <translation>Pitanje je skraćeno na %1 znakova.</translation>
    </message>
</context>
<context>
    <name>orvinel::DocumentWindow</name>
    <message>
        <source>Tiskanje</source>
        <translation>Tiskanje</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Pohrani</translation>
    </message>
    <message>
        <source>Tiskaj</source>
        <translation>Tiskaj</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>orvinel::FigureViewer</name>
    <message>
        <source>Prva figura</source>
        <translation>Prva figura</translation>
    </message>
    <message>
        <source>Prethodna figura</source>
        <translation>Prethodna figura</translation>
    </message>
    <message>
        <source>Sljedeća figura</source>
        <translation>Sljedeća figura</translation>
    </message>
    <message>
        <source>Zadnja figura</source>
        <translation>Zadnja figura</translation>
    </message>
    <message>
        <source>Preglednik</source>
        <translation>Preglednik</translation>
    </message>
    <message>
        <source>Uredi tekst</source>
        <translation>Uredi tekst</translation>
    </message>
    <message>
        <source>Ubrzaj</source>
        <translation>Ubrzaj</translation>
    </message>
    <message>
        <source>Sve figure</source>
        <translation>Sve figure</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Listaj!</source>
        <translation>Listaj!</translation>
    </message>
    <message>
        <source>Opis figure</source>
        <translation>Opis figure</translation>
    </message>
</context>
<context>
    <name>orvinel::HandCastWindow</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Ručno bacanje</translation>
    </message>
    <message>
        <source>Klik: &amp;jedna ili dvije točke</source>
        <translation>Klik: &amp;jedna ili dvije točke</translation>
    </message>
    <message>
        <source>Klik: &amp;točku po točku</source>
        <translation>Klik: &amp;točku po točku</translation>
    </message>
    <message>
        <source>&amp;%1. majka</source>
        <translation>&amp;%1. majka</translation>
    </message>
    <message>
        <source>&amp;Očisti</source>
        <translation>&amp;Očisti</translation>
    </message>
    <message>
        <source>Očisti</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>%1. majka</source>
        <translation>%1. majka</translation>
    </message>
    <message>
        <source>%1. majka: %2</source>
        <translation>%1. majka: %2</translation>
    </message>
    <message>
        <source>Sve četiri majke su unesene: odaberite čitanje.</source>
        <translation>Sve četiri majke su unesene: odaberite čitanje.</translation>
    </message>
    <message>
        <source>Preostalo redaka: %1</source>
        <translation>Preostalo redaka: %1</translation>
    </message>
    <message>
        <source>Unesite četiri majke, redak po redak: tipka 1 ili 2 za jednu ili dvije točke, ili klik na redak: prvi klik daje jednu točku, svaki sljedeći mijenja jednu točku u dvije i natrag. Ili točke kako ruka ide: razmaknica ili klik za svaku točku, Enter za sljedeći redak; neparan broj točaka daje jednu točku, paran dvije.</source>
        <translation>Unesite četiri majke, redak po redak: tipka 1 ili 2 za jednu ili dvije točke, ili klik na redak: prvi klik daje jednu točku, svaki sljedeći mijenja jednu točku u dvije i natrag. Ili točke kako ruka ide: razmaknica ili klik za svaku točku, Enter za sljedeći redak; neparan broj točaka daje jednu točku, paran dvije.</translation>
    </message>
</context>
<context>
    <name>orvinel::HandLineField</name>
    <message>
        <source>%1. majka, %2. red</source>
        <translation>%1. majka, %2. red</translation>
    </message>
    <message>
        <source>prazno</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Točke: %1; jedna točka</source>
        <translation>Točke: %1; jedna točka</translation>
    </message>
    <message>
        <source>Točke: %1; dvije točke</source>
        <translation>Točke: %1; dvije točke</translation>
    </message>
</context>
<context>
    <name>orvinel::HelpWindow</name>
    <message>
        <source>O geomanciji</source>
        <translation>O geomanciji!</translation>
    </message>
    <message>
        <source>Rad s programom</source>
        <translation>Rad s programom!</translation>
    </message>
    <message>
        <source>Geomancija: korak po korak</source>
        <translation>Geomancija: korak po korak</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Afirmacije</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Slova</source>
        <translation>Slova</translation>
    </message>
</context>
<context>
    <name>orvinel::IntroWindow</name>
    <message>
        <source>Kliknite ovdje i preskočite uvod!</source>
        <translation>Kliknite ovdje i preskočite uvod!</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalAccess</name>
    <message>
        <source>Odabrani zapis</source>
        <translation>Odabrani zapis</translation>
    </message>
    <message>
        <source>Bilješka je spremljena.</source>
        <translation>Bilješka je spremljena.</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalFilterBar</name>
    <message>
        <source>pitanje ili bilješka</source>
        <translation>pitanje ili bilješka</translation>
    </message>
    <message>
        <source>&amp;Traži:</source>
        <translation>&amp;Traži:</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>Sva čitanja</source>
        <translation>Sva čitanja</translation>
    </message>
    <message>
        <source>Sve karte</source>
        <translation>Sve karte</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>Moja situacija</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Okolina i posao</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Afirmacije</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Zmajeva spilja</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>Či&amp;tanje:</translation>
    </message>
    <message>
        <source>Svako bacanje</source>
        <translation>Svako bacanje</translation>
    </message>
    <message>
        <source>Bacio program</source>
        <translation>Bacio program</translation>
    </message>
    <message>
        <source>Ručno bacanje</source>
        <translation>Ručno bacanje</translation>
    </message>
    <message>
        <source>Unesena šifrom</source>
        <translation>Unesena šifrom</translation>
    </message>
    <message>
        <source>&amp;Karta:</source>
        <translation>&amp;Karta:</translation>
    </message>
    <message>
        <source>Bilo koja figura</source>
        <translation>Bilo koja figura</translation>
    </message>
    <message>
        <source>&amp;Figura:</source>
        <translation>&amp;Figura:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>kao sudac</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>u kući %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>kao lijevi svjedok</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>kao desni svjedok</translation>
    </message>
    <message>
        <source>bilo gdje u karti</source>
        <translation>bilo gdje u karti</translation>
    </message>
    <message>
        <source>Gdje stoji figura</source>
        <translation>Gdje stoji figura</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalStatsWindow</name>
    <message>
        <source>Statistika dnevnika</source>
        <translation>Statistika dnevnika</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Figure:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>kao sudac</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>u kući %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>kao lijevi svjedok</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>kao desni svjedok</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Karte: %1, spilja: %2</source>
        <translation>Karte: %1, spilja: %2</translation>
    </message>
    <message>
        <source>Ishodi po presudi suca</source>
        <translation>Ishodi po presudi suca</translation>
    </message>
    <message>
        <source>povoljna</source>
        <translation>povoljna</translation>
    </message>
    <message>
        <source>nepovoljna</source>
        <translation>nepovoljna</translation>
    </message>
    <message>
        <source>otvorena</source>
        <translation>otvorena</translation>
    </message>
    <message>
        <source>bez ishoda</source>
        <translation>bez ishoda</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>ostvarilo se</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>djelomično</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nije se ostvarilo</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>još ne</translation>
    </message>
    <message>
        <source>slučaj: %1</source>
        <translation>slučaj: %1</translation>
    </message>
    <message>
        <source>χ² = %1 uz %2 stupnjeva slobode, p = %3. </source>
        <translation>χ² = %1 uz %2 stupnjeva slobode, p = %3. </translation>
    </message>
    <message>
        <source>Još nijedna povoljna presuda nema upisan ishod (ostvarilo se, djelomično ili nije se ostvarilo).</source>
        <translation>Još nijedna povoljna presuda nema upisan ishod (ostvarilo se, djelomično ili nije se ostvarilo).</translation>
    </message>
    <message>
        <source>Od %1 povoljnih presuda s ishodom ostvarilo se %2 (%3 %), djelomično %4, nije se ostvarilo %5.</source>
        <translation>Od %1 povoljnih presuda s ishodom ostvarilo se %2 (%3 %), djelomično %4, nije se ostvarilo %5.</translation>
    </message>
    <message>
        <source>u zmajevoj spilji</source>
        <translation>u zmajevoj spilji</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalWindow</name>
    <message>
        <source>Dnevnik</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Čitanje</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Sudac</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>Moja situacija</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Okolina i posao</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Afirmacije</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Zmajeva spilja</translation>
    </message>
    <message>
        <source>bez pitanja</source>
        <translation>bez pitanja</translation>
    </message>
    <message>
        <source>Otvori izvještaj</source>
        <translation>Otvori izvještaj</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Spremi bilješku</source>
        <translation>Spremi bilješku</translation>
    </message>
    <message>
        <source>Izbriši</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Bilješka (što se dogodilo):</source>
        <translation>Bilješka (što se dogodilo):</translation>
    </message>
    <message>
        <source>Izbrisati ovaj zapis iz dnevnika?</source>
        <translation>Izbrisati ovaj zapis iz dnevnika?</translation>
    </message>
    <message>
        <source>Dnevnik je još prazan: svako dovršeno čitanje upisuje se ovdje.</source>
        <translation>Dnevnik je još prazan: svako dovršeno čitanje upisuje se ovdje.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1</source>
        <translation>Bilješka nije spremljena:
%1</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1

Prozor ostaje otvoren s Vašom bilješkom. Pokušajte ponovno kasnije; zatvorite li prozor ponovno, bilješka će se sačuvati u datoteci.</source>
        <translation>Bilješka nije spremljena:
%1

Prozor ostaje otvoren s Vašom bilješkom. Pokušajte ponovno kasnije; zatvorite li prozor ponovno, bilješka će se sačuvati u datoteci.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena u dnevnik; sačuvana je u datoteci:
%1</source>
        <translation>Bilješka nije spremljena u dnevnik; sačuvana je u datoteci:
%1</translation>
    </message>
    <message>
        <source>dnevnik se ne može otvoriti</source>
        <translation>dnevnik se ne može otvoriti</translation>
    </message>
    <message>
        <source>%1, ručno bacanje</source>
        <translation>%1, ručno bacanje</translation>
    </message>
    <message>
        <source>Ovaj je zapis već izbrisan, vjerojatno u drugom prozoru programa.</source>
        <translation>Ovaj je zapis već izbrisan, vjerojatno u drugom prozoru programa.</translation>
    </message>
    <message>
        <source>Zapis nije izbrisan:
%1</source>
        <translation>Zapis nije izbrisan:
%1</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>%1, unesena šifrom</source>
        <translation>%1, unesena šifrom</translation>
    </message>
    <message>
        <source>Prikaži kartu</source>
        <translation>Prikaži kartu</translation>
    </message>
    <message>
        <source>&amp;Ishod:</source>
        <translation>&amp;Ishod:</translation>
    </message>
    <message>
        <source>još nije upisan</source>
        <translation>još nije upisan</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>ostvarilo se</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>djelomično</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nije se ostvarilo</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>još ne</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Datum ishoda</translation>
    </message>
    <message>
        <source>&amp;Statistika</source>
        <translation>&amp;Statistika</translation>
    </message>
    <message>
        <source>Izvezi &amp;CSV...</source>
        <translation>Izvezi &amp;CSV...</translation>
    </message>
    <message>
        <source>Izvezi &amp;PDF...</source>
        <translation>Izvezi &amp;PDF...</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Figura zmajeve spilje</source>
        <translation>Figura zmajeve spilje</translation>
    </message>
</context>
<context>
    <name>orvinel::MainWindow</name>
    <message>
        <source>Postavljam pitanje i zavirujem u zmajevu spilju</source>
        <translation>Postavljam pitanje i zavirujem u zmajevu spilju</translation>
    </message>
    <message>
        <source>Kaleidoskop: trenutačni pregled moje situacije</source>
        <translation>Kaleidoskop: trenutačni pregled moje situacije</translation>
    </message>
    <message>
        <source>Okolina i poslovni aspekti</source>
        <translation>Okolina i poslovni aspekti</translation>
    </message>
    <message>
        <source>Afirmacije: iznova se rađam</source>
        <translation>Afirmacije: iznova se rađam</translation>
    </message>
    <message>
        <source>Svjedok prošlosti</source>
        <translation>Svjedok prošlosti</translation>
    </message>
    <message>
        <source>Svjedok budućnosti</source>
        <translation>Svjedok budućnosti</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Sudac</translation>
    </message>
    <message>
        <source>Novo pitanje</source>
        <translation>Novo pitanje</translation>
    </message>
    <message>
        <source>Preglednik figura</source>
        <translation>Preglednik figura</translation>
    </message>
    <message>
        <source>Preglednik tumačenja</source>
        <translation>Preglednik tumačenja</translation>
    </message>
    <message>
        <source>Pohrani / Tiskaj</source>
        <translation>Pohrani / Tiskaj</translation>
    </message>
    <message>
        <source>Promijeni jezik</source>
        <translation>Promijeni jezik</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoje pitanje!</source>
        <translation>Koncentrirajte se na svoje pitanje!</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoj problem!</source>
        <translation>Koncentrirajte se na svoj problem!</translation>
    </message>
    <message>
        <source>Utjecaj budućih događaja</source>
        <translation>Utjecaj budućih događaja</translation>
    </message>
    <message>
        <source>Utjecaj proteklih događaja</source>
        <translation>Utjecaj proteklih događaja</translation>
    </message>
    <message>
        <source>Savjetuje, ukazuje na bitno, daje duhovnu potporu</source>
        <translation>Savjetuje, ukazuje na bitno, daje duhovnu potporu</translation>
    </message>
    <message>
        <source>Aktiviraj preglednik</source>
        <translation>Aktiviraj preglednik</translation>
    </message>
    <message>
        <source>Stav, rođenje, osobnost, sudbina, izgled</source>
        <translation>Stav, rođenje, osobnost, sudbina, izgled</translation>
    </message>
    <message>
        <source>Poslovne transakcije, bogatstvo, imovina, novac</source>
        <translation>Poslovne transakcije, bogatstvo, imovina, novac</translation>
    </message>
    <message>
        <source>Obrazovanje, novosti, studij, savjeti, susjedi, pisma</source>
        <translation>Obrazovanje, novosti, studij, savjeti, susjedi, pisma</translation>
    </message>
    <message>
        <source>Roditelji, nasljedstvo, roditeljski dom, kraj stvari</source>
        <translation>Roditelji, nasljedstvo, roditeljski dom, kraj stvari</translation>
    </message>
    <message>
        <source>Djeca, trudnoća, zadovoljstvo, ljubavne afere, pustolovine</source>
        <translation>Djeca, trudnoća, zadovoljstvo, ljubavne afere, pustolovine</translation>
    </message>
    <message>
        <source>Zdravlje, bolest, posluga, svakodnevni život, hrana</source>
        <translation>Zdravlje, bolest, posluga, svakodnevni život, hrana</translation>
    </message>
    <message>
        <source>Brak, poslovni partneri, otvoreni neprijatelji, pravo, ugovori</source>
        <translation>Brak, poslovni partneri, otvoreni neprijatelji, pravo, ugovori</translation>
    </message>
    <message>
        <source>Smrt, patnja, opasnosti</source>
        <translation>Smrt, patnja, opasnosti</translation>
    </message>
    <message>
        <source>Putovanja, religija, spiritualnost, znanost, strane zemlje</source>
        <translation>Putovanja, religija, spiritualnost, znanost, strane zemlje</translation>
    </message>
    <message>
        <source>Poslovna karijera, autoritet, poslodavac, društveni položaj, posao</source>
        <translation>Poslovna karijera, autoritet, poslodavac, društveni položaj, posao</translation>
    </message>
    <message>
        <source>Prijatelji, nade i želje, potpora, odabrani ljudi, radost</source>
        <translation>Prijatelji, nade i želje, potpora, odabrani ljudi, radost</translation>
    </message>
    <message>
        <source>Tajne, problemi, ograničenja, porazi, bolnica</source>
        <translation>Tajne, problemi, ograničenja, porazi, bolnica</translation>
    </message>
    <message>
        <source>Ne mogu pronaći bazu podataka za ovaj jezik!</source>
        <translation>Ne mogu pronaći bazu podataka za ovaj jezik!</translation>
    </message>
    <message>
        <source>Kuća</source>
        <translation>Kuća</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili na početku ove sesije?</source>
        <translation>Koje ste pitanje postavili na početku ove sesije?</translation>
    </message>
    <message>
        <source>Ovan (Prva majka)</source>
        <translation>Ovan (Prva majka)</translation>
    </message>
    <message>
        <source>Bik (Prva kći)</source>
        <translation>Bik (Prva kći)</translation>
    </message>
    <message>
        <source>Blizanci (Prvi nećak)</source>
        <translation>Blizanci (Prvi nećak)</translation>
    </message>
    <message>
        <source>Rak (Četvrta majka)</source>
        <translation>Rak (Četvrta majka)</translation>
    </message>
    <message>
        <source>Lav (Četvrta kći)</source>
        <translation>Lav (Četvrta kći)</translation>
    </message>
    <message>
        <source>Djevica (Četvrti nećak)</source>
        <translation>Djevica (Četvrti nećak)</translation>
    </message>
    <message>
        <source>Vaga (Treća majka)</source>
        <translation>Vaga (Treća majka)</translation>
    </message>
    <message>
        <source>Škorpion (Treća kći)</source>
        <translation>Škorpion (Treća kći)</translation>
    </message>
    <message>
        <source>Strijelac (Treći nećak)</source>
        <translation>Strijelac (Treći nećak)</translation>
    </message>
    <message>
        <source>Jarac (Druga majka)</source>
        <translation>Jarac (Druga majka)</translation>
    </message>
    <message>
        <source>Vodenjak (Druga kći)</source>
        <translation>Vodenjak (Druga kći)</translation>
    </message>
    <message>
        <source>Ribe (Drugi nećak)</source>
        <translation>Ribe (Drugi nećak)</translation>
    </message>
    <message>
        <source>Čitanje nije moguće: njegovi se tekstovi ne mogu pročitati iz datoteke %1.
%2

Ako datoteku upravo koristi drugi program, pokušajte ponovno za nekoliko trenutaka.</source>
        <translation>Čitanje nije moguće: njegovi se tekstovi ne mogu pročitati iz datoteke %1.
%2

Ako datoteku upravo koristi drugi program, pokušajte ponovno za nekoliko trenutaka.</translation>
    </message>
    <message>
        <source>Imena figura sada se pišu fontom &quot;%1&quot;.</source>
        <translation>Imena figura sada se pišu fontom &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nema karte za izvještaj: najprije odaberite jedno od tri čitanja.</source>
        <translation>Nema karte za izvještaj: najprije odaberite jedno od tri čitanja.</translation>
    </message>
</context>
<context>
    <name>orvinel::Program</name>
    <message>
        <source>Kad je program zadnji put završio, ovi tekstovi nisu se mogli spremiti tamo gdje pripadaju. Sačuvani su u datotekama:
%1</source>
        <translation>Kad je program zadnji put završio, ovi tekstovi nisu se mogli spremiti tamo gdje pripadaju. Sačuvani su u datotekama:
%1</translation>
    </message>
</context>
<context>
    <name>orvinel::SettingsWindow</name>
    <message>
        <source>Postavke</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Boja</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Preuzimam ovu boju figura!</source>
        <translation>Preuzimam ovu boju!</translation>
    </message>
    <message>
        <source>Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu</source>
        <translation>Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu</translation>
    </message>
    <message>
        <source>Izlazim</source>
        <translation>Izlazim</translation>
    </message>
    <message>
        <source>Crvena</source>
        <translation>Crvena</translation>
    </message>
    <message>
        <source>Zelena</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Plava</source>
        <translation>Plava</translation>
    </message>
    <message>
        <source>Natrag na glavni prozor</source>
        <translation>Natrag na glavni prozor</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>&amp;Zadana boja</source>
        <translation>&amp;Zadana boja</translation>
    </message>
    <message>
        <source>Zadana boja</source>
        <translation>Zadana boja</translation>
    </message>
    <message>
        <source>Klizači se vraćaju na zadanu boju; preuzmite je gumbom iznad.</source>
        <translation>Klizači se vraćaju na zadanu boju; preuzmite je gumbom iznad.</translation>
    </message>
    <message>
        <source>Manji broj, brže slaganje: cijela karta za oko %1 s. Nova brzina vrijedi od sljedećeg čitanja.</source>
        <translation>Manji broj, brže slaganje: cijela karta za oko %1 s. Nova brzina vrijedi od sljedećeg čitanja.</translation>
    </message>
</context>
<context>
    <name>orvinel::ShieldWidget</name>
    <message>
        <source>Štit</source>
        <translation>Štit</translation>
    </message>
    <message>
        <source>Kuća %1</source>
        <translation>Kuća %1</translation>
    </message>
    <message>
        <source>Pitatelj: kuća 1</source>
        <translation>Pitatelj: kuća 1</translation>
    </message>
    <message>
        <source>Pitanje: kuća %1</source>
        <translation>Pitanje: kuća %1</translation>
    </message>
    <message>
        <source>kuća %1</source>
        <translation>kuća %1</translation>
    </message>
    <message>
        <source>Nema ispunjenja</source>
        <translation>Nema ispunjenja</translation>
    </message>
    <message>
        <source>Zamjena</source>
        <translation>Zamjena</translation>
    </message>
    <message>
        <source>Prijenos</source>
        <translation>Prijenos</translation>
    </message>
    <message>
        <source>Zauzeće</source>
        <translation>Zauzeće</translation>
    </message>
    <message>
        <source>Spoj</source>
        <translation>Spoj</translation>
    </message>
    <message>
        <source>Nećakinja %1</source>
        <translation>Nećakinja %1</translation>
    </message>
    <message>
        <source>Kuća %1 (%2 + %3)</source>
        <translation>Kuća %1 (%2 + %3)</translation>
    </message>
    <message>
        <source>Vaša figura ponovno</source>
        <translation>Vaša figura ponovno</translation>
    </message>
    <message>
        <source>Figura stvari ponovno</source>
        <translation>Figura stvari ponovno</translation>
    </message>
</context>
<context>
    <name>orvinel::analysisentry</name>
    <message>
        <source>Analiza</source>
        <translation>Analiza</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcode</name>
    <message>
        <source>Šifra karte je prazna.</source>
        <translation>Šifra karte je prazna.</translation>
    </message>
    <message>
        <source>Znak &quot;%1&quot; na mjestu %2 ne pripada šifri: ona ima samo znamenke 1 i 2 i crtice.</source>
        <translation>Znak &quot;%1&quot; na mjestu %2 ne pripada šifri: ona ima samo znamenke 1 i 2 i crtice.</translation>
    </message>
    <message>
        <source>Skupina %1 ima na mjestu %2 znamenku %3; redak figure je 1 (jedna točka) ili 2 (dvije točke).</source>
        <translation>Skupina %1 ima na mjestu %2 znamenku %3; redak figure je 1 (jedna točka) ili 2 (dvije točke).</translation>
    </message>
    <message>
        <source>U skupini %1 broj znamenki je %2, a treba ih biti četiri.</source>
        <translation>U skupini %1 broj znamenki je %2, a treba ih biti četiri.</translation>
    </message>
    <message>
        <source>Nedostaju crtice između četiri skupine.</source>
        <translation>Nedostaju crtice između četiri skupine.</translation>
    </message>
    <message>
        <source>Broj skupina u šifri je %1, a treba ih biti četiri.</source>
        <translation>Broj skupina u šifri je %1, a treba ih biti četiri.</translation>
    </message>
    <message>
        <source>Primjer: %1</source>
        <translation>Primjer: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcodeactions</name>
    <message>
        <source>Otvori kartu po šifri</source>
        <translation>Otvori kartu po šifri</translation>
    </message>
    <message>
        <source>&amp;Šifra karte:</source>
        <translation>&amp;Šifra karte:</translation>
    </message>
    <message>
        <source>Situacija</source>
        <translation>Situacija</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Okolina i posao</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Afirmacije</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>Či&amp;tanje:</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Otvori kartu po šifri...</source>
        <translation>Otvori kartu po šifri...</translation>
    </message>
    <message>
        <source>Kopiraj šifru karte</source>
        <translation>Kopiraj šifru karte</translation>
    </message>
    <message>
        <source>Tekstovi karte ne mogu se pročitati.</source>
        <translation>Tekstovi karte ne mogu se pročitati.</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Karta</translation>
    </message>
</context>
<context>
    <name>orvinel::chartreport</name>
    <message>
        <source>Šifra karte: %1</source>
        <translation>Šifra karte: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::commandline</name>
    <message>
        <source>Orvinel, program za geomantiju.</source>
        <translation>Orvinel, program za geomantiju.</translation>
    </message>
    <message>
        <source>Prikazuje ovu pomoć i izlazi.</source>
        <translation>Prikazuje ovu pomoć i izlazi.</translation>
    </message>
    <message>
        <source>Prikazuje verziju programa i izlazi.</source>
        <translation>Prikazuje verziju programa i izlazi.</translation>
    </message>
    <message>
        <source>ŠIFRA</source>
        <translation>ŠIFRA</translation>
    </message>
    <message>
        <source>Otvara kartu po njezinoj šifri: četiri majke, svaka odozgo prema dolje, 1 za jednu točku i 2 za dvije, npr. 1211-2112-1222-2121.</source>
        <translation>Otvara kartu po njezinoj šifri: četiri majke, svaka odozgo prema dolje, 1 za jednu točku i 2 za dvije, npr. 1211-2112-1222-2121.</translation>
    </message>
    <message>
        <source>Čitanje karte: situacija (situation, zadano), okolina i posao (career) ili afirmacije (affirmations).</source>
        <translation>Čitanje karte: situacija (situation, zadano), okolina i posao (career) ili afirmacije (affirmations).</translation>
    </message>
    <message>
        <source>Jezik izvješća: hrvatski (hr), njemački (de) ili engleski (en); zadan je jezik iz postavki.</source>
        <translation>Jezik izvješća: hrvatski (hr), njemački (de) ili engleski (en); zadan je jezik iz postavki.</translation>
    </message>
    <message>
        <source>Izvješće završava analizom karte za kuću N (1 do 12), sa štitom.</source>
        <translation>Izvješće završava analizom karte za kuću N (1 do 12), sa štitom.</translation>
    </message>
    <message>
        <source>Raspored figura u kućama: programov (program, zadano) ili prema četvrtoj knjizi (fourth-book).</source>
        <translation>Raspored figura u kućama: programov (program, zadano) ili prema četvrtoj knjizi (fourth-book).</translation>
    </message>
    <message>
        <source>DATOTEKA</source>
        <translation>DATOTEKA</translation>
    </message>
    <message>
        <source>Zapisuje izvješće karte u datoteku (PDF za .pdf, RTF za .rtf) bez ijednog prozora, ne upisuje ništa u dnevnik i izlazi.</source>
        <translation>Zapisuje izvješće karte u datoteku (PDF za .pdf, RTF za .rtf) bez ijednog prozora, ne upisuje ništa u dnevnik i izlazi.</translation>
    </message>
    <message>
        <source>Pokušajte &apos;orvinel --help&apos; za više podataka.</source>
        <translation>Pokušajte &apos;orvinel --help&apos; za više podataka.</translation>
    </message>
    <message>
        <source>Neočekivan argument &apos;%1&apos;.</source>
        <translation>Neočekivan argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Upotreba: </source>
        <translation>Upotreba: </translation>
    </message>
    <message>
        <source>[opcije]</source>
        <translation>[opcije]</translation>
    </message>
    <message>
        <source>Opcije:</source>
        <translation>Opcije:</translation>
    </message>
    <message>
        <source>--reading, --house, --placement i --export idu samo uz --chart ŠIFRA.</source>
        <translation>--reading, --house, --placement i --export idu samo uz --chart ŠIFRA.</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;: hr, de ili en.</source>
        <translation>Nepoznat jezik &quot;%1&quot;: hr, de ili en.</translation>
    </message>
    <message>
        <source>Šifra karte &quot;%1&quot;: %2</source>
        <translation>Šifra karte &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nepoznato čitanje &quot;%1&quot;: situation, career ili affirmations.</source>
        <translation>Nepoznato čitanje &quot;%1&quot;: situation, career ili affirmations.</translation>
    </message>
    <message>
        <source>Kuća &quot;%1&quot; ne postoji: kuće su od 1 do 12.</source>
        <translation>Kuća &quot;%1&quot; ne postoji: kuće su od 1 do 12.</translation>
    </message>
    <message>
        <source>Nepoznat raspored &quot;%1&quot;: program ili fourth-book.</source>
        <translation>Nepoznat raspored &quot;%1&quot;: program ili fourth-book.</translation>
    </message>
    <message>
        <source>Za --export nedostaje ime datoteke.</source>
        <translation>Za --export nedostaje ime datoteke.</translation>
    </message>
    <message>
        <source>Ime datoteke &quot;%1&quot; mora završavati s .pdf ili .rtf.</source>
        <translation>Ime datoteke &quot;%1&quot; mora završavati s .pdf ili .rtf.</translation>
    </message>
</context>
<context>
    <name>orvinel::editrescue</name>
    <message>
        <source>Opis nije spremljen u bazu podataka:
%1

Što da učinim s Vašim tekstom?</source>
        <translation>Opis nije spremljen u bazu podataka:
%1

Što da učinim s Vašim tekstom?</translation>
    </message>
    <message>
        <source>Pokušaj ponovno</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message>
        <source>Kopiraj u međuspremnik</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <source>Spremi u datoteku…</source>
        <translation>Spremi u datoteku…</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Spremi opis</source>
        <translation>Spremi opis</translation>
    </message>
    <message>
        <source>opis.txt</source>
        <translation>opis.txt</translation>
    </message>
    <message>
        <source>Datoteka %1 nije spremljena: %2</source>
        <translation>Datoteka %1 nije spremljena: %2</translation>
    </message>
</context>
<context>
    <name>orvinel::handcastentry</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Ručno bacanje</translation>
    </message>
</context>
<context>
    <name>orvinel::journalexport</name>
    <message>
        <source>Moja situacija</source>
        <translation>Moja situacija</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Okolina i posao</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Afirmacije</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>ostvarilo se</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>djelomično</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>nije se ostvarilo</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>još ne</translation>
    </message>
    <message>
        <source>dnevnik</source>
        <translation>dnevnik</translation>
    </message>
    <message>
        <source>Izvoz dnevnika</source>
        <translation>Izvoz dnevnika</translation>
    </message>
    <message>
        <source>Datoteka %1 već postoji. Zamijeniti je?</source>
        <translation>Datoteka %1 već postoji. Zamijeniti je?</translation>
    </message>
    <message>
        <source>Datoteka %1 nije zapisana:
%2</source>
        <translation>Datoteka %1 nije zapisana:
%2</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Čitanje</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Raspored</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Sudac</translation>
    </message>
    <message>
        <source>Ishod</source>
        <translation>Ishod</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Datum ishoda</translation>
    </message>
    <message>
        <source>Bilješka</source>
        <translation>Bilješka</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Zmajeva spilja</translation>
    </message>
    <message>
        <source>Bilješka: %1</source>
        <translation>Bilješka: %1</translation>
    </message>
    <message>
        <source>Ishod: %1 (%2)</source>
        <translation>Ishod: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>orvinel::journalstatistics</name>
    <message>
        <source>Još nema čitanja za brojanje.</source>
        <translation>Još nema čitanja za brojanje.</translation>
    </message>
    <message>
        <source>Figure padaju onako kako ih pošten slučaj daje: odstupanja ovolika ili veća pojavila bi se i same od sebe u %1 % slučajeva.</source>
        <translation>Figure padaju onako kako ih pošten slučaj daje: odstupanja ovolika ili veća pojavila bi se i same od sebe u %1 % slučajeva.</translation>
    </message>
    <message>
        <source>Neke figure padaju češće od drugih nego što bi pošten slučaj dao (samo u %1 % slučajeva bilo bi tako): ako bacate rukom, možda Vaša ruka nešto voli.</source>
        <translation>Neke figure padaju češće od drugih nego što bi pošten slučaj dao (samo u %1 % slučajeva bilo bi tako): ako bacate rukom, možda Vaša ruka nešto voli.</translation>
    </message>
    <message>
        <source>Figure očito ne padaju kao slučajem: tolika odstupanja slučaj gotovo nikad ne daje. Ako bacate rukom, Vaše bacanje nije pošteno.</source>
        <translation>Figure očito ne padaju kao slučajem: tolika odstupanja slučaj gotovo nikad ne daje. Ako bacate rukom, Vaše bacanje nije pošteno.</translation>
    </message>
    <message>
        <source>%1 čitanja još je premalo da bi se išta zaključilo: tek s njih %2 usporedba sa slučajem nešto govori.</source>
        <translation>%1 čitanja još je premalo da bi se išta zaključilo: tek s njih %2 usporedba sa slučajem nešto govori.</translation>
    </message>
</context>
<context>
    <name>orvinel::pdfexport</name>
    <message>
        <source>Izvoz u PDF</source>
        <translation>Izvoz u PDF</translation>
    </message>
</context>
<context>
    <name>orvinel::picturefile</name>
    <message>
        <source>Slika se ne može nacrtati.</source>
        <translation>Slika se ne može nacrtati.</translation>
    </message>
    <message>
        <source>Slika PNG (*.png)</source>
        <translation>Slika PNG (*.png)</translation>
    </message>
    <message>
        <source>Vektorska slika SVG (*.svg)</source>
        <translation>Vektorska slika SVG (*.svg)</translation>
    </message>
    <message>
        <source>Spremi sliku</source>
        <translation>Spremi sliku</translation>
    </message>
    <message>
        <source>Slika nije spremljena u %1:
%2</source>
        <translation>Slika nije spremljena u %1:
%2</translation>
    </message>
    <message>
        <source>Spremi &amp;sliku</source>
        <translation>Spremi &amp;sliku</translation>
    </message>
</context>
<context>
    <name>orvinel::placementmenu</name>
    <message>
        <source>Raspored kuća</source>
        <translation>Raspored kuća</translation>
    </message>
    <message>
        <source>Vrijedi od sljedećeg čitanja.</source>
        <translation>Vrijedi od sljedećeg čitanja.</translation>
    </message>
    <message>
        <source>Raspored programa</source>
        <translation>Raspored programa</translation>
    </message>
    <message>
        <source>Raspored Četvrte knjige</source>
        <translation>Raspored Četvrte knjige</translation>
    </message>
</context>
<context>
    <name>orvinel::programjournal</name>
    <message>
        <source>Čitanje nije upisano u dnevnik:
%1</source>
        <translation>Čitanje nije upisano u dnevnik:
%1</translation>
    </message>
    <message>
        <source>Dnevnik</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 ne može se otvoriti:
%2
Čitanja se sada ne bilježe.</source>
        <translation>Dnevnik čitanja %1 ne može se otvoriti:
%2
Čitanja se sada ne bilježe.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja bio je oštećen i premješten je u
%1
(%2).
Započet je novi dnevnik.</source>
        <translation>Dnevnik čitanja bio je oštećen i premješten je u
%1
(%2).
Započet je novi dnevnik.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.</source>
        <translation>Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik: %1.
%2</source>
        <translation>Čitanja koja nisu upisana u dnevnik: %1.
%2</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe.</source>
        <translation>Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik jer ga drugi program drži zauzetim: %1.
%2</source>
        <translation>Čitanja koja nisu upisana u dnevnik jer ga drugi program drži zauzetim: %1.
%2</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada, koja je drugi program tada držao zauzetima, sada su upisana u dnevnik: %1.</source>
        <translation>Čitanja iz prošlog rada, koja je drugi program tada držao zauzetima, sada su upisana u dnevnik: %1.</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada koja dnevnik ne prima (%1): %2.
Sačuvana su u datoteci %3.</source>
        <translation>Čitanja iz prošlog rada koja dnevnik ne prima (%1): %2.
Sačuvana su u datoteci %3.</translation>
    </message>
</context>
<context>
    <name>orvinel::startup</name>
    <message>
        <source>datoteka ne postoji</source>
        <translation>datoteka ne postoji</translation>
    </message>
    <message>
        <source>to nije obična datoteka</source>
        <translation>to nije obična datoteka</translation>
    </message>
    <message>
        <source>datoteka je oštećena ili nije baza podataka ovog programa</source>
        <translation>datoteka je oštećena ili nije baza podataka ovog programa</translation>
    </message>
    <message>
        <source>drugi program je drži zauzetom</source>
        <translation>drugi program je drži zauzetom</translation>
    </message>
    <message>
        <source>datoteka se ne može čitati</source>
        <translation>datoteka se ne može čitati</translation>
    </message>
    <message>
        <source>Baza podataka %1 ne može se koristiti: %2. Prikazuju se hrvatski tekstovi.</source>
        <translation>Baza podataka %1 ne može se koristiti: %2. Prikazuju se hrvatski tekstovi.</translation>
    </message>
    <message>
        <source>Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara.</source>
        <translation>Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara.</translation>
    </message>
</context>
</TS>
