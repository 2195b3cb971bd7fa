/*
 * Runs every screen that reads an archive over that archive damaged in four ways, for each of five
 * archive files. Each row writes the damaged file into a program-folder fixture and records its
 * size, SHA-1 and the folder listing. It then drives the cards, lists, searches, exports and
 * documents that use the file and, for the work sheet archive, the cost summary. Afterwards the
 * file must be byte for byte unchanged, the folder must hold the same entries and no backup
 * folder, nothing must have gone to the desktop and no modal window may be left. Modal dialogs are
 * answered through zero-delay timers armed just before the click that opens them, which fire
 * inside the dialog's own event loop.
 */
#include "support/testsupport.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "customers/customerlists.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "efficiency/frmscadenzerapporti.h"
#include "forms/screens.h"
#include "invoicing/frmfatture.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/printing.h"
#include "platform/shellopen.h"
#include "search/exportscreens.h"
#include "search/searchscreens.h"
#include "shell/passwordstore.h"
#include "storage/efficiencylayout.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"
#include "worksheets/frmdariconsegnare.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenuriepcosti.h"
#include "worksheets/frmriepcosti.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

// Every archive damaged in the ways a disk or another program damages it:
// each screen that reads it opens, browses and lists without a crash, and
// writes nothing; the documents of its cards and the cost summary are made
// from it and write only the output asked for.
namespace {

// A cut last record, fields whose first byte reads larger than the field, a file of 0xFF only, and
// a 1 GiB hole.
enum class Damage { CutMidRecord, LengthOverField, AllFF, SparseGiB };

// A file that cannot be opened hashes as empty input, so before and after still compare.
QByteArray sha(const QString &path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result();
}

// Hidden entries are included and sorted by name, so that two listings compare as equal lists.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Both the PDF signature and more than 1000 bytes are needed, so an empty or stub file fails.
bool isPdf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
}

}

class TestDamagedArchives : public QObject {
    Q_OBJECT
private:
    // Lives from initTestCase to cleanupTestCase, so every row shares one program folder.
    std::unique_ptr<ProgramFolderFixture> folder;

