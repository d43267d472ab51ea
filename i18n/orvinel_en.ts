<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="hr_HR">
<context>
    <name>DocumentMessages</name>
    <message>
        <source>PDF nije izvezen u datoteku %1; postojeća datoteka nije promijenjena.

%2</source>
        <translation>The PDF %1 was not written; an existing file is left as it was.

%2</translation>
    </message>
    <message>
        <source>Otvaram datoteku %1 (%2 MB) …</source>
        <translation>Opening the file %1 (%2 MB) …</translation>
    </message>
    <message>
        <source>Datoteka %1 nije otvorena:
%2</source>
        <translation>The file %1 was not opened:
%2</translation>
    </message>
    <message>
        <source>%1 nije obična datoteka i ne može se otvoriti.</source>
        <translation>%1 is not an ordinary file and cannot be opened.</translation>
    </message>
    <message>
        <source>Datoteka %1 veća je od %2 MB i ne može se otvoriti.</source>
        <translation>The file %1 is larger than %2 MB and cannot be opened.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije RTF dokument.</source>
        <translation>The file %1 is not an RTF document.</translation>
    </message>
    <message>
        <source>Datoteka ima odlomke duže od %1 znakova; prikazani su razlomljeni u dijelove.</source>
        <translation>The file has paragraphs longer than %1 characters; they are shown broken into parts.</translation>
    </message>
    <message>
        <source>Datoteka %1 nije pohranjena:
%2</source>
        <translation>The file %1 was not saved:
%2</translation>
    </message>
    <message>
        <source>Greška! Tiskanje nije moguće!</source>
        <translation>Error! Printing is not possible!</translation>
    </message>
    <message>
        <source>%1 je poveznica na datoteku %2.
Zamijeniti datoteku %2?</source>
        <translation>%1 is a link to the file %2.
Replace the file %2?</translation>
    </message>
    <message>
        <source>Postoji datoteka s istim imenom. Prepisati?</source>
        <translation>There is a file with the same name. Overwrite?</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 odlomaka i tabulatora i ne može se otvoriti.</source>
        <translation>The file %1 has more than %2 paragraphs and tabs and cannot be opened.</translation>
    </message>
    <message>
        <source>Datoteka %1 ima više od %2 znakova teksta i ne može se otvoriti.</source>
        <translation>The file %1 has more than %2 characters of text and cannot be opened.</translation>
    </message>
    <message>
        <source>Tekst je promijenjen. Pohraniti promjene?</source>
        <translation>The text has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nijedan pisač nije instaliran.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Pisač %1 je zaustavljen ili javlja grešku.</source>
        <translation>The printer %1 is stopped or reports an error.</translation>
    </message>
    <message>
        <source>Pisač %1 nije prihvatio posao ispisa.</source>
        <translation>The printer %1 did not accept the print job.</translation>
    </message>
    <message>
        <source>Ispis na pisaču %1 je prekinut.</source>
        <translation>Printing on %1 was interrupted.</translation>
    </message>
    <message>
        <source>Papir pisača %1 premalen je za rubove od jednog inča.</source>
        <translation>The paper of printer %1 is too small for margins of one inch.</translation>
    </message>
    <message>
        <source>Dokument možete izvesti naredbom „%1“ i otisnuti PDF datoteku na drugom mjestu.</source>
        <translation>You can export the document with “%1” and print the PDF file elsewhere.</translation>
    </message>
</context>
<context>
    <name>orvinel::AnalysisWindow</name>
    <message>
        <source>Analiza karte</source>
        <translation>Chart analysis</translation>
    </message>
    <message>
        <source>Na što se odnosi Vaše pitanje?</source>
        <translation>What is your question about?</translation>
    </message>
    <message>
        <source>(još ništa nije odabrano)</source>
        <translation>(nothing chosen yet)</translation>
    </message>
    <message>
        <source>Dodaj u izvještaj</source>
        <translation>Add to report</translation>
    </message>
    <message>
        <source>Štit</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>ili tema pitanja:</source>
        <translation>or the topic of the question:</translation>
    </message>
    <message>
        <source>Tema pitanja</source>
        <translation>Topic of the question</translation>
    </message>
    <message>
        <source>(bez teme)</source>
        <translation>(no topic)</translation>
    </message>
    <message>
        <source>Pomiritelj po Fluddu</source>
        <translation>Reconciler as Fludd makes it</translation>
    </message>
    <message>
        <source>Pomiritelj u svakoj karti, od Suca i prve majke, kako ga tvori Fludd</source>
        <translation>The reconciler in every chart, from the Judge and the first mother, as Fludd makes it</translation>
    </message>
</context>
<context>
    <name>orvinel::CaveWindow</name>
    <message>
        <source>Tiskaj</source>
        <translation>Save / Print</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>U zmajevoj spilji</source>
        <translation>Dragon&apos;s Cave</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili?</source>
        <translation>What was your question?</translation>
    </message>
    <message>
        <source>Natrag</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>orvinel::ChartAccess</name>
    <message>
        <source>Prikazana je figura; Razmaknica vraća tekst.</source>
        <translation>The figure is shown; Space brings the text back.</translation>
    </message>
