/*
 * Checks the maintenance contract printout produced from TfrmContratto through its print dialog
 * TfrmStampaCon. Each test shows a card in a throwaway program folder and queues a zero-delay
 * handler that clicks inside the modal dialog before clicking the card's print or preview button.
 * Output goes either to a PdfRedirect or through the platform's own print dialog answered by
 * PrintDialogAnswer, and the PDF's text is then searched for every expected sentence. Further
 * tests cover cancelling, the preview path and which logo the dialog loads.
 */
#include "support/testsupport.h"

#include "contracts/frmcontratto.h"
#include "contracts/frmstampacon.h"
#include "forms/logo.h"
#include "gui/messages.h"
#include "gui/printing.h"
#include "gui/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// Values that must reach the page as written: tag-like text, "&", "<", ">" and accented letters.
// The empty fax is kept so its blank slot in the firm sentence is checked too.
const QList<QPair<const char *, const char *>> kCard = {
    {"txtDitta", "Termoservice <b>S.r.l.</i>"}, {"txtPartitaIva", "12345670157"},
    {"txtCodFisc", "TRMSRV80A01D704X"}, {"txtSede", "Forl\u00EC"}, {"txtProvRes", "FC"},
    {"txtCapRes", "47121"}, {"txtVia", "Via Emilia 12"}, {"txtTelUff", "0543 123456"},
    {"txtTelCel", "333 1234567"}, {"txtFax", ""}, {"txtNumContratto", "103"}, {"txtLuogo", "Cesena"},
    {"txtCliente", "Caff\u00E8 Roma di Bianchi & C. <snc>"}, {"txtComuneCli", "Cesenatico"},
    {"txtProvCli", "FC"}, {"txtCapCli", "47042"}, {"txtPartitaIvaCli", "01234567890"},
    {"txtCodFiscCli", "BNCLCU70B02C573Y"}, {"txtViaCli", "Viale Carducci 5"}, {"txtTelCli", "0547 98765"},
    {"txtQualitaCli", "Legale rappresentante"}, {"txtTipoImpianto", "Caldaia murale"},
    {"txtMarca", "Vaillant ecoTEC plus"}, {"txtMatricola", "VT-2231-88"}, {"txtAlimentazione", "Metano"},
    {"txtAnnoCostruz", "2019"}, {"txtCaratteristiche", "Condensazione, 24 kW, camera stagna"},
    {"txtUbicazione", "Locale tecnico al piano terra"}, {"txtDurata", "12 mesi"}, {"txtTotale", "1250,50"},
    {"txtPeriodicita", "Mensile"}, {"txtImpCanone", "104,21"}, {"txtPagamento", "Bonifico bancario"},
    {"txtOpInc01", "Pulizia del bruciatore"}, {"txtOpInc02", "Analisi dei fumi"},
    {"txtOpInc03", "Controllo del vaso di espansione"}, {"txtOpInc04", "Verifica delle tenute"},
    {"txtOpEsc01", "Sostituzione di parti di ricambio"}, {"txtOpEsc02", "Interventi su chiamata"},
    {"txtOpEsc03", "Lavori murari"}, {"txtOpEsc04", "Pratiche edilizie"}};

