/*
 * Holds the Italian help texts as UTF-8 string constants and assembles them into titled pages, one
 * per HelpTopic. Each customer and contract paragraph is its own constant, so the general guide
 * and each area's page can share them while choosing different subsets. Larger areas are whole
 * initializer lists of paragraphs. helpPage picks a title and a sequence of paragraphs for a
 * topic, list flattens grouped paragraphs into a QStringList, and exportFirst builds the opening
 * sentence of the five export pages. HelpPage::text joins the paragraphs with blank lines, and
 * helpTopics returns the topics in a fixed order.
 */
#include "helptopics.h"

#include <initializer_list>

namespace {

using Paragraphs = std::initializer_list<const char *>;

// Each area's text is written once; the general guide is made of them.

const char *const kIntro =
    "Ordivo è il software pensato per le ditte che curano la manutenzione di impianti e apparecchiature "
    "tecniche presso i propri Clienti: caldaie, gruppi frigoriferi, compressori, impianti fotovoltaici, "
    "montascale, ascensori e molto altro. Consente di compilare, stampare e archiviare i contratti di "
    "manutenzione programmata, di tenere l'archivio dei Clienti e dei loro impianti e di emettere una Scheda "
    "di Lavoro per ogni intervento tecnico. Dal menu principale si accede alle tre aree di lavoro: Clienti e "
    "impianti, Contratti di manutenzione e Schede di Lavoro.";

// Customers and installations.
const char *const kCustPurpose =
    "L'archivio Clienti e impianti raccoglie in una scheda i dati di ciascun Cliente e del suo impianto. "
    "Serve anzitutto a velocizzare la compilazione dei contratti e delle Schede di Lavoro, nei quali i dati "
    "del Cliente e dell'impianto si importano con un clic invece di digitarli ogni volta; inoltre funziona "
    "come una vera e propria rubrica, dalla quale è possibile inviare per e-mail gli avvisi di scadenza della "
    "manutenzione e controllare codici fiscali, partite IVA, IBAN e numeri di carta di credito.";
// Shared by the general guide and the Customers page; in both it comes right after kCustPurpose.
// It lists the personal and payment fields of a customer card, so one edit here changes both
// pages.
const char *const kCustPersonal =
    "Nella prima parte della scheda si registrano i dati personali del Cliente: cognome e nome o ragione "
    "sociale, data, comune e provincia di nascita, sesso, recapito preferenziale, indirizzo, comune, provincia "
    "e CAP di residenza e modalità di pagamento preferita. Seguono i numeri di telefono di casa, dell'ufficio "
    "e del cellulare, il fax e l'indirizzo e-mail, quindi i dati utili per i pagamenti: codice fiscale, numero "
    "e scadenza della carta di credito, partita IVA e IBAN.";
// Shared by both customer texts. It covers the installation half of the card, the field for
// pending issues, and the checkbox that puts a customer in the list of people to call back.
const char *const kCustInstallation =
    "La seconda parte della scheda descrive l'impianto: tipo, marca e modello, anno di costruzione, numero di "
    "matricola, alimentazione, ubicazione e caratteristiche tecniche. Nel campo Questioni in sospeso si "
    "annotano le questioni ancora aperte con il Cliente; spuntando la casella Da ricontattare, il Cliente "
    "compare nell'elenco dei Clienti da ricontattare, che si apre con l'apposito pulsante e ricorda chi deve "
    "essere richiamato.";
// Used only by the Customers page. The general guide goes straight from kCustInstallation to
// kCustSchedule, so the minimum fields needed to save (customer name, due date and notice days)
// are stated only on the Customers page.
const char *const kCustInsert =
    "Per inserire una nuova scheda si preme Nuovo, si compilano i campi e si preme Salva: per il salvataggio "
    "sono necessari almeno il nome del Cliente, la data di scadenza della manutenzione e i giorni di "
    "preavviso. Per modificare una scheda già archiviata la si richiama con le frecce di scorrimento o con la "
    "ricerca, si apportano le modifiche e si preme di nuovo Salva.";
// Shared by both customer texts. It explains the due date, the notice period and the due list. It
// also states the calendar file's rules: its name, dates from today onward plus past ones up to 90
// days old marked as overdue, and re-import updating entries instead of duplicating them.
const char *const kCustSchedule =
    "La data di scadenza indica entro quando l'impianto deve essere sottoposto alla prossima manutenzione "
    "periodica, mentre i giorni di preavviso stabiliscono con quanto anticipo si desidera esserne avvisati. "
    "Il pulsante Visualizza scadenzario elenca tutti gli impianti la cui manutenzione è in scadenza, cioè "
    "quelli per i quali la data odierna rientra nel periodo di preavviso; con un doppio clic su una voce "
    "dell'elenco si richiama la scheda corrispondente. Il pulsante Calendario dello scadenzario salva nel file "
    "Scadenze.ics, nella cartella del programma, tutte le scadenze dalla data odierna in avanti e quelle passate "
    "da non più di 90 giorni, indicate come SCADUTA: il file si importa in qualsiasi programma di calendario o "
    "telefono, che avvisa con i giorni di preavviso di ciascun impianto, e importandolo di nuovo le scadenze già "
    "presenti vengono aggiornate anziché duplicate.";
// Shared by both customer texts. It quotes the reminder e-mail's subject and body with XYZ and
// GG/MM/AAAA as placeholders. The paragraph itself says that card data takes their place and that
// the message can be edited before it is sent.
const char *const kCustNotice =
    "Con il pulsante Invia avviso scadenza il programma prepara, nel proprio programma di posta elettronica, "
    "un messaggio indirizzato al Cliente con l'oggetto «Avviso di scadenza manutenzione periodica impianto» e "
    "un testo già pronto come questo: «Gentilissimo Sig. XYZ, con la presente le ricordiamo che il suo "
    "impianto XYZ, con matricola n. XYZ, deve essere sottoposto a manutenzione entro la data del GG/MM/AAAA. "
    "Pertanto, la preghiamo di contattarci il prima possibile per definire tempi e modalità di intervento da "
    "parte del nostro personale tecnico. In attesa di un suo riscontro, porgiamo cordiali saluti.» Al posto "
    "di XYZ e di GG/MM/AAAA compaiono i dati della scheda; il messaggio può essere modificato prima "
    "dell'invio.";
// Shared by both customer texts. It describes one card per installation, with Duplica copying the
// personal data into a new card while the original stays unchanged.
const char *const kCustDuplicate =
    "Se un Cliente possiede più impianti, per ciascuno di essi si registra una scheda. Per non dover digitare "
    "di nuovo i dati anagrafici si richiama la scheda già archiviata, si preme Duplica, si sostituiscono i "
    "dati del nuovo impianto e si preme Salva: la copia viene inserita in archivio come nuova scheda, mentre "
    "l'originale resta invariato.";
// Shared by both customer texts. It gives example filters for the Trova search and the double
// click that recalls a card from the results.
const char *const kCustSearch =
    "Il pulsante Trova apre la ricerca nell'archivio: si possono indicare uno o più filtri, come il nome del "
    "Cliente, il comune di residenza, la partita IVA, il codice fiscale, il tipo, la marca o la matricola "
    "dell'impianto, e il programma elenca le schede che li soddisfano. Con un doppio clic su una voce "
    "dell'elenco la scheda viene richiamata.";
// Shared by both customer texts. It covers the check buttons beside the tax code, VAT number, IBAN
// and card number, the issuing office reported for a valid VAT number, and the button that starts
// an e-mail to the customer.
const char *const kCustChecks =
    "I pulsanti accanto ai campi Codice fiscale, Partita IVA, IBAN e Carta di credito controllano la "
    "correttezza del dato inserito; se la partita IVA è valida, il programma indica anche l'ufficio "
    "provinciale che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail apre invece un nuovo "
    "messaggio indirizzato al Cliente nel proprio programma di posta elettronica.";
// Last customer paragraph of the general guide, which then moves on to contracts. The Customers
// page follows it with kCustOutput. It states the limit of three attachments per card.
const char *const kCustAttachments =
    "A ogni scheda è possibile allegare fino a tre file, ad esempio documenti, fotografie dell'impianto o "
    "certificazioni, ciascuno con una breve descrizione. I file vengono copiati nella cartella degli allegati "
    "del programma e si possono riaprire in qualsiasi momento con il pulsante Apri.";
// Used only by the Customers page: printing, print preview, PDF and export of the whole archive.
// In the general guide, export is covered once, for every archive, by kGeneralExport.
const char *const kCustOutput =
    "Infine, ogni scheda può essere stampata, visualizzata in anteprima di stampa o salvata in formato PDF, "
    "mentre il pulsante di esportazione trasferisce l'intero archivio dei Clienti e degli impianti in un file "
    "di Microsoft Excel.";

// Maintenance contracts.
const char *const kConModel =
    "Il modello di contratto di manutenzione programmata riporta i dati della Ditta manutentrice e "
    "dell'Utente, le caratteristiche dell'impianto, le operazioni comprese e quelle escluse dalla quota di "
    "contratto, le responsabilità contrattuali, le condizioni di recesso, la durata, il corrispettivo totale, "
    "la periodicità e l'importo dei canoni e le modalità di pagamento, insieme alla dichiarazione di consenso "
    "al trattamento dei dati personali.";
// Second in both contract texts, after kConModel. It explains that each contract's own data fills
// one A4 front page and that the shared general clauses can be printed on the backs of sheets in
// advance.
const char *const kConPage =
    "I dati propri di ciascun contratto occupano una sola facciata in formato A4. Sul retro del foglio vanno "
    "le clausole generali di contratto, uguali per tutti i Clienti: è quindi possibile stamparle in anticipo "
    "su una scorta di fogli, da usare poi per stampare i singoli contratti sul fronte.";
// Shared by both contract texts. It says the firm's data and logo are kept when leaving the
// contracts screen, and that user and installation data can be imported with Importa.
const char *const kConCompany =
    "I dati della Ditta manutentrice e il logo si inseriscono una sola volta: il programma li memorizza "
    "automaticamente all'uscita dalla schermata dei contratti e li ripropone alla successiva apertura. I dati "
    "dell'Utente e dell'impianto possono essere digitati oppure importati dall'archivio Clienti e impianti "
    "con il pulsante Importa.";
// Shared by both contract texts. A new contract takes the next number after those already in the
// archive, and Numerazione sets a higher starting number.
const char *const kConNumbering =
    "Premendo Nuovo, il programma predispone un contratto vuoto con la data odierna e gli assegna il numero "
    "successivo a quello dei contratti già presenti in archivio. Se si desidera che la numerazione parta da "
    "un numero più alto, ad esempio per proseguire quella di un registro già in uso, basta indicare il numero "
    "iniziale con il pulsante Numerazione.";
// Used only by the Contracts page, where it sits between kConNumbering and kConDuplicate; the
// general guide leaves it out, as it leaves out kCustInsert. It stresses that saving a recalled
// contract updates that contract instead of adding a new one.
const char *const kConInsert =
    "Per inserire un nuovo contratto in archivio si preme Nuovo, si compilano i campi e si preme Salva. Per "
    "modificare un contratto già archiviato lo si richiama con le frecce di scorrimento o con la ricerca, si "
    "apportano le modifiche e si preme di nuovo Salva: le variazioni vengono registrate sul contratto stesso, "
    "senza crearne uno nuovo.";
// Shared by both contract texts. It presents Duplica as the way to renew a contract without
// retyping the data that stays the same.
const char *const kConDuplicate =
    "Il pulsante Duplica serve a rinnovare un contratto senza digitare di nuovo i dati che non cambiano: si "
    "richiama il contratto da rinnovare, si preme Duplica, si aggiornano le voci da modificare e si preme "
    "Salva per inserire il nuovo contratto in archivio.";
// Shared by both contract texts. It combines the search filters and the three-attachment limit in
// one paragraph.
const char *const kConSearch =
    "Il pulsante Trova consente di ricercare i contratti in archivio combinando più filtri, come il nome "
    "dell'Utente, il comune di residenza, la data di stipula o la matricola dell'impianto. A ogni contratto "
    "si possono inoltre allegare fino a tre file, ad esempio la copia scansionata del contratto firmato.";
// Last contract paragraph in both texts. In the general guide it is followed by the whole of
// kWorkSheets, whose last two paragraphs also describe the cost summary.
const char *const kConOutput =
    "Ogni contratto può essere stampato oppure visualizzato in anteprima di stampa. Il pulsante PDF apre le "
    "clausole generali da stampare sul retro del contratto, che possono così essere consultate e stampate, "
    "mentre il pulsante di esportazione trasferisce l'intero archivio dei contratti in un file di Microsoft "
    "Excel.";

// Work sheets and the cost summary.
const Paragraphs kWorkSheets = {
    "La Scheda di Lavoro documenta ogni intervento tecnico eseguito su un impianto: i dati dell'impianto e "
    "del Cliente, la data, l'ora e il luogo di accettazione, il tecnico che ha eseguito il lavoro, le anomalie "
    "segnalate dal Cliente, i controlli effettuati, i lavori eseguiti, i ricambi utilizzati e le "
    "raccomandazioni rivolte al Cliente.",

    "Le Schede di Lavoro sono archiviate per anno solare: all'ingresso in quest'area si indica l'anno "
    "dell'archivio da aprire e si preme Apri. L'archivio di un anno non ancora utilizzato viene creato "
    "automaticamente alla prima apertura.",

    "Dal menu delle Schede di Lavoro si ottiene inoltre il riepilogo delle schede emesse in un qualsiasi "
    "periodo dell'anno, per tutti i Clienti oppure per un singolo Cliente o impianto, con il totale degli importi "
    "incassati, e, con il pulsante Fatture emesse, l'elenco delle fatture elettroniche emesse.",

    "Per ogni scheda si registrano lo stato dei lavori (non pronto, non riparabile, riparato o revisionato), "
    "gli estremi della ricevuta o della fattura emessa con il relativo importo totale, e la data e l'ora in "
    "cui l'impianto è stato riconsegnato al Cliente.",

    "Quando l'impianto viene restituito al Cliente si spunta la casella Riconsegnato. Così, con un solo clic "
    "sul pulsante dedicato, si ottiene l'elenco degli impianti non ancora riconsegnati; con un doppio clic su "
    "una voce dell'elenco si richiama la scheda corrispondente.",

    "Per emettere una nuova scheda si preme Nuovo, si compilano i campi e si preme Salva. Per aggiornare una "
    "scheda già archiviata, ad esempio quando i lavori sono terminati o l'impianto è stato riconsegnato, la "
    "si richiama con la ricerca o con le frecce di scorrimento, si apportano le modifiche e si preme di nuovo "
    "Salva.",

    "La numerazione delle schede è automatica: premendo Nuovo il programma conta le schede già presenti "
    "nell'archivio dell'anno e propone il numero successivo, partendo da 1 quando l'archivio è vuoto. Se si "
    "desidera che la numerazione parta da un numero più alto, ad esempio per proseguire quella di un "
    "blocchetto cartaceo già in uso, basta impostare il numero iniziale con l'apposita funzione.",

    "I dati del Cliente e dell'impianto possono essere importati dall'archivio Clienti e impianti con il "
    "pulsante Importa, senza doverli digitare di nuovo. Ogni scheda può poi essere stampata, visualizzata in "
    "anteprima di stampa o salvata in formato PDF, ad esempio per inviarla al Cliente per posta elettronica. "
    "Il pulsante Rapporto apre un nuovo Rapporto di controllo di efficienza energetica già compilato con i dati "
    "dell'impianto, e il pulsante Fattura la fattura elettronica dell'intervento; creata la fattura, i suoi "
    "estremi vengono scritti nella scheda, che viene salvata.",

    "La ricerca nell'archivio combina più criteri, come il numero della scheda, la data di emissione, il nome "
    "del Cliente, la marca o la matricola dell'impianto, il tecnico o lo stato dei lavori. A ogni scheda si "
    "possono inoltre allegare fino a tre file, ad esempio fotografie o documenti relativi all'intervento.",

    "Per ottenere il riepilogo si indica l'anno accanto a Riepilogo Schede di Lavoro emesse e si preme Apri; "
    "nella schermata che segue si possono indicare il nome del Cliente e la matricola dell'impianto, si "
    "sceglie il periodo indicando giorno e mese di inizio e di fine e si preme Visualizza riepilogo. Lasciando "
    "in bianco il nome del Cliente e la matricola, il riepilogo comprende le schede di tutti i Clienti.",

    "Il riepilogo elenca le schede emesse nel periodo, ciascuna con numero e data, Cliente, telefono, marca e "
    "modello dell'impianto e importo della ricevuta o della fattura, e ne mostra il totale. Con il pulsante "
    "Trova si cerca una voce nell'elenco e con Stampa riepilogo lo si stampa.",
};

// Four paragraphs used only by the CostSummary page. The general guide does not include them; it
// describes the summary through the end of kWorkSheets instead, so the two descriptions cover the
// same screen in separate wording.
const Paragraphs kCostSummary = {
    "Il riepilogo delle Schede di Lavoro mostra gli incassi derivanti dagli interventi di riparazione e di "
    "manutenzione in un qualsiasi periodo dell'anno, per tutti i Clienti oppure filtrati in base al nome del "
    "Cliente e/o al numero di matricola dell'impianto.",

    "Per ottenerlo, dal menu delle Schede di Lavoro si apre il riepilogo dell'anno desiderato, si indicano il "
    "nome del Cliente e/o il numero di matricola dell'impianto, si scelgono il giorno e il mese di inizio e di "
    "fine del periodo e si preme Visualizza riepilogo.",

    "Ogni riga del riepilogo riporta il numero e la data di emissione della scheda, il nome del Cliente, il "
    "suo recapito telefonico, la marca e il modello dell'impianto e il totale della ricevuta o della "
    "fattura; sotto l'elenco compare il totale degli importi fatturati nel periodo.",

    "Lasciando in bianco i campi di ricerca si ottengono le schede di tutti i Clienti emesse nel periodo "
    "indicato. Il riepilogo può essere stampato con il pulsante Stampa riepilogo.",
};

// Second paragraph of each of the five export pages, after the sentence built by exportFirst. It
// explains that one click creates the XLS file and that the file can be opened straight away.
const char *const kExportHow =
    "Dopo l'apertura della finestra con la tabella dei dati è sufficiente fare clic sull'icona di Excel: il "
    "file XLS viene creato immediatamente e, rispondendo Sì alla domanda che segue, può essere aperto subito.";
// Third and last paragraph of every export page.
const char *const kExportSave =
    "Una volta aperto, il file può essere salvato con il nome che si preferisce e nella cartella desiderata.";
// Never used as a paragraph by itself: exportFirst appends it to an opening fragment. That is why
// it starts with a space and a lower-case word and ends the sentence. Every fragment passed to
// exportFirst must therefore end without a trailing space or full stop.
const char *const kExportReader =
    " in un foglio di lavoro di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di "
    "gestire i file in formato XLS, ad esempio Open Office, Libre Office o Microsoft Office.";

// Used only by the general guide, where it opens the closing group of three paragraphs. In that
// guide it stands in for the separate export pages, summing them up in one paragraph.
const char *const kGeneralExport =
    "Ciascuno dei quattro archivi (contratti, Clienti e impianti, Schede di Lavoro, Rapporti di Controllo) "
    "può essere esportato per intero in un file in formato .XLS, leggibile con Microsoft Excel e con qualsiasi "
    "altro programma per ufficio, come Open Office o Libre Office.";
// Used only by the general guide. It describes the access password, how to change it with the
// Cambia password button of the login screen, and that all data lives in the program folder.
const char *const kGeneralPassword =
    "L'accesso al programma è protetto da una password scelta dall'utente, che si consiglia di comporre con "
    "almeno otto caratteri e che può essere cambiata in qualsiasi momento con il pulsante Cambia password "
    "della schermata di accesso. Al primo accesso, e dopo ogni nuova installazione, si utilizza la password "
    "iniziale benvenutissimo. Poiché tutti i dati risiedono nella cartella del programma, Ordivo può essere "
    "utilizzato anche in una rete locale oppure direttamente da una chiavetta USB.";
// Last paragraph of the general guide; the guide therefore ends on it.
const char *const kGeneralClosing =
    "Ordivo è lo strumento ideale per officine, laboratori e centri di assistenza tecnica che vogliono "
    "gestire contratti, Clienti e interventi in modo semplice e ordinato, risparmiando tempo e riducendo gli "
    "errori.";

// Four paragraphs used only by the ImportCustomers page. They cover the accepted file types and
// CSV encodings, how columns map to card fields, what Verifica reports and when rows are skipped
// as duplicates, and what Importa does, including the day's backup copy and the report file.
const Paragraphs kImportCustomers = {
    "Questa funzione aggiunge all'archivio Clienti e impianti le righe di un foglio di calcolo in formato CSV, "
    "OpenDocument (.ods) o Microsoft Excel (.xlsx): ogni riga del foglio diventa una nuova scheda. La prima riga "
    "del foglio deve contenere i nomi delle colonne. I file CSV possono essere scritti in UTF-8 o nella codifica "
    "di Windows, con i campi separati da punto e virgola, virgola o tabulazione.",

    "Dopo aver scelto il file con Sfoglia, la tabella delle colonne indica per ciascuna colonna del foglio il "
    "campo della scheda in cui andrà, riconosciuto dal nome della colonna (ad esempio Cognome e nome, Indirizzo, "
    "CAP, Comune, Codice fiscale, Partita IVA, Telefono, Marca, Matricola, Data scadenza). La scelta si può "
    "cambiare per ogni colonna; due colonne assegnate allo stesso campo, come Cognome e Nome, vengono unite. Il "
    "programma ricorda le scelte fatte per la volta successiva.",

    "Il pulsante Verifica controlla tutte le righe senza scrivere nulla ed elenca nel rapporto, con il numero di "
    "riga del foglio, ciò che andrebbe perso o non è corretto: testi più lunghi del campo, che verrebbero "
    "troncati; caratteri che l'archivio non può contenere; date non valide; codici fiscali, partite IVA e IBAN che "
    "non superano i controlli del programma, segnalati ma importati. Le righe senza il nome del Cliente e quelle "
    "di Clienti già presenti in archivio (stesso codice fiscale, stessa partita IVA, oppure stesso nome e "
    "indirizzo) vengono saltate, a meno di spuntare la casella che le importa comunque.",

    "Il pulsante Importa ripete la verifica e, dopo la conferma, aggiunge le schede in fondo all'archivio, dopo "
    "averne salvato la copia del giorno nella cartella Backup. Al termine il programma indica quante schede sono "
    "state importate, quante righe sono state saltate e quante hanno avvisi; il rapporto può essere stampato o "
    "salvato nel file Importazione_Clienti.txt della cartella del programma. Chiudendo la finestra con Annulla "
    "l'archivio resta com'era.",
};

// Seven paragraphs used only by the EfficiencyReports page. They cover the four-page form, the
// measurement table and the values computed while typing, and opening a report from a work sheet.
// They then list the fields needed to save, the printed and exported outputs, and the due-date
// list with its intervals by fuel and power.
const Paragraphs kEfficiencyReports = {
    "Ad ogni controllo di efficienza energetica di un impianto termico con generatore a fiamma, il tecnico deve "
    "compilare e firmare il Rapporto di controllo di efficienza energetica tipo 1 (gruppi termici) previsto dal "
    "DPR 74/2013, lasciarne una copia firmata al responsabile dell'impianto e trasmetterlo al catasto regionale "
    "degli impianti termici. La scheda dei Rapporti di Controllo, che si apre con il pulsante Rapporti di "
    "efficienza del menu principale, segue le sezioni del modello nazionale, dalla A alla F, distribuite su "
    "quattro pagine.",

    "Nella prima pagina si indicano i dati identificativi dell'impianto e del suo responsabile, la documentazione "
    "tecnica presente e il trattamento dell'acqua; il pulsante Importa Cliente riprende il nome e l'indirizzo "
    "dall'archivio Clienti e impianti, mentre l'impresa di manutenzione è quella indicata nei dati della ditta. "
    "La seconda pagina raccoglie i controlli sull'impianto e i dati del generatore, la terza le misure "
    "dell'analizzatore dei fumi e la quarta la check-list, le osservazioni, le raccomandazioni, le prescrizioni e "
    "le conclusioni. Le risposte Sì, No e N.C. (non controllabile) si danno spuntando la casella corrispondente; "
    "spuntandola di nuovo la risposta si annulla. Il tasto Invio, come il tasto Tab, passa al campo successivo "
    "anche da una pagina all'altra, nell'ordine delle sezioni del modello.",

    "Nella tabella delle misure si riportano, per ciascun modulo termico, le tre letture stampate "
    "dall'analizzatore: temperatura dei fumi e dell'aria comburente, O2, CO2, CO nei fumi secchi e rendimento di "
    "combustione, con la virgola per i decimali; per i combustibili liquidi si aggiunge l'indice di Bacharach. "
    "Mentre si digita, il programma calcola le medie, il rendimento minimo di legge (Allegato B del DPR 74/2013, "
    "secondo il tipo di generatore, la data di installazione e la potenza utile), il rendimento medio aumentato "
    "di 2 punti come consente la norma UNI 10389-1, il CO corretto allo 0% di O2 e gli esiti del confronto.",

    "Con il pulsante Rapporto della Scheda di Lavoro si apre un nuovo Rapporto già compilato con il Cliente, "
    "l'indirizzo, la marca e il modello, la matricola, il combustibile e la data della scheda. Il pulsante "
    "Duplica prepara il Rapporto del controllo successivo sullo stesso impianto, lasciando vuote le misure e la "
    "data del controllo. Con il pulsante Esci si torna alla schermata da cui la scheda dei Rapporti è stata "
    "aperta: la Scheda di Lavoro o la scheda Clienti così come erano state lasciate, altrimenti il menu "
    "principale.",

    "Per salvare il Rapporto sono necessari l'indirizzo dell'impianto, il responsabile, la data del controllo, la "
    "marca o la matricola del generatore, il combustibile, il tipo di generatore, la data di installazione, la "
    "potenza utile e almeno un modulo con le tre letture complete; i valori che un analizzatore non può misurare "
    "vengono rifiutati e il programma porta il cursore sul campo da correggere. Se il rendimento risulta "
    "inferiore al minimo di legge, o se sono indicate prescrizioni per un impianto dichiarato in grado di "
    "funzionare, il programma chiede conferma prima di salvare.",

    "Anteprima, Stampa e PDF producono il Rapporto su due pagine A4 con i riquadri per la firma del tecnico e "
    "del responsabile; il PDF viene salvato nel file Rapporto_Efficienza.pdf della cartella del programma. Il "
    "pulsante Catasto crea, nella cartella del programma, il file AllegatoII_codice catasto_data.xml da caricare "
    "nel portale del catasto regionale con la funzione di importazione dei rapporti: per crearlo servono, oltre "
    "ai dati del Rapporto, il numero di iscrizione al REA e il codice fiscale della ditta.",

    "Il pulsante Scadenze elenca, per ciascun impianto, l'ultimo Rapporto, la data entro cui va eseguito il "
    "controllo successivo e i giorni che mancano, secondo l'Allegato A del DPR 74/2013: ogni 4 anni per gli "
    "impianti a gas, metano o GPL da 10 a 100 kW e ogni 2 anni oltre i 100 kW; ogni 2 anni per quelli a "
    "combustibile liquido o solido da 10 a 100 kW e ogni anno oltre i 100 kW; sotto i 10 kW il Rapporto non è "
    "dovuto. I controlli già scaduti restano in elenco, indicati come SCADUTO. Con un doppio clic su una voce si "
    "richiama il Rapporto corrispondente; lo stesso elenco si apre dallo scadenzario dell'archivio Clienti con il "
    "pulsante Controlli di efficienza. Il pulsante Calendario dell'elenco salva nel file Scadenze_Efficienza.ics, "
    "nella cartella del programma, tutti i controlli in elenco, compresi quelli già scaduti, ciascuno nel giorno "
    "della sua scadenza con l'indicazione della matricola e dell'indirizzo dell'impianto: il file si importa in "
    "qualsiasi programma di calendario o telefono, che avvisa 30 giorni prima, e importandolo di nuovo i "
    "controlli già presenti vengono aggiornati anziché duplicati.",
};

// Two paragraphs for the FirmData page. The first says which firm fields the screen holds and
// where they appear; the second covers first-time defaults, the tax-regime codes and the checks
// made by Salva e chiudi.
const Paragraphs kFirmData = {
    "La schermata dei dati della ditta, che si apre con l'icona dell'edificio in alto a sinistra nel menu "
    "principale o con il pulsante Dati della ditta dei Rapporti di Controllo, raccoglie i dati dell'impresa di "
    "manutenzione riportati sui Rapporti di controllo, nei file per il catasto degli impianti termici e nelle "
    "fatture elettroniche: denominazione, partita IVA, codice fiscale, indirizzo della sede con il codice della "
    "nazione (IT per l'Italia), iscrizione al Repertorio Economico Amministrativo (REA), con la provincia "
    "dell'ufficio e il numero, e, nella sezione Fatturazione elettronica, il regime fiscale, l'IBAN del conto sul "
    "quale ricevere i bonifici e l'indirizzo di posta elettronica certificata (PEC) della ditta.",

    "La prima volta la schermata propone la denominazione, i codici e l'indirizzo della ditta indicati nella "
    "scheda dei contratti. Il regime fiscale si sceglie dall'elenco, in cui ogni voce comincia con il codice "
    "ufficiale: RF01 per il regime ordinario, RF02 per i contribuenti minimi, RF19 per il regime forfettario. "
    "Salva e chiudi controlla la partita IVA, il codice fiscale, il codice della nazione, l'IBAN e la forma "
    "dell'indirizzo PEC, quando sono indicati, e conserva i dati nel file Contratti.ini della cartella del "
    "programma; Annulla chiude la schermata senza modificarli.",
};

// The electronic invoice, the invoices issued and their export.
const Paragraphs kElectronicInvoice = {
    "Il pulsante Fattura della Scheda di Lavoro apre la finestra della fattura elettronica, già compilata con i "
    "dati della scheda e, quando nell'archivio Clienti è presente un Cliente con lo stesso nome o con lo stesso "
    "codice fiscale, con i dati della sua anagrafica. Il pulsante Importa permette di scegliere un altro Cliente "
    "dall'archivio.",

    "Per il Cliente si indicano il cognome e nome o la ragione sociale, il codice fiscale e/o la partita IVA, "
    "l'indirizzo, il CAP, il comune e la provincia, e se si tratta di un privato oppure di un'azienda o di un "
    "professionista. A un privato è attribuito il codice destinatario 0000000; per un'azienda si indica il "
    "codice destinatario di sette caratteri comunicato dal Cliente oppure, in sua mancanza, il suo indirizzo PEC.",

    "Il numero della fattura è proposto dalla numerazione delle fatture (il numero iniziale, impostato con il "
    "pulsante accanto al campo, più le fatture già emesse nell'anno) e può essere modificato; la data proposta è "
    "quella della Scheda di Lavoro.",

    "Le righe della fattura si scrivono nella tabella: descrizione, quantità, prezzo unitario, aliquota IVA (22 %, "
    "10 % per la manutenzione degli impianti di riscaldamento delle abitazioni, oppure 0 %) e, per le righe a "
    "0 %, il codice Natura dell'operazione, ad esempio N2.2 per le ditte in regime forfettario. La prima riga "
    "riporta l'intervento della scheda con il suo importo; con Aggiungi riga si possono indicare separatamente, "
    "ad esempio, la manodopera e i ricambi. Quando la casella I prezzi indicati includono l'IVA è spuntata, "
    "l'imponibile è ricavato in modo che il totale del documento coincida al centesimo con il totale della scheda.",

    "Sulle fatture senza IVA di importo superiore a 77,47 euro è applicata l'imposta di bollo virtuale di 2,00 "
    "euro. Come modalità di pagamento si sceglie il bonifico bancario, con l'IBAN della ditta, il contante oppure "
    "la carta di pagamento; il pagamento è indicato in un'unica soluzione.",

    "Crea fattura elettronica controlla i dati che il Sistema di Interscambio rifiuterebbe e, se ne trova uno, "
    "indica il campo da correggere; altrimenti scrive il file XML nella cartella Fatture del programma, con il "
    "nome richiesto (IT, la partita IVA della ditta, un progressivo e l'estensione .xml), registra la fattura tra "
    "le fatture emesse e riporta gli estremi della fattura sulla Scheda di Lavoro. Il file va poi trasmesso al "
    "Sistema di Interscambio, ad esempio caricandolo nel portale Fatture e Corrispettivi dell'Agenzia delle "
    "Entrate oppure consegnandolo al proprio intermediario.",

    "I pulsanti Anteprima, Stampa e PDF producono la copia di cortesia della fattura, da consegnare al Cliente: "
    "non sostituisce il file XML, che è la sola fattura valida ai fini fiscali. Il PDF è salvato nella cartella "
    "del programma con il nome Fattura_ seguito dal numero della fattura.",

    "I dati della ditta che emette la fattura (denominazione, partita IVA, codice fiscale, sede, regime fiscale e "
    "IBAN) sono quelli della schermata dei dati della ditta, che si apre con l'icona dell'edificio nel menu "
    "principale.",
};

// Three paragraphs for the IssuedInvoices page: the columns of the list, its order and totals,
// then the double click, the archive search and the export. The export also has its own page,
// ExportInvoices.
const Paragraphs kIssuedInvoices = {
    "L'elenco delle fatture emesse si apre con il pulsante Fatture emesse del menu delle Schede di Lavoro. Ogni "
    "riga riporta una fattura creata con Crea fattura elettronica: numero e data, Cliente, codice fiscale o "
    "partita IVA, imponibile, IVA, totale del documento, la Scheda di Lavoro da cui è stata emessa, con il suo "
    "anno, e il nome del file XML nella cartella Fatture.",

    "Le fatture sono elencate dalla più recente alla meno recente; in fondo all'elenco sono indicati il numero "
    "delle fatture e la somma degli imponibili, dell'IVA e dei totali. Il pulsante Trova cerca una parola nelle "
    "righe dell'elenco; Stampa stampa l'elenco con i totali.",

    "Con un doppio clic su una fattura si apre la Scheda di Lavoro da cui è stata emessa, nell'archivio del suo "
    "anno. Il pulsante Trova in archivio apre la ricerca delle fatture per Cliente, codice fiscale, numero, data, "
    "scheda, importo o nome del file: con un doppio clic sulla fattura trovata, questa viene selezionata "
    "nell'elenco. Il pulsante Esporta trasferisce tutte le fatture emesse in un file di Microsoft Excel.",
};


// Flattens groups of paragraphs into one list, first in group order and then in paragraph order
// within each group. Each literal is decoded as UTF-8, so letters such as è come out right only
// while this file is saved in UTF-8. For the General page the groups hold 1, 9, 7, 11 and 3
// paragraphs, giving 31 entries. An empty group adds nothing.
QStringList list(std::initializer_list<Paragraphs> parts) {
    QStringList out;
    for (const Paragraphs &part : parts)
        for (const char *p : part)
            out << QString::fromUtf8(p);
    return out;
}

// Builds the first paragraph of an export page from a fragment followed by kExportReader. For
// example, "…dei contratti di manutenzione" becomes "…dei contratti di manutenzione in un foglio
// di lavoro di Microsoft Excel, …", one sentence.
QString exportFirst(const char *what) { return QString::fromUtf8(what) + QString::fromUtf8(kExportReader); }

} // namespace

