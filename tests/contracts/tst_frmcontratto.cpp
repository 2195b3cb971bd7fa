/*
 * Drives the contract card through its buttons, keys and clipboard, and checks what it shows,
 * which messages it raises and the bytes it leaves in the contract archive and the settings file.
 * Each test gets a fresh program folder, a new card and a message recorder from init, and cleanup
 * destroys them. The private helpers show the card, click buttons and type into named controls.
 * Archives are seeded with ArchiveFile and the contract layout through contract(). Saved records
 * are checked byte by byte with field(), which reads one length-prefixed slot.
 */
#include "support/testsupport.h"

#include "forms/recordbinding.h"

#include "contracts/frmcontratto.h"
#include "gui/messages.h"
#include "gui/shippeddocument.h"
#include "platform/shellopen.h"
#include "forms/frmcalendario.h"
#include "gui/picturebutton.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"
#include "forms/amount.h"
#include "storage/archivefile.h"
#include "storage/layouts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
// A settings file holding only the firm section, with the seat written as a single Latin-1 byte.
// It has no numbering section, so tests that use it get the default numbering.
const QString kFirmFull = QStringLiteral(
    "[Ditta Manutentrice]\r\nDenominazione=Termoservice S.r.l.\r\nPartita Iva=12345670157\r\n"
    "Sede Legale=Forl\xEC\r\nProvincia=FC\r\nLuogo Stipula=Cesena\r\n");

// Builds a full-width contract record in which every field is empty except the number, a fixed
// date, the firm, the customer, a total and the first attachment name "firmato N.pdf". browsing
// and duplicateThenSaveAppendsACopy later find that attachment name on screen or in the copy.
QStringList contract(const QString &number, const QString &customer) {
    const RecordLayout &l = Layouts::contratto();
    // Sized to the layout's field count, so indices taken from indexOf are always in range.
    QStringList values(l.fieldCount());
    values[0] = number;
    values[1] = QStringLiteral("01/02/2025");
    values[l.indexOf(QStringLiteral("Ditta"))] = QStringLiteral("Ditta");
    values[l.indexOf(QStringLiteral("Cliente"))] = customer;
    values[l.indexOf(QStringLiteral("Totale"))] = QStringLiteral("10,00");
    values[l.indexOf(QStringLiteral("File01"))] = QStringLiteral("firmato %1.pdf").arg(number);
    return values;
}

// Reads one fixed-width slot: a length byte at offset, then at most n bytes. Going through quint8
// keeps lengths above 127 positive, so a 250-byte slot reads as 250 and not as a negative char.
// qMin stops a length byte larger than the slot from reading into the next field.
QByteArray field(const QByteArray &record, int offset, int n) {
    const int length = quint8(record[offset]);
    return record.mid(offset + 1, qMin(length, n));
}
}