</context>
<context>
    <name>orvinel::ContactWindow</name>
    <message>
        <source>Adresa u postavci &quot;%2&quot; nije ispravna pa se ne otvara:
%1</source>
        <translation>The address in the setting &quot;%2&quot; is not valid and is not opened:
%1</translation>
    </message>
    <message>
        <source>Autori:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>razvijatelji Orvinela</source>
        <translation>the Orvinel developers</translation>
    </message>
    <message>
        <source>Za informacije javite nam se e-poštom</source>
        <translation>Send us an email if you would like more information!</translation>
    </message>
    <message>
        <source>... ili nas posjetite na internetu:</source>
        <translation>... or visit us on the Internet:</translation>
    </message>
    <message>
        <source>Nijedan program za e-poštu nije postavljen. Napišite nam na adresu:
%1</source>
        <translation>No mail program is set up. Write to us at:
%1</translation>
    </message>
    <message>
        <source>Nijedan preglednik weba nije postavljen. Stranicu otvorite na adresi:
%1</source>
        <translation>No web browser is set up. You can find the page at:
%1</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvinel::DesktopDialogs</name>
    <message>
        <source>Pitanje je skraćeno na %1 znakova.</source>
        <translation>The question has been cut to %1 characters.</translation>
    </message>
</context>
<context>
    <name>orvinel::DocumentWindow</name>
    <message>
        <source>Tiskanje</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Pohrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tiskaj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>orvinel::FigureViewer</name>
    <message>
        <source>Prva figura</source>
        <translation>First figure</translation>
    </message>
    <message>
        <source>Prethodna figura</source>
        <translation>Previous figure</translation>
    </message>
    <message>
        <source>Sljedeća figura</source>
        <translation>Next figure</translation>
    </message>
    <message>
        <source>Zadnja figura</source>
        <translation>Last figure</translation>
    </message>
    <message>
        <source>Preglednik</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>Uredi tekst</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Ubrzaj</source>
        <translation>Faster!</translation>
    </message>
    <message>
        <source>Sve figure</source>
        <translation>All Figures</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Listaj!</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Opis figure</source>
        <translation>Description of the figure</translation>
    </message>
</context>
<context>
    <name>orvinel::HandCastWindow</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Cast by hand</translation>
    </message>
    <message>
        <source>Klik: &amp;jedna ili dvije točke</source>
        <translation>Click: &amp;one or two points</translation>
    </message>
    <message>
        <source>Klik: &amp;točku po točku</source>
        <translation>Click: &amp;dot by dot</translation>
    </message>
    <message>
        <source>&amp;%1. majka</source>
        <translation>Mother &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Očisti</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Očisti</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>%1. majka</source>
        <translation>Mother %1</translation>
    </message>
    <message>
        <source>%1. majka: %2</source>
        <translation>Mother %1: %2</translation>
    </message>
    <message>
        <source>Sve četiri majke su unesene: odaberite čitanje.</source>
        <translation>The four mothers are there: choose a reading.</translation>
    </message>
    <message>
        <source>Preostalo redaka: %1</source>
        <translation>Lines to go: %1</translation>
    </message>
    <message>
        <source>Unesite četiri majke, redak po redak: tipka 1 ili 2 za jednu ili dvije točke, ili klik na redak: prvi klik daje jednu točku, svaki sljedeći mijenja jednu točku u dvije i natrag. Ili točke kako ruka ide: razmaknica ili klik za svaku točku, Enter za sljedeći redak; neparan broj točaka daje jednu točku, paran dvije.</source>
        <translation>Enter the four mothers line by line: key 1 or 2 for one or two points, or a click on the line: the first click gives one point, every further click turns one point into two and back. Or the dots as your hand makes them: Space or a click for each dot, Enter for the next line; an odd number of dots gives one point, an even number two.</translation>
    </message>
</context>
<context>
    <name>orvinel::HandLineField</name>
    <message>
        <source>%1. majka, %2. red</source>
        <translation>Mother %1, row %2</translation>
    </message>
    <message>
        <source>prazno</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Točke: %1; jedna točka</source>
        <translation>Dots: %1; one point</translation>
    </message>
    <message>
        <source>Točke: %1; dvije točke</source>
        <translation>Dots: %1; two points</translation>
    </message>
</context>
<context>
    <name>orvinel::HelpWindow</name>
    <message>
        <source>O geomanciji</source>
        <translation>What is geomancy?</translation>
    </message>
    <message>
        <source>Rad s programom</source>
        <translation>Working with the program!</translation>
    </message>
    <message>
        <source>Geomancija: korak po korak</source>
        <translation>Geomancy: Step-by-Step</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmations</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Slova</source>
        <translation>Fonts</translation>
    </message>
