/*
 * Checks TfrmNumerazione, which shows and stores where a numbering starts, for each mode held in
 * lblMemory. The modes contratti, lavoro and fatture each use their own settings section; any
 * other mode shows 1 and writes nothing. init gives every test a fresh program folder, so the
 * settings file starts out absent. Tests either build the screen directly and show it through the
 * show helper, or call the static open with their actions queued on a zero-delay timer.
 * Messages::Recorder collects the reports, while WholeFile::InjectedFailure and Clock::fix set up
 * write failures and a fixed time.
 */
#include "support/testsupport.h"

#include "gui/messages.h"
#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"
#include "forms/frmnumerazione.h"
#include "storage/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Qt Test creates a new program folder before each test and data row and drops it afterwards.
class TestFrmNumerazione : public QObject {
    Q_OBJECT
private slots:
    void init() { folder = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() { folder.reset(); }

    void startsFromTheStoredValueOrOne_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("contracts") << "contratti" << "100";
        QTest::newRow("work sheets") << "lavoro" << "50";
        QTest::newRow("invoices") << "fatture" << "20";
        QTest::newRow("unknown mode") << "clienti" << "1";
    }
    // Each section is seeded with a different start, so the value shown proves which one the mode
    // reads. On opening, the focus is in txtInizio and the effInizio frame is visible.
    void startsFromTheStoredValueOrOne() {
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        Settings::file().write(Settings::contractNumbering, Settings::startKey, QStringLiteral("100"));
        Settings::file().write(Settings::worksheetNumbering, Settings::startKey, QStringLiteral("50"));
        Settings::file().write(Settings::invoiceNumbering, Settings::startKey, QStringLiteral("20"));
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(mode);
        show(screen);
        QCOMPARE(screen.txtInizio->text(), shown);
        QCOMPARE(QApplication::focusWidget(), screen.txtInizio);
        QVERIFY(screen.findChild<QFrame *>(QStringLiteral("effInizio"))->isVisible());
    }

    // With no settings file at all, the start falls back to 1.
    void noSettingsFileShowsOne() {
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(QStringLiteral("contratti"));
        show(screen);
        QCOMPARE(screen.txtInizio->text(), QStringLiteral("1"));
    }

