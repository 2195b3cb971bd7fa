/*
 * Builds the guide's screen pictures: with the program folder redirected to a temporary folder and
 * the clock fixed, it creates the program's screens, fills several of them with the example data
 * below, and captures each one through picture(). Each capture is paired with its help topic and
 * caption, and the pictures keep the order of the appends. The frm screens are used only between
 * Startup::createScreens and Startup::destroyScreens. The invoice screens sit in a try block, so a
 * Failure drops only their pictures. At the end, null images are removed and the clock and folder
 * override are undone.
 */
#include "screenpictures.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "customerimport/frmimportaclienti.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "forms/recordbinding.h"
#include "forms/screens.h"
#include "gui/messages.h"
#include "invoicing/frmfattura.h"
#include "invoicing/frmfatture.h"
#include "invoicing/invoicefile.h"
#include "shell/frmavvio.h"
#include "shell/frmpassword.h"
#include "validation/frmdatiditta.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"
#include "worksheets/frmmenuriepcosti.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/programfolder.h"
#include "storage/firmdata.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// An example contract, so that the picture shows the card as it is used.
const QList<QPair<const char *, const char *>> kExample = {
    {"txtDitta", "Termoservice S.r.l."}, {"txtSede", "Forl\u00EC"}, {"txtProvRes", "FC"},
    {"txtCapRes", "47121"}, {"txtVia", "Via Emilia 12"}, {"txtPartitaIva", "12345670157"},
    {"txtTelUff", "0543 123456"}, {"txtTelCel", "333 1234567"}, {"txtNumContratto", "103"},
    {"txtLuogo", "Cesena"}, {"txtData", "15/01/2026"}, {"txtCliente", "Rossi Mario"},
    {"txtComuneCli", "Cesenatico"}, {"txtProvCli", "FC"}, {"txtCapCli", "47042"},
    {"txtViaCli", "Viale Carducci 5"}, {"txtTelCli", "0547 98765"}, {"txtQualitaCli", "Proprietario"},
    {"txtTipoImpianto", "Caldaia murale"}, {"txtMarca", "Vaillant ecoTEC plus"},
    {"txtMatricola", "VT-2231-88"}, {"txtAlimentazione", "Metano"}, {"txtAnnoCostruz", "2019"},
    {"txtCaratteristiche", "Condensazione, 24 kW"}, {"txtUbicazione", "Locale tecnico"},
    {"txtOpInc01", "Pulizia del bruciatore e dello scambiatore"}, {"txtOpInc02", "Analisi dei fumi"},
    {"txtOpEsc01", "Sostituzione di parti di ricambio"}, {"txtDurata", "12 mesi"},
    {"txtTotale", "180,00"}, {"txtPeriodicita", "Annuale"}, {"txtImpCanone", "180,00"},
    {"txtPagamento", "Bonifico bancario"}};

// An example customer and installation.
const QList<QPair<const char *, const char *>> kCustomer = {
    {"txtCliente", "Rossi Mario"}, {"txtDataNasc", "10/12/1965"}, {"txtComuneNasc", "Cesena"},
    {"txtProvNasc", "FC"}, {"txtSesso", "M"}, {"txtRecapito", "333 1234567"},
    {"txtIndirizzoRes", "Viale Carducci 5"}, {"txtProvRes", "FC"}, {"txtComuneRes", "Cesenatico"},
    {"txtCapRes", "47042"}, {"txtEstremi", "Bonifico bancario"}, {"txtTelCasa", "0547 98765"},
    {"txtEmail", "mario.rossi@esempio.it"}, {"txtCodFisc", "RSSMRA65T10C573X"},
    {"txtTipoImpianto", "Caldaia murale"}, {"txtMarca", "Vaillant ecoTEC plus"}, {"txtAnnoCostruz", "2019"},
    {"txtMatricola", "VT-2231-88"}, {"txtAlimentazione", "Metano"}, {"txtUbicazione", "Locale tecnico"},
    {"txtCaratteristiche", "Condensazione, 24 kW"}, {"txtQuestioni", "Preventivo per la canna fumaria"},
    {"txtDataScade", "15/03/2026"}, {"txtPreavviso", "30"}, {"txtNote", "Citofonare due volte"}};