</context>
<context>
    <name>orvinel::IntroWindow</name>
    <message>
        <source>Kliknite ovdje i preskočite uvod!</source>
        <translation>Click here to skip!</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalAccess</name>
    <message>
        <source>Odabrani zapis</source>
        <translation>Selected entry</translation>
    </message>
    <message>
        <source>Bilješka je spremljena.</source>
        <translation>Note saved.</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalFilterBar</name>
    <message>
        <source>pitanje ili bilješka</source>
        <translation>question or note</translation>
    </message>
    <message>
        <source>&amp;Traži:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Sva čitanja</source>
        <translation>All readings</translation>
    </message>
    <message>
        <source>Sve karte</source>
        <translation>All charts</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>My situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Environment and career</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmations</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Dragon&apos;s cave</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>&amp;Reading:</translation>
    </message>
    <message>
        <source>Svako bacanje</source>
        <translation>Any casting</translation>
    </message>
    <message>
        <source>Bacio program</source>
        <translation>Cast by the program</translation>
    </message>
    <message>
        <source>Ručno bacanje</source>
        <translation>Cast by hand</translation>
    </message>
    <message>
        <source>Unesena šifrom</source>
        <translation>Entered by code</translation>
    </message>
    <message>
        <source>&amp;Karta:</source>
        <translation>C&amp;hart:</translation>
    </message>
    <message>
        <source>Bilo koja figura</source>
        <translation>Any figure</translation>
    </message>
    <message>
        <source>&amp;Figura:</source>
        <translation>F&amp;igure:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>as judge</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>in house %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>as left witness</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>as right witness</translation>
    </message>
    <message>
        <source>bilo gdje u karti</source>
        <translation>anywhere in the chart</translation>
    </message>
    <message>
        <source>Gdje stoji figura</source>
        <translation>Where the figure stands</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalStatsWindow</name>
    <message>
        <source>Statistika dnevnika</source>
        <translation>Journal statistics</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Figures:</translation>
    </message>
    <message>
        <source>kao sudac</source>
        <translation>as judge</translation>
    </message>
    <message>
        <source>u kući %1</source>
        <translation>in house %1</translation>
    </message>
    <message>
        <source>kao lijevi svjedok</source>
        <translation>as left witness</translation>
    </message>
    <message>
        <source>kao desni svjedok</source>
        <translation>as right witness</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Karte: %1, spilja: %2</source>
        <translation>Charts: %1, cave: %2</translation>
    </message>
    <message>
        <source>Ishodi po presudi suca</source>
        <translation>Outcomes by the judge&apos;s verdict</translation>
    </message>
    <message>
        <source>povoljna</source>
        <translation>favourable</translation>
    </message>
    <message>
        <source>nepovoljna</source>
        <translation>unfavourable</translation>
    </message>
    <message>
        <source>otvorena</source>
        <translation>open</translation>
    </message>
    <message>
        <source>bez ishoda</source>
        <translation>no outcome</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>came true</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>partly</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>did not</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>slučaj: %1</source>
        <translation>chance: %1</translation>
    </message>
    <message>
        <source>χ² = %1 uz %2 stupnjeva slobode, p = %3. </source>
        <translation>χ² = %1 with %2 degrees of freedom, p = %3. </translation>
    </message>
    <message>
        <source>Još nijedna povoljna presuda nema upisan ishod (ostvarilo se, djelomično ili nije se ostvarilo).</source>
        <translation>No favourable verdict has an outcome yet (came true, partly or did not).</translation>
    </message>
    <message>
        <source>Od %1 povoljnih presuda s ishodom ostvarilo se %2 (%3 %), djelomično %4, nije se ostvarilo %5.</source>
        <translation>Of %1 favourable verdicts with an outcome, %2 came true (%3 %), %4 partly, %5 did not.</translation>
    </message>
    <message>
        <source>u zmajevoj spilji</source>
        <translation>in the dragon&apos;s cave</translation>
    </message>
</context>
<context>
    <name>orvinel::JournalWindow</name>
    <message>
        <source>Dnevnik</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>Moja situacija</source>
        <translation>My situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Environment and career</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmations</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Dragon&apos;s cave</translation>
    </message>
    <message>
        <source>bez pitanja</source>
        <translation>no question</translation>
    </message>
    <message>
        <source>Otvori izvještaj</source>
        <translation>Open report</translation>
    </message>
    <message>
        <source>Analiza</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Spremi bilješku</source>
        <translation>Save note</translation>
    </message>
    <message>
        <source>Izbriši</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bilješka (što se dogodilo):</source>
        <translation>Note (what happened):</translation>
    </message>
    <message>
        <source>Izbrisati ovaj zapis iz dnevnika?</source>
        <translation>Delete this entry from the journal?</translation>
    </message>
    <message>
        <source>Dnevnik je još prazan: svako dovršeno čitanje upisuje se ovdje.</source>
        <translation>The journal is still empty: every reading that is finished is written here.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1</source>
        <translation>The note was not saved:
%1</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena:
%1

Prozor ostaje otvoren s Vašom bilješkom. Pokušajte ponovno kasnije; zatvorite li prozor ponovno, bilješka će se sačuvati u datoteci.</source>
        <translation>The note was not saved:
%1

The window stays open with your note. Try again later; if you close the window again, the note will be kept in a file.</translation>
    </message>
    <message>
        <source>Bilješka nije spremljena u dnevnik; sačuvana je u datoteci:
