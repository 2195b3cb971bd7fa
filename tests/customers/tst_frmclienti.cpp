/*
 * Drives the customer card TfrmClienti through its widgets as a user would. It checks the
 * validations before saving, the transforms applied while typing and on leaving a field, and the
 * byte offsets of a saved record. It also covers duplication, browsing of damaged records, the
 * Enter-key focus chain, the date picker, the buttons that open check dialogs and other screens,
 * mailto notices, and what happens when the archive file is replaced under the card. Each test
 * gets a fresh program folder, a newly shown and active card and a Messages::Recorder for its
 * message boxes, and cleanup takes a screenshot before tearing them down. Archive content is
 * seeded through ArchiveFile with the cliente layout or copied from a fixture. Results are read
 * back from widgets, recorded messages, TMisc::Recorder's opened list and the raw file bytes.
 */
#include "support/testsupport.h"

#include "customers/frmclienti.h"
#include "forms/frmcalendario.h"
#include "forms/recordbinding.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/shellopen.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Reads a length-prefixed string: the byte at offset gives the stored length, and at most n
// following bytes are returned, n being the field width. quint8 keeps length bytes from 128 to 255
// positive; for the province at offset 240, the bytes 02 'F' 'C' give "FC".
QByteArray field(const QByteArray &record, int offset, int n) {
    const int length = quint8(record[offset]);
    return record.mid(offset + 1, qMin(length, n));
}

// A small customer record with due date, notice, Ricontatta flag and one attachment name filled;
// the attachment lets the duplicate test see it cleared, and Marca is optional.
QStringList customer(const QString &name, const QString &marca = QString()) {
    const RecordLayout &l = Layouts::cliente();
    QStringList values(l.fieldCount());
    values[l.indexOf(QStringLiteral("Cliente"))] = name;
    values[l.indexOf(QStringLiteral("Marca"))] = marca;
    values[l.indexOf(QStringLiteral("DataScade"))] = QStringLiteral("15/03/2026");
    values[l.indexOf(QStringLiteral("Preavviso"))] = QStringLiteral("10");
    values[l.indexOf(QStringLiteral("Ricontatta"))] = QStringLiteral("No");
    values[l.indexOf(QStringLiteral("File01"))] = QStringLiteral("libretto.pdf");
    return values;
}
}

