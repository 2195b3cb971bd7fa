/*
 * Checks the work sheet print template. A record with a distinct value in every listed field is
 * filled into the template from makeTemplate, and each named text item must show its label with
 * that field's own value, both in the template and after prepare() breaks the text into printed
 * lines. A second test checks the document name built from the sheet number and date, and the PDF
 * file name that Printing proposes from it. The fill time is fixed at 14/03/2026 09:30 so that the
 * footer text can be predicted.
 */
#include "support/testsupport.h"

#include "gui/printing.h"
#include "report/reportpages.h"
#include "storage/layouts.h"
#include "worksheets/worksheetdocument.h"

#include <QTest>

namespace {

// A work sheet whose every field holds a value of its own, so that a value
// printed under another field's label shows.
Record distinctSheet() {
    // The values are placed by the layout's own field indices, and any field not listed stays an
    // empty string.
    const RecordLayout &l = Layouts::lavoro();
    QStringList v(l.fieldCount());
    const QList<QPair<const char *, QString>> fields = {
        {"NumScheda", "57"}, {"Data", "14/03/2026"}, {"Pagamento", "Bonifico bancario"},
        {"TipoImpianto", "Caldaia murale"}, {"Marca", "Baxi Luna3"}, {"Matricola", "BX-7781"},
        {"Alimentazione", "Metano"}, {"AnnoCostruz", "2015"}, {"Caratteristiche", "24 kW"},
        {"Ubicazione", "Cucina"}, {"Cliente", "Rossi Mario"}, {"CodFiscCli", "RSSMRA80A01D704X"},
        {"TelCli", "333 1234567"}, {"IndirizzoCli", "Via Emilia 12, Forl\u00EC"}, {"DataAccetta", "12/03/2026"},
        {"OraAccetta", "08:15"}, {"Luogo", "Domicilio"}, {"Tecnico", "Bianchi"}, {"Anomalie", "Perdita d'acqua"},
        {"Controlli", "Analisi fumi"}, {"Lavori", "Sostituito vaso"}, {"Ricambi", "Vaso d'espansione"},
        {"Raccomandazioni", "Pulizia annuale"}, {"Stato", "Concluso"}, {"Annotazioni", "Cliente assente"},
        {"Fattura", "Fattura 12"}, {"TotFattura", "120,50"}, {"DataRiconsegna", "13/03/2026"},
        {"OraRiconsegna", "17:45"}, {"Garanzia", "S\u00EC"}, {"Riconsegnato", "No"}};
    for (const auto &[name, value] : fields)
        v[l.indexOf(QLatin1String(name))] = value;
    return Record(l, v);
}

}

// Every text of the work sheet document: its label and its own value.
class TestWorksheetDocument : public QObject {
    Q_OBJECT
private slots:
    // The rows are named after the template objects. Most expected texts are a label, two spaces
    // and the value. The long text fields show only the value, and txtFattura joins Fattura with
    // TotFattura behind a euro sign.
    void everyFieldUnderItsLabel_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        const QList<QPair<const char *, const char *>> texts = {
            {"txtNumScheda", "Scheda Intervento n. 57"},
            {"txtData", "Data emissione:  14/03/2026"},
            {"txtPagamento", "Bonifico bancario"},
            {"txtFattura", "Fattura 12 - Importo totale: \u20AC 120,50"},
            {"txtCliente", "Cognome e nome:  Rossi Mario"},
            {"txtCodFiscCli", "Codice Fiscale:  RSSMRA80A01D704X"},
            {"txtTelCli", "Tel. cellulare:  333 1234567"},
            {"txtIndirizzoCli", "Indirizzo:  Via Emilia 12, Forl\u00EC"},
            {"txtTipoImpianto", "Tipo:  Caldaia murale"},
            {"txtMarca", "Marca e modello:  Baxi Luna3"},
            {"txtAnnoCostruz", "Anno costruzione:  2015"},
            {"txtMatricola", "Matricola n.  BX-7781"},
            {"txtAlimentazione", "Alimentazione:  Metano"},
            {"txtCaratteristiche", "Caratteristiche tecniche:  24 kW"},
            {"txtGaranzia", "Garanzia:  S\u00EC"},
            {"txtUbicazione", "Ubicazione:  Cucina"},
            {"txtDataAccetta", "Data inizio:  12/03/2026"},
            {"txtOraAccetta", "Ora inizio:  08:15"},
            {"txtLuogo", "Luogo intervento:  Domicilio"},
            {"txtDataRiconsegna", "Data riconsegna:  13/03/2026"},
            {"txtOraRiconsegna", "Ora riconsegna:  17:45"},
            {"txtTecnico", "Tecnico esecutore:  Bianchi"},
            {"txtAnomalie", "Perdita d'acqua"},
            {"txtControlli", "Analisi fumi"},
            {"txtLavori", "Sostituito vaso"},
            {"txtRicambi", "Vaso d'espansione"},
            {"txtRaccomandazioni", "Pulizia annuale"},
            {"txtStato", "Concluso"},
            {"txtRiconsegnato", "No"},
            {"txtAnnotazioni", "Cliente assente"},
            {"txtCalce", "Stampa eseguita in data 14/03/2026 alle ore 09:30:00"},
        };
        for (const auto &[object, text] : texts)
            QTest::newRow(object) << QString::fromLatin1(object) << QString::fromUtf8(text);
    }
    // Printed to a file, the sheet is proposed under its number and date.
    void nameTellsTheSheet() {
        // The fixture is needed because the proposed file lies in the program folder. The slashes
        // of the date become dashes in the name, so 14/03/2026 gives "…57 del 14-03-2026.pdf".
        ProgramFolderFixture folder;
        ReportTemplate t = WorksheetDocument::makeTemplate();
        WorksheetDocument::fill(t, distinctSheet(), QImage(), QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        QCOMPARE(t.documentName(), QStringLiteral("Scheda Intervento 57 del 14/03/2026"));
        // The prepared report must carry the same name as the template, since that name is what
        // the file proposal is built from.
        QCOMPARE(t.prepare().documentName, t.documentName());
        QCOMPARE(Printing::proposedFile(t.documentName()),
                 folder.file(QStringLiteral("Scheda Intervento 57 del 14-03-2026.pdf")));
    }

    void everyFieldUnderItsLabel() {
        QFETCH(QString, object);
        QFETCH(QString, text);
        ReportTemplate t = WorksheetDocument::makeTemplate();
        // An empty image is passed, so only the text items are checked.
        WorksheetDocument::fill(t, distinctSheet(), QImage(), QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        QCOMPARE(t.find(object)->text.plainText(), text);
        // What is printed: the same words, whole, however the lines wrap.
        const PreparedReport report = t.prepare();
        // The item is looked up on page 0 by its object name, and a missing item fails the test
        // here.
        const PreparedItem *item = report.item(0, object);
        QVERIFY(item);
        QString printed;
        // The lines are joined with spaces and both sides are simplified, so the double space
        // after each label and the points where lines break do not count, but a word that is lost
        // or cut does.
        for (const PreparedLine &line : item->lines)
            printed += line.text() + u' ';
        QCOMPARE(printed.simplified(), text.simplified());
    }
};

ORDIVO_TEST(TestWorksheetDocument)
#include "tst_worksheetdocument.moc"