class TestFrmContratto : public QObject {
    Q_OBJECT
private slots:
    // Creates the folder fixture before the card, so the card is built with the test's program
    // folder already in place. The recorder then captures every message the test triggers.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        card = new TfrmContratto;
        recorder = std::make_unique<Messages::Recorder>();
    }
    // Releases everything in the reverse order of init.
    void cleanup() {
        recorder.reset();
        delete card;
        folder.reset();
    }

    // On a blank card the firm fields come from the settings, while the number and position stay
    // empty. The amounts default to "0,00".
    void opensWithTheFirmOfTheLastCloseOnABlankContract() {
        folder->writeBytes(QStringLiteral("Contratti.ini"), kFirmFull.toLatin1());
        show();
        QCOMPARE(text("txtDitta"), QStringLiteral("Termoservice S.r.l."));
        QCOMPARE(text("txtSede"), QStringLiteral("Forl\u00EC"));
        QCOMPARE(text("txtProvRes"), QStringLiteral("FC"));
        QCOMPARE(text("txtLuogo"), QStringLiteral("Cesena"));
        QCOMPARE(text("txtData"), QStringLiteral("14/03/2026"));
        QCOMPARE(text("txtTotale"), QStringLiteral("0,00"));
        QCOMPARE(text("txtImpCanone"), QStringLiteral("0,00"));
        QCOMPARE(text("txtNumContratto"), QString());
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(card->panInfo->text(), QStringLiteral("Pronto per stampare una nuova tessera..."));

        // The firm is already filled from the settings, so the first check to fail is the customer
        // one, and focus moves to the customer field.
        click(card->cmdSalva); // saving at once stops at the user's name
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral(
            "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o la ragione sociale dell'Utente.")});
        QCOMPARE(QApplication::focusWidget(), card->txtCliente);
    }

    // Each row fails exactly one save check. The rows show the order of the checks: firm,
    // customer, number, date, then whether the date exists. The row with neither firm nor customer
    // still reports the firm. Fields that hold only blanks count as missing.
    void saveChecks_data() {
        QTest::addColumn<QString>("ditta");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no firm") << "  " << "Rossi" << "1" << "01/01/2026"
                                 << "Attenzione: per salvare la scheda \u00E8 necessario indicare la denominazione "
                                    "della Ditta manutentrice." << "txtDitta";
        QTest::newRow("no firm and no customer") << "" << "" << "" << ""
                                                 << "Attenzione: per salvare la scheda \u00E8 necessario indicare la "
                                                    "denominazione della Ditta manutentrice." << "txtDitta";
        QTest::newRow("no customer") << "Ditta" << " " << "" << ""
                                     << "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome o la "
                                        "ragione sociale dell'Utente." << "txtCliente";
        QTest::newRow("no number") << "Ditta" << "Rossi" << "" << "01/01/2026"
                                   << "Attenzione: per salvare la scheda \u00E8 necessario indicare il numero "
                                      "progressivo del contratto." << "txtNumContratto";
        QTest::newRow("no date") << "Ditta" << "Rossi" << "1" << ""
                                 << "Attenzione: per salvare la scheda \u00E8 necessario indicare la data di "
                                    "stipula del contratto." << "txtData";
        // 31/02/2014 has the right shape but names no real day, so it gets its own message. Focus
        // still goes to the date.
        QTest::newRow("no such day") << "Ditta" << "Rossi" << "1" << "31/02/2014"
                                     << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                        "\u00E8 necessario indicare una data valida nel formato gg/mm/anno."
                                     << "txtData";
    }
    // After the refused save, exactly one message was shown and focus is on the failing field. No
    // archive file was created, so a failed check never reaches the file.
    void saveChecks() {
        QFETCH(QString, ditta);
        QFETCH(QString, cliente);
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        show();
        card->setText("txtDitta", ditta);
        card->setText("txtCliente", cliente);
        card->setText("txtNumContratto", numero);
        card->setText("txtData", data);
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Contratti.pro"))));
    }

    // The proposed number is the numbering start plus the number of records already in the
    // archive. For example, 100 with 3 records gives 103 and 0 with 4 gives 4. With no setting and
    // an empty archive, the proposal is 1.
    void newProposesStartPlusCount_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        QTest::newRow("no settings, empty archive") << "" << 0 << "1";
        QTest::newRow("100 and 3 records") << "100" << 3 << "103";
        QTest::newRow("zero start") << "0" << 4 << "4";
    }
    void newProposesStartPlusCount() {
        QFETCH(QString, start);
        QFETCH(int, records);
        QFETCH(QString, number);
        if (!start.isEmpty())
            folder->writeBytes(QStringLiteral("Contratti.ini"),
                               QStringLiteral("[Numerazione Contratti]\r\nInizio=%1\r\n").arg(start).toLatin1());
        // Writes the seed records straight to the file the card will read.
        ArchiveFile archive(folder->file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        for (int i = 0; i < records; ++i)
            archive.append(contract(QString::number(i + 1), QStringLiteral("C")));
        show();
        // These values show what New clears, namely the customer, the operations and the position,
        // and what it keeps, namely the firm.
        card->setText("txtCliente", QStringLiteral("da cancellare"));
        card->setText("txtOpEsc03", QStringLiteral("da cancellare"));
        card->setText("txtDitta", QStringLiteral("Resta"));
        card->lblPosizione->setText(QStringLiteral("2"));
        click(card->cmdNuovo);
        QCOMPARE(text("txtNumContratto"), number);
        QCOMPARE(text("txtCliente"), QString());
        QCOMPARE(text("txtOpEsc03"), QString());
        QCOMPARE(text("txtDitta"), QStringLiteral("Resta"));
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(QApplication::focusWidget(), card->txtCliente);
        QVERIFY(recorder->shown.isEmpty());
    }

    // Every field of the record, filled, then New: the user, installation and
    // terms go, the firm, the place and the amounts' defaults are as a blank
    // contract has them.
    void newBlanksExactlyTheContractPart() {
        show();
        const RecordLayout &layout = Layouts::contratto();
        QStringList filled;
        for (int i = 0; i < layout.fieldCount(); ++i)
            filled << QStringLiteral("X%1").arg(i + 1);
        // Fills each bound control with "X" plus its 1-based field number, so each field can be
        // traced after New.
        RecordBinding::write(card, layout, filled);
        card->lblPosizione->setText(QStringLiteral("2"));
        click(card->cmdNuovo);
        const QStringList after = RecordBinding::read(card, layout);
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const int field = i + 1; // 1-based, as the record type numbers them
            const QString name = QLatin1String(layout.field(i).name);
            QString expected = filled[i];
            // Fields outside this test are 1 to 13, 31 and 33. They keep their X values unless
            // they are one of the named defaults below, which are the amounts, the number and the
            // date.
            if ((field >= 14 && field <= 30) || field == 32 || field >= 34)
                expected.clear(); // 34-42 the terms and operations, 43-48 the attachments
            else if (name == QLatin1String("Totale") || name == QLatin1String("ImpCanone"))
                expected = QStringLiteral("0,00");
            else if (name == QLatin1String("NumContratto"))
                expected = QStringLiteral("1");
            else if (name == QLatin1String("Data"))
                expected = QStringLiteral("14/03/2026");
            QVERIFY2(after[i] == expected, qPrintable(name + QStringLiteral(": ") + after[i]));
        }
        QCOMPARE(card->lblPosizione->text(), QString());
    }

    // A start that is not a number raises the archive error as an Error-kind message. The contract
    // part is cleared before the number is worked out, so the customer is already blank when the
    // failure leaves the old number 77 in place.
    void newWithAStartThatIsNoNumber() {
        folder->writeBytes(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\r\nInizio=abc\r\n");
        show();
        card->setText("txtNumContratto", QStringLiteral("77"));
        card->setText("txtCliente", QStringLiteral("x"));
        click(card->cmdNuovo);
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::message()});
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Error));
        QCOMPARE(text("txtCliente"), QString()); // already blank
        QCOMPARE(text("txtNumContratto"), QStringLiteral("77"));
    }

    // Numbering from 1 in its place would give a number already used.
    void newWithSettingsThatCannotBeRead() {
        // A directory in place of the settings file makes reading fail. Exactly one message is
        // shown, and the number on screen is left alone.
        show();
        QVERIFY(QDir().mkdir(folder->file(QStringLiteral("Contratti.ini")))); // a folder where the file should be
        card->setText("txtNumContratto", QStringLiteral("77"));
        click(card->cmdNuovo);
        QCOMPARE(recorder->shown.size(), 1);
        QVERIFY2(recorder->last().text.startsWith(QStringLiteral("Impossibile leggere il file ")),
                 qPrintable(recorder->last().text));
        QCOMPARE(text("txtNumContratto"), QStringLiteral("77"));
    }

    void savedContractLandsFieldByFieldThenIsOverwritten() {
        folder->writeBytes(QStringLiteral("Contratti.ini"), kFirmFull.toLatin1());
        show();
        // After New the firm comes from the settings, and the number is 1 because kFirmFull has no
        // numbering section and the archive is empty.
        click(card->cmdNuovo);
        QTest::keyClicks(card->txtCliente, QStringLiteral("Caff"));
        // è is sent as a key event with the character as its text, so it reaches the field as
        // typed input.
        QTest::sendKeyEvent(QTest::Click, card->txtCliente, Qt::Key_unknown, QStringLiteral("\u00E8"), Qt::NoModifier);
        QTest::keyClicks(card->txtCliente, QStringLiteral(" Roma"));
        // Typed lower case, it is stored upper case: "fc" becomes "FC" and the fiscal code is
        // upper-cased the same way.
        type("txtProvCli", QStringLiteral("fc"));
        type("txtCodFiscCli", QStringLiteral("rssmra85t10a562s"));
        type("txtQualitaCli", QStringLiteral("Proprietario"));
        type("txtCaratteristiche", QString(260, u'c')); // the field takes 250
        card->txtTotale->clear();
        type("txtTotale", QStringLiteral("1250,5"));
        card->txtCliente->setFocus(); // leaving the amount normalises it
        QCOMPARE(text("txtTotale"), QStringLiteral("1250,50"));
        // The surrounding blanks are typed on purpose. The record holds the text trimmed.
        type("txtOpEsc04", QStringLiteral("  Sostituzione bruciatore  "));
        click(card->cmdSalva);
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.")});
        // The first insert lands at position 1 and the card now shows it.
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("1"));

        const QByteArray bytes = folder->bytes(QStringLiteral("Contratti.pro"));
        // One record. Each offset below is the previous offset plus one length byte plus the
        // previous width: 0+1+30 gives 31, 31+1+10 gives 42, and 42+1+50 gives 93.
        QCOMPARE(bytes.size(), 3996);
        QCOMPARE(field(bytes, 0, 30), QByteArray("1"));
        QCOMPARE(field(bytes, 31, 10), QByteArray("14/03/2026"));
        QCOMPARE(field(bytes, 42, 50), QByteArray("Cesena"));
        QCOMPARE(field(bytes, 93, 50), QByteArray("Termoservice S.r.l."));
        QCOMPARE(field(bytes, 144, 11), QByteArray("12345670157"));
        QCOMPARE(field(bytes, 173, 50), QByteArray("Forl\xEC"));
        // The accented character is stored as one Latin-1 byte, so "Caffè Roma" takes 10 bytes.
        QCOMPARE(field(bytes, 447, 50), QByteArray("Caff\xE8 Roma"));
        QCOMPARE(field(bytes, 549, 2), QByteArray("FC"));
        QCOMPARE(field(bytes, 570, 16), QByteArray("RSSMRA85T10A562S"));
        QCOMPARE(field(bytes, 739, 30), QByteArray("Proprietario"));
        QCOMPARE(field(bytes, 1005, 250), QByteArray(250, 'c'));
        QCOMPARE(field(bytes, 1408, 15), QByteArray("1250,50"));
        // The canon amount was never touched, so its blank-contract default "0,00" is saved.
        QCOMPARE(field(bytes, 1455, 15), QByteArray("0,00"));
        QCOMPARE(field(bytes, 2369, 120), QByteArray("Sostituzione bruciatore"));
        saveScreenshot(card, QStringLiteral("frmContratto"));

        recorder->shown.clear();
        card->setText("txtMarca", QStringLiteral("Vaillant"));
        // The overwrite is confirmed by the different message here and by the file staying at one
        // record's size below.
        click(card->cmdSalva); // the position is set: overwrite
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral(
            "Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
        const QByteArray again = folder->bytes(QStringLiteral("Contratti.pro"));
        QCOMPARE(again.size(), 3996);
        QCOMPARE(field(again, 821, 50), QByteArray("Vaillant"));
    }

    // Saving while focus is still in the amount field keeps focus there. The raw "7" is saved, not
    // "7,00", because the normalisation only runs when focus leaves the field.
    void saveWhileTheAmountHasTheFocusKeepsTheTypedText() {
        folder->writeBytes(QStringLiteral("Contratti.ini"), kFirmFull.toLatin1());
        show();
        card->setText("txtCliente", QStringLiteral("Rossi"));
        card->setText("txtNumContratto", QStringLiteral("5"));
        card->txtImpCanone->setFocus();
        card->txtImpCanone->clear();
        QTest::keyClicks(card->txtImpCanone, QStringLiteral("7"));
        click(card->cmdSalva);
        QCOMPARE(QApplication::focusWidget(), card->txtImpCanone);
        QCOMPARE(field(folder->bytes(QStringLiteral("Contratti.pro")), 1455, 15), QByteArray("7"));
    }

    // Moving through an empty archive shows an information message. The attempt itself creates the
    // archive file.
    void browsing() {
        show();
        click(card->cmdAvanti); // empty archive: the message, and the position emptied
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Information));
        QVERIFY(QFile::exists(folder->file(QStringLiteral("Contratti.pro"))));

        ArchiveFile archive(folder->file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        // Record i has number i and customer "Cliente i", so the position, number and customer can
        // all be checked against one value.
        for (int i = 1; i <= 3; ++i)
            archive.append(contract(QString::number(i), QStringLiteral("Cliente %1").arg(i)));
        recorder->shown.clear();
        const QList<QPair<PictureButton *, QString>> steps = {
            {card->cmdIndietro, "1"}, // from a new card: record 1
            {card->cmdAvanti, "2"},  {card->cmdUltimo, "3"}, {card->cmdAvanti, "3"}, // nothing on the last
            {card->cmdIndietro, "2"}, {card->cmdPrimo, "1"}, {card->cmdIndietro, "1"}, // nothing on the first
        };
        // Each step checks the position label against the number and customer loaded. This shows
        // that the button moved to the expected record and loaded it completely.
        for (const auto &[button, position] : steps) {
            click(button);
            QCOMPARE(card->lblPosizione->text(), position);
            QCOMPARE(text("txtNumContratto"), position);
            QCOMPARE(text("txtCliente"), QStringLiteral("Cliente ") + position);
        }
        QVERIFY(recorder->shown.isEmpty());
        // The last step ends on record 1, so its first attachment name is shown.
        QCOMPARE(card->findChild<QLabel *>(QStringLiteral("lblFile01"))->text(), QStringLiteral("firmato 1.pdf"));
    }

    // With a directory where the archive should be, the message kind depends on the action: First
    // and Save warn, Last and New report errors. New shows the same archive error text as a bad
    // numbering start.
    void unusableArchiveIsReportedByKind() {
        QDir(folder->path()).mkdir(QStringLiteral("Contratti.pro")); // a folder where the file should be
        show();
        click(card->cmdPrimo);
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Warning));
        click(card->cmdUltimo);
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Error));
        click(card->cmdNuovo);
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Error));
        QCOMPARE(recorder->last().text, ArchiveError::message());
        card->setText("txtDitta", QStringLiteral("D"));
        card->setText("txtCliente", QStringLiteral("C"));
        card->setText("txtNumContratto", QStringLiteral("9"));
        click(card->cmdSalva);
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Warning));
        // The failed save leaves no position, so the card still treats the contract as new.
        QCOMPARE(card->lblPosizione->text(), QString());
    }

    void duplicateThenSaveAppendsACopy() {
        show();
        // Duplicate needs a contract loaded from the archive. On a new card it only explains that
        // and changes nothing.
        click(card->cmdDuplica); // nothing saved on screen
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral(
            "Attenzione: questa funzione serve a duplicare un contratto che \u00E8 gi\u00E0 stato salvato in "
            "archivio.\n\r\n\rVisualizzare il contratto da duplicare e fare clic sul pulsante Duplica.")});

        ArchiveFile archive(folder->file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        archive.append(contract(QStringLiteral("1"), QStringLiteral("Rossi")));
        archive.append(contract(QStringLiteral("2"), QStringLiteral("Bianchi")));
        click(card->cmdUltimo);
        recorder->shown.clear();
        // Duplicating the loaded record 2 turns it into a new contract. The position and number
        // are cleared, the date is reset and focus goes to the customer.
        click(card->cmdDuplica);
        QCOMPARE(card->lblPosizione->text(), QString());
        QCOMPARE(text("txtNumContratto"), QString());
        QCOMPARE(text("txtData"), QStringLiteral("14/03/2026"));
        QCOMPARE(QApplication::focusWidget(), card->txtCliente);
        QCOMPARE(recorder->texts(), QStringList{QStringLiteral(
            "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva "
            "per inserire in archivio il nuovo contratto.")});
        QTest::keyClicks(card->txtNumContratto, QStringLiteral("3"));
        // A duplicate has no position, so the save appends. It becomes record 3 and record 2 is
        // left as it was.
        click(card->cmdSalva);
        QCOMPARE(card->lblPosizione->text(), QStringLiteral("3"));
        const QStringList copy = archive.read(3);
        const RecordLayout &l = Layouts::contratto();
        QCOMPARE(copy[0], QStringLiteral("3"));
        QCOMPARE(copy[1], QStringLiteral("14/03/2026"));
        QCOMPARE(copy[l.indexOf(QStringLiteral("Cliente"))], QStringLiteral("Bianchi"));
        // The copy keeps the source's attachment name as well as its customer.
        QCOMPARE(copy[l.indexOf(QStringLiteral("File01"))], QStringLiteral("firmato 2.pdf"));
        QCOMPARE(archive.read(2)[0], QStringLiteral("2"));
    }

    void closeWritesTheFirmKeys() {
        folder->writeBytes(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\r\nInizio=100\r\n");
        ArchiveFile archive(folder->file(QStringLiteral("Contratti.pro")), Layouts::contratto());
        QStringList old = contract(QStringLiteral("1"), QStringLiteral("Rossi"));
        old[Layouts::contratto().indexOf(QStringLiteral("Sede"))] = QStringLiteral("Ravenna");
        archive.append(old);
        show();
        // Loading the record puts its firm on screen. Closing then saves that firm, not the one
        // from the settings.
        click(card->cmdPrimo); // an old contract's firm goes to the settings
        card->setText("txtLuogo", QStringLiteral("  Forl\u00EC "));
        click(card->cmdEsci);
        QVERIFY(!card->isVisible());
        // The numbering section is kept as it was. The firm section follows after a blank line and
        // lists all eleven keys in a fixed order, including empty ones. The place was trimmed and
        // written as a Latin-1 byte.
        QCOMPARE(folder->bytes(QStringLiteral("Contratti.ini")),
                 QByteArray("[Numerazione Contratti]\r\nInizio=100\r\n\r\n[Ditta Manutentrice]\r\n"
                            "Denominazione=Ditta\r\nPartita Iva=\r\nCodice Fiscale=\r\nSede Legale=Ravenna\r\n"
                            "Provincia=\r\nCAP=\r\nIndirizzo=\r\nTelefono Ufficio=\r\nTelefono Cellulare=\r\n"
                            "Fax=\r\nLuogo Stipula=Forl\xEC\r\n"));
        // show() shows the card again, so it starts from the firm it saved on close, with a blank
        // contract part.
        show(); // the next visit starts with them
        QCOMPARE(text("txtSede"), QStringLiteral("Ravenna"));
        QCOMPARE(text("txtCliente"), QString());
    }

    // Enter walks both halves of the chain field by field.
    void enterChainWholeWay() {
        // The chain is tested in two halves. Enter on the date opens the picker instead of moving
        // on, as enterChainAndTheDateGap shows. The second half ends back on the firm, so it wraps
        // around.
        const QStringList firstHalf = {"txtDitta", "txtPartitaIva", "txtCodFisc", "txtSede", "txtProvRes",
                                       "txtCapRes", "txtVia", "txtTelUff", "txtTelCel", "txtFax",
                                       "txtNumContratto", "txtData"};
        const QStringList secondHalf = {
            "txtLuogo", "txtCliente", "txtComuneCli", "txtProvCli", "txtCapCli", "txtPartitaIvaCli",
            "txtCodFiscCli", "txtViaCli", "txtTelCli", "txtQualitaCli", "txtTipoImpianto", "txtMarca",
            "txtMatricola", "txtAlimentazione", "txtAnnoCostruz", "txtCaratteristiche", "txtUbicazione",
            "txtDurata", "txtTotale", "txtPeriodicita", "txtImpCanone", "txtPagamento", "txtOpInc01",
            "txtOpInc02", "txtOpInc03", "txtOpInc04", "txtOpEsc01", "txtOpEsc02", "txtOpEsc03", "txtOpEsc04",
            "txtDitta"};
        show();
        for (const QStringList &half : {firstHalf, secondHalf}) {
            // enterChainFault returns an empty string when Enter moved through each listed control
            // in turn, and otherwise a description used as the failure text.
            const QString fault = enterChainFault(card, half);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // A list keeps exactly what was typed, even where an item begins the same way.
    void listsKeepWhatWasTyped_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::newRow("quality") << "txtQualitaCli" << "legale";
        QTest::newRow("periodicity") << "txtPeriodicita" << "mensile";
    }
    void listsKeepWhatWasTyped() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        show();
        type(list.toLatin1().constData(), typed);
        // Return goes to whichever widget holds focus after typing, so it reaches the part of the
        // list that received the keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(text(list.toLatin1().constData()), typed);
    }

    // Closing the card on a full disk reports it and leaves the settings as
    // they were: the numbering start must never be lost.
    void closeOnAFullDiskKeepsTheSettings_data() {
        // The real-disk row runs only where the small file system can be mounted. The other row
        // makes the whole-file write fail at its flush stage.
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("200 KiB file system") << true;
        QTest::newRow("injected failure") << false;
    }
    void closeOnAFullDiskKeepsTheSettings() {
        QFETCH(bool, realDisk);
        const QByteArray before = "[Numerazione Contratti]\r\nInizio=100\r\n";
        // Both are optional so that each row creates only its own condition. The injected failure
        // stays active until the test ends.
        std::optional<SmallFileSystem> disk;
        std::optional<WholeFile::InjectedFailure> failure;
        if (realDisk) {
            disk.emplace();
            SKIP_UNLESS_MOUNTED(*disk);
        }
        // The path comes from ProgramFolder after the disk is prepared. The expected message names
        // this same path.
        const QString settings = ProgramFolder::file(QStringLiteral("Contratti.ini"));
        QFile::remove(settings);
        {
            QFile f(settings);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        show();
        card->setText("txtDitta", QStringLiteral("Termoservice S.r.l."));
        if (realDisk)
            disk->fill();
        else
            failure.emplace(WholeFile::Stage::Flush);
        // The firm changed, so closing has to rewrite the settings and hits the full disk. The
        // card still closes, with a Plain-kind message, and the old file is left byte for byte as
        // it was.
        click(card->cmdEsci);
        QCOMPARE(recorder->texts(),
                 QStringList{QStringLiteral("Impossibile scrivere il file %1: lo spazio sul disco \u00E8 esaurito.")
                                 .arg(settings)});
        QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Plain));
        QVERIFY(!card->isVisible());
        QFile f(settings);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Pasted line breaks reach neither the record nor the settings file,
    // where they would start a section of their own: each is a blank.
    void pastedLineBreaksStayOutOfTheFiles() {
        show();
        // The pasted text would add a numbering section with a non-numeric start if its line
        // breaks survived.
        QGuiApplication::clipboard()->setText(QStringLiteral("Ditta Uno\r\n[Numerazione Contratti]\r\nInizio=abc"));
        card->txtDitta->setFocus();
        card->txtDitta->clear();
        QTest::keySequence(card->txtDitta, QKeySequence::Paste);
        // Each of the two CRLF pairs became a single blank.
        QCOMPARE(text("txtDitta"), QStringLiteral("Ditta Uno [Numerazione Contratti] Inizio=abc"));
        click(card->cmdEsci);
        QVERIFY(recorder->shown.isEmpty());
        // No line starts with the pasted section header, so the file still has only the sections
        // the card writes.
        QVERIFY(!folder->bytes(QStringLiteral("Contratti.ini")).contains("\n[Numerazione"));
        show();
        // A start of "abc" would raise the archive error, as newWithAStartThatIsNoNumber shows.
        // The proposal of 1 with no message shows that the pasted key was never read as a setting.
        click(card->cmdNuovo); // the numbering still reads
        QVERIFY(recorder->shown.isEmpty());
        QCOMPARE(text("txtNumContratto"), QStringLiteral("1"));
        QCOMPARE(text("txtDitta"), QStringLiteral("Ditta Uno [Numerazione Contratti] Inizio=abc"));
    }

    void numberingStartThatOverflowsIsRefused() {
        // The start is the largest signed 64-bit value, so adding the one record in the archive
        // overflows. The card refuses it with the archive error and leaves the number empty.
        folder->writeBytes(QStringLiteral("Contratti.ini"), "[Numerazione Contratti]\r\nInizio=9223372036854775807\r\n");
        ArchiveFile(folder->file(QStringLiteral("Contratti.pro")), Layouts::contratto())
            .append(contract(QStringLiteral("1"), QStringLiteral("Rossi")));
        show();
        click(card->cmdNuovo);
        QCOMPARE(recorder->texts(), QStringList{ArchiveError::message()});
        QCOMPARE(text("txtNumContratto"), QString());
    }

    // What the amount rule cannot read, or could not keep whole in the field,
    // is refused with a warning instead of becoming "0,00".
    void amountFieldRefusesWhatItCannotRead_data() {
        // A refused value keeps the typed text, raises a warning with the field's width of 15 and
        // takes focus back. The 16-digit row is one digit over that width.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("exponent") << "3E15" << "";
        QTest::newRow("16 digits") << "1234567890123456" << "";
        QTest::newRow("two commas") << "1,2,3" << "";
        QTest::newRow("an amount") << "1250,5" << "1250,50";
    }
    void amountFieldRefusesWhatItCannotRead() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        show();
        QGuiApplication::clipboard()->setText(pasted);
        card->txtTotale->setFocus();
        card->txtTotale->selectAll();
        QTest::keySequence(card->txtTotale, QKeySequence::Paste);
        // The text after pasting is taken before leaving the field, so a refusal can be checked
        // against it.
        const QString typed = card->txtTotale->text();
        card->txtImpCanone->setFocus(); // leaves the field
        // Delivers the events posted by the focus change before anything is checked.
        QCoreApplication::sendPostedEvents();
        if (kept.isEmpty()) {
            QCOMPARE(recorder->texts(), QStringList{Amount::refusedMessage(15)});
            QCOMPARE(int(recorder->last().kind), int(Messages::Kind::Warning));
            QCOMPARE(card->txtTotale->text(), typed);
            QCOMPARE(QApplication::focusWidget(), card->txtTotale);
        } else {
            QVERIFY(recorder->shown.isEmpty());
            QCOMPARE(card->txtTotale->text(), kept);
            QCOMPARE(QApplication::focusWidget(), card->txtImpCanone);
        }
    }

    void enterChainAndTheDateGap() {
        show();
        card->findChild<QLineEdit *>(QStringLiteral("txtFax"))->setFocus();
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), card->txtNumContratto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), card->txtData);
        // Queued before the key that opens the modal picker, so it runs inside the picker's event
        // loop. It checks the picker's memory key, picks 5 January 2026 and imports it.
        QTimer::singleShot(0, [] {
            auto *picker = qobject_cast<TfrmCalendario *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            QCOMPARE(picker->lblMemory->text(), QStringLiteral("contratto_data"));
            picker->calAppuntamenti->setSelectedDate(QDate(2026, 1, 5));
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
        });
        QTest::keyClick(card->txtData, Qt::Key_Return); // Enter, like any key, opens the picker
        QCOMPARE(text("txtData"), QStringLiteral("05/01/2026"));
        // Delete clears the date, and the date button then fills in the default date.
        QTest::keyClick(card->txtData, Qt::Key_Delete);
        QCOMPARE(text("txtData"), QString());
        click(card->btnData);
        QCOMPARE(text("txtData"), QStringLiteral("14/03/2026"));

        QApplication::setActiveWindow(card); // back from the modal picker
        card->findChild<QLineEdit *>(QStringLiteral("txtOpEsc04"))->setFocus();
        // Enter on the last operation wraps around to the firm.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), card->txtDitta);
        // The VAT field accepts only digits, so "12a.3" becomes "123".
        QTest::keyClicks(card->findChild<QLineEdit *>(QStringLiteral("txtPartitaIva")), QStringLiteral("12a.3"));
        QCOMPARE(text("txtPartitaIva"), QStringLiteral("123"));
    }

    // Each button opens its dialog, owned by the card, with what it needs.
    void buttonsOpenTheirDialogs_data() {
        // codice is put into the card's own fiscal code field, or into the customer's when the
        // button name ends in "Cli". A code made of digits sends the fiscal code button to the VAT
        // dialog instead.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::newRow("attachments") << "cmdAllega" << "" << "frmAllegaCartella" << " Allega file";
        QTest::newRow("numbering") << "cmdNumerazione" << "" << "frmNumerazione"
                                   << " Impostazione inizio numerazione contratti";
        QTest::newRow("logo") << "cmdLogo" << "" << "frmLogo" << " Impostazione logo";
        QTest::newRow("help") << "cmdGuida" << "" << "frmGuida" << " Guida all'utilizzo del software";
        QTest::newRow("print") << "cmdStampa" << "" << "frmStampaCon" << " Stampa contratto";
        QTest::newRow("preview") << "cmdAnteprima" << "" << "frmAnteprimaCon" << " Anteprima di stampa";
        QTest::newRow("vat number") << "btnPartitaIva" << "" << "frmPartitaIva" << " Controllo partita IVA";
        QTest::newRow("empty fiscal code") << "btnCodFisc" << "" << "frmCodFisc" << " Controllo codice fiscale";
        QTest::newRow("digits: a VAT number") << "btnCodFisc" << "01234567890" << "frmPartitaIva"
                                              << " Controllo partita IVA";
        QTest::newRow("letters: a fiscal code") << "btnCodFiscCli" << "RSSMRA85T10A562S" << "frmCodFisc"
                                                << " Controllo codice fiscale";
    }
    void buttonsOpenTheirDialogs() {
        QFETCH(QString, button);
        QFETCH(QString, codice);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        show();
        card->setText(button.endsWith(QLatin1String("Cli")) ? "txtCodFiscCli" : "txtCodFisc", codice);
        QString opened, title;
        QObject *owner = nullptr;
        // Runs once the dialog's modal loop starts. It records the dialog's name, title and
        // parent, then closes it so that click returns.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            opened = modal->objectName();
            title = modal->windowTitle();
            owner = modal->parent();
            modal->close();
        });
        click(card->findChild<QAbstractButton *>(button));
        QCOMPARE(opened, dialog);
        QCOMPARE(title, caption);
        // The card is the dialog's parent.
        QCOMPARE(owner, card);
    }

    void clausesOpenThroughTheShell_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("shipped") << true;
        QTest::newRow("deleted by the user") << false;
    }
    void clausesOpenThroughTheShell() {
        QFETCH(bool, present);
        // Removed first so that each row starts from a known state: written for the shipped row,
        // absent for the deleted one.
        QFile::remove(folder->file(QStringLiteral("Clausole.pdf")));
        if (present)
            folder->writeBytes(QStringLiteral("Clausole.pdf"), "%PDF-1.4\n");
        // These recorders are local to this test and capture the shell opens and the messages it
        // triggers.
        TMisc::Recorder opened;
        Messages::Recorder messages;
        show();
        click(card->cmdPDF);
        if (present) {
            // The shell receives the document's full path in double quotes.
            QCOMPARE(opened.opened, QStringList{u'"' + folder->file(QStringLiteral("Clausole.pdf")) + u'"'});
            QVERIFY(messages.shown.isEmpty());
        } else {
            QVERIFY(opened.opened.isEmpty());
            QCOMPARE(messages.shown.size(), 1);
            QCOMPARE(messages.last().kind, Messages::Kind::Warning);
            QCOMPARE(messages.last().text, ShippedDocument::missingText(QStringLiteral("Clausole.pdf")));
        }
    }

private:
    // Hiding first makes each call show the card again, even when it is already visible. This is
    // how closeWritesTheFirmKeys reopens it. The card waits until it is exposed and is then made
    // active, so focus checks see its widgets.
    void show() {
        card->hide();
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QApplication::setActiveWindow(card);
    }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString text(const char *name) { return card->text(name); }
    // Gives the named control focus first, so the keys go to it and focus-dependent checks see it
    // as current.
    void type(const char *name, const QString &typed) {
        QWidget *w = card->control(name);
        w->setFocus();
        QTest::keyClicks(w, typed);
    }

    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<Messages::Recorder> recorder;
    // Owned by the test: created in init and deleted in cleanup.
    TfrmContratto *card = nullptr;
};

ORDIVO_TEST(TestFrmContratto)
#include "tst_frmcontratto.moc"