class TestFrmClienti : public QObject {
    Q_OBJECT
private slots:
    // Showing and activating the card and waiting for it to be exposed lets focus changes and
    // simulated keys and clicks reach its widgets.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        card = new TfrmClienti;
        recorder = std::make_unique<Messages::Recorder>();
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QApplication::setActiveWindow(card);
    }
    // The screenshot is taken while the card still exists; recorder, card and folder then go in
    // that order.
    void cleanup() {
        saveScreenshot(card, QStringLiteral("frmClienti"));
        recorder.reset();
        delete card;
        folder.reset();
    }

    void opensBlank() {
        QCOMPARE(card->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // A blank card has a notice of "0", no position and focus on the customer name.
        QCOMPARE(text("txtPreavviso"), QStringLiteral("0"));
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(QApplication::focusWidget(), card->txtCliente);
    }

    void saveChecks_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("scade");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const int warning = int(Messages::Kind::Warning);
        // The rows follow the order of the checks. A name of spaces counts as missing. The "no
        // notice" row has an impossible date yet reports the notice, so a blank notice is caught
        // before the date's validity. Only with a notice present does the date check run, and it
        // answers with a Plain box using "\n\r" breaks.
        QTest::newRow("nothing") << " " << "" << "" << warning
                                 << "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del Cliente."
                                 << "txtCliente";
        QTest::newRow("no due date") << "Rossi" << "" << "" << warning
                                     << "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di "
                                        "scadenza della manutenzione." << "txtDataScade";
        QTest::newRow("no notice") << "Rossi" << "31/02/2025" << " " << warning
                                   << "Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni di "
                                      "preavviso." << "txtPreavviso";
        QTest::newRow("no such day") << "Rossi" << "31/02/2025" << "0" << int(Messages::Kind::Plain)
                                     << "Attenzione: la data di scadenza della manutenzione 31/02/2025 non esiste.\n\r"
                                        "\n\rPer poter salvare la scheda \u00E8 necessario indicare una data valida nel "
                                        "formato gg/mm/aaaa." << "txtDataScade";
    }
    // Each failed check shows one message, moves focus to the offending field and leaves no
    // archive file behind.
    void saveChecks() {
        QFETCH(QString, cliente);
        QFETCH(QString, scade);
        QFETCH(QString, preavviso);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        card->setText("txtCliente", cliente);
        card->setText("txtDataScade", scade);
        card->setText("txtPreavviso", preavviso);
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{message});
        QCOMPARE(int(recorder->last().kind), kind);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Clienti.pro"))));
    }

    // Typed as a user types: the transforms of each field as it is typed and left.
    void typingTransforms_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Postal code, IBAN, sex, fiscal code and both provinces are upper-cased, leading and
        // trailing spaces go, and the card and notice fields keep digits only, so "4111-1111 x"
        // becomes "41111111".
        QTest::newRow("postal code") << "txtCapRes" << "47a21" << "47A21";
        QTest::newRow("iban") << "txtIban" << " it60x0542811101000000123456" << "IT60X0542811101000000123456";
        QTest::newRow("sex") << "txtSesso" << "f" << "F";
        // The space inside the fiscal code is dropped as well, not only the outer ones.
        QTest::newRow("fiscal code") << "txtCodFisc" << "rssmra 85t10a562s" << "RSSMRA85T10A562S";
        QTest::newRow("e-mail") << "txtEmail" << " rossi@esempio.it " << "rossi@esempio.it";
        QTest::newRow("province") << "txtProvRes" << "fc" << "FC";
        QTest::newRow("card digits only") << "txtCarta" << "4111-1111 x" << "41111111";
        QTest::newRow("notice digits only") << "txtPreavviso" << "1a5" << "15";
        // A province not among the field's list entries is kept as typed, only upper-cased.
        QTest::newRow("list keeps what was typed") << "txtProvNasc" << "zz" << "ZZ";
    }
    void typingTransforms() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget *w = card->control(name.toLatin1().constData());
        w->setFocus();
        // Selecting all first makes the keys replace any starting text, such as the notice's "0";
        // widgets that are not line edits skip this.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
        // Keys go to whatever widget holds focus after setFocus, which for a composite control may
        // be an inner editor rather than w itself.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Some transforms, such as trimming, apply only when the field is left, so focus moves
        // away before the value is read.
        card->findChild<QLineEdit *>(QStringLiteral("txtNote"))->setFocus(); // leave the field
        QCOMPARE(RecordBinding::value(w), shown);
    }

    // Every field at its offset, the flag as "Sì", then Save again overwrites.
    void savedCustomerLandsAtTheOffsets() {
        // Surrounding spaces in the name are stripped before storing, as the first offset check
        // shows.
        card->setText("txtCliente", QStringLiteral("  Rossi Mario  "));
        card->setText("txtProvRes", QStringLiteral("FC"));
        card->setText("txtCapRes", QStringLiteral("47121"));
        card->setText("txtEmail", QStringLiteral("rossi@esempio.it"));
        card->setText("txtIban", QStringLiteral("IT60X0542811101000000123456"));
        card->setText("txtMarca", QStringLiteral("Caldaia Forl\u00EC"));
        card->setText("txtDataScade", QStringLiteral("15/03/2026"));
        card->setText("txtPreavviso", QStringLiteral("30"));
        card->setText("lblFile02", QStringLiteral("foto.jpg"));
        card->chkRicontatta->setChecked(true);
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.")});
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));

        const QByteArray file = folder->bytes(QStringLiteral("Clienti.pro"));
        // One cliente record takes 3478 bytes, so the file holds exactly one record.
        QCOMPARE(file.size(), 3478);
        QCOMPARE(field(file, 0, 50), QByteArray("Rossi Mario"));
        QCOMPARE(field(file, 240, 2), QByteArray("FC"));
        QCOMPARE(field(file, 294, 5), QByteArray("47121"));
        QCOMPARE(field(file, 675, 50), QByteArray("rossi@esempio.it"));
        QCOMPARE(field(file, 817, 27), QByteArray("IT60X0542811101000000123456"));
        // "ì" is stored as the single byte 0xEC, so the archive text is in a one-byte code page,
        // not UTF-8.
        QCOMPARE(field(file, 896, 50), QByteArray("Caldaia Forl\xEC"));
        QCOMPARE(field(file, 1703, 10), QByteArray("15/03/2026"));
        QCOMPARE(field(file, 1714, 3), QByteArray("30"));
        // The flag is compared raw: length 2, then 'S' and 0xEC, spelling "Sì".
        QCOMPARE(file.mid(1969, 3), QByteArray("\x02S\xEC"));
        // The attachment name set on lblFile02 lands in a 250-byte field.
        QCOMPARE(field(file, 2223, 250), QByteArray("foto.jpg"));

        // Saving a loaded position overwrites it in place: the size stays at one record, the flag
        // becomes "No" at the same offset and the message switches to the modification text.
        card->chkRicontatta->setChecked(false);
        click(card->cmdSalva);
        const QByteArray again = folder->bytes(QStringLiteral("Clienti.pro"));
        QCOMPARE(again.size(), 3478);
        QCOMPARE(again.mid(1969, 3), QByteArray("\x02No"));
        QCOMPARE(recorder->last().text,
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    }

    void duplicateKeepsTheDataAndAppends() {
        // With no record loaded from the archive, duplicate only warns.
        click(card->cmdDuplica);
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral(
                     "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 "
                     "stata inserita in archivio.")});
        archive().append(customer(QStringLiteral("Rossi Mario"), QStringLiteral("Vaillant")));
        // Loading the seeded record shows its attachment name, which duplicate must then clear.
        click(card->cmdPrimo);
        QCOMPARE(card->text("lblFile01"), QStringLiteral("libretto.pdf"));
        // The copy keeps its data but loses its position and attachments, and focus returns to the
        // name.
        click(card->cmdDuplica);
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(card->text("lblFile01"), QString());
        QCOMPARE(text("txtMarca"), QStringLiteral("Vaillant"));
        QCOMPARE(QApplication::focusWidget(), card->txtCliente);
        card->setText("txtMarca", QStringLiteral("Baxi"));
        // Saving the copy without a position appends it as record 2, while record 1 keeps its
        // original Marca.
        click(card->cmdSalva);
        QCOMPARE(archive().count(), 2);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(archive().read(1)[Layouts::cliente().indexOf(QStringLiteral("Marca"))], QStringLiteral("Vaillant"));
    }

    // A record written by a damaged copy: length bytes over the field and
    // bytes outside the code page still browse, showing what can be read.
    void damagedRecordBrowses() {
        // encode turns the value list into raw record bytes, so single bytes can be damaged before
        // the file is written.
        QByteArray record = Layouts::cliente().encode(customer(QStringLiteral("Rossi")));
        record[0] = char(0xFF);                // length byte over the field (50)
        record[1] = char(0x81);                // a byte the code page leaves undefined
        record[1969] = char(7);                // a flag longer than its field...
        record[1970] = 'F';                    // ...reading "Fo": neither "Sì" nor "No"
        // The 100 trailing 0xFF bytes form an incomplete second record; cmdUltimo still lands on
        // position 1, so that tail is not counted as a record.
        folder->writeBytes(QStringLiteral("Clienti.pro"), record + QByteArray(100, '\xFF'));
        // Checked beforehand, so an unreadable flag can be seen to leave the box untouched.
        card->chkRicontatta->setChecked(true);
        click(card->cmdUltimo);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));
        // The length is capped at the field's 50 bytes, and the undefined byte shows as the code
        // point with the same value.
        QCOMPARE(text("txtCliente"), QChar(0x81) + QStringLiteral("ossi")); // the padding after it is not text
        QVERIFY(card->chkRicontatta->isChecked()); // neither "Sì" nor "No": as it was
        // Browsing the damaged record raises no message.
        QVERIFY(recorder->shown.isEmpty());
    }

    // A record loaded into the card shows each field from its beginning,
    // also the field that has the focus.
    void loadedFieldsShowTheirBeginning() {
        // The values are longer than their fields are wide, so a view scrolled to the end would
        // hide their start.
        QStringList values = customer(QStringLiteral("Condominio Residenza dei Tigli, amministrazione Rossi"));
        const RecordLayout &l = Layouts::cliente();
        const auto set = [&](const char *name, const char *text) { values[l.indexOf(QLatin1String(name))] = QString::fromUtf8(text); };
        set("TipoImpianto", "Caldaia murale a condensazione con bollitore");
        set("Marca", "Vaillant ecoTEC plus VMW 346/5-5 con kit scarico fumi");
        set("IndirizzoRes", "Via Giovanni Battista Morgagni 123, scala B, interno 7");
        set("Caratteristiche", "Potenza nominale 34 kW, camera stagna, tiraggio forzato, installazione interna");
        set("Questioni", "Il cliente segnala rumori alla partenza del bruciatore nelle mattine fredde");
        set("Ubicazione", "Locale tecnico al piano seminterrato, accesso dal cortile condominiale");
        archive().append(values);
        card->findChild<QWidget *>(QStringLiteral("txtMarca"))->setFocus();
        click(card->cmdPrimo);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(text("txtTipoImpianto"), QStringLiteral("Caldaia murale a condensazione con bollitore"));
        // A cursor at position 0 keeps the beginning of each text in view; the failure text joins
        // the edit's name with its parent's.
        for (QLineEdit *e : card->findChildren<QLineEdit *>())
            if (!e->text().isEmpty())
                QVERIFY2(e->cursorPosition() == 0, qPrintable(e->objectName() + e->parentWidget()->objectName()));
        saveScreenshot(card, QStringLiteral("frmClienti loaded"));
    }

    void enterChainWholeWay() {
        const QStringList chain = {
            "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
            "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa", "txtTelUff",
            "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban",
            "txtTipoImpianto", "txtMarca", "txtAnnoCostruz", "txtMatricola", "txtAlimentazione", "txtUbicazione",
            "txtCaratteristiche", "txtQuestioni", "txtDataScade"};
        // The walk is split at the due date because a further key there opens the picker; the
        // second walk resumes at the notice and ends back on the name, so the order wraps around.
        walk(chain); // the date opens the picker on any further key
        walk({"txtPreavviso", "txtNote", "txtCliente"});
    }

    void dateOnlyThroughThePicker() {
        card->txtDataScade->setFocus();
        // The zero-delay timer fires inside the picker's modal loop, started by the key click
        // below, so it can drive the picker and end it by importing the date.
        QTimer::singleShot(0, [] {
            auto *picker = qobject_cast<TfrmCalendario *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            // The memory label names the key the picker was opened with.
            QCOMPARE(picker->lblMemory->text(), QStringLiteral("clienti_datascade"));
            picker->calAppuntamenti->setSelectedDate(QDate(2026, 9, 30));
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
        });
        // The typed digit never reaches the field; the picked date replaces it.
        QTest::keyClick(card->txtDataScade, Qt::Key_5);
        QCOMPARE(text("txtDataScade"), QStringLiteral("30/09/2026"));
        // Backspace empties the whole date rather than removing one character.
        QTest::keyClick(card->txtDataScade, Qt::Key_Backspace);
        QCOMPARE(text("txtDataScade"), QString());
    }

    void buttonsOpenTheirScreens_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field"); // filled with `value` first
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("input"); // what the check dialog received
        QTest::newRow("iban") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "frmIban"
                              << " Controllo IBAN" << "IT60X0542811101000000123456";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111111111111111" << "frmCarta"
                              << " Controllo carta di credito" << "4111111111111111";
        QTest::newRow("vat") << "btnPartitaIva" << "txtPartitaIva" << "12345670157" << "frmPartitaIva"
                             << " Controllo partita IVA" << "12345670157";
        // The fiscal code button picks its check by content: digits only open the VAT number
        // check, while letters open the fiscal code check.
        QTest::newRow("digits: vat") << "btnCodFisc" << "txtCodFisc" << "01234567890" << "frmPartitaIva"
                                     << " Controllo partita IVA" << "01234567890";
        QTest::newRow("letters: fiscal code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA85T10A562S" << "frmCodFisc"
                                              << " Controllo codice fiscale" << "RSSMRA85T10A562S";
        QTest::newRow("schedule") << "btnScadenzario" << "" << "" << "frmScadenzario" << " Scadenzario manutenzioni"
                                  << "";
        QTest::newRow("recontact") << "cmdRicontatta" << "" << "" << "frmRicontatta"
                                   << " Riepilogo Clienti da ricontattare" << "";
        QTest::newRow("attachments") << "cmdFile" << "" << "" << "frmAllegaCartella" << " Allega file" << "";
        QTest::newRow("help") << "cmdGuida" << "" << "" << "frmGuida" << " Guida all'utilizzo del software" << "";
    }
    void buttonsOpenTheirScreens() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QString, input);
        if (!field.isEmpty())
            card->setText(field.toLatin1().constData(), value);
        QString seenName, seenCaption, seenInput;
        QWidget *seenOwner = nullptr;
        // Fires inside the modal dialog's event loop started by the click, records what opened and
        // closes it, so mouseClick can return.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            seenName = w->objectName();
            seenCaption = w->windowTitle();
            seenOwner = w->parentWidget();
            // The input is looked up by swapping the "frm" prefix for "txt", so frmIban is probed
            // for txtIban.
            if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("txt") + screen.mid(3)))
                seenInput = e->text();
            w->close();
        });
        QTest::mouseClick(card->findChild<QAbstractButton *>(button), Qt::LeftButton);
        QCOMPARE(seenName, screen);
        QCOMPARE(seenCaption, caption);
        // Each screen opens with the card as its parent widget.
        QCOMPARE(seenOwner, card);
        // The card dialog's input is not compared.
        if (!input.isEmpty() && screen != QLatin1String("frmCarta"))
            QCOMPARE(seenInput, input);
    }

    // The notice reaches the mail program whole, whatever the names hold.
    void noticeLinkCarriesTheWholeBody() {
        TMisc::Recorder opened;
        // The ampersand, hash, percent sign and question mark would break a mailto query left
        // unencoded; decoding the parsed URL must give the text back unchanged.
        card->setText("txtCliente", QStringLiteral("Rossi & Figli #1"));
        card->setText("txtMarca", QStringLiteral("Vaillant 100% ecoTEC?"));
        card->setText("txtDataScade", QStringLiteral("15/03/2026"));
        card->setText("txtEmail", QStringLiteral("info@rossi.it"));
        click(card->btnInviaAvviso);
        QCOMPARE(opened.opened.size(), 1);
        const QString quoted = opened.opened.first();
        // The link reaches the shell wrapped in double quotes, which are stripped before parsing.
        QVERIFY(quoted.startsWith(QStringLiteral("\"mailto:info@rossi.it?subject=")));
        QVERIFY(quoted.endsWith(u'"'));
        const QUrl url(quoted.mid(1, quoted.size() - 2));
        const QUrlQuery query(url);
        QCOMPARE(url.path(), QStringLiteral("info@rossi.it"));
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Avviso di scadenza manutenzione periodica impianto"));
        // With Matricola left empty, the body reads "con matricola n. ," with the serial slot
        // blank.
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Gentilissimo Sig. Rossi & Figli #1, con la presente le ricordiamo che il suo impianto "
                                "Vaillant 100% ecoTEC?, con matricola n. , deve essere sottoposto a manutenzione entro "
                                "la data del 15/03/2026. Pertanto, la preghiamo di contattarci il prima possibile per "
                                "definire tempi e modalit\u00E0 di intervento da parte del nostro personale tecnico. In "
                                "attesa di un suo riscontro, porgiamo cordiali saluti."));
    }

    void noticeChecksInOrder_data() {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("scade");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("focus");
        // Each row fills one more field, showing the order: customer, make, due date, then e-mail,
        // with a space-only address counting as missing. Every row stops at one warning, focuses
        // that field and opens nothing.
        QTest::newRow("customer first") << "" << "" << "" << "" << "txtCliente";
        QTest::newRow("make") << "Rossi" << "" << "" << "" << "txtMarca";
        QTest::newRow("due date") << "Rossi" << "Baxi" << "" << "" << "txtDataScade";
        QTest::newRow("address") << "Rossi" << "Baxi" << "01/01/2026" << " " << "txtEmail";
    }
    void noticeChecksInOrder() {
        QFETCH(QString, cliente);
        QFETCH(QString, marca);
        QFETCH(QString, scade);
        QFETCH(QString, email);
        QFETCH(QString, focus);
        TMisc::Recorder opened;
        card->setText("txtCliente", cliente);
        card->setText("txtMarca", marca);
        card->setText("txtDataScade", scade);
        card->setText("txtEmail", email);
        click(card->btnInviaAvviso);
        QCOMPARE(recorder->shown.size(), 1);
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Warning));
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(opened.opened.isEmpty());
    }

    void emailButtonOpensABlankMessage() {
        TMisc::Recorder opened;
        card->setText("txtEmail", QStringLiteral("info@rossi.it"));
        click(card->btnEmail);
        // Without a notice, the link carries only the address, quoted the same way.
        QCOMPARE(opened.opened, QStringList{QStringLiteral("\"mailto:info@rossi.it\"")});
    }

    // The day's copy, put back over the archive as the README says, is what
    // the card then browses.
    void dailyCopyPutBackIsBrowsedAgain() {
        // The fixture archive is copied into the folder, and the test fails with this message if
        // it is absent.
        QVERIFY2(folder->copyFixture(QStringLiteral("Clienti.pro")), "fixture missing from tests/fixtures");
        click(card->cmdPrimo);
        const QString before = text("txtCliente");
        card->setText("txtCliente", QStringLiteral("Cambiato per errore"));
        // Saving a change leaves a copy under Backup that still holds the name from before the
        // change.
        click(card->cmdSalva);
        const QString copy = folder->file(QStringLiteral("Backup/2026-03-14 Clienti.pro"));
        QVERIFY(QFile::exists(copy));
        const QString archive = folder->file(QStringLiteral("Clienti.pro"));
        // The archive is replaced with that copy from outside the card, while the card is still
        // open.
        QVERIFY(QFile::remove(archive) && QFile::copy(copy, archive));
        // Browsing away and back reads the restored file, which shows the old name and the
        // fixture's three records.
        click(card->cmdUltimo);
        click(card->cmdPrimo);
        QCOMPARE(text("txtCliente"), before);
        QCOMPARE(ArchiveFile(archive, Layouts::cliente()).count(), 3);
    }

    // The card shows a record the archive put back from a copy no longer
    // holds: "Salva" says the archive changed and writes nothing.
    void saveOfARecordNoLongerThereIsRefused() {
        QVERIFY2(folder->copyFixture(QStringLiteral("Clienti.pro")), "fixture missing from tests/fixtures");
        const QByteArray shorter = folder->bytes(QStringLiteral("Clienti.pro"));
        const QStringList values = archive().read(1); // one the save checks accept
        // Three copies of a valid record bring the archive to six records, so the last position is
        // 6.
        for (int i = 0; i < 3; ++i)
            archive().append(values);
        click(card->cmdUltimo);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("6"));
        // Writing back the shorter file removes positions 4 to 6 under the card, which still shows
        // 6.
        folder->writeBytes(QStringLiteral("Clienti.pro"), shorter);
        card->setText("txtCliente", QStringLiteral("Rossi"));
        // Messages from browsing are dropped so that only the save's reply is compared.
        recorder->shown.clear();
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::positionGone(6)});
        // The refused save leaves the file byte for byte as it was.
        QCOMPARE(folder->bytes(QStringLiteral("Clienti.pro")), shorter);
    }

private:
    ArchiveFile archive() const { return ArchiveFile(folder->file(QStringLiteral("Clienti.pro")), Layouts::cliente()); }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString text(const char *name) { return card->text(name); }
    void walk(const QStringList &chain) {
        const QString fault = enterChainFault(card, chain);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;
    // Raw pointer owned by the test: created in init and deleted in cleanup.
    TfrmClienti *card = nullptr;
};

ORDIVO_TEST(TestFrmClienti)
#include "tst_frmclienti.moc"
