/*
 * Walks the program the way a user meets it: login, the main menu, each area and its exits, the
 * year menu's two destinations, the menu pictures, the search and export dialogs, and the ways the
 * run ends. Qt runs the slots in declaration order on one set of screens made in initTestCase. So
 * startMakesOnlyTheLogin must come first, and passwordOpensTheMenu types into the login that
 * startShowsOnlyTheLogin showed. Later tests reset the screens with toMenu. The visible helper
 * lists the shown tracked screens by name, so every comparison also proves the rest are hidden.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "customers/frmclienti.h"
#include "forms/screens.h"
#include "gui/messages.h"
#include "platform/shellopen.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmguida.h"
#include "shell/frmpassword.h"
#include "shell/maker.h"
#include "shell/passwordstore.h"
#include "storage/layouts.h"
#include "gui/picturebutton.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"
#include "worksheets/frmmenuriepcosti.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The run as the user meets it: login, the menu, each area and back, the
// ways out.
class TestFlow : public QObject {
    Q_OBJECT
private:
    // Program folder fixture, kept for the whole case and released after the screens are
    // destroyed.
    std::unique_ptr<ProgramFolderFixture> folder;

    // The eight screens that visible() and toMenu() look at; the report card is not among them.
    QList<QWidget *> screens() const {
        return {frmPassword, frmAvvio,  frmCambiaPassword, frmContratto,
                frmMenuLavoro, frmMenuRiepCosti, frmLavoro, frmClienti};
    }
    // Names of the visible tracked screens in the order of screens(), so a one-name result means
    // only that screen is up among them.
    QStringList visible() const {
        QStringList names;
        for (QWidget *w : screens())
            if (w->isVisible())
                names << w->objectName();
        return names;
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Back to the menu with nothing else on screen.
    void toMenu() {
        // hide sends no close event, so no screen's close handling moves the user elsewhere while
        // the state is reset.
        for (QWidget *w : screens())
            w->hide();
        frmAvvio->show();
    }
    // What the opener of a modal dialog sees: its class and caption, then it is closed.
    QString modalCaption(const std::function<void()> &open) {
        // Same zero-delay pattern as elsewhere: the lambda runs inside the dialog's loop, reads
        // its title, then closes it so open() returns.
        QString caption;
        QTimer::singleShot(0, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                caption = w->windowTitle();
                w->close();
            }
        });
        open();
        return caption;
    }

private slots:
    void initTestCase() {
        // The run ends only where the program asks for it.
        QApplication::setQuitOnLastWindowClosed(false);
        folder = std::make_unique<ProgramFolderFixture>();
        // The password store holds the initial password before the login screen is built.
        PasswordStore::store(PasswordStore::initialPassword);
        Startup::createScreens();
    }
    void cleanupTestCase() {
        Startup::destroyScreens();
        folder.reset();
    }

    // Start-up builds the login screen alone; any other screen is made the
    // first time it is asked for, once, and is the one its name finds.
    void startMakesOnlyTheLogin() {
        // After start-up the login reports itself made, and every other listed screen reports not
        // made.
        QVERIFY(ScreenRegistry::made(QStringLiteral("frmPassword")));
        for (const char *name : {"frmAvvio", "frmCambiaPassword", "frmContratto", "frmMenuLavoro", "frmMenuRiepCosti",
                                 "frmLavoro", "frmClienti", "frmRapporto"})
            QVERIFY2(!ScreenRegistry::made(QLatin1String(name)), name);
        // Asking the registry by name makes the customer card. A second ask returns the same
        // pointer, the global refers to it too, and only one top-level widget carries that name.
        QWidget *card = ScreenRegistry::find(QStringLiteral("frmClienti"));
        QVERIFY(card);
        QCOMPARE(card->objectName(), QStringLiteral("frmClienti"));
        QCOMPARE(ScreenRegistry::find(QStringLiteral("frmClienti")), card);
        QCOMPARE(static_cast<QWidget *>(frmClienti), card);
        // Adding each comparison to the counter counts the top-level widgets with the name.
        int instances = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            instances += w->objectName() == QLatin1String("frmClienti");
        QCOMPARE(instances, 1);
    }

    void startShowsOnlyTheLogin() {
        Startup::showFirstScreen();
        QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
        QCOMPARE(visible(), QStringList{QStringLiteral("frmPassword")});
        QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The login must be centred on the primary screen's available area, within a Manhattan
        // distance of two pixels.
        QVERIFY((frmPassword->geometry().center() - centre).manhattanLength() <= 2);
        // Each title starts with a space.
        QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Ordivo"));
        QCOMPARE(frmClienti->windowTitle(), QStringLiteral(" Ordivo - Archivio Clienti e Impianti"));
        QCOMPARE(frmMenuLavoro->windowTitle(), QStringLiteral(" Ordivo - Emissione Schede di Lavoro"));
        QCOMPARE(frmLavoro->windowTitle(), QStringLiteral(" Ordivo - Archivio Schede di Lavoro"));
        QCOMPARE(frmMenuRiepCosti->windowTitle(), QStringLiteral(" Ordivo - Riepilogo Schede di Lavoro"));
    }

    // Every field of a card's record has its control, found by name: a
    // control renamed in a layout would otherwise surface only when saving.
    void everyCardBindsEveryField_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("layout");
        QTest::newRow("contracts") << "frmContratto" << "TSchedaContratto";
        QTest::newRow("customers") << "frmClienti" << "TSchedaCliente";
        QTest::newRow("work sheets") << "frmLavoro" << "TSchedaLavoro";
    }
    void everyCardBindsEveryField() {
        QFETCH(QString, screen);
        QFETCH(QString, layout);
        QWidget *card = ScreenRegistry::find(screen);
        QVERIFY(card);
        const RecordLayout *fields = nullptr;
        // The layout is chosen by its type name among the three known ones; a name that matches
        // none leaves fields null and fails the test.
        for (const RecordLayout *l : {&Layouts::contratto(), &Layouts::cliente(), &Layouts::lavoro()})
            if (QLatin1String(l->typeName()) == layout)
                fields = l;
        QVERIFY(fields);
        // For each field of the layout, a child named txt, chk or lbl plus the field name must
        // exist; for example, a Cliente field is met by txtCliente.
        for (int i = 0; i < fields->fieldCount(); ++i) {
            const QString name = QLatin1String(fields->field(i).name);
            bool found = false;
            for (const char *prefix : {"txt", "chk", "lbl"})
                found = found || card->findChild<QWidget *>(QLatin1String(prefix) + name);
            QVERIFY2(found, qPrintable(name));
        }
    }

    void passwordOpensTheMenu() {
        Messages::Recorder messages;
        // Typed with a leading and a trailing space; Return alone submits it, and no message may
        // appear.
        QTest::keyClicks(frmPassword->txtPassword, QStringLiteral(" BenvenutISSIMO "));
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(visible(), QStringList{QStringLiteral("frmAvvio")});
        // The menu opens maximised.
        QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    }

    void eachAreaAndBack_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("exit"); // empty: the title bar's close button
        // Each area has three controls on the menu, named img, btn or inf plus the area word, for
        // example imgClienti, btnClienti and infClienti. All nine of these rows leave through the
        // title bar.
        const char *areas[][2] = {
            {"Contratti", "frmContratto"}, {"Clienti", "frmClienti"}, {"Interventi", "frmMenuLavoro"}};
        for (auto &area : areas)
            for (const char *kind : {"img", "btn", "inf"})
                QTest::addRow("%s%s", kind, area[0]) << QString::fromLatin1(kind) + QLatin1String(area[0])
                                                     << QString::fromLatin1(area[1]) << QString();
        // Two extra rows leave by the screen's own exit control instead.
        QTest::newRow("customer card, its exit") << "btnClienti" << "frmClienti" << "cmdEsci";
        QTest::newRow("year menu, its exit") << "btnInterventi" << "frmMenuLavoro" << "imgEsci";
    }
    void eachAreaAndBack() {
        QFETCH(QString, picture);
        QFETCH(QString, screen);
        QFETCH(QString, exit);
        // Counts requests to end the program made during this row.
        Program::TerminationRecorder ending;
        toMenu();
        click(frmAvvio->findChild<PictureButton *>(picture));
        QCOMPARE(visible(), QStringList{screen});
        QWidget *area = ScreenRegistry::find(screen);
        // Every area opens maximised.
        QVERIFY(area->windowState() & Qt::WindowMaximized);
        if (exit.isEmpty())
            area->close();
        else
            click(area->findChild<QWidget *>(exit));
        QCOMPARE(visible(), QStringList{QStringLiteral("frmAvvio")});
        QCOMPARE(ending.requests, 0); // closing a working screen never ends the run
    }

    void yearMenuSendsTheUserOn_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("screen");
        QTest::newRow("work sheet card")
            << "txtAnnoLavoro" << "btnApriLavoro" << "2024" << "lavoro" << "frmLavoro";
        QTest::newRow("cost summary criteria")
            << "txtAnnoRiepLavoro" << "btnApriRiepLavoro" << "2023" << "rieplavoro" << "frmMenuRiepCosti";
    }
    void yearMenuSendsTheUserOn() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, year);
        QFETCH(QString, memory);
        QFETCH(QString, screen);
        toMenu();
        click(frmAvvio->btnInterventi);
        // Opened from the menu, the year menu's lblMemory reads avvio and both year fields start
        // at the same default year.
        QCOMPARE(frmMenuLavoro->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(frmMenuLavoro->txtAnnoLavoro->text(), QStringLiteral("2026"));
        QCOMPARE(frmMenuLavoro->txtAnnoRiepLavoro->text(), QStringLiteral("2026"));

        auto *edit = frmMenuLavoro->findChild<QLineEdit *>(field);
        edit->clear();
        QTest::keyClicks(edit, year);
        QTest::keyClick(edit, Qt::Key_Return);
        // Return in a year field moves focus to its Apri button and opens nothing.
        QCOMPARE(frmMenuLavoro->focusWidget()->objectName(), button); // Enter only moves to "Apri"
        QCOMPARE(visible(), QStringList{QStringLiteral("frmMenuLavoro")});

        auto *apri = frmMenuLavoro->findChild<QPushButton *>(button);
        click(apri);
        // Apri writes the destination into lblMemory, for example lavoro for the work-sheet card.
        // It opens that screen on the archive named after the typed year with .lav, inside the
        // program folder.
        QCOMPARE(frmMenuLavoro->lblMemory->text(), memory);
        QCOMPARE(visible(), QStringList{screen});
        const QString archive = folder->file(year + QStringLiteral(".lav"));
        if (screen == QLatin1String("frmLavoro")) {
            QCOMPARE(frmLavoro->lblFile->text(), archive);
            QCOMPARE(frmLavoro->windowTitle(), QStringLiteral(" Ordivo - Archivio Schede di Lavoro anno ") + year);
        } else {
            // The cost summary criteria take the typed year both as the single year and as both
            // ends of the range.
            QCOMPARE(frmMenuRiepCosti->lblFile->text(), archive);
            QCOMPARE(frmMenuRiepCosti->txtAnno->text(), year);
            QCOMPARE(frmMenuRiepCosti->lblAnnoInizio->text(), year);
            QCOMPARE(frmMenuRiepCosti->lblAnnoFine->text(), year);
            QCOMPARE(frmMenuRiepCosti->windowTitle(),
                     QStringLiteral(" Ordivo - Riepilogo Schede di Lavoro anno ") + year);
        }
        // The target returns to the main menu, never to the year menu.
        ScreenRegistry::find(screen)->close();
        QCOMPARE(visible(), QStringList{QStringLiteral("frmAvvio")});
        // Opened again from the menu, the year menu is back to avvio and its default year.
        click(frmAvvio->imgInterventi);
        QCOMPARE(frmMenuLavoro->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(frmMenuLavoro->txtAnnoLavoro->text(), QStringLiteral("2026"));
    }

    void yearMustHaveFourCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("three digits") << "202";
        QTest::newRow("letters ignored") << "20x5b";
    }
    void yearMustHaveFourCharacters() {
        QFETCH(QString, typed);
        toMenu();
        click(frmAvvio->imgInterventi);
        frmMenuLavoro->txtAnnoRiepLavoro->clear();
        frmMenuLavoro->txtAnnoRiepLavoro->setFocus();
        QTest::keyClicks(frmMenuLavoro->txtAnnoRiepLavoro, typed);
        // The recorder is created after typing, so it holds only the messages from the Apri click.
        Messages::Recorder messages;
        click(frmMenuLavoro->btnApriRiepLavoro);
        QCOMPARE(messages.texts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        QCOMPARE(messages.last().kind, Messages::Kind::Warning);
        QCOMPARE(visible(), QStringList{QStringLiteral("frmMenuLavoro")});
        // Focus goes back to the year field and the memory stays avvio: nothing was opened.
        QCOMPARE(frmMenuLavoro->focusWidget(), frmMenuLavoro->txtAnnoRiepLavoro);
        QCOMPARE(frmMenuLavoro->lblMemory->text(), QStringLiteral("avvio"));
    }

    // Closing the year menu goes wherever lblMemory points. An unknown value leads to no screen,
    // and a known one, read after trimming, leads to its screen.
    void yearMenuWithAnUnknownDestinationOnlyCloses() {
        toMenu();
        click(frmAvvio->imgInterventi);
        frmMenuLavoro->lblMemory->setText(QStringLiteral("altrove"));
        frmMenuLavoro->close();
        QVERIFY(visible().isEmpty());
        frmMenuLavoro->show();
        frmMenuLavoro->lblMemory->setText(QStringLiteral(" lavoro ")); // read trimmed
        frmMenuLavoro->close();
        QCOMPARE(visible(), QStringList{QStringLiteral("frmLavoro")});
    }

    void menuPictures() {
        toMenu();
        TMisc::Recorder opened;
        click(frmAvvio->imgSito);
        // The site picture opens the web address directly, with no dialog in between.
        QCOMPARE(opened.opened, QStringList{Maker::webAddress});
        QCOMPARE(modalCaption([this] { click(frmAvvio->imgInfo); }), QStringLiteral(" Informazioni su Ordivo"));
        QCOMPARE(modalCaption([this] { click(frmAvvio->imgCopyright); }), QStringLiteral(" Ordivo - Velmora Software"));
        QString title;
        QTimer::singleShot(0, [&] {
            // qobject_cast yields null when the active modal is not the guide, leaving the title
            // empty so the comparison fails.
            if (auto *help = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget())) {
                title = help->lblTitolo->text();
                help->close();
            }
        });
        click(frmAvvio->imgGuida);
        QCOMPARE(title, QStringLiteral("Uno sguardo a Ordivo"));
        QCOMPARE(visible(), QStringList{QStringLiteral("frmAvvio")});
    }

    // Every search and export button opens its screen, owned by its card,
    // in the mode the card gives it.
    void searchAndExportButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("mode");
        QTest::newRow("contract Trova") << "frmContratto.cmdTrova" << "frmTrovaContratti" << "contratti";
        QTest::newRow("contract Importa") << "frmContratto.cmdImporta" << "frmTrovaClienti" << "contratto";
        QTest::newRow("contract Esporta") << "frmContratto.cmdEsporta" << "frmExpContratti" << "";
        QTest::newRow("customer Trova") << "frmClienti.cmdTrova" << "frmTrovaClienti" << "clienti";
        QTest::newRow("customer Esporta") << "frmClienti.cmdEsporta" << "frmExpClienti" << "";
        QTest::newRow("customer Importa") << "frmClienti.cmdImportaFoglio" << "frmImportaClienti" << "";
        QTest::newRow("work sheet Trova") << "frmLavoro.cmdTrova" << "frmTrovaLavoro" << "lavoro";
        QTest::newRow("work sheet Importa") << "frmLavoro.cmdImporta" << "frmTrovaClienti" << "lavoro";
        QTest::newRow("work sheet Esporta") << "frmLavoro.cmdEsporta" << "frmExpLavoro" << "";
        QTest::newRow("cost criteria customer") << "frmMenuRiepCosti.impCodTariffa" << "frmTrovaClienti" << "riepilogo";
    }
    void searchAndExportButtons() {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, mode);
        // The button column is the screen name, a dot, then the control name; it is split into the
        // card to look up and the button to click.
        const QStringList parts = button.split(u'.');
        QWidget *card = ScreenRegistry::find(parts[0]);
        QVERIFY(card);
        // Gives the work sheet an archive path in the fixture folder before its buttons are
        // pressed.
        frmLavoro->lblFile->setText(folder->file(QStringLiteral("2026.lav")));
        QString opened, memory;
        QWidget *owner = nullptr;
        QTimer::singleShot(0, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                owner = w->parentWidget();
                // The mode is read from the dialog's lblMemory. A dialog without that label leaves
                // memory empty, which is what the export and spreadsheet-import rows expect.
                if (auto *label = w->findChild<QLabel *>(QStringLiteral("lblMemory")))
                    memory = label->text();
                w->close();
            }
        });
        card->show();
        click(card->findChild<QAbstractButton *>(parts[1]));
        // The card is hidden again so it does not stay on screen for later rows.
        card->hide();
        QCOMPARE(opened, screen);
        // The dialog's parent must be the card whose button opened it.
        QCOMPARE(owner, card);
        QCOMPARE(memory, mode);
    }

    void waysOut_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("exit picture") << "imgEsci";
        QTest::newRow("closing the menu") << "close";
        QTest::newRow("login Esci") << "cmdEsci";
    }
    void waysOut() {
        QFETCH(QString, way);
        Program::TerminationRecorder ending;
        toMenu();
        if (way == QLatin1String("imgEsci")) {
            click(frmAvvio->imgEsci);
        } else if (way == QLatin1String("close")) {
            frmAvvio->close();
            QVERIFY(!frmAvvio->isVisible());
        } else {
            frmAvvio->hide();
            frmPassword->show();
            click(frmPassword->cmdEsci);
            // On the login's exit, the login window has already closed when the run is asked to
            // end.
            QVERIFY(visible().isEmpty()); // the login window closed first
        }
        // Each way out asks exactly once for the run to end.
        QCOMPARE(ending.requests, 1);
    }
};

ORDIVO_TEST(TestFlow)
#include "tst_flow.moc"