%1</source>
        <translation>The note was not saved in the journal; it is kept in the file:
%1</translation>
    </message>
    <message>
        <source>dnevnik se ne može otvoriti</source>
        <translation>the journal cannot be opened</translation>
    </message>
    <message>
        <source>%1, ručno bacanje</source>
        <translation>%1, cast by hand</translation>
    </message>
    <message>
        <source>Ovaj je zapis već izbrisan, vjerojatno u drugom prozoru programa.</source>
        <translation>This entry has already been deleted, probably in another window of the program.</translation>
    </message>
    <message>
        <source>Zapis nije izbrisan:
%1</source>
        <translation>The entry was not deleted:
%1</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>%1, unesena šifrom</source>
        <translation>%1, entered by code</translation>
    </message>
    <message>
        <source>Prikaži kartu</source>
        <translation>Show chart</translation>
    </message>
    <message>
        <source>&amp;Ishod:</source>
        <translation>&amp;Outcome:</translation>
    </message>
    <message>
        <source>još nije upisan</source>
        <translation>none yet</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>came true</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>partly</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>did not</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Date of the outcome</translation>
    </message>
    <message>
        <source>&amp;Statistika</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>Izvezi &amp;CSV...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>Izvezi &amp;PDF...</source>
        <translation>Export &amp;PDF...</translation>
    </message>
    <message>
        <source>Figura</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Figura zmajeve spilje</source>
        <translation>Figure of the dragon&apos;s cave</translation>
    </message>
</context>
<context>
    <name>orvinel::MainWindow</name>
    <message>
        <source>Postavljam pitanje i zavirujem u zmajevu spilju</source>
        <translation>Ask a question and visit the dragon&apos;s cave.</translation>
    </message>
    <message>
        <source>Kaleidoskop: trenutačni pregled moje situacije</source>
        <translation>About my situation</translation>
    </message>
    <message>
        <source>Okolina i poslovni aspekti</source>
        <translation>My environment and career</translation>
    </message>
    <message>
        <source>Afirmacije: iznova se rađam</source>
        <translation>Affirmations: I am born anew!</translation>
    </message>
    <message>
        <source>Svjedok prošlosti</source>
        <translation>Testimony of the past</translation>
    </message>
    <message>
        <source>Svjedok budućnosti</source>
        <translation>Testimony of the future</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>Novo pitanje</source>
        <translation>New question</translation>
    </message>
    <message>
        <source>Preglednik figura</source>
        <translation>Figure Viewer</translation>
    </message>
    <message>
        <source>Preglednik tumačenja</source>
        <translation>Readings Viewer</translation>
    </message>
    <message>
        <source>Pohrani / Tiskaj</source>
        <translation>Save / Print</translation>
    </message>
    <message>
        <source>Promijeni jezik</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Postavke</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Pomoć</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoje pitanje!</source>
        <translation>Concentrate on your question</translation>
    </message>
    <message>
        <source>Koncentrirajte se na svoj problem!</source>
        <translation>Concentrate on your problem</translation>
    </message>
    <message>
        <source>Utjecaj budućih događaja</source>
        <translation>Influence of the future on the present, future events</translation>
    </message>
    <message>
        <source>Utjecaj proteklih događaja</source>
        <translation>Influence of past events</translation>
    </message>
    <message>
        <source>Savjetuje, ukazuje na bitno, daje duhovnu potporu</source>
        <translation>Takes everything into consideration, balances, advises, points to the essence, helps</translation>
    </message>
    <message>
        <source>Aktiviraj preglednik</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>Stav, rođenje, osobnost, sudbina, izgled</source>
        <translation>Birth, attitude, look, personality, destiny</translation>
    </message>
    <message>
        <source>Poslovne transakcije, bogatstvo, imovina, novac</source>
        <translation>Business transactions, wealth, riches, goods, money earned</translation>
    </message>
    <message>
        <source>Obrazovanje, novosti, studij, savjeti, susjedi, pisma</source>
        <translation>Education, schooling, acquaintances, news, neighbors, intellect, rumors, advice, letters</translation>
    </message>
    <message>
        <source>Roditelji, nasljedstvo, roditeljski dom, kraj stvari</source>
        <translation>Parents, inheritance, end of the matter, parents&apos; home</translation>
    </message>
    <message>
        <source>Djeca, trudnoća, zadovoljstvo, ljubavne afere, pustolovine</source>
        <translation>Children, pregnancy, love affairs, flirting, pleasures, adventures, gambling, publicity</translation>
    </message>
    <message>
        <source>Zdravlje, bolest, posluga, svakodnevni život, hrana</source>
        <translation>Health, disease, subordinates, servants, everyday life, food and clothes</translation>
    </message>
    <message>
        <source>Brak, poslovni partneri, otvoreni neprijatelji, pravo, ugovori</source>
        <translation>Marriage, wedding, business partners, open enemies, matters of law, contracts</translation>
    </message>
    <message>
        <source>Smrt, patnja, opasnosti</source>
        <translation>Death, cause of death, suffering, perils, dangers</translation>
    </message>
    <message>
        <source>Putovanja, religija, spiritualnost, znanost, strane zemlje</source>
        <translation>Journeys, religion, spirituality, science, partner&apos;s abilities, school, foreign lands</translation>
    </message>
    <message>
        <source>Poslovna karijera, autoritet, poslodavac, društveni položaj, posao</source>
        <translation>Career, superiors, authority, employer, social status, profession, boss</translation>
    </message>
    <message>
        <source>Prijatelji, nade i želje, potpora, odabrani ljudi, radost</source>
        <translation>Friends, hopes, desires, good fortune, support, chosen people</translation>
    </message>
    <message>
        <source>Tajne, problemi, ograničenja, porazi, bolnica</source>
        <translation>Secrets, difficulties, poisoning, fears, debts, restrictions, defeats, hospitals</translation>
    </message>
    <message>
        <source>Ne mogu pronaći bazu podataka za ovaj jezik!</source>
        <translation>I cannot find the database for this language!</translation>
    </message>
    <message>
        <source>Kuća</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Koje ste pitanje postavili na početku ove sesije?</source>
        <translation>What was your question at the beginning of this session?</translation>
    </message>
    <message>
        <source>Ovan (Prva majka)</source>
        <translation>Aries (First mother)</translation>
    </message>
    <message>
        <source>Bik (Prva kći)</source>
        <translation>Taurus (First daughter)</translation>
    </message>
    <message>
        <source>Blizanci (Prvi nećak)</source>
        <translation>Gemini (First niece)</translation>
    </message>
    <message>
        <source>Rak (Četvrta majka)</source>
        <translation>Cancer (Fourth mother)</translation>
    </message>
    <message>
        <source>Lav (Četvrta kći)</source>
        <translation>Leo (Fourth daughter)</translation>
    </message>
    <message>
        <source>Djevica (Četvrti nećak)</source>
        <translation>Virgo (Fourth niece)</translation>
    </message>
    <message>
        <source>Vaga (Treća majka)</source>
        <translation>Libra (Third mother)</translation>
    </message>
    <message>
        <source>Škorpion (Treća kći)</source>
        <translation>Scorpio (Third daughter)</translation>
    </message>
    <message>
        <source>Strijelac (Treći nećak)</source>
        <translation>Sagittarius (Third niece)</translation>
    </message>
    <message>
        <source>Jarac (Druga majka)</source>
        <translation>Capricorn (Second mother)</translation>
    </message>
    <message>
        <source>Vodenjak (Druga kći)</source>
        <translation>Aquarius (Second daughter)</translation>
    </message>
    <message>
        <source>Ribe (Drugi nećak)</source>
        <translation>Pisces (Second niece)</translation>
    </message>
    <message>
        <source>Čitanje nije moguće: njegovi se tekstovi ne mogu pročitati iz datoteke %1.