    // A comma decimal rounds half up ("12,5" gives 13, "12,4" gives 12), and zero stays 0. Text
    // that is not a number, blanks and empty text give 1. "1.5" also gives 1, because the point is
    // not taken as a decimal separator.
    void leavingTheFieldNormalises_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("half rounds up") << "12,5" << "13";
        QTest::newRow("below half rounds down") << "12,4" << "12";
        QTest::newRow("7,5") << "7,5" << "8";
        QTest::newRow("leading zeros") << "00042" << "42";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("not a number") << "abc" << "1";
        QTest::newRow("point is no decimal separator") << "1.5" << "1";
        QTest::newRow("blanks") << "   " << "1";
        QTest::newRow("empty") << "" << "1";
    }
    // setText skips the per-key filter, as a paste would. Return then moves the focus to Applica,
    // normalises the text and hides effInizio.
    void leavingTheFieldNormalises() {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(QStringLiteral("contratti"));
        show(screen);
        screen.txtInizio->setText(pasted);
        QTest::keyClick(screen.txtInizio, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.btnApplica);
        QCOMPARE(screen.txtInizio->text(), result);
        QVERIFY(!screen.findChild<QFrame *>(QStringLiteral("effInizio"))->isVisible());
    }

    // Typed and confirmed from the keyboard alone: Enter to the button, Enter again presses it.
    void secondEnterApplies() {
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(QStringLiteral("contratti"));
        show(screen);
        screen.txtInizio->clear();
        QTest::keyClicks(screen.txtInizio, QStringLiteral("250"));
        QTest::keyClick(screen.txtInizio, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.btnApplica);
        QTest::keyClick(screen.btnApplica, Qt::Key_Return);
        // Mode contratti writes to the start key of contractNumbering.
        QCOMPARE(Settings::file().read(Settings::contractNumbering, Settings::startKey), QStringLiteral("250"));
        QVERIFY(!screen.isVisible());
    }

    // Key by key, letters, the comma and the minus are refused and digits stop at five: from
    // "1a2,3-4567" only 12345 remains, with 6 and 7 dropped.
    void onlyDigitsAreTypedUpToFive() {
        TfrmNumerazione screen(nullptr);
        show(screen);
        screen.txtInizio->clear();
        QTest::keyClicks(screen.txtInizio, QStringLiteral("1a2,3-4567"));
        QCOMPARE(screen.txtInizio->text(), QStringLiteral("12345"));
    }

    // Opened as a card opens it; the value is typed, then the mouse presses
    // "Applica e chiudi" while the field still has the focus.
    void applyWritesTheKeyOfItsModeOnly_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("untouched");
        QTest::newRow("contracts") << "contratti" << " Impostazione inizio numerazione contratti"
                                   << Settings::contractNumbering << Settings::worksheetNumbering;
        QTest::newRow("work sheets") << "lavoro" << " Impostazione inizio numerazione Schede di Lavoro"
                                     << Settings::worksheetNumbering << Settings::contractNumbering;
        QTest::newRow("invoices") << "fatture" << " Impostazione inizio numerazione Fatture"
                                  << Settings::invoiceNumbering << Settings::worksheetNumbering;
    }
    // The other section is seeded with 7 to prove that only the mode's own key changes. The pasted
    // "41,5" is normalised to 42 before it is written, even though only the mouse click ends the
    // edit. The caption, including its leading space, follows the mode.
    void applyWritesTheKeyOfItsModeOnly() {
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        QFETCH(QString, written);
        QFETCH(QString, untouched);
        Settings::file().write(untouched, Settings::startKey, QStringLiteral("7"));
        QString seenCaption, seenMemory;
        QTimer::singleShot(0, [&] {
            auto *screen = qobject_cast<TfrmNumerazione *>(QApplication::activeModalWidget());
            QVERIFY(screen);
            QApplication::setActiveWindow(screen);
            seenCaption = screen->windowTitle();
            seenMemory = screen->lblMemory->text();
            screen->txtInizio->setFocus();
            screen->txtInizio->setText(QStringLiteral("41,5")); // pasted
            QTest::mouseClick(screen->btnApplica, Qt::LeftButton);
        });
        QWidget owner;
        Messages::Recorder recorder;
        TfrmNumerazione::open(&owner, mode);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenMemory, mode);
        QCOMPARE(Settings::file().read(written, Settings::startKey), QStringLiteral("42"));
        QCOMPARE(Settings::file().read(untouched, Settings::startKey), QStringLiteral("7"));
        QVERIFY(recorder.shown.isEmpty());
    }

    void annullaAndUnknownModeWriteNothing_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::newRow("Annulla") << "contratti" << "btnAnnulla";
        QTest::newRow("unknown mode") << "clienti" << "btnApplica";
    }
    // In both rows the screen closes, so the QPointer reads null, and no settings file is created:
    // an unknown mode's Applica only closes.
    void annullaAndUnknownModeWriteNothing() {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QPointer<TfrmNumerazione> opened;
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<TfrmNumerazione *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            opened->txtInizio->setText(QStringLiteral("99"));
            QTest::mouseClick(opened->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        QWidget owner;
        TfrmNumerazione::open(&owner, mode);
        QVERIFY(opened.isNull());
        QVERIFY(!QFile::exists(folder->file(Settings::fileName)));
    }

    // Closed while the field still has the focus: the screen goes without
    // its field being "left" (nothing normalised, nothing written).
    void closedWithTheFieldFocused() {
        QTimer::singleShot(0, [&] {
            auto *screen = qobject_cast<TfrmNumerazione *>(QApplication::activeModalWidget());
            QVERIFY(screen);
            QApplication::setActiveWindow(screen);
            screen->txtInizio->setFocus();
            screen->txtInizio->setText(QStringLiteral("abc"));
            screen->reject(); // closed by the window, the field keeps the focus
        });
        QWidget owner;
        TfrmNumerazione::open(&owner, QStringLiteral("contratti"));
        // Still no settings file: closing this way writes nothing, even with "abc" in the field.
        QVERIFY(!QFile::exists(folder->file(Settings::fileName)));
    }

    // When the settings file cannot be opened for writing, one plain message names the file and
    // the screen stays open.
    void settingsNotWritableGoesToTheErrorReportAndStaysOpen() {
        folder->writeBytes(Settings::fileName, "[Numerazione Contratti]\r\nInizio=100\r\n");
        WholeFile::InjectedFailure refused(WholeFile::Stage::Open); // cannot be written at all
        Messages::Recorder recorder;
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(QStringLiteral("lavoro"));
        show(screen);
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Plain));
        QVERIFY(recorder.last().text.contains(Settings::fileName));
        QVERIFY(screen.isVisible());
    }

    // A settings file that cannot be read is reported when the screen opens;
    // on Apply it is moved into Backup/, the start is written to a new file
    // and the report names both.
    void unreadableSettingsAreKeptAsideAndReported() {
        // A directory with a child sits where the settings file should be, so it cannot be read as
        // a file.
        QVERIFY(QDir().mkpath(folder->file(Settings::fileName + QStringLiteral("/dentro"))));
        // The fixed clock makes the timestamp in the backup name below predictable.
        Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
        Messages::Recorder recorder;
        TfrmNumerazione screen(nullptr);
        screen.lblMemory->setText(QStringLiteral("lavoro"));
        show(screen);
        QCOMPARE(screen.txtInizio->text(), QStringLiteral("1"));
        screen.txtInizio->setText(QStringLiteral("50"));
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        // The aside name joins the fixed time "2026-03-14 10.00.00" with "Contratti.ini non
        // leggibile", under Backup/.
        const QString aside = folder->file(QStringLiteral("Backup/2026-03-14 10.00.00 Contratti.ini non leggibile"));
        const QString file = folder->file(Settings::fileName);
        QCOMPARE(recorder.texts(),
                 (QStringList{QStringLiteral("Impossibile leggere il file %1: al suo posto c'\u00E8 una cartella o un "
                                             "file di altro tipo.")
                                  .arg(file),
                              QStringLiteral("Il file %1 non si poteva leggere (al suo posto c'\u00E8 una cartella o un "
                                             "file di altro tipo): \u00E8 stato spostato in %2 e al suo posto ne \u00E8 "
                                             "stato scritto uno nuovo con i soli valori appena salvati.")
                                  .arg(file, aside)}));
        // The directory was moved as a whole, with its child still inside.
        QVERIFY(QFileInfo(aside + QStringLiteral("/dentro")).isDir());
        // The new file reads back 50 for worksheets, the value just applied.
        QCOMPARE(Settings::numberingStart(Settings::worksheetNumbering), QStringLiteral("50"));
    }

private:
    // Waits until the window is exposed and makes it active, so focus checks and key clicks reach
    // it.
    static void show(TfrmNumerazione &screen) {
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QApplication::setActiveWindow(&screen);
    }

    std::unique_ptr<ProgramFolderFixture> folder;
};

ORDIVO_TEST(TestFrmNumerazione)
#include "tst_frmnumerazione.moc"
