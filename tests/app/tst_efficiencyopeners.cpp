#include "support/testsupport.h"

#include "app/startup.h"
#include "efficiency/frmrapporto.h"
#include "gui/picturebutton.h"
#include "shell/frmavvio.h"
#include "worksheets/frmlavoro.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

// The ways into the report card the app wires: the menu's picture, the
// work sheet's button and the firm's data screen from the menu.
class TestEfficiencyOpeners : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderFixture> folder;

private slots:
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
        QVERIFY(!frmAvvio->isVisible());
        saveScreenshot(frmAvvio, QStringLiteral("frmAvvio"));
    }

    void menuOpensTheFirmData() {
        frmAvvio->show();
        QString caption;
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
        QCOMPARE(frmRapporto->text("txtCombustibile"), QStringLiteral("Gas naturale"));
        QCOMPARE(frmRapporto->text("txtDataControllo"), QStringLiteral("03/11/2026"));
        QVERIFY(frmRapporto->lblPosizione->text().isEmpty());
    }
};

ORDIVO_TEST(TestEfficiencyOpeners)
#include "tst_efficiencyopeners.moc"
