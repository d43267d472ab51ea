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
</context>
<context>
    <name>orvinel::analysisentry</name>
    <message>
        <source>Analiza</source>
        <translation>Analiza</translation>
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
