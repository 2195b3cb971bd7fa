/*
 * Checks the routes the app wires into the report card: the menu picture, the work sheet's button,
 * and the due-checks list opened over the customer card. It also checks the menu's firm-data
 * dialog. init makes a fresh program folder and fresh screens for every test function and data
 * row, and cleanup destroys them, so no visibility or field text carries over. The leaving tests
 * open the card one or more ways, then close it by its exit button or the title bar. They check
 * that the last opener comes back with its fields as they were left.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "efficiency/frmscadenzerapporti.h"
#include "efficiency/reportfixture.h"
#include "forms/screens.h"
#include "gui/picturebutton.h"
#include "shell/frmavvio.h"
#include "worksheets/frmlavoro.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

// The ways into the report card the app wires: the menu's picture, the
// work sheet's button and the firm's data screen from the menu.
class TestEfficiencyOpeners : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> folder;

private slots:
    // Screens are rebuilt for each function and each data row, so every row starts with nothing
    // shown.
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        Startup::createScreens();
    }
    void cleanup() {
        Startup::destroyScreens();
        folder.reset();
    }

    void menuOpensTheCard() {
        frmAvvio->show();
        QTest::mouseClick(frmAvvio->imgRapporti, Qt::LeftButton);
        QVERIFY(frmRapporto->isVisible());
        // Opening the card from the menu hides the menu.
        QVERIFY(!frmAvvio->isVisible());
        saveScreenshot(frmAvvio, QStringLiteral("frmAvvio"));
    }

    void menuOpensTheFirmData() {
        frmAvvio->show();
        QString caption;
        // Runs inside the firm-data dialog's loop once the click opens it and records its object
        // name. If no modal opens, the name stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                caption = w->objectName();
                w->close();
            }
        });
        QTest::mouseClick(frmAvvio->imgDitta, Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("frmDatiDitta"));
    }

    // A new report takes the installation and the day of the sheet on screen.
    void workSheetFillsANewReport() {
        frmLavoro->show();
        // Sheet fields typed before asking for a report. Only some of them carry over, and the
        // fuel is translated on the way.
        const std::pair<const char *, const char *> sheet[] = {
            {"txtNumScheda", "57"},          {"txtData", "03/11/2026"},
            {"txtCliente", "Verdi Anna"},    {"txtIndirizzoCli", "Via Po 3 Torino"},
            {"txtMarca", "Baxi Luna Duo"},   {"txtMatricola", "BX-778"},
            {"txtAlimentazione", "Metano"}};
        for (const auto &[name, value] : sheet)
            frmLavoro->setText(name, QString::fromUtf8(value));
        QTest::mouseClick(frmLavoro->btnRapporto, Qt::LeftButton);
        QVERIFY(frmRapporto->isVisible());
        QVERIFY(!frmLavoro->isVisible());
        QCOMPARE(frmRapporto->text("txtResponsabile"), QStringLiteral("Verdi Anna"));
        QCOMPARE(frmRapporto->text("txtIndirizzo"), QStringLiteral("Via Po 3 Torino"));
        QCOMPARE(frmRapporto->text("txtMarca"), QStringLiteral("Baxi Luna Duo"));
        QCOMPARE(frmRapporto->text("txtMatricola"), QStringLiteral("BX-778"));
        // Metano on the sheet becomes Gas naturale on the card: the fuel is mapped, not copied.
        QCOMPARE(frmRapporto->text("txtCombustibile"), QStringLiteral("Gas naturale"));
        QCOMPARE(frmRapporto->text("txtDataControllo"), QStringLiteral("03/11/2026"));
        // A new report has no record position yet.
        QVERIFY(frmRapporto->lblPosizione->text().isEmpty());
    }

    // Leaving the card brings back the screen that opened it: the work sheet
    // as it was left, or the menu. Opened later from the menu, it forgets the
    // sheet; the sheet goes back to the menu as ever.
    void leavingGoesBackToTheOpener_data() {
        QTest::addColumn<QStringList>("ways"); // how the card is opened, one after the other
        QTest::addColumn<QString>("exit");     // empty: the title bar's close button
        QTest::addColumn<QString>("back");
        QTest::newRow("menu, Esci") << QStringList{"menu"} << "cmdEsci" << "frmAvvio";
        QTest::newRow("menu, closed") << QStringList{"menu"} << "" << "frmAvvio";
        QTest::newRow("sheet, Esci") << QStringList{"sheet"} << "cmdEsci" << "frmLavoro";
        QTest::newRow("sheet, closed") << QStringList{"sheet"} << "" << "frmLavoro";
        // The last opener wins: a card opened first from the sheet and then from the menu goes
        // back to the menu.
        QTest::newRow("sheet before, menu now") << QStringList{"sheet", "menu"} << "cmdEsci" << "frmAvvio";
        QTest::newRow("menu before, sheet now") << QStringList{"menu", "sheet"} << "cmdEsci" << "frmLavoro";
    }
    void leavingGoesBackToTheOpener() {
        QFETCH(QStringList, ways);
        QFETCH(QString, exit);
        QFETCH(QString, back);
        // Lists which of the three screens are visible, in a fixed order, so comparing against a
        // one-name list also proves the other two are hidden.
        const auto visible = [] {
            QStringList names;
            for (const char *name : {"frmAvvio", "frmLavoro", "frmRapporto"})
                if (ScreenRegistry::find(QLatin1String(name))->isVisible())
                    names << QLatin1String(name);
            return names;
        };
        for (const QString &way : ways) {
            // Each way starts with all three screens hidden, so the check after opening sees only
            // the card.
            for (QWidget *w : {static_cast<QWidget *>(frmAvvio), static_cast<QWidget *>(frmLavoro),
                               static_cast<QWidget *>(frmRapporto)})
                w->hide();
            if (way == QLatin1String("menu")) {
                frmAvvio->show();
                QTest::mouseClick(frmAvvio->imgRapporti, Qt::LeftButton);
            } else {
                frmLavoro->show();
                // Sheet fields filled before the card opens; they are checked again on return to
                // prove the sheet comes back as it was left.
                frmLavoro->setText("txtNumScheda", QStringLiteral("57"));
                frmLavoro->setText("txtCliente", QStringLiteral("Verdi Anna"));
                QTest::mouseClick(frmLavoro->btnRapporto, Qt::LeftButton);
            }
            QCOMPARE(visible(), QStringList{QStringLiteral("frmRapporto")});
        }
        if (exit.isEmpty())
            frmRapporto->close();
        else
            QTest::mouseClick(frmRapporto->findChild<QWidget *>(exit), Qt::LeftButton);
        QCOMPARE(visible(), QStringList{back});
        // Only rows that return to the sheet go on to check its fields and its own way back.
        if (back != QLatin1String("frmLavoro"))
            return;
        QCOMPARE(frmLavoro->text("txtNumScheda"), QStringLiteral("57"));
        QCOMPARE(frmLavoro->text("txtCliente"), QStringLiteral("Verdi Anna"));
        // Closing the sheet itself still leads to the menu, whatever the card visit did.
        frmLavoro->close();
        QCOMPARE(visible(), QStringList{QStringLiteral("frmAvvio")});
        // Showing the sheet again starts a new visit, and the fields typed earlier are gone.
        frmLavoro->show(); // a new visit of the sheet starts blank
        QVERIFY(frmLavoro->text("txtCliente").isEmpty());
    }

    // From the customer card, through the checks falling due, to a report:
    // leaving the report brings the customer card back with what it showed.
    void dueListGivesTheCardBackToTheCustomer() {
        // Adds a check whose due date is long past, so the due list has a row to pick.
        ReportFixture::appendCheck("SCADUTA-1", "Via Roma 1 Asti", "Gas naturale", "24", "10/11/2020");
        frmClienti->show();
        frmClienti->setText("txtCliente", QStringLiteral("Verdi Anna"));
        {
            // The list is parented to the customer card, and that card is what the report hands
            // control back to.
            TfrmScadenzeRapporti list(frmClienti);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(!list.lines().empty());
            list.selectRow(0);
            // Return on the selected row opens the report for that check and hides the customer
            // card.
            QTest::keyClick(list.lstRecords, Qt::Key_Return);
        }
        QVERIFY(frmRapporto->isVisible());
        QVERIFY(!frmClienti->isVisible());
        // The report is filled from the chosen check, recognised here by its serial.
        QCOMPARE(frmRapporto->text("txtMatricola"), QStringLiteral("SCADUTA-1"));
        QTest::mouseClick(frmRapporto->cmdEsci, Qt::LeftButton);
        QVERIFY(frmClienti->isVisible());
        QVERIFY(!frmRapporto->isVisible());
        // The customer card's field survives the round trip through the list and the report.
        QCOMPARE(frmClienti->text("txtCliente"), QStringLiteral("Verdi Anna"));
    }
};

ORDIVO_TEST(TestEfficiencyOpeners)
#include "tst_efficiencyopeners.moc"