%2

Ako datoteku upravo koristi drugi program, pokušajte ponovno za nekoliko trenutaka.</source>
        <translation>The reading cannot be made: its texts cannot be read from the file %1.
%2

If another program is using the file just now, try again in a few moments.</translation>
    </message>
    <message>
        <source>Imena figura sada se pišu fontom &quot;%1&quot;.</source>
        <translation>The names of the figures are now written in the font &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nema karte za izvještaj: najprije odaberite jedno od tri čitanja.</source>
        <translation>No chart to report yet: first choose one of the three readings.</translation>
    </message>
</context>
<context>
    <name>orvinel::Program</name>
    <message>
        <source>Kad je program zadnji put završio, ovi tekstovi nisu se mogli spremiti tamo gdje pripadaju. Sačuvani su u datotekama:
%1</source>
        <translation>When the program last ended, these texts could not be saved where they belong. They are kept in these files:
%1</translation>
    </message>
</context>
<context>
    <name>orvinel::SettingsWindow</name>
    <message>
        <source>Postavke</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Boja</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Preuzimam ovu boju figura!</source>
        <translation>Set the color!</translation>
    </message>
    <message>
        <source>Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu</source>
        <translation>Speed of sowing the figures: you can speed it up here if the casting of points is too slow!</translation>
    </message>
    <message>
        <source>Izlazim</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Crvena</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Zelena</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Plava</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Natrag na glavni prozor</source>
        <translation>Back to the main window</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>&amp;Zadana boja</source>
        <translation>&amp;Default colour</translation>
    </message>
    <message>
        <source>Zadana boja</source>
        <translation>Default colour</translation>
    </message>
    <message>
        <source>Klizači se vraćaju na zadanu boju; preuzmite je gumbom iznad.</source>
        <translation>Puts the sliders back at the default colour; take it with the button above.</translation>
    </message>
    <message>
        <source>Manji broj, brže slaganje: cijela karta za oko %1 s. Nova brzina vrijedi od sljedećeg čitanja.</source>
        <translation>Lower is faster: the whole chart in about %1 s. A new speed applies from the next reading.</translation>
    </message>
