/*
 * Tests how `ImportFields` guesses a field from a column header and how `RowConversion` turns one
 * sheet row into a customer record with notes for the report. Most cases go through `convertOne`,
 * which pairs a name column with the column under test so the row is never skipped for lacking a
 * name. Each case then checks the stored value and, where expected, one warning on the right
 * field. Further tests cover surname and first name joined from two columns, rows without a name,
 * columns left out and the defaults a new record gets.
 */
#include "support/testsupport.h"

#include "customerimport/importfields.h"
#include "customerimport/rowconversion.h"
#include "storage/layouts.h"

#include <QTest>

namespace {

// Looks the field up by its layout name. `at` asserts when the name is not in the layout.
QString fieldOf(const ConvertedRow &row, const char *name) {
    return row.values.at(Layouts::cliente().indexOf(QLatin1String(name)));
}

// One column with the header given, and a name so that the row is kept.
ConvertedRow convertOne(const QString &header, const QString &cell) {
    const QStringList headers = {QStringLiteral("Cliente"), header};
    return RowConversion::convert({7, {QStringLiteral("Rossi Mario"), cell}}, ColumnMapping::guessed(headers));
}

}

class TestRowConversion : public QObject {
    Q_OBJECT
private slots:
    void headers_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("field");
        QTest::newRow("Cognome e nome") << "Cognome e nome" << "Cliente";
        // Guessing ignores letter case, surrounding and doubled blanks, dots and trailing
        // punctuation, as the rows below show. "Nome" alone also maps to the name field.
        QTest::newRow("Ragione sociale") << "RAGIONE SOCIALE" << "Cliente";
        QTest::newRow("Nome") << "Nome" << "Cliente";
        QTest::newRow("Via") << "Via" << "IndirizzoRes";
        QTest::newRow("Indirizzo:") << "Indirizzo:" << "IndirizzoRes";
        QTest::newRow("C.A.P.") << "C.A.P." << "CapRes";
        QTest::newRow("Citta with accent") << "Citt\u00E0" << "ComuneRes";
        QTest::newRow("Prov.") << "Prov." << "ProvRes";
        QTest::newRow("CF") << "CF" << "CodFisc";
        QTest::newRow("P.IVA") << "P.IVA" << "PartitaIva";
        QTest::newRow("Partita IVA") << " Partita  IVA " << "PartitaIva";
        QTest::newRow("Cellulare") << "Cellulare" << "TelCel";
        QTest::newRow("E-mail") << "E-mail" << "Email";
        QTest::newRow("Modello") << "Modello" << "Marca";
        QTest::newRow("Matricola n.") << "Matricola n." << "Matricola";
        QTest::newRow("Data scadenza") << "Data scadenza" << "DataScade";
        QTest::newRow("the export's own header") << "Scadenza manutenzione" << "DataScade";
        // An unknown or empty header gives a negative index, which compares here as an empty field
        // name.
        QTest::newRow("unknown") << "Colore preferito" << "";
        QTest::newRow("empty") << "" << "";
    }
    void headers() {
        QFETCH(QString, header);
        QFETCH(QString, field);
        const int guessed = ImportFields::guess(header);
        // A non-negative result indexes `ImportFields::all()`, whose entry name is compared with
        // the expected field.
        QCOMPARE(guessed < 0 ? QString() : QString::fromUtf8(ImportFields::all()[size_t(guessed)].name), field);
    }

    // Each cell as it will be stored, and what the report says of it.
    void cells_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("note"); // a part of the note; empty: none
        // The street is 4 + 56 = 60 characters. Cutting it to 50 loses the last 10 'x', which the
        // note quotes between guillemets.
        const QString longStreet = QStringLiteral("Via ") + QString(56, u'x');
        QTest::newRow("too long: cut, and the part lost shown")
            << "Indirizzo" << longStreet << "IndirizzoRes" << longStreet.left(50) << "troncato a 50: si perde \u00ABxxxxxxxxxx\u00BB";
        QTest::newRow("exactly the field's length") << "CAP" << "00123" << "CapRes" << "00123" << "";
        // Characters the archive's code page lacks are replaced. Ł becomes L and ź becomes z,
        // while ó, which fits, stays. The emoji becomes a single '?'. The note lists only the
        // changed characters and their replacements.
        QTest::newRow("outside the code page")
            << "Comune" << "\u0141\u00F3d\u017A \U0001F600" << "ComuneRes" << "L\u00F3dz ?"
            << "\u00AB\u0141\u017A\U0001F600\u00BB scritti come \u00ABLz?\u00BB";
        QTest::newRow("euro and accents fit") << "Note" << "\u20AC 5, citt\u00E0" << "Note" << "\u20AC 5, citt\u00E0" << "";
        // CR LF, LF and runs of blanks each collapse to one blank, so "uno\r\n  due\nt" becomes
        // "uno due t".
        QTest::newRow("line breaks become blanks") << "Note" << "uno\r\n  due\nt" << "Note" << "uno due t" << "";
        // Dates are stored as dd/MM/yyyy: "5/3/2026" is padded, and the ISO form is reordered.
        QTest::newRow("date") << "Data scadenza" << "5/3/2026" << "DataScade" << "05/03/2026" << "";
        QTest::newRow("ISO date") << "Data scadenza" << "2026-03-15" << "DataScade" << "15/03/2026" << "";
        // An impossible due date is stored empty with a warning. A birth date that does not parse
        // is instead kept as written.
        QTest::newRow("not a date") << "Data scadenza" << "31/02/2026" << "DataScade" << "" << "non \u00E8 una data";
        QTest::newRow("birth date as written") << "Data di nascita" << "primavera 1960" << "DataNasc"
                                               << "primavera 1960" << "non \u00E8 una data";
        // The fiscal code is upper-cased. A wrong one, and a VAT number that fails its check, are
        // still stored as written but with a warning.
        QTest::newRow("fiscal code") << "Codice fiscale" << "rssmra80a01h501u" << "CodFisc" << "RSSMRA80A01H501U" << "";
        QTest::newRow("fiscal code wrong")
            << "Codice fiscale" << "RSSMRA80A01H501X" << "CodFisc" << "RSSMRA80A01H501X" << "codice fiscale";
        QTest::newRow("company's numeric fiscal code") << "CF" << "00743110157" << "CodFisc" << "00743110157" << "";
        QTest::newRow("VAT number") << "P.IVA" << "00743110157" << "PartitaIva" << "00743110157" << "";
        QTest::newRow("VAT number wrong") << "P.IVA" << "00743110158" << "PartitaIva" << "00743110158" << "partita IVA";
        // Blanks are removed from the IBAN and it is upper-cased before its check.
        QTest::newRow("IBAN in groups") << "IBAN" << "it60 x054 2811 1010 0000 0123 456" << "Iban"
                                        << "IT60X0542811101000000123456" << "";
        QTest::newRow("IBAN wrong") << "IBAN" << "IT61X0542811101000000123456" << "Iban"
                                    << "IT61X0542811101000000123456" << "IBAN";
        QTest::newRow("province") << "Prov" << "fc" << "ProvRes" << "FC" << "";
        // The notice days become a plain number: "030" gives 30. Empty gives 0 without a note, and
        // non-numeric text gives 0 with one.
        QTest::newRow("notice days") << "Preavviso" << "030" << "Preavviso" << "30" << "";
        QTest::newRow("notice days empty") << "Preavviso" << "" << "Preavviso" << "0" << "";
        QTest::newRow("notice days wrong") << "Preavviso" << "un mese" << "Preavviso" << "0" << "numero di giorni";
        // The recontact field is stored with a capital first letter, and "No" when empty.
        QTest::newRow("recontact") << "Da ricontattare" << "s\u00EC" << "Ricontatta" << "S\u00EC" << "";
        QTest::newRow("recontact empty") << "Da ricontattare" << "" << "Ricontatta" << "No" << "";
    }
    void cells() {
        QFETCH(QString, header);
        QFETCH(QString, cell);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, note);
        const ConvertedRow row = convertOne(header, cell);
        QCOMPARE(row.number, 7);
        // `fieldOf` takes a C string, hence the Latin-1 conversion of the field name.
        QCOMPARE(fieldOf(row, field.toLatin1().constData()), stored);
        QVERIFY(!row.skipped());
        if (note.isEmpty()) {
            QVERIFY2(row.notes.isEmpty(), qPrintable(row.notes.value(0).text));
        } else {
            QCOMPARE(row.notes.size(), 1);
            QCOMPARE(row.notes[0].severity, RowNote::Warning);
            QVERIFY2(row.notes[0].text.contains(note), qPrintable(row.notes[0].text));
            // A note names the field by its `ImportFields` label, not by its layout name.
            QCOMPARE(row.notes[0].field,
                     QString::fromUtf8(ImportFields::all()[size_t(ImportFields::indexOf(field))].label));
        }
    }

    // Surname and name in two columns make one field, in column order.
    void joinedColumns() {
        const QStringList headers = {"Cognome", "Indirizzo", "Nome"};
        // The two columns are not adjacent. Their texts are joined with one blank in column order.
        const ConvertedRow row = RowConversion::convert({2, {"Rossi", "Via Po 3", "Mario"}}, ColumnMapping::guessed(headers));
        QCOMPARE(fieldOf(row, "Cliente"), QStringLiteral("Rossi Mario"));
        // A first-name cell holding only a blank adds nothing, so no trailing blank is left.
        const ConvertedRow onlySurname = RowConversion::convert({3, {"Rossi", "", " "}}, ColumnMapping::guessed(headers));
        QCOMPARE(fieldOf(onlySurname, "Cliente"), QStringLiteral("Rossi"));
    }

    // A row without a name is skipped; a column left out goes nowhere.
    void skippedAndLeftOut() {
        ColumnMapping mapping = ColumnMapping::guessed({"Nome", "Comune", "Colore"});
        // "Colore" matches no field, so its column is left out.
        QCOMPARE(mapping.targets[2], -1);
        // A name made only of blanks counts as missing, and the row is skipped.
        const ConvertedRow noName = RowConversion::convert({4, {"  ", "Forl\u00EC", "blu"}}, mapping);
        QVERIFY(noName.skipped());
        QVERIFY(noName.notes[0].text.contains(QStringLiteral("nome del Cliente")));
        // Removing the town's mapping leaves `ComuneRes` empty, and the unmapped "blu" reaches no
        // field.
        mapping.targets[1] = -1;
        const ConvertedRow row = RowConversion::convert({5, {"Rossi", "Forl\u00EC", "blu"}}, mapping);
        QCOMPARE(fieldOf(row, "ComuneRes"), QString());
        QVERIFY(!row.values.join(QString()).contains(QStringLiteral("blu")));
        // Defaults the card gives a new record.
        QCOMPARE(fieldOf(row, "Preavviso"), QStringLiteral("0"));
        QCOMPARE(fieldOf(row, "Ricontatta"), QStringLiteral("No"));
    }
};

ORDIVO_TEST(TestRowConversion)
#include "tst_rowconversion.moc"
