/*
 * Checks the in-program help: each topic's page text, how the general guide reuses the contract
 * and work-sheet paragraphs, how the guide dialog opens and hands the PDF guide to the shell, how
 * mail links are percent-encoded, and what the information and splash dialogs pass on when
 * clicked. Side effects are read from recorders: TMisc::Recorder collects what would be opened and
 * Messages::Recorder collects message boxes. ProgramFolderFixture, and in one case
 * ProgramFolder::setOverride, decide where the guide PDF is looked for. The modal guide dialog is
 * inspected from a zero-delay timer that fires inside its event loop.
 */
#include "support/testsupport.h"

#include "platform/programfolder.h"
#include "platform/shellopen.h"
#include "shell/frmguida.h"
#include "shell/frminfo.h"
#include "shell/frmsplash.h"
#include "shell/helptopics.h"
#include "gui/linklabel.h"
#include "gui/messages.h"
#include "gui/shippeddocument.h"
#include "shell/maker.h"
#include "gui/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

// Registers HelpTopic with the meta-type system, so the data columns can hold it through
// addColumn<HelpTopic> and QFETCH can read it back.
Q_DECLARE_METATYPE(HelpTopic)

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a topic with its expected page title and paragraph count. Splitting or
    // merging a help paragraph means changing the count here. The general topic's 31 must also
    // stay consistent with the offsets used in generalGuideGathersTheAreas.
    void topics_data() {
        QTest::addColumn<HelpTopic>("topic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("general") << HelpTopic::General << "Uno sguardo a Ordivo" << 31;
        QTest::newRow("contracts") << HelpTopic::Contracts << "Gestione contratti di manutenzione programmata." << 8;
        QTest::newRow("customers") << HelpTopic::Customers << "Archivio Clienti e impianti." << 11;
        QTest::newRow("work sheets") << HelpTopic::WorkSheets << "Emissione Schede di Lavoro." << 11;
        QTest::newRow("cost summary") << HelpTopic::CostSummary << "Riepilogo Schede di Lavoro." << 4;
        QTest::newRow("contract export")
            << HelpTopic::ExportContracts << "Esportazione archivio contratti in Microsoft Excel." << 3;
        QTest::newRow("customer export")
            << HelpTopic::ExportCustomers << "Esportazione archivio Clienti e Impianti in Microsoft Excel." << 3;
        QTest::newRow("work sheet export")
            << HelpTopic::ExportWorkSheets << "Esportazione archivio Schede di Lavoro in Microsoft Excel." << 3;
        QTest::newRow("report export")
            << HelpTopic::ExportReports << "Esportazione archivio Rapporti di Controllo in Microsoft Excel." << 3;
        QTest::newRow("customer import")
            << HelpTopic::ImportCustomers << "Importazione di Clienti e impianti da un foglio di calcolo." << 4;
        QTest::newRow("efficiency reports")
            << HelpTopic::EfficiencyReports << "Rapporti di controllo di efficienza energetica." << 7;
        QTest::newRow("firm data") << HelpTopic::FirmData << "Dati della ditta di manutenzione." << 2;
        QTest::newRow("electronic invoice")
            << HelpTopic::ElectronicInvoice << "Fattura elettronica da una Scheda di Lavoro." << 8;
        QTest::newRow("issued invoices") << HelpTopic::IssuedInvoices << "Fatture emesse." << 3;
        QTest::newRow("invoice export")
            << HelpTopic::ExportInvoices << "Esportazione archivio Fatture emesse in Microsoft Excel." << 3;
    }
    // Every paragraph must be longer than 60 characters, so short fragments fail. It must also be
    // a single line and end with a full stop. text() must then equal the paragraphs joined by a
    // blank CRLF line, so splitting on that separator gives the list back exactly; the no-newline
    // check is what keeps a paragraph from containing the separator itself.
    void topics() {
        QFETCH(HelpTopic, topic);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        const HelpPage page = helpPage(topic);
        QCOMPARE(page.title, title);
        QCOMPARE(page.paragraphs.size(), paragraphs);
        for (const QString &p : page.paragraphs) {
            QVERIFY2(p.size() > 60, qPrintable(p));
            QVERIFY(!p.contains(u'\n') && !p.contains(u'\r'));
            QVERIFY(p.endsWith(u'.'));
        }
        QCOMPARE(page.text().split(QStringLiteral("\r\n\r\n")), page.paragraphs);
    }

    // The guide shows the topic's texts in order, apart from the contract
    // paragraph on inserting and modifying.
    void generalGuideGathersTheAreas() {
        // General paragraphs 10 to 16 are the eight contract paragraphs minus one (8 − 1 = 7).
        // Paragraphs 17 to 27 are the eleven work-sheet paragraphs (17 + 11 = 28). Paragraph 29
        // must contain the word the password tests use as the initial password. Moving any general
        // paragraph shifts these offsets.
        const QStringList general = helpPage(HelpTopic::General).paragraphs;
        QStringList contracts = helpPage(HelpTopic::Contracts).paragraphs;
        // Dropping index 4 leaves the seven contract paragraphs that mid(10, 7) must match one for
        // one.
        contracts.removeAt(4);
        QCOMPARE(general.mid(10, 7), contracts);
        QCOMPARE(general.mid(17, 11), helpPage(HelpTopic::WorkSheets).paragraphs);
        QVERIFY(general.at(29).contains(QStringLiteral("benvenutissimo")));
    }

    void contractHelpOpensAtItsFirstParagraph() {
        QWidget owner;
        QString caption, title, firstLine;
        QSize size;
        bool readOnly = false;
        int scroll = -1, scrollMax = -1;
        // The checks are queued on a zero-delay timer because the dialog is found through
        // activeModalWidget: the timer fires once the modal loop runs, records the dialog's state
        // and then clicks Close so showHelp can return. If the active modal widget is not a
        // TfrmGuida, the captured variables keep their initial values and the comparisons below
        // fail.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
            if (!d)
                return;
            caption = d->windowTitle();
            size = d->size();
            title = d->lblTitolo->text();
            firstLine = d->txtGuida->document()->firstBlock().text();
            readOnly = d->txtGuida->isReadOnly();
            scroll = d->txtGuida->verticalScrollBar()->value();
            scrollMax = d->txtGuida->verticalScrollBar()->maximum();
            QTest::mouseClick(d->btnChiudi, Qt::LeftButton);
        });
        showHelp(&owner, HelpTopic::Contracts);
        QCOMPARE(caption, QStringLiteral(" Guida all'utilizzo del software"));
        // The caption's leading blank and the exact size are part of what is checked, so resizing
        // the form in the designer breaks this line.
        QCOMPARE(size, QSize(670, 572));
        QCOMPARE(title, QStringLiteral("Gestione contratti di manutenzione programmata."));
        QCOMPARE(firstLine, helpPage(HelpTopic::Contracts).paragraphs.first());
        QVERIFY(readOnly);
        // A scroll position of 0 together with a positive maximum shows the text opens at its top
        // even though it overflows the view.
        QCOMPARE(scroll, 0);
        QVERIFY(scrollMax > 0); // eight paragraphs do not fit: the text scrolls
    }

    void guideInPdfIsQuoted_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("link") << "lnkWeb";
        QTest::newRow("picture") << "imgPDF";
    }
    // The program folder's name contains a space, so the path handed to the shell must be wrapped
    // in double quotes. The data row picks either the link label or the PDF picture by object
    // name; either click must record exactly one quoted path.
    void guideInPdfIsQuoted() {
        QFETCH(QString, control);
        ProgramFolderFixture folder;
        const QString spaced = folder.path() + QStringLiteral("Programmi con spazi");
        QDir().mkpath(spaced);
        // Points ProgramFolder at the spaced subfolder, so the dialog looks for the guide there
        // and not in the fixture's root.
        ProgramFolder::setOverride(spaced);
        // An empty file is enough here: the click only needs the file to exist, not to be a
        // readable PDF.
        QFile guide(spaced + QStringLiteral("/Guida.pdf"));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.close();
        TMisc::Recorder opened;
        TfrmGuida dialog(nullptr);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QWidget *>(control), Qt::LeftButton);
        QCOMPARE(opened.opened, QStringList{u'"' + spaced + QStringLiteral("/Guida.pdf\"")});
    }

    // A guide the user deleted: the shell would fail silently, so the
    // program says which file is missing and where it belongs.
    void missingGuideIsNamed() {
        // No guide file is written, so the fixture folder lacks it. Clicking the link must open
        // nothing and show exactly one warning. Its text must equal ShippedDocument::missingText
        // for the file name, quote that name and include the folder in native separators.
        ProgramFolderFixture folder;
        TMisc::Recorder opened;
        Messages::Recorder messages;
        TfrmGuida dialog(nullptr);
        dialog.show();
        QTest::mouseClick(dialog.lnkWeb, Qt::LeftButton);
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.last().kind, Messages::Kind::Warning);
        QCOMPARE(messages.last().text, ShippedDocument::missingText(QStringLiteral("Guida.pdf")));
        QVERIFY(messages.last().text.contains(QStringLiteral("\"Guida.pdf\"")));
        QVERIFY(messages.last().text.contains(QDir::toNativeSeparators(folder.path())));
    }

    // The link starts in Tahoma, underlined and in its rest colour, and turns to the held colour
    // while pressed. Releasing 40 pixels below the label restores the rest colour and opens
    // nothing, because a release outside is not a click. Pressing the PDF picture must also turn
    // the link to its held colour, and releasing on the picture opens the guide exactly once.
    void linkTurnsOrangeWhileHeld() {
        ProgramFolderFixture folder;
        // The guide must exist for the click on the picture to open something; a minimal PDF
        // header is enough.
        folder.writeBytes(QStringLiteral("Guida.pdf"), "%PDF-1.4\n");
        TMisc::Recorder opened;
        TfrmGuida dialog(nullptr);
        dialog.show();
        // Waiting for exposure gives the label its real geometry before height() and the press
        // coordinates are used.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        LinkLabel *link = dialog.lnkWeb;
        QCOMPARE(link->font().family(), QStringLiteral("Tahoma"));
        QVERIFY(link->font().underline());
        QCOMPARE(link->colour(), LinkLabel::restColour);

        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(link->colour(), LinkLabel::heldColour);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, link->height() + 40)); // released outside
        QCOMPARE(link->colour(), LinkLabel::restColour);
        QVERIFY(opened.opened.isEmpty());

        QTest::mousePress(dialog.imgPDF, Qt::LeftButton);
        QCOMPARE(link->colour(), LinkLabel::heldColour);
        QTest::mouseRelease(dialog.imgPDF, Qt::LeftButton);
        QCOMPARE(link->colour(), LinkLabel::restColour);
        QCOMPARE(opened.opened.size(), 1);
    }

    // Each row gives a subject, a body and the expected mailto link. The first row is the
    // information dialog's fixed message. The second covers accented letters, which are
    // percent-encoded as UTF-8, and the reserved characters &, ?, = and CR LF. These must be
    // escaped so they cannot end the subject or body early. Blanks become %20, not '+'.
    void mailLinkIsEncoded_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("link");
        QTest::newRow("information dialog")
            << "Software Ordivo" << "Salve, desidererei avere le seguenti informazioni sul software in oggetto:"
            << "mailto:a@b.it?subject=Software%20Ordivo&body=Salve%2C%20desidererei%20avere%20le%20seguenti%20"
               "informazioni%20sul%20software%20in%20oggetto%3A";
        QTest::newRow("accents, ampersand, question mark")
            << "Caffè & più?" << "a=b&c\r\nd" << "mailto:a@b.it?subject=Caff%C3%A8%20%26%20pi%C3%B9%3F&body=a%3Db%26c%0D%0Ad";
    }
    void mailLinkIsEncoded() {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, link);
        QCOMPARE(Links::mailto(QStringLiteral("a@b.it"), subject, body), link);
    }

    // The link text must be the support address. The backup label must end with the native path of
    // the program folder's Backup subfolder. The link and the e-mail picture must both pass the
    // shell the same quoted mailto link with the fixed subject and body, so two identical entries
    // are expected. Close must hide the dialog.
    void informationDialogWritesToTheMaker() {
        TMisc::Recorder opened;
        TfrmInfo dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Informazioni su Ordivo"));
        QCOMPARE(dialog.lnkWeb->text(), Maker::supportMail);
        QVERIFY(dialog.lblBackup->text().endsWith(QDir::toNativeSeparators(ProgramFolder::path() + QStringLiteral("Backup"))));
        dialog.show();
        saveScreenshot(&dialog, QStringLiteral("frmInfo"));
        QTest::mouseClick(dialog.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(dialog.imgEmail, Qt::LeftButton);
        const QString expected = QStringLiteral("\"mailto:") + Maker::supportMail +
                                 QStringLiteral("?subject=Software%20Ordivo&body=Salve%2C%20desidererei%20avere%20"
                                                "le%20seguenti%20informazioni%20sul%20software%20in%20oggetto%3A\"");
        QCOMPARE(opened.opened, QStringList({expected, expected}));
        QTest::mouseClick(dialog.btnChiudi, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // Both the link and the picture on the splash screen must pass the maker's web address
    // unquoted, unlike the quoted mailto and PDF paths above.
    void makersScreenOpensItsPage() {
        TMisc::Recorder opened;
        QWidget owner;
        TfrmSplash dialog(&owner);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Ordivo - Velmora Software"));
        dialog.show();
        QTest::mouseClick(dialog.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(dialog.imgWeb, Qt::LeftButton);
        QCOMPARE(opened.opened, QStringList({Maker::webAddress, Maker::webAddress}));
    }
};

ORDIVO_TEST(TestHelp)
#include "tst_help.moc"