</context>
<context>
    <name>orvinel::ShieldWidget</name>
    <message>
        <source>Štit</source>
        <translation>Shield</translation>
    </message>
    <message>
        <source>Kuća %1</source>
        <translation>House %1</translation>
    </message>
    <message>
        <source>Pitatelj: kuća 1</source>
        <translation>Querent: house 1</translation>
    </message>
    <message>
        <source>Pitanje: kuća %1</source>
        <translation>Question: house %1</translation>
    </message>
    <message>
        <source>kuća %1</source>
        <translation>house %1</translation>
    </message>
    <message>
        <source>Nema ispunjenja</source>
        <translation>No perfection</translation>
    </message>
    <message>
        <source>Zamjena</source>
        <translation>Mutation</translation>
    </message>
    <message>
        <source>Prijenos</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Zauzeće</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>Spoj</source>
        <translation>Conjunction</translation>
    </message>
    <message>
        <source>Nećakinja %1</source>
        <translation>Niece %1</translation>
    </message>
    <message>
        <source>Kuća %1 (%2 + %3)</source>
        <translation>House %1 (%2 + %3)</translation>
    </message>
    <message>
        <source>Vaša figura ponovno</source>
        <translation>Your figure again</translation>
    </message>
    <message>
        <source>Figura stvari ponovno</source>
        <translation>Figure of the matter again</translation>
    </message>
</context>
<context>
    <name>orvinel::analysisentry</name>
    <message>
        <source>Analiza</source>
        <translation>Analysis</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcode</name>
    <message>
        <source>Šifra karte je prazna.</source>
        <translation>The chart code is empty.</translation>
    </message>
    <message>
        <source>Znak &quot;%1&quot; na mjestu %2 ne pripada šifri: ona ima samo znamenke 1 i 2 i crtice.</source>
        <translation>The character &quot;%1&quot; at position %2 does not belong in a code: it has only the digits 1 and 2 and hyphens.</translation>
    </message>
    <message>
        <source>Skupina %1 ima na mjestu %2 znamenku %3; redak figure je 1 (jedna točka) ili 2 (dvije točke).</source>
        <translation>Group %1 has the digit %3 at position %2; a row of a figure is 1 (one point) or 2 (two points).</translation>
    </message>
    <message>
        <source>U skupini %1 broj znamenki je %2, a treba ih biti četiri.</source>
        <translation>Group %1 has %2 digits instead of four.</translation>
    </message>
    <message>
        <source>Nedostaju crtice između četiri skupine.</source>
        <translation>The hyphens between the four groups are missing.</translation>
    </message>
    <message>
        <source>Broj skupina u šifri je %1, a treba ih biti četiri.</source>
        <translation>The code has %1 groups instead of four.</translation>
    </message>
    <message>
        <source>Primjer: %1</source>
        <translation>Example: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::chartcodeactions</name>
    <message>
        <source>Otvori kartu po šifri</source>
        <translation>Open chart by code</translation>
    </message>
    <message>
        <source>&amp;Šifra karte:</source>
        <translation>Chart &amp;code:</translation>
    </message>
    <message>
        <source>Situacija</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Environment and career</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmations</translation>
    </message>
    <message>
        <source>Či&amp;tanje:</source>
        <translation>&amp;Reading:</translation>
    </message>
    <message>
        <source>Otvori</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Otvori kartu po šifri...</source>
        <translation>Open chart by code...</translation>
    </message>
    <message>
        <source>Kopiraj šifru karte</source>
        <translation>Copy chart code</translation>
    </message>
    <message>
        <source>Tekstovi karte ne mogu se pročitati.</source>
        <translation>The texts of the chart cannot be read.</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>orvinel::chartreport</name>
    <message>
        <source>Šifra karte: %1</source>
        <translation>Chart code: %1</translation>
    </message>