    // Truncates first, so no earlier contents survive under the damage.
    void damage(const QString &path, const RecordLayout &layout, Damage how) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The whole records read as real ones, so that the cost summary lists
        // them and its printout has lines to print.
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const QLatin1String name(layout.field(i).name);
            // Fields whose names start with "Data" get a date in 2026, so the cost summary of that
            // year takes the records in.
            values[i] = name.startsWith(QLatin1String("Data")) ? QStringLiteral("14/03/2026")
                        : name == QLatin1String("TotFattura") ? QStringLiteral("120,50")
                                                              : QStringLiteral("x");
        }
        const QByteArray record = layout.encode(values);
        switch (how) {
        case Damage::CutMidRecord:
            // Two whole records and the first half of a third, 2.5 records in all.
            f.write(record + record + record.left(record.size() / 2));
            break;
        case Damage::LengthOverField: {
            // The first record stays whole; only the two that follow carry the bad bytes.
            QByteArray bad = record;
            for (int i = 0; i < layout.fieldCount(); ++i)
                bad[layout.offset(i)] = char(0xFF); // more than the field holds
            f.write(record + bad + bad);
            break;
        }
        case Damage::AllFF:
            // The length of three records, every byte 0xFF.
            f.write(QByteArray(record.size() * 3, char(0xFF)));
            break;
        case Damage::SparseGiB:
            // Grows the just-truncated empty file to 1 << 30 bytes without writing; the hole reads
            // back as zero bytes.
            QVERIFY(::ftruncate(f.handle(), qint64(1) << 30) == 0);
            break;
        }
    }

    // Browses the card, then leaves it shown on its second record (a damaged
    // one when the archive has any).
    void browse(QWidget *card) {
        card->show();
        // First, last, next, previous, first, next: every move is tried and the card ends on its
        // second record.
        for (const char *name : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro", "cmdPrimo", "cmdAvanti"}) {
            auto *button = card->findChild<PictureButton *>(QString::fromLatin1(name));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // How many damaged files each screen was run over.
    QMap<QString, int> tried;

    // Answers the next modal window if it is `expected`, then closes it if
    // still open, so that no fault leaves the test waiting on a window.
    void whenModal(const QString &expected, const std::function<void(QWidget &)> &answer, bool *seen) {
        // A zero-delay timer runs once the event loop turns, which for a click that opens a modal
        // dialog is inside that dialog's loop.
        QTimer::singleShot(0, this, [=] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            // Another modal window, or none, is left alone and `seen` stays false, which the
            // caller's check then reports.
            if (!modal || modal->objectName() != expected)
                return;
            *seen = true;
            answer(*modal);
            // The QPointer becomes null if answering deleted the window; a window the answer
            // already closed is not closed twice.
            if (modal && modal->isVisible())
                modal->close();
        });
    }
    static void press(QWidget &window, const char *button) {
        // Any kind of button, looked up by object name among the window's descendants.
        auto *b = window.findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks `button` of `screen`; a timer left by a window that never came
    // is spent here, before the next one.
    static void click(QWidget *screen, const char *button) {
        press(*screen, button);
        QApplication::processEvents();
    }

    // "Stampa", printed into `pdf` with no dialog.
    void printed(const char *screen, QWidget *card, const QString &dialog, const QString &pdf) {
        // Printing goes to `pdf` only while this object lives, which is the length of this call.
        const Printing::PdfRedirect printer(pdf);
        // With no dialog expected there is nothing to see, so the check passes.
        bool seen = dialog.isEmpty();
        if (!dialog.isEmpty())
            whenModal(dialog, [](QWidget &d) { press(d, "btnStampa"); }, &seen);
        click(card, "cmdStampa");
        QVERIFY2(seen, qPrintable(dialog));
        QVERIFY2(isPdf(pdf), screen);
        QFile::remove(pdf);
        ++tried[QLatin1String(screen)];
    }
    // "Anteprima": the preview window opens over the pages and is closed.
    void previewed(const char *screen, QWidget *card, const QString &dialog) {
        bool seen = false, dialogSeen = dialog.isEmpty();
        // Answers the preview window by doing nothing; whenModal then closes it.
        const auto preview = [this, &seen] { whenModal(QStringLiteral("frmAnteprima"), [](QWidget &) {}, &seen); };
        if (dialog.isEmpty())
            preview();
        else
            whenModal(dialog, [&](QWidget &d) { preview(); press(d, "btnStampa"); }, &dialogSeen);
        click(card, "cmdAnteprima");
        QVERIFY2(dialogSeen && seen, screen);
        ++tried[QLatin1String(screen)];
    }
    // "PDF": the program's own file beside it; not opened (the answer is No).
    void exported(const char *screen, QWidget *card, const QString &dialog, const QString &pdf) {
        // Removed first, so a file left from earlier cannot pass the check.
        QFile::remove(pdf);
        bool seen = dialog.isEmpty();
        if (!dialog.isEmpty())
            whenModal(dialog, [](QWidget &d) { press(d, "btnStampa"); }, &seen);
        // The recorder answers No to opening the file, so nothing is opened, and a dialog left
        // open by that answer is closed by whenModal.
        click(card, "cmdPDF");
        QVERIFY2(seen, qPrintable(dialog));
        QVERIFY2(isPdf(pdf), screen);
        QFile::remove(pdf);
        ++tried[QLatin1String(screen)];
    }

    // The cost summary of the whole year 2026, then its printout. Sheets it
    // could not count are reported, never silently left out.
    void costSummary(Messages::Recorder &recorder, const QString &pdf, bool someUnreadable) {
        TfrmMenuRiepCosti *criteria = frmMenuRiepCosti;
        // The year the criteria screen works on, typed in directly.
        criteria->txtAnno->setText(QStringLiteral("2026"));
        criteria->show();
        const std::pair<QComboBox *, const char *> period[] = {{criteria->txtGiornoInizio, "01"},
                                                              {criteria->txtMeseInizio, "Gennaio"},
                                                              {criteria->txtGiornoFine, "31"},
                                                              {criteria->txtMeseFine, "Dicembre"}};
        for (const auto &[list, typed] : period)
            list->setEditText(QLatin1String(typed));
        const Printing::PdfRedirect printer(pdf);
        bool seen = false;
        int listed = 0;
        // The statement is modal, so its checks run from the timer while the click is still in
        // progress.
        whenModal(QStringLiteral("frmRiepCosti"), [&](QWidget &w) {
            // Lets the queued warning of the statement's showEvent reach the recorder.
            QApplication::processEvents(); // the warnings come once the statement is on screen
            auto &statement = static_cast<TfrmRiepCosti &>(w);
            listed = int(statement.lines().size());
            // Yes is given only to this one confirmation, then set back to No for every later one.
            recorder.confirmAnswer = true; // "Si vuole stampare il presente riepilogo?"
            press(statement, "btnStampa");
            recorder.confirmAnswer = false;
        }, &seen);
        // Returns once the statement window has closed.
        click(criteria, "btnVisualizza");
        criteria->hide();
        QVERIFY(seen);
        // Whole sheets of the year are listed and printed; an archive with none prints nothing.
        QCOMPARE(isPdf(pdf), listed > 0);
        // Matches either the singular or the plural wording of the uncounted message.
        const bool reported = std::any_of(recorder.shown.cbegin(), recorder.shown.cend(), [](const auto &m) {
            return m.text.contains(QStringLiteral("non \u00E8 stata conteggiata")) ||
                   m.text.contains(QLatin1String("non sono state conteggiate"));
        });
        QCOMPARE(reported, someUnreadable);
        QFile::remove(pdf);
        ++tried[QStringLiteral("riepilogo costi")];
    }

private slots:
    void initTestCase() {
        // Hiding or closing the last screen must not end the application between rows.
        QApplication::setQuitOnLastWindowClosed(false);
        folder = std::make_unique<ProgramFolderFixture>();
        PasswordStore::store(PasswordStore::initialPassword);
        // Screens are created after the folder and the password exist.
        Startup::createScreens();
    }
    void cleanupTestCase() {
        // Screens are destroyed before their folder goes; then each screen's count of damaged
        // files is logged.
        Startup::destroyScreens();
        folder.reset();
        for (auto it = tried.cbegin(); it != tried.cend(); ++it)
            qInfo("%s: %d damaged files", qPrintable(it.key()), it.value());
    }

    // Five files times four damages make 20 rows, each named "file, damage".
    void everyScreenReadsADamagedArchiveAndWritesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("damage");
        const QList<QPair<const char *, Damage>> damages = {{"cut mid-record", Damage::CutMidRecord},
                                                             {"length over field", Damage::LengthOverField},
                                                             {"all 0xFF", Damage::AllFF},
                                                             {"1 GiB sparse", Damage::SparseGiB}};
        for (const char *file : {"Clienti.pro", "Contratti.pro", "2026.lav", "Rapporti.pro", "Fatture.pro"})
            for (const auto &[name, how] : damages)
                QTest::addRow("%s, %s", file, name) << QString::fromLatin1(file) << int(how);
    }
    void everyScreenReadsADamagedArchiveAndWritesNothing() {
        QFETCH(QString, file);
        QFETCH(int, damage);
        const QString path = folder->file(file);
        // Any other name, here 2026.lav, uses the work sheet layout.
        const RecordLayout &layout = file == QLatin1String("Clienti.pro")     ? Layouts::cliente()
                                     : file == QLatin1String("Contratti.pro") ? Layouts::contratto()
                                     : file == QLatin1String("Rapporti.pro")  ? Layouts::rapporto()
                                     : file == QLatin1String("Fatture.pro")   ? Layouts::fattura()
                                                                              : Layouts::lavoro();
        // `this->` is needed because the fetched `damage` int hides the member function.
        this->damage(path, layout, Damage(damage));
        // Taken after damaging and before any screen runs, so only what the screens do is
        // compared.
        const qint64 sizeBefore = QFileInfo(path).size();
        const QByteArray before = sha(path);
        const QStringList present = entries(folder->path());
        // Outside the program folder, so the folder listing is not changed by a printout.
        QTemporaryDir printouts; // where "Stampa" prints, outside the program folder
        const QString printed = printouts.filePath(QStringLiteral("stampa.pdf"));
        const QString customerPdf = folder->file(QStringLiteral("Cliente.pdf"));
        const QString sheetPdf = folder->file(QStringLiteral("Scheda_Intervento.pdf"));
        {
            Messages::Recorder recorder;
            // Every confirmation is answered No unless a step says otherwise.
            recorder.confirmAnswer = false;
            TMisc::Recorder opened; // nothing reaches the desktop
            // Counts one run of `screen` over a damaged file.
            const auto ran = [this](const char *screen) { ++tried[QLatin1String(screen)]; };
            if (file == QLatin1String("Clienti.pro")) {
                browse(frmClienti);
                ran("scheda clienti");
                this->printed("scheda cliente: stampa", frmClienti, QString(), printed);
                previewed("scheda cliente: anteprima", frmClienti, QString());
                exported("scheda cliente: Cliente.pdf", frmClienti, QString(), customerPdf);
                frmClienti->hide();
                { TfrmScadenzario list(nullptr); list.show(); ran("scadenzario"); }
                { TfrmRicontatta list(nullptr); list.show(); ran("clienti da ricontattare"); }
                { TfrmTrovaClienti find(frmClienti); find.lblMemory->setText(QStringLiteral("clienti")); find.show(); find.btnCercaClick(); ran("ricerca clienti"); }
                { TfrmExpClienti exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); ran("esportazione clienti"); }
            } else if (file == QLatin1String("Contratti.pro")) {
                browse(frmContratto);
                ran("scheda contratti");
                this->printed("contratto: stampa", frmContratto, QStringLiteral("frmStampaCon"), printed);
                previewed("contratto: anteprima", frmContratto, QStringLiteral("frmAnteprimaCon"));
                frmContratto->hide();
                { TfrmTrovaContratti find(frmContratto); find.lblMemory->setText(QStringLiteral("contratti")); find.show(); find.btnCercaClick(); ran("ricerca contratti"); }
                { TfrmExpContratti exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); ran("esportazione contratti"); }
            } else if (file == QLatin1String("Rapporti.pro")) {
                // The efficiency report card is found by name in the screen registry.
                auto *card = static_cast<TfrmRapporto *>(ScreenRegistry::find(QStringLiteral("frmRapporto")));
                browse(card);
                ran("scheda rapporti");
                this->printed("rapporto: stampa", card, QStringLiteral("frmStampaRapporto"), printed);
                previewed("rapporto: anteprima", card, QStringLiteral("frmAnteprimaRapporto"));
                exported("rapporto: Rapporto_Efficienza.pdf", card, QStringLiteral("frmCrea_PDF_Rapporto"),
                         folder->file(QStringLiteral("Rapporto_Efficienza.pdf")));
                // The cadastre file of a damaged record is refused or written whole; either way it is the
                // only file the click may leave.
                click(card, "cmdCatasto");
                // Whatever cadastre files the click wrote are removed, so the listing still
                // matches.
                for (const QString &name : QDir(folder->path()).entryList({QStringLiteral("AllegatoII_*.xml")}))
                    QFile::remove(folder->file(name));
                ran("rapporto: file per il catasto");
                card->hide();
                { TfrmScadenzeRapporti list(nullptr); list.show(); ran("controlli di efficienza in scadenza"); }
                { TfrmTrovaRapporti find(card); find.lblMemory->setText(QStringLiteral("rapporti")); find.show(); find.btnCercaClick(); ran("ricerca rapporti"); }
                { TfrmExpRapporti exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); ran("esportazione rapporti"); }
            } else if (file == QLatin1String("Fatture.pro")) {
                {
                    TfrmFatture list(nullptr);
                    list.show();
                    ran("fatture emesse");
                    const Printing::PdfRedirect printer(printed);
                    // The invoice list prints without a dialog, straight into the redirected PDF.
                    list.btnStampaClick();
                    QVERIFY(isPdf(printed));
                    QFile::remove(printed);
                    ran("fatture emesse: stampa");
                }
                { TfrmTrovaFatture find(nullptr); find.lblMemory->setText(QStringLiteral("fatture")); find.show(); find.btnCercaClick(); ran("ricerca fatture"); }
                { TfrmExpFatture exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); ran("esportazione fatture"); }
            } else {
                // Points the work sheet card at the damaged archive before browsing it.
                frmLavoro->lblFile->setText(path);
                browse(frmLavoro);
                ran("scheda lavoro");
                this->printed("scheda intervento: stampa", frmLavoro, QStringLiteral("frmStampaLav"), printed);
                previewed("scheda intervento: anteprima", frmLavoro, QStringLiteral("frmAnteprimaLav"));
                exported("scheda intervento: Scheda_Intervento.pdf", frmLavoro, QStringLiteral("frmCrea_PDF_Lav"),
                         sheetPdf);
                frmLavoro->hide();
                { TfrmDaRiconsegnare list(nullptr); list.show(); ran("da riconsegnare"); }
                { TfrmTrovaLavoro find(frmLavoro, path); find.lblMemory->setText(QStringLiteral("lavoro")); find.show(); find.btnCercaClick(); ran("ricerca schede lavoro"); }
                { TfrmExpLavoro exp(nullptr, path); exp.show(); QVERIFY(exp.grdRecords->model()); ran("esportazione schede lavoro"); }
                // With LengthOverField the summary is expected to show no uncounted message; with
                // the three other damages it must show one.
                costSummary(recorder, printed, Damage(damage) != Damage::LengthOverField);
            }
            // Nothing reached the desktop, the PDF exports included.
            QVERIFY(opened.opened.isEmpty());
            // No window is left waiting for an answer.
            QVERIFY(!QApplication::activeModalWidget());
        }
        // Size and hash are compared again, since reading the archive must never write to it.
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(sha(path), before);
        // Reading is no reason for a copy: backups come before writes only;
        // the documents asked for were removed once checked.
        QCOMPARE(entries(folder->path()), present);
        QVERIFY(!QDir(folder->file(QStringLiteral("Backup"))).exists());
        // The damaged file goes, so the next row finds only its own damaged archive in the folder.
        QFile::remove(path);
    }
};

ORDIVO_TEST(TestDamagedArchives)
#include "tst_damagedarchives.moc"