// A small sheet to import, with one row the check has something to say of.
const char kSheet[] =
    "Cognome;Nome;Indirizzo;CAP;Comune;Prov;Codice fiscale;Telefono;Marca e modello;Matricola;Data scadenza\r\n"
    "Rossi;Mario;Viale Carducci 5;47042;Cesenatico;FC;RSSMRA65T10C573X;0547 98765;Vaillant ecoTEC plus;"
    "VT-2231-88;15/03/2026\r\n"
    "Bianchi;Anna;Via Emilia 40;47121;Forl\xC3\xAC;FC;BNCNNA70A41D704Z;0543 22113;Baxi Luna;BX-7781;02/05/2026\r\n"
    "Verdi;Luca;Corso Garibaldi 3;47521;Cesena;FC;;333 9876543;Immergas Victrix;IM-0042;31/06/2026\r\n";

// An example check report: a wall-hung gas boiler, one module.
const QList<QPair<const char *, const char *>> kReport = {
    {"txtCodiceCatasto", "CIT0045218"}, {"txtPotenzaImpianto", "24,00"}, {"txtIndirizzo", "Viale Carducci 5"},
    {"txtComune", "Cesenatico"}, {"txtProvincia", "FC"}, {"txtResponsabile", "Rossi Mario"},
    {"txtTitoloResponsabile", "Proprietario"}, {"txtIndirizzoResponsabile", "Viale Carducci 5, 47042 Cesenatico"},
    {"txtDichiarazioneConformita", "S"}, {"txtLibrettiUso", "S"}, {"txtLibrettoImpianto", "S"},
    {"txtLibrettoCompilato", "S"}, {"txtDurezza", "18,00"}, {"txtTrattamentoRiscaldamento", "Non richiesto"},
    {"txtTrattamentoSanitaria", "Filtrazione"}, {"txtDataInstallazione", "12/10/2019"},
    {"txtMarca", "Vaillant"}, {"txtModello", "ecoTEC plus"}, {"txtMatricola", "VT-2231-88"},
    {"txtCombustibile", "Gas naturale"}, {"txtTipoGeneratore", "A gas a condensazione"}, {"txtFluido", "Acqua"},
    {"txtEvacuazione", "Forzata"}, {"txtPotenzaFocolare", "25,50"}, {"txtPotenzaUtile", "24,00"},
    {"txtM1Portata", "2,60"}, {"txtM1UnitaPortata", "m3/h"}, {"txtM1NOx", "38,00"}};
// Used in two ways: typed into the firm-data screen by control name, and matched by control name
// onto FirmData keys to store a firm before the invoice screen is built.
const QList<QPair<const char *, const char *>> kFirm = {
    {"txtDenominazione", "Termoservice S.r.l."}, {"txtPartitaIva", "12345670157"}, {"txtCodFisc", "12345670157"},
    {"txtIndirizzo", "Via Emilia 12"}, {"txtCap", "47121"}, {"txtComune", "Forl\u00EC"}, {"txtProvincia", "FC"},
    {"txtReaUfficio", "FC"}, {"txtReaNumero", "301245"}, {"txtRegime", "RF01 Ordinario"},
    {"txtIban", "IT60X0542811101000000123456"}, {"txtPec", "termoservice@pec.it"}};

// The work sheet an example invoice is made from, and the invoices issued.
const QList<QPair<const char *, const char *>> kSheetToInvoice = {
    {"NumScheda", "57"}, {"Data", "14/01/2026"}, {"Cliente", "Rossi Mario"},
    {"IndirizzoCli", "Viale Carducci 5"}, {"CodFiscCli", "RSSMRA65T10C573X"},
    {"Lavori", "manutenzione ordinaria e analisi dei fumi"}, {"TotFattura", "122,00"},
    {"Pagamento", "Bonifico bancario"}};
// Set by control name on the invoice screen after setSheet and show.
const QList<QPair<const char *, const char *>> kInvoiceCustomer = {
    {"txtCapCli", "47042"}, {"txtComuneCli", "Cesenatico"}, {"txtProvinciaCli", "FC"}};