// Returns the 15 topics that helpPage has a case for, in a fixed order. General comes first, then
// the area pages, with the four older export pages grouped in the middle and ExportInvoices last,
// after IssuedInvoices. A topic added to helpPage is listed here only if it is also added to this
// list.
QList<HelpTopic> helpTopics() {
    return {HelpTopic::General,     HelpTopic::Contracts,       HelpTopic::Customers,
            HelpTopic::WorkSheets,  HelpTopic::CostSummary,     HelpTopic::ExportContracts,
            HelpTopic::ExportCustomers, HelpTopic::ExportWorkSheets, HelpTopic::ExportReports,
            HelpTopic::ImportCustomers, HelpTopic::EfficiencyReports, HelpTopic::FirmData,
            HelpTopic::ElectronicInvoice, HelpTopic::IssuedInvoices, HelpTopic::ExportInvoices};
}

// Separates paragraphs with a blank line in CRLF form, with nothing before the first or after the
// last. For example, ["A", "B"] gives "A\r\n\r\nB". A single paragraph comes back unchanged, and a
// page with no paragraphs gives an empty string.
QString HelpPage::text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

// Each case returns a title followed by its paragraphs, in that brace order. The paragraphs come
// from list, which flattens the shared constants, or, on the export pages, from three strings
// written out directly.
HelpPage helpPage(HelpTopic topic) {
    // There is no default label, so a compiler warning about unhandled enumerators can catch a new
    // HelpTopic that has no case here.
    switch (topic) {
    case HelpTopic::General:
        // The general guide, in this order: the introduction, nine customer paragraphs, seven
        // contract paragraphs, all eleven of kWorkSheets, and the three general paragraphs.
        // Customers come before contracts here, although helpTopics lists Contracts before
        // Customers.
        return {QStringLiteral("Uno sguardo a Ordivo"),
                list({{kIntro},
                      {kCustPurpose, kCustPersonal, kCustInstallation, kCustSchedule, kCustNotice, kCustDuplicate,
                       kCustSearch, kCustChecks, kCustAttachments},
                      {kConModel, kConPage, kConCompany, kConNumbering, kConDuplicate, kConSearch, kConOutput},
                      kWorkSheets,
                      {kGeneralExport, kGeneralPassword, kGeneralClosing}})};
    case HelpTopic::Contracts:
        // All eight contract paragraphs, in the general guide's order, with kConInsert added after
        // kConNumbering.
        return {QStringLiteral("Gestione contratti di manutenzione programmata."),
                list({{kConModel, kConPage, kConCompany, kConNumbering, kConInsert, kConDuplicate, kConSearch,
                       kConOutput}})};
    case HelpTopic::Customers:
        // All eleven customer paragraphs: the nine from the general guide plus kCustInsert after
        // kCustInstallation and kCustOutput at the end.
        return {QStringLiteral("Archivio Clienti e impianti."),
                list({{kCustPurpose, kCustPersonal, kCustInstallation, kCustInsert, kCustSchedule, kCustNotice,
                       kCustDuplicate, kCustSearch, kCustChecks, kCustAttachments, kCustOutput}})};
    case HelpTopic::WorkSheets:
        // The same eleven paragraphs that the general guide includes, under their own title.
        return {QStringLiteral("Emissione Schede di Lavoro."), list({kWorkSheets})};
    case HelpTopic::CostSummary:
        // The four paragraphs of kCostSummary, which appear on no other page.
        return {QStringLiteral("Riepilogo Schede di Lavoro."), list({kCostSummary})};
    case HelpTopic::ExportContracts:
        // Three paragraphs: the exportFirst sentence about the whole contracts archive, then
        // kExportHow and kExportSave. The other four export pages follow this pattern and differ
        // only in their title and opening fragment.
        return {QStringLiteral("Esportazione archivio contratti in Microsoft Excel."),
                {exportFirst("Questa funzione esporta l'intero archivio dei contratti di manutenzione"),
                 QString::fromUtf8(kExportHow), QString::fromUtf8(kExportSave)}};
    case HelpTopic::ExportCustomers:
        // The fragment names the customers' personal data together with their installations, the
        // two halves of a customer card.
        return {QStringLiteral("Esportazione archivio Clienti e Impianti in Microsoft Excel."),
                {exportFirst("Questa funzione esporta i dati anagrafici di tutti i Clienti e dei relativi impianti"),
                 QString::fromUtf8(kExportHow), QString::fromUtf8(kExportSave)}};
    case HelpTopic::ExportWorkSheets:
        // The fragment refers to the selected calendar year, since kWorkSheets explains that work
        // sheets are archived by year.
        return {QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel."),
                {exportFirst("Questa funzione esporta tutte le Schede di Lavoro emesse nell'anno solare selezionato"),
                 QString::fromUtf8(kExportHow), QString::fromUtf8(kExportSave)}};
    case HelpTopic::ExportReports:
        // A longer fragment listing the exported report fields. It too ends without punctuation,
        // so that kExportReader completes the sentence.
        return {QStringLiteral("Esportazione archivio Rapporti di Controllo in Microsoft Excel."),
                {exportFirst("Questa funzione esporta i dati principali di tutti i Rapporti di Controllo di "
                             "Efficienza Energetica in archivio (impianto, responsabile, generatore, data del "
                             "controllo e tecnico)"),
                 QString::fromUtf8(kExportHow), QString::fromUtf8(kExportSave)}};
    case HelpTopic::ImportCustomers:
        // The four import paragraphs; this page has no export-style opening.
        return {QStringLiteral("Importazione di Clienti e impianti da un foglio di calcolo."),
                list({kImportCustomers})};
    case HelpTopic::EfficiencyReports:
        // The seven paragraphs of kEfficiencyReports, in the order of the report's use.
        return {QStringLiteral("Rapporti di controllo di efficienza energetica."), list({kEfficiencyReports})};
    case HelpTopic::FirmData:
        // The two paragraphs of kFirmData.
        return {QStringLiteral("Dati della ditta di manutenzione."), list({kFirmData})};
    case HelpTopic::ElectronicInvoice:
        // The eight paragraphs of kElectronicInvoice, from opening the invoice window to the
        // courtesy copy and the firm data used.
        return {QStringLiteral("Fattura elettronica da una Scheda di Lavoro."), list({kElectronicInvoice})};
    case HelpTopic::IssuedInvoices:
        // The three paragraphs of kIssuedInvoices.
        return {QStringLiteral("Fatture emesse."), list({kIssuedInvoices})};
    case HelpTopic::ExportInvoices:
        // Last export page. Its fragment lists the exported invoice columns, matching those named
        // in kIssuedInvoices.
        return {QStringLiteral("Esportazione archivio Fatture emesse in Microsoft Excel."),
                {exportFirst("Questa funzione esporta tutte le fatture emesse: numero, data, Cliente, codice "
                             "fiscale o partita IVA, importi, Scheda di Lavoro e nome del file XML"),
                 QString::fromUtf8(kExportHow), QString::fromUtf8(kExportSave)}};
    }
    // Reached only for a value outside the listed enumerators, such as one produced by a cast. The
    // empty HelpPage has no title, and its text() returns an empty string.
    return {};
}
