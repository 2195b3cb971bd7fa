/*
 * Builds spreadsheet exports of the record archives from five fixed column designs, a table of
 * cells read straight from record bytes, and a writer that turns the table into an HTML worksheet
 * that spreadsheet programs open. ExportTable::read scans an archive once, trims each column's
 * field and any joined field, and packs a record's cells into one byte array with their end
 * offsets; cell() hands out views into that array. ExportWriter::write then emits the header row
 * from the design, followed by every table row, trimmed again and escaped. The table keeps only a
 * reference to its design, and the designs here are static.
 */
#include "exportsheet.h"

#include "platform/ansi.h"
#include "storage/efficiencylayout.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"

#include <QBuffer>
#include <algorithm>
#include <QIODevice>

namespace {

// Every byte up to and including the space counts as blank, so control bytes and NULs at a field's
// edges are trimmed along with spaces.
inline bool blank(unsigned char c) { return c <= 32; }

// A field is a length byte followed by its text. The length is capped at the layout's maxLength,
// so a damaged length byte of 200 in a 30-byte field still reads only 30 bytes. begin and end
// point into the record itself and nothing is copied; an all-blank field gives begin == end.
void trimmedField(const RecordLayout &layout, const char *record, int i, const char *&begin, const char *&end) {
    const unsigned char *at = reinterpret_cast<const unsigned char *>(record + layout.offset(i));
    begin = reinterpret_cast<const char *>(at + 1);
    end = begin + std::min<int>(at[0], layout.field(i).maxLength);
    while (begin < end && blank(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end > begin && blank(static_cast<unsigned char>(end[-1])))
        --end;
}

// Converts a UTF-8 literal of this file, such as a separator or a header with accented letters,
// into the code-page bytes that cells are kept in.
QByteArray ansi(const char *utf8) { return Ansi::encode(QString::fromUtf8(utf8)); }

}

// Each design is built on its first call and kept for the rest of the run. This one has 25
// columns, the most ExportTable::maxColumns allows, so another column needs that limit raised;
// read() checks the limit only with Q_ASSERT. ComuneCli joined to ProvCli with a space gives cells
// like "Roma RM".
const ExportDesign &ExportDesign::contracts() {
    static const ExportDesign d{Layouts::contratto(), "Contratti.xls", "Riepilogo Contratti", {
        {"NumContratto", nullptr, "", "Contratto n.", "Contratto n.", 200},
        {"Data", nullptr, "", "Data stipula", "Data", 150},
        {"Luogo", nullptr, "", "Luogo stipula", "Luogo stipula", 250},
        {"Cliente", nullptr, "", "Cognome e nome Utente", "Cognone e nome Utente", 250},
        {"ComuneCli", "ProvCli", " ", "Comune di residenza", "Comune di residenza", 250},
        {"ViaCli", nullptr, "", "Via e numero civico", "Via e numero civico", 300},
        {"PartitaIvaCli", nullptr, "", "Partita IVA", "Partita IVA", 200},
        {"CodFiscCli", nullptr, "", "Codice Fiscale", "Codice Fiscale", 200},
        {"TelCli", nullptr, "", "Telefono", "Recapito telefonico", 250},
        {"QualitaCli", nullptr, "", "Qualità", "Qualità", 250},
        {"TipoImpianto", nullptr, "", "Tipo impianto", "Tipo impianto", 250},
        {"Marca", nullptr, "", "Marca e modello", "Marca e modello", 250},
        {"Matricola", nullptr, "", "Matricola n.", "Matricola n.", 250},
        {"Alimentazione", nullptr, "", "Alimentazione", "Alimentazione", 250},
        {"AnnoCostruz", nullptr, "", "Anno costruzione", "Anno costruzione", 200},
        {"Caratteristiche", nullptr, "", "Caratteristiche tecniche", "Caratteristiche tecniche", 350},
        {"Ubicazione", nullptr, "", "Ubicazione", "Ubicazione", 300},
        {"Durata", nullptr, "", "Durata contratto", "Durata contratto", 250},
        {"Totale", nullptr, "", "Totale corrispettivo", "Totale corrispettivo", 200},
        {"Periodicita", nullptr, "", "Periodicità canone", "Periodicità canone", 250},
        {"ImpCanone", nullptr, "", "Importo canone", "Importo canone", 200},
        {"Pagamento", nullptr, "", "Modalità di pagamento", "Modalità di pagamento", 250},
        {"OpInc01", nullptr, "", "Operazione 1 inclusa in contratto", "Operazione 1 inclusa in contratto", 300},
        {"OpInc02", nullptr, "", "Operazione 2 inclusa in contratto", "Operazione 2 inclusa in contratto", 300},
        {"OpInc03", nullptr, "", "Operazione 3 inclusa in contratto", "Operazione 3 inclusa in contratto", 300},
    }};
    return d;
}

// Also 25 columns, at the maxColumns limit. Each town is joined to its province with a space, so
// the birthplace cell reads like "Milano MI".
const ExportDesign &ExportDesign::customers() {
    static const ExportDesign d{Layouts::cliente(), "Clienti.xls", "Clienti e Impianti", {
        {"Cliente", nullptr, "", "Cognome e nome Cliente", "Cognome e nome Cliente", 250},
        {"DataNasc", nullptr, "", "Data di nascita", "Data di nascita", 200},
        {"ComuneNasc", "ProvNasc", " ", "Comune / Stato estero di nascita", "Comune di nascita", 250},
        {"Recapito", nullptr, "", "Recapito preferenziale", "Recapito preferenziale", 250},
        {"IndirizzoRes", nullptr, "", "Indirizzo di residenza", "Indirizzo di residenza", 300},
        {"ComuneRes", "ProvRes", " ", "Comune di residenza", "Comune di residenza", 250},
        {"Estremi", nullptr, "", "Modalità di pagamento", "Modalità di pagamento", 250},
        {"TelCasa", nullptr, "", "Tel. casa", "Tel. casa", 250},
        {"TelUff", nullptr, "", "Tel. ufficio", "Tel. ufficio", 250},
        {"TelCel", nullptr, "", "Tel. cellulare", "Tel. cellulare", 250},
        {"Fax", nullptr, "", "Fax", "Fax", 250},
        {"Email", nullptr, "", "E-mail", "E-mail", 250},
        {"CodFisc", nullptr, "", "Codice fiscale", "Codice fiscale", 250},
        {"PartitaIva", nullptr, "", "Partita IVA", "Partita IVA", 250},
        {"Carta", nullptr, "", "Carta di credito n.", "Carta di credito n.", 300},
        {"Iban", nullptr, "", "IBAN", "IBAN", 300},
        {"TipoImpianto", nullptr, "", "Tipo impianto", "Tipo impianto", 250},
        {"Marca", nullptr, "", "Marca e modello", "Marca e modello", 250},
        {"Matricola", nullptr, "", "Matricola n.", "Matricola n.", 250},
        {"Alimentazione", nullptr, "", "Alimentazione", "Alimentazione", 250},
        {"Ubicazione", nullptr, "", "Ubicazione", "Ubicazione", 300},
        {"Caratteristiche", nullptr, "", "Caratteristiche tecniche", "Caratteristiche tecniche", 300},
        {"Questioni", nullptr, "", "Questioni in sospeso", "Questioni in sospeso", 300},
        {"DataScade", nullptr, "", "Scadenza manutenzione", "Scadenza manutenzione", 200},
        {"Note", nullptr, "", "Note", "Note", 300},
    }};
    return d;
}

// Also 25 columns. The invoice column joins Fattura and TotFattura with " € ", which read()
// encodes to the code page. When TotFattura is blank, the cell ends in the separator, and the
// writer's trim removes only the blank after the euro sign.
const ExportDesign &ExportDesign::workSheets() {
    static const ExportDesign d{Layouts::lavoro(), "Schede_di_Lavoro.xls", "Riepilogo Schede di Lavoro", {
        {"NumScheda", nullptr, "", "Scheda di Lavoro n.", "Scheda n.", 160},
        {"Data", nullptr, "", "Data emissione", "Data emissione", 120},
        {"Pagamento", nullptr, "", "Modalità di pagamento", "Modalità di pagamento", 250},
        {"TipoImpianto", nullptr, "", "Tipo impianto", "Tipo impianto", 250},
        {"Marca", nullptr, "", "Marca e modello impianto", "Marca e modello impianto", 250},
        {"AnnoCostruz", nullptr, "", "Anno costruzione", "Anno costruzione", 200},
        {"Matricola", nullptr, "", "Matricola n.", "Matricola n.", 250},
        {"Alimentazione", nullptr, "", "Alimentazione", "Alimentazione", 250},
        {"Caratteristiche", nullptr, "", "Caratteristiche tecniche", "Caratteristiche tecniche", 350},
        {"Cliente", nullptr, "", "Cognome e nome Cliente", "Cognome e nome Cliente", 250},
        {"CodFiscCli", nullptr, "", "Codice Fiscale", "Codice fiscale", 250},
        {"TelCli", nullptr, "", "Tel.", "Tel.", 200},
        {"IndirizzoCli", nullptr, "", "Indirizzo e città", "Indirizzo e città", 300},
        {"DataAccetta", nullptr, "", "Data inizio lavori", "Data inizio lavori", 250},
        {"Luogo", nullptr, "", "Luogo intervento", "Luogo intervento", 250},
        {"Tecnico", nullptr, "", "Tecnico esecutore", "Tecnico esecutore", 250},
        {"Anomalie", nullptr, "", "Anomalie segnalate dal Cliente", "Anomalie segnalate dal Cliente", 400},
        {"Controlli", nullptr, "", "Controlli effettuati", "Controlli effettuati", 400},
        {"Lavori", nullptr, "", "Lavori eseguiti", "Lavori eseguiti", 400},
        {"Ricambi", nullptr, "", "Ricambi e materiali utilizzati", "Ricambi e materiali utilizzati", 400},
        {"Raccomandazioni", nullptr, "", "Raccomandazioni per il Cliente", "Raccomandazioni per il Cliente", 400},
        {"Stato", nullptr, "", "Stato dei lavori", "Stato dei lavori", 250},
        {"Annotazioni", nullptr, "", "Annotazioni", "Annotazioni", 400},
        {"Fattura", "TotFattura", " \u20AC ", "Estremi ricevuta o fattura", "Estremi ricevuta o fattura", 250},
        {"DataRiconsegna", nullptr, "", "Data riconsegna impianto", "Data riconsegna impianto", 250},
    }};
    return d;
}

// 20 columns. The joined pairs build the technician's name from first and last name, and the visit
// time as arrival " - " departure, for example "09:00 - 10:30".
const ExportDesign &ExportDesign::reports() {
    static const ExportDesign d{Layouts::rapporto(), "Rapporti.xls", "Rapporti di controllo", {
        {"CodiceCatasto", nullptr, "", "Codice catasto", "Codice catasto", 200},
        {"CodiceBollino", nullptr, "", "Codice bollino", "Codice bollino", 200},
        {"DataControllo", nullptr, "", "Data del controllo", "Data del controllo", 150},
        {"Responsabile", nullptr, "", "Responsabile dell'impianto", "Responsabile dell'impianto", 250},
        {"TitoloResponsabile", nullptr, "", "In qualità di", "In qualità di", 200},
        {"IndirizzoResponsabile", nullptr, "", "Indirizzo del responsabile", "Indirizzo del responsabile", 300},
        {"Indirizzo", nullptr, "", "Indirizzo dell'impianto", "Indirizzo dell'impianto", 300},
        {"Comune", "Provincia", " ", "Comune dell'impianto", "Comune dell'impianto", 250},
        {"Marca", nullptr, "", "Marca", "Marca", 200},
        {"Modello", nullptr, "", "Modello", "Modello", 200},
        {"Matricola", nullptr, "", "Matricola n.", "Matricola n.", 200},
        {"Combustibile", nullptr, "", "Combustibile", "Combustibile", 200},
        {"TipoGeneratore", nullptr, "", "Tipo di generatore", "Tipo di generatore", 200},
        {"DataInstallazione", nullptr, "", "Data di installazione", "Data di installazione", 150},
        {"PotenzaUtile", nullptr, "", "Potenza utile nominale (kW)", "Potenza utile nominale (kW)", 150},
        {"PotenzaFocolare", nullptr, "", "Potenza al focolare (kW)", "Potenza al focolare (kW)", 150},
        {"PuoFunzionare", nullptr, "", "L'impianto può funzionare (S/N)", "L'impianto può funzionare (S/N)", 150},
        {"ProssimaManutenzione", nullptr, "", "Prossima manutenzione consigliata", "Prossima manutenzione consigliata",
         200},
        {"NomeTecnico", "CognomeTecnico", " ", "Tecnico", "Tecnico", 250},
        {"OraArrivo", "OraPartenza", " - ", "Orario del controllo", "Orario del controllo", 150},
    }};
    return d;
}

// 9 columns. The work-sheet reference joins number and year with "/", so sheet 12 reads "12/"
// followed by its year.
const ExportDesign &ExportDesign::invoices() {
    static const ExportDesign d{Layouts::fattura(), "Fatture.xls", "Fatture emesse", {
        {"Numero", nullptr, "", "Fattura n.", "Fattura n.", 120},
        {"Data", nullptr, "", "Data", "Data", 120},
        {"Cliente", nullptr, "", "Cliente", "Cliente", 300},
        {"CodFiscPartitaIva", nullptr, "", "Codice fiscale o partita IVA", "Codice fiscale o partita IVA", 200},
        {"Imponibile", nullptr, "", "Imponibile", "Imponibile", 120},
        {"Imposta", nullptr, "", "IVA", "IVA", 120},
        {"Totale", nullptr, "", "Totale documento", "Totale documento", 120},
        {"NumScheda", "AnnoScheda", "/", "Scheda di Lavoro n.", "Scheda di Lavoro n.", 160},
        {"NomeFile", nullptr, "", "File della fattura", "File della fattura", 250},
    }};
    return d;
}

// Drops every row, which invalidates any cell views. The design stays, so the table can read
// another archive.
void ExportTable::clear() { m_rows.clear(); }

// Each column's field indexes are looked up once before the scan, not once per record. A column
// without a joined field gets -1, and the record loop then skips the join.
bool ExportTable::read(const ArchiveFile &archive) {
    struct Part { int field, joined; QByteArray separator; };
    std::vector<Part> parts;
    for (const ExportColumn &c : m_design.columns)
        parts.push_back({m_design.layout.indexOf(QLatin1String(c.field)),
                         c.joinedField ? m_design.layout.indexOf(QLatin1String(c.joinedField)) : -1,
                         ansi(c.separator)});
    Q_ASSERT(parts.size() <= size_t(maxColumns));
    // One scratch buffer serves every record, so its capacity grows only a few times. Each row
    // then copies just the bytes it used.
    QByteArray bytes;
    try {
        // scan calls the lambda once per record, in file order; the record's position is not
        // needed here.
        archive.scan([&](qint64, const char *record) {
            Row row;
            bytes.clear();
            for (size_t i = 0; i < parts.size(); ++i) {
                const Part &p = parts[i];
                const char *begin, *end;
                trimmedField(m_design.layout, record, p.field, begin, end);
                bytes.append(begin, end - begin);
                if (p.joined >= 0) {
                    bytes.append(p.separator);
                    trimmedField(m_design.layout, record, p.joined, begin, end);
                    bytes.append(begin, end - begin);
                }
                // Ends are cumulative. Cells "Rossi", "" and "Roma RM" give ends 5, 5, 12, so an
                // empty cell takes no bytes.
                row.ends[i] = quint16(bytes.size());
            }
            row.bytes = QByteArray(bytes.constData(), bytes.size()); // exactly its size
            // A row is pushed only once all its cells are built, so the table never holds a partly
            // built row.
            m_rows.push_back(std::move(row));
        });
    } catch (const ArchiveError &) {
        return false;
    }
    return true;
}

// Column 0 starts at byte 0, and any other column starts where the previous one ended. With ends
// 5, 5, 12, column 2 is bytes 5 to 12 and column 1 is empty.
QByteArray ExportTable::cell(int row, int column) const {
    const Row &r = m_rows[size_t(row)];
    const int begin = column == 0 ? 0 : r.ends[size_t(column - 1)];
    return QByteArray::fromRawData(r.bytes.constData() + begin, r.ends[size_t(column)] - begin);
}

// Decodes the cell as stored, without the trim that write() applies, so a joined column with a
// blank second field keeps its trailing separator.
QString ExportTable::text(int row, int column) const { return Ansi::decode(cell(row, column)); }

namespace ExportWriter {

namespace {
// Appends [begin, end) with the markup characters as entities and control
// bytes as blanks, copying the runs between them whole.
void appendEscaped(QByteArray &out, const char *begin, const char *end) {
    // run marks the first byte not yet copied. For "a<b" the loop copies "a", then "&lt;", and the
    // final append adds "b". Ordinary bytes only advance p.
    const char *run = begin;
    for (const char *p = begin; p < end; ++p) {
        const char *entity = nullptr;
        switch (*p) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default:
            // Control bytes of a damaged record (NUL, line breaks) have no place
            // in the sheet's text: each becomes a blank.
            if (static_cast<unsigned char>(*p) >= 0x20)
                continue;
            entity = " ";
        }
        out.append(run, p - run);
        out.append(entity);
        run = p + 1;
    }
    // Copies the tail after the last replaced byte, or the whole input when nothing was replaced.
    out.append(run, end - run);
}
}

// Reserves the input size, since escaping never makes the text shorter.
QByteArray escaped(const QByteArray &bytes) {
    QByteArray out;
    out.reserve(bytes.size());
    appendEscaped(out, bytes.constData(), bytes.constData() + bytes.size());
    return out;
}

// Writes the workbook header and column headers, then the rows in chunks, then the closing tags.
// It returns false at the first short write, leaving in the device whatever was already written.
bool write(QIODevice &out, const ExportTable &table) {
    // Every value is text, as typed: no leading zero of a VAT number lost, no
    // card number rounded, no "=1+1" computed. Excel reads mso-number-format,
    // LibreOffice sdnum (it ignores the table's x:str).
    static const QByteArray textCell =
        "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
    const ExportDesign &d = table.design();
    // The conditional XML block carries the worksheet options. The meta tag names windows-1252 as
    // the charset of every byte that follows, including cell bytes copied as stored.
    QByteArray head =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">"
        "<head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml>"
        "<x:ExcelWorkbook>"
        "<x:ExcelWorksheets>"
        "<x:ExcelWorksheet>"
        "<x:Name>";
    // The sheet name is escaped like any cell, so markup characters in it cannot break the XML
    // block.
    head += escaped(ansi(d.sheetName));
    head += "</x:Name>"
            "<x:WorksheetOptions>"
            "<x:Selected/>"
            "<x:Panes>"
            "<x:Pane>"
            "<x:Number>1</x:Number>"
            "<x:ActiveRow>3</x:ActiveRow>"
            "</x:Pane>"
            "</x:Panes>"
            "<x:ProtectContents>False</x:ProtectContents>"
            "<x:ProtectObjects>False</x:ProtectObjects>"
            "<x:ProtectScenarios>False</x:ProtectScenarios>"
            "</x:WorksheetOptions>"
            "</x:ExcelWorksheet>"
            "</x:ExcelWorksheets>"
            "</x:ExcelWorkbook>"
            "</xml><![endif]-->"
            "</head>"
            "<body>"
            "<table x:str>"
            "<tr>";
    // One bold header cell per design column, in design order, so header and data columns line up;
    // each uses fileHeader and the design width.
    for (const ExportColumn &c : d.columns)
        head += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(c.width) + ">" +
                escaped(ansi(c.fileHeader)) + "</td>";
    head += "</tr>";
    // The header goes out in a single write; a short write stops before any row is written.
    if (out.write(head) != head.size())
        return false;
    QByteArray rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows += "<tr>";
        for (int c = 0; c < table.columnCount(); ++c) {
            const QByteArray cell = table.cell(r, c);
            const char *begin = cell.constData(), *end = begin + cell.size();
            // Trimmed again because a joined column whose second field is blank ends in its
            // separator; for example, "Roma " becomes "Roma".
            while (begin < end && blank(static_cast<unsigned char>(*begin)))
                ++begin;
            while (end > begin && blank(static_cast<unsigned char>(end[-1])))
                --end;
            rows.append(textCell);
            appendEscaped(rows, begin, end);
            rows.append("</td>");
        }
        rows += "</tr>";
        // Rows collect in memory and are flushed once they pass 1 MiB (1 << 20 bytes) or at the
        // last row, so a large table takes few writes without holding the whole file. With no
        // rows, nothing is written here.
        if (rows.size() > (1 << 20) || r + 1 == table.rowCount()) {
            if (out.write(rows) != rows.size())
                return false;
            rows.clear();
        }
    }
    const QByteArray tail = "</table></body></html>";
    // Reports only whether the closing tags went out in full, since every earlier short write has
    // already returned false.
    return out.write(tail) == tail.size();
}

// Writes into an in-memory buffer that grows as needed, and returns its contents.
QByteArray bytes(const ExportTable &table) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer, table);
    return buffer.data();
}

}