// Ten columns in the order of the fields array in screenPictures, and each row becomes one
// archived invoice. The third row carries the same sheet number and total as kSheetToInvoice.
const char *const kIssued[][10] = {
    // Numero, Data, NumScheda, AnnoScheda, Cliente, CodFiscPartitaIva, Imponibile, Imposta, Totale, NomeFile
    {"1", "09/01/2026", "51", "2026", "Bianchi Anna", "BNCNNA70A41D704Z", "90,91", "9,09", "100,00",
     "IT12345670157_00001.xml"},
    {"2", "12/01/2026", "54", "2026", "Condominio Aurora", "92012340400", "450,00", "99,00", "549,00",
     "IT12345670157_00002.xml"},
    {"3", "14/01/2026", "57", "2026", "Rossi Mario", "RSSMRA65T10C573X", "100,00", "22,00", "122,00",
     "IT12345670157_00003.xml"},
};
// Flue gas, air, O2, CO2, CO and efficiency, as the analyser printed them.
const char *const kReadings[3][6] = {{"58", "16", "4,8", "8,9", "22", "97,4"},
                                     {"59", "16", "4,9", "8,8", "24", "97,2"},
                                     {"59", "17", "4,8", "8,9", "23", "97,3"}};

// A screen showing no more than its title band and close button is not
// built yet: a picture of it would only puzzle the reader.
constexpr int kFewestControls = 5;

// Shows the screen and runs pending events, so layout and painting happen before the grab. It then
// counts the visible widgets of what it will grab, which is a WorkingScreen's panel() or else the
// screen itself. With fewer than kFewestControls visible it returns a null image, which
// screenPictures later drops. The screen is hidden again either way, so the next screen is
// pictured alone.
QImage picture(QWidget *screen) {
    screen->show();
    QApplication::processEvents();
    auto *working = qobject_cast<WorkingScreen *>(screen);
    QWidget *shown = working ? working->panel() : screen;
    int visible = 0;
    // findChildren reaches every descendant, not only direct children; each bool adds 0 or 1.
    for (const QWidget *w : shown->findChildren<QWidget *>())
        visible += w->isVisible();
    const QImage image = visible < kFewestControls ? QImage() : shown->grab().toImage();
    screen->hide();
    return image;
}

}  // namespace