// What the printed page must say for the card filled with kCard.
QStringList expectedTexts() {
    // Each entry is searched for as a substring of the PDF's extracted text, so the entries follow
    // how lines come out of that text, e.g. the empty fax yields "fax: ,".
    return {
        QStringLiteral("CONTRATTO DI MANUTENZIONE PROGRAMMATA"), QStringLiteral("CONTRATTO N. 103"),
        QStringLiteral("Data stipula: 14/03/2026"), QStringLiteral("Luogo stipula: Cesena"),
        QStringLiteral("Il presente contratto \u00E8 stipulato tra la Ditta:"),
        QStringLiteral("Termoservice <b>S.r.l.</i>, di seguito denominata Manutentore, con sede legale in "
                       "Forl\u00EC, prov. FC, CAP: 47121, in Via Emilia 12, Codice Fiscale: TRMSRV80A01D704X, "
                       "Partita IVA: 12345670157, tel. ufficio: 0543 123456, tel. cellulare: 333 1234567, "
                       "fax: ,"),
        QStringLiteral("e l'Utente:"),
        QStringLiteral("Caff\u00E8 Roma di Bianchi & C. <snc>, residente in Cesenatico, prov. FC, CAP: 47042, in "
                       "Viale Carducci 5, Codice Fiscale: BNCLCU70B02C573Y, Partita IVA: 01234567890, tel. "
                       "0547 98765, in qualit\u00E0 di Legale rappresentante."),
        QStringLiteral("Premesso che scopo del presente contratto \u00E8 quello di fornire all'Utente le "
                       "prestazioni tecnico-professionali di seguito specificate affinch\u00E9 l'Utente medesimo "
                       "possa rispettare gli obblighi di legge previsti per la manutenzione periodica degli "
                       "impianti,"),
        QStringLiteral("LE PARTI CONVENGONO E STIPULANO QUANTO SEGUE:"),
        QStringLiteral("Il presente contratto regolamenta le operazioni di manutenzione dell'impianto o "
                       "apparecchio di seguito indicato:"),
        QStringLiteral("Tipo: Caldaia murale"), QStringLiteral("Marca e modello: Vaillant ecoTEC plus"),
        QStringLiteral("Matricola n. VT-2231-88"), QStringLiteral("Anno costruz. 2019"),
        QStringLiteral("Alimentazione: Metano"),
        QStringLiteral("Caratteristiche tecniche: Condensazione, 24 kW, camera stagna"),
        QStringLiteral("Ubicazione: Locale tecnico al piano terra"),
        QStringLiteral("Operazioni previste e comprese nella quota di contratto:"),
        QStringLiteral("Pulizia del bruciatore"), QStringLiteral("Verifica delle tenute"),
        QStringLiteral("Operazioni escluse dalla quota di contratto:"), QStringLiteral("Pratiche edilizie"),
        QStringLiteral("Totale corrispettivo: \u20AC 1250,50"), QStringLiteral("Periodicit\u00E0 canone: Mensile"),
        QStringLiteral("Importo canone: \u20AC 104,21"), QStringLiteral("Durata contratto: 12 mesi"),
        QStringLiteral("Modalit\u00E0 di pagamento: Bonifico bancario"),
        QStringLiteral("Letto, confermato e sottoscritto."), QStringLiteral("FIRMA DELL'UTENTE"),
        QStringLiteral("FIRMA DEL MANUTENTORE"), QStringLiteral("TUTELA DEI DATI PERSONALI:"),
        QStringLiteral("di essere a conoscenza dei diritti degli artt. dal 7 al 10 del nuovo Codice."),
        QStringLiteral("L'Utente dichiara di aver letto e approvato il presente contratto e tutti gli articoli "
                       "delle clausole riportate a tergo, e specificatamente gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9 "
                       "e 10."),
        QStringLiteral("Pagina 1 di 2")};
}

// Fills the card as a user would have it before printing.
void fillCard(TfrmContratto &card) {
    for (const auto &[name, value] : kCard)
        card.setText(name, QString::fromUtf8(value));
    // The date is set apart from kCard, matching "Data stipula: 14/03/2026" in the expected texts.
    card.setText("txtData", QStringLiteral("14/03/2026"));
}
}