</context>
<context>
    <name>orvinel::commandline</name>
    <message>
        <source>Orvinel, program za geomantiju.</source>
        <translation>Orvinel, a geomancy program.</translation>
    </message>
    <message>
        <source>Prikazuje ovu pomoć i izlazi.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Prikazuje verziju programa i izlazi.</source>
        <translation>Displays the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>ŠIFRA</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Otvara kartu po njezinoj šifri: četiri majke, svaka odozgo prema dolje, 1 za jednu točku i 2 za dvije, npr. 1211-2112-1222-2121.</source>
        <translation>Opens the chart by its code: the four mothers, each top to bottom, 1 for one point and 2 for two, e.g. 1211-2112-1222-2121.</translation>
    </message>
    <message>
        <source>Čitanje karte: situacija (situation, zadano), okolina i posao (career) ili afirmacije (affirmations).</source>
        <translation>The chart&apos;s reading: situation (the default), environment and career (career) or affirmations.</translation>
    </message>
    <message>
        <source>Jezik izvješća: hrvatski (hr), njemački (de) ili engleski (en); zadan je jezik iz postavki.</source>
        <translation>The report&apos;s language: Croatian (hr), German (de) or English (en); by default the language in the settings.</translation>
    </message>
    <message>
        <source>Izvješće završava analizom karte za kuću N (1 do 12), sa štitom.</source>
        <translation>The report ends with the chart&apos;s analysis for house N (1 to 12), shield included.</translation>
    </message>
    <message>
        <source>Raspored figura u kućama: programov (program, zadano) ili prema četvrtoj knjizi (fourth-book).</source>
        <translation>How the figures stand in the houses: the program&apos;s (program, the default) or after the fourth book (fourth-book).</translation>
    </message>
    <message>
        <source>DATOTEKA</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Zapisuje izvješće karte u datoteku (PDF za .pdf, RTF za .rtf) bez ijednog prozora, ne upisuje ništa u dnevnik i izlazi.</source>
        <translation>Writes the chart&apos;s report to the file (PDF for .pdf, RTF for .rtf) without any window, writes nothing to the journal and exits.</translation>
    </message>
    <message>
        <source>Pokušajte &apos;orvinel --help&apos; za više podataka.</source>
        <translation>Try &apos;orvinel --help&apos; for more information.</translation>
    </message>
    <message>
        <source>Neočekivan argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Upotreba: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>[opcije]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Opcije:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>--reading, --house, --placement i --export idu samo uz --chart ŠIFRA.</source>
        <translation>--reading, --house, --placement and --export go only with --chart CODE.</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;: hr, de ili en.</source>
        <translation>Unknown language &quot;%1&quot;: hr, de or en.</translation>
    </message>
    <message>
        <source>Šifra karte &quot;%1&quot;: %2</source>
        <translation>Chart code &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nepoznato čitanje &quot;%1&quot;: situation, career ili affirmations.</source>
        <translation>Unknown reading &quot;%1&quot;: situation, career or affirmations.</translation>
    </message>
    <message>
        <source>Kuća &quot;%1&quot; ne postoji: kuće su od 1 do 12.</source>
        <translation>There is no house &quot;%1&quot;: the houses are 1 to 12.</translation>
    </message>
    <message>
        <source>Nepoznat raspored &quot;%1&quot;: program ili fourth-book.</source>
        <translation>Unknown placement &quot;%1&quot;: program or fourth-book.</translation>
    </message>
    <message>
        <source>Za --export nedostaje ime datoteke.</source>
        <translation>--export lacks a file name.</translation>
    </message>
    <message>
        <source>Ime datoteke &quot;%1&quot; mora završavati s .pdf ili .rtf.</source>
        <translation>The file name &quot;%1&quot; must end in .pdf or .rtf.</translation>
    </message>
</context>
<context>
    <name>orvinel::editrescue</name>
    <message>
        <source>Opis nije spremljen u bazu podataka:
%1

Što da učinim s Vašim tekstom?</source>
        <translation>The description was not saved in the database:
%1

What should happen to your text?</translation>
    </message>
    <message>
        <source>Pokušaj ponovno</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Kopiraj u međuspremnik</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Spremi u datoteku…</source>
        <translation>Save to file…</translation>
    </message>
    <message>
        <source>Odbaci</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Odustani</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Spremi opis</source>
        <translation>Save description</translation>
    </message>
    <message>
        <source>opis.txt</source>
        <translation>description.txt</translation>
    </message>
    <message>
        <source>Datoteka %1 nije spremljena: %2</source>
        <translation>The file %1 was not saved: %2</translation>
    </message>
</context>
<context>
    <name>orvinel::handcastentry</name>
    <message>
        <source>Ručno bacanje</source>
        <translation>Cast by hand</translation>
    </message>
</context>
<context>
    <name>orvinel::journalexport</name>
    <message>
        <source>Moja situacija</source>
        <translation>My situation</translation>
    </message>
    <message>
        <source>Okolina i posao</source>
        <translation>Environment and career</translation>
    </message>
    <message>
        <source>Afirmacije</source>
        <translation>Affirmations</translation>
    </message>
    <message>
        <source>ostvarilo se</source>
        <translation>came true</translation>
    </message>
    <message>
        <source>djelomično</source>
        <translation>partly</translation>
    </message>
    <message>
        <source>nije se ostvarilo</source>
        <translation>did not</translation>
    </message>
    <message>
        <source>još ne</source>
        <translation>not yet</translation>
    </message>
    <message>
        <source>dnevnik</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>Izvoz dnevnika</source>
        <translation>Journal export</translation>
    </message>
    <message>
        <source>Datoteka %1 već postoji. Zamijeniti je?</source>
        <translation>The file %1 exists already. Replace it?</translation>
    </message>
    <message>
        <source>Datoteka %1 nije zapisana:
%2</source>
        <translation>The file %1 was not written:
%2</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Čitanje</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Pitanje</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Šifra</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Raspored</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Sudac</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>Ishod</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Datum ishoda</source>
        <translation>Date of the outcome</translation>
    </message>
    <message>
        <source>Bilješka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zmajeva spilja</source>
        <translation>Dragon&apos;s cave</translation>
    </message>
    <message>
        <source>Bilješka: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>Ishod: %1 (%2)</source>
        <translation>Outcome: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>orvinel::journalstatistics</name>
    <message>
        <source>Još nema čitanja za brojanje.</source>
        <translation>There are no readings to count yet.</translation>
    </message>
    <message>
        <source>Figure padaju onako kako ih pošten slučaj daje: odstupanja ovolika ili veća pojavila bi se i same od sebe u %1 % slučajeva.</source>
        <translation>The figures fall as fair chance gives them: deviations this large or larger would come about by themselves in %1 % of cases.</translation>
    </message>
    <message>
        <source>Neke figure padaju češće od drugih nego što bi pošten slučaj dao (samo u %1 % slučajeva bilo bi tako): ako bacate rukom, možda Vaša ruka nešto voli.</source>
        <translation>Some figures fall more often than fair chance would give (it would be so in only %1 % of cases): if you cast by hand, perhaps your hand has favourites.</translation>
    </message>
    <message>
        <source>Figure očito ne padaju kao slučajem: tolika odstupanja slučaj gotovo nikad ne daje. Ako bacate rukom, Vaše bacanje nije pošteno.</source>
        <translation>The figures plainly do not fall by chance: chance almost never gives deviations this large. If you cast by hand, your casting is not fair.</translation>
    </message>
    <message>
        <source>%1 čitanja još je premalo da bi se išta zaključilo: tek s njih %2 usporedba sa slučajem nešto govori.</source>
        <translation>%1 readings are still too few to conclude anything: only from %2 on does the comparison with chance say something.</translation>
    </message>
</context>
<context>
    <name>orvinel::pdfexport</name>
    <message>
        <source>Izvoz u PDF</source>
        <translation>Export as PDF</translation>
    </message>
</context>
<context>
    <name>orvinel::picturefile</name>
    <message>
        <source>Slika se ne može nacrtati.</source>
        <translation>The picture cannot be drawn.</translation>
    </message>
    <message>
        <source>Slika PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Vektorska slika SVG (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>Spremi sliku</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Slika nije spremljena u %1:
%2</source>
        <translation>The picture was not saved to %1:
%2</translation>
    </message>
    <message>
        <source>Spremi &amp;sliku</source>
        <translation>Save &amp;picture</translation>
    </message>
</context>
<context>
    <name>orvinel::placementmenu</name>
    <message>
        <source>Raspored kuća</source>
        <translation>House placement</translation>
    </message>
    <message>
        <source>Vrijedi od sljedećeg čitanja.</source>
        <translation>Applies from the next reading on.</translation>
    </message>
    <message>
        <source>Raspored programa</source>
        <translation>The program&apos;s own</translation>
    </message>
    <message>
        <source>Raspored Četvrte knjige</source>
        <translation>The Fourth Book&apos;s</translation>
    </message>
</context>
<context>
    <name>orvinel::programjournal</name>
    <message>
        <source>Čitanje nije upisano u dnevnik:
%1</source>
        <translation>The reading was not written to the journal:
%1</translation>
    </message>
    <message>
        <source>Dnevnik</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 ne može se otvoriti:
%2
Čitanja se sada ne bilježe.</source>
        <translation>The reading journal %1 cannot be opened:
%2
Readings are not recorded for now.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja bio je oštećen i premješten je u
%1
(%2).
Započet je novi dnevnik.</source>
        <translation>The reading journal was damaged and has been moved to
%1
(%2).
A new journal has been started.</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 nije pronađen. Započet je novi dnevnik.</source>
        <translation>The reading journal %1 was not found. A new journal has been started.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik: %1.
%2</source>
        <translation>Readings not written to the journal: %1.
%2</translation>
    </message>
    <message>
        <source>Dnevnik čitanja %1 smije se samo čitati. Čitanja se ne bilježe.</source>
        <translation>The reading journal %1 is read-only. Readings are not recorded.</translation>
    </message>
    <message>
        <source>Čitanja koja nisu upisana u dnevnik jer ga drugi program drži zauzetim: %1.
%2</source>
        <translation>Readings not written to the journal because another program holds it: %1.
%2</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada, koja je drugi program tada držao zauzetima, sada su upisana u dnevnik: %1.</source>
        <translation>Readings of the last session, which another program was holding up then, are written to the journal now: %1.</translation>
    </message>
    <message>
        <source>Čitanja iz prošlog rada koja dnevnik ne prima (%1): %2.
Sačuvana su u datoteci %3.</source>
        <translation>Readings of the last session that the journal does not take (%1): %2.
They are kept in the file %3.</translation>
    </message>
</context>
<context>
    <name>orvinel::startup</name>
    <message>
        <source>datoteka ne postoji</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>to nije obična datoteka</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>datoteka je oštećena ili nije baza podataka ovog programa</source>
        <translation>the file is damaged or is not a database of this program</translation>
    </message>
    <message>
        <source>drugi program je drži zauzetom</source>
        <translation>another program is holding it</translation>
    </message>
    <message>
        <source>datoteka se ne može čitati</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>Baza podataka %1 ne može se koristiti: %2. Prikazuju se hrvatski tekstovi.</source>
        <translation>The reading database %1 cannot be used: %2. The Croatian texts are shown instead.</translation>
    </message>
    <message>
        <source>Ne mogu otvoriti bazu podataka %1: %2. Program se zatvara.</source>
        <translation>The reading database %1 cannot be opened: %2. The program will close.</translation>
    </message>
</context>
</TS>