QList<ScreenPicture> screenPictures() {
    // The temporary folder lives until the function returns. The override pointing at it is
    // cleared just before that, so it never outlives the folder.
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    // Fixed before any screen is created, so every build pictures the same moment.
    Clock::fix(QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
    Startup::createScreens();

    QList<ScreenPicture> out;
    out.append({HelpTopic::General, QStringLiteral("La schermata di accesso"), picture(frmPassword)});
    out.append({HelpTopic::General, QStringLiteral("Il menu principale"), picture(frmAvvio)});
    // Shown before the example goes in, so the values set are the ones grabbed.
    frmContratto->show();
    for (const auto &[name, value] : kExample)
        frmContratto->setText(name, QString::fromUtf8(value));
    out.append({HelpTopic::Contracts, QStringLiteral("La scheda del contratto di manutenzione"), picture(frmContratto)});
    frmClienti->show();
    for (const auto &[name, value] : kCustomer)
        frmClienti->setText(name, QString::fromUtf8(value));
    out.append({HelpTopic::Customers, QStringLiteral("L'archivio Clienti e impianti"), picture(frmClienti)});
    {
        // The sample sheet is written into the temporary folder. A failed open is not reported
        // here, and the import is still pictured.
        QFile sheet(folder.filePath(QStringLiteral("clienti.csv")));
        if (sheet.open(QIODevice::WriteOnly))
            sheet.write(kSheet);
        sheet.close();
        // A local import dialog parented to frmClienti; it is destroyed at the end of this block,
        // after its picture is taken.
        TfrmImportaClienti import(frmClienti);
        import.load(sheet.fileName());
        import.btnVerificaClick();
        import.txtFile->setText(QStringLiteral("/home/ufficio/Documenti/clienti.csv")); // not the temporary folder
        out.append({HelpTopic::ImportCustomers,
                    QStringLiteral("L'importazione da foglio di calcolo dopo la verifica delle righe"), picture(&import)});
    }
    // These three screens are pictured as they come up, with no example data entered.
    out.append({HelpTopic::WorkSheets, QStringLiteral("Il menu delle Schede di Lavoro"), picture(frmMenuLavoro)});
    out.append({HelpTopic::WorkSheets, QStringLiteral("La Scheda di Lavoro"), picture(frmLavoro)});
    out.append({HelpTopic::CostSummary, QStringLiteral("I criteri del riepilogo delle Schede di Lavoro"),
                picture(frmMenuRiepCosti)});

    ScreenRegistry::find(QStringLiteral("frmRapporto"));
    // Refills the report card for each page it pictures: show, the example fields, the
    // three-by-six readings grid, then the tab. Page 0 and page 2 give the two report pictures.
    // The grid must already hold items in its first three rows and six columns, because
    // QTableWidget::item returns null for an empty cell.
    const auto report = [](int page) {
        frmRapporto->show(); // a new visit blanks the card: the example goes in afterwards
        for (const auto &[name, value] : kReport)
            frmRapporto->setText(name, QString::fromUtf8(value));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c)
                frmRapporto->grdLetture->item(r, c)->setText(QString::fromUtf8(kReadings[r][c]));
        // The tab is chosen last, after all fields are filled, so the grabbed panel shows that
        // page with the example in it.
        frmRapporto->tabSezioni->setCurrentIndex(page);
        return picture(frmRapporto);
    };
    out.append({HelpTopic::EfficiencyReports, QStringLiteral("Il Rapporto di controllo: i dati identificativi"),
                report(0)});
    out.append({HelpTopic::EfficiencyReports,
                QStringLiteral("Il Rapporto di controllo: le misure e i valori calcolati"), report(2)});
    {
        // A local firm-data screen parented to frmAvvio, shown before its fields are set through
        // RecordBinding by control name.
        TfrmDatiDitta firm(frmAvvio);
        firm.show();
        for (const auto &[name, value] : kFirm)
            RecordBinding::setText(&firm, QLatin1String(name), QString::fromUtf8(value));
        out.append({HelpTopic::FirmData, QStringLiteral("I dati della ditta di manutenzione"), picture(&firm)});
    }
    // Nothing the invoice screens might have to say, nor a file they cannot
    // write, may stop the build: such a picture is left out.
    try {
        Messages::Recorder quiet;
        FirmData::Firm firm;
        // Each FirmData key takes the kFirm value whose control name matches, stored through the
        // key's member pointer. Keys with no match stay empty. The firm is then written before the
        // invoice screen is built.
        for (const FirmData::Key &k : FirmData::keys())
            for (const auto &[name, value] : kFirm)
                if (QLatin1String(k.control) == QLatin1String(name))
                    firm.*k.value = QString::fromUtf8(value);
        FirmData::write(firm);
        const RecordLayout &sheetLayout = Layouts::lavoro();
        // Starts as one empty string per field of the work-sheet layout. Each example value is
        // then placed at its field's index in the layout.
        QStringList sheet(sheetLayout.fieldCount());
        for (const auto &[name, value] : kSheetToInvoice)
            sheet[sheetLayout.indexOf(QLatin1String(name))] = QString::fromUtf8(value);
        // setSheet is called before show, and the customer fields are set after both.
        TfrmFattura invoice(frmAvvio);
        invoice.setSheet(Record(sheetLayout, sheet));
        invoice.show();
        for (const auto &[name, value] : kInvoiceCustomer)
            RecordBinding::setText(&invoice, QLatin1String(name), QString::fromUtf8(value));
        out.append({HelpTopic::ElectronicInvoice, QStringLiteral("La fattura elettronica di una Scheda di Lavoro"),
                    picture(&invoice)});

        // Three invoices are appended to the invoice archive before the list screen is built, so
        // the list has rows to picture.
        const RecordLayout &issued = Layouts::fattura();
        for (const auto &row : kIssued) {
            QStringList values(issued.fieldCount());
            const char *const fields[] = {"Numero", "Data", "NumScheda", "AnnoScheda", "Cliente",
                                          "CodFiscPartitaIva", "Imponibile", "Imposta", "Totale", "NomeFile"};
            for (int i = 0; i < 10; ++i)
                values[issued.indexOf(QLatin1String(fields[i]))] = QString::fromUtf8(row[i]);
            // Anno is not among the ten columns, so it is set apart for every row.
            values[issued.indexOf(QStringLiteral("Anno"))] = QStringLiteral("2026");
            Invoicing::archive().append(values);
        }
        // Built only after all three rows are archived.
        TfrmFatture list(frmAvvio);
        out.append({HelpTopic::IssuedInvoices, QStringLiteral("L'elenco delle fatture emesse"), picture(&list)});
    } catch (const Failure &) {
    }
    // The screens are destroyed first; the captured images are already held in out.
    Startup::destroyScreens();
    // Drops the null images picture() returned for screens too bare to show. Pictures lost to a
    // Failure were never appended.
    out.removeIf([](const ScreenPicture &p) { return p.image.isNull(); });
    // A null date-time and an empty path undo the fix and the override, in the reverse order of
    // setting them.
    Clock::fix(QDateTime());
    ProgramFolder::setOverride(QString());
    return out;
}