class TestContractDocument : public QObject {
    Q_OBJECT
private slots:
    void printsEveryTextOfTheCard() {
        ProgramFolderFixture folder;
        Messages::Recorder messages;
        TfrmContratto card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        fillCard(card);

        const QString pdf = folder.file(QStringLiteral("stampa.pdf"));
        Printing::PdfRedirect printer(pdf);
        // Queued before the click, so it runs inside the dialog's modal loop. The title is checked
        // with its leading blank.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TfrmStampaCon *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Stampa contratto"));
            QTest::mouseClick(dialog->btnStampa, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdStampa, Qt::LeftButton);
        QVERIFY(messages.shown.isEmpty());
        // Exactly one print dialog passed through the redirect.
        QCOMPARE(printer.dialogs, 1);

        const QString text = pdfText(pdf);
        // Only when ORDIVO_SCREENSHOTS is set are the PDF's pages rendered to PNG at 100 dpi in
        // that folder, under the prefix "contratto".
        if (!qEnvironmentVariableIsEmpty("ORDIVO_SCREENSHOTS"))
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                                           QStringLiteral("-png"), pdf,
                                                           qEnvironmentVariable("ORDIVO_SCREENSHOTS") +
                                                               QStringLiteral("/contratto")});
        const QStringList expected = expectedTexts();
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral("\n--- not in ---\n") + text));
        // The user's signature label appears three times in the document.
        QCOMPARE(text.count(QStringLiteral("FIRMA DELL'UTENTE")), 3);

    }

    // No redirect: the platform's own print dialog opens even where no
    // printer queue exists, and its file choice receives the contract.
    void printsThroughTheRealDialogIntoTheChosenFile() {
        ProgramFolderFixture folder;
        Messages::Recorder messages;
        TfrmContratto card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        fillCard(card);

        // A folder with a blank in its name, as a user's own might have.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("I miei contratti")));
        const QString pdf = folder.file(QStringLiteral("I miei contratti/contratto 103.pdf"));
        // The real print dialog is answered with this file. The answer also records how many times
        // it was shown, whether the file field was enabled, the destinations offered and the file
        // proposed.
        PrintDialogAnswer answer(pdf);
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TfrmStampaCon *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->btnStampa, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdStampa, Qt::LeftButton);

        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'\n')));
        QCOMPARE(answer.shown, 1);
        QVERIFY(answer.fileFieldEnabled);
        // No queue: only the file, proposed in the program folder under the
        // contract's number and customer, "<" and ">" replaced.
        if (answer.destinations.size() == 1)
            QCOMPARE(answer.proposedFile,
                     folder.file(QStringLiteral("Contratto 103 - Caff\u00E8 Roma di Bianchi & C. -snc-.pdf")));
        QVERIFY(QFile::exists(pdf));
        const QString text = pdfText(pdf);
        for (const QString &e : expectedTexts())
            QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral("\n--- not in ---\n") + text));
    }

    void cancellingTheRealDialogPrintsNothing() {
        ProgramFolderFixture folder;
        Messages::Recorder messages;
        TfrmContratto card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // An empty path makes the answer cancel the dialog.
        PrintDialogAnswer cancel{QString()};
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TfrmStampaCon *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->btnStampa, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdStampa, Qt::LeftButton);
        QCOMPARE(cancel.shown, 1);
        QVERIFY(messages.shown.isEmpty());
        // The pattern "*.pdf*" with hidden files included also catches any partial or temporary
        // output left behind.
        QVERIFY(QDir(folder.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void previewAndCancelProduceNothingOnTheCard() {
        ProgramFolderFixture folder;
        Messages::Recorder messages;
        TfrmContratto card;
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        Printing::PdfRedirect printer(folder.file(QStringLiteral("x.pdf")));
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TfrmStampaCon *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Annulla closes the print dialog before any print dialog of its own opens, so the
            // redirect counts none and writes no file.
            QTest::mouseClick(dialog->btnAnnulla, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdStampa, Qt::LeftButton);
        QCOMPARE(printer.dialogs, 0);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("x.pdf"))));

        bool previewShown = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmAnteprimaCon *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->btnStampa->text(), QStringLiteral("Mostra anteprima"));
            // Queued from inside the preview dialog before its button is clicked, so it runs in
            // the modal loop of whatever that click opens. It counts as a preview only if it is a
            // different modal.
            QTimer::singleShot(0, [&] {
                QWidget *preview = QApplication::activeModalWidget();
                previewShown = preview && preview != dialog;
                if (preview)
                    preview->close();
            });
            QTest::mouseClick(dialog->btnStampa, Qt::LeftButton);
        });
        QTest::mouseClick(card.cmdAnteprima, Qt::LeftButton);
        QVERIFY(previewShown);
        QVERIFY(messages.shown.isEmpty());
    }

    void logoOfTheFolderOrTheDefault() {
        ProgramFolderFixture folder;
        TfrmContratto card;
        TfrmStampaCon dialog(&card);
        dialog.show();
        // The logo is taken when a dialog is made, so the second dialog is built after Logo.bmp is
        // written and shows its 40 × 20 size.
        QCOMPARE(dialog.logo().size(), QSize(297, 184)); // no Logo.bmp: the euro sign
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder.file(QStringLiteral("Logo.bmp")), "BMP"));
        TfrmStampaCon again(&card);
        again.show();
        QCOMPARE(again.logo().size(), QSize(40, 20));
    }
};

ORDIVO_TEST(TestContractDocument)
#include "tst_contractdocument.moc"
