/*
 * Drives the attachments screen TfrmAllegaCartella through its widgets and checks the results in
 * three places: a card's six labels, the attachments folder, and the recorded messages and shell
 * calls. Qt Test runs init before each test and data row: it builds a fresh program folder, a
 * FakeCard and a screen owned by that card, with lblMemory set to "contratti". cleanup deletes the
 * card, which takes the screen with it, and then drops the folder. File dialogs are answered by a
 * FileDialogs::Answer and confirmations by a Messages::Recorder, both on the test's stack; shell
 * opens are captured by a TMisc::Recorder. Tests that go through the static open queue their
 * clicks on a zero-delay timer, because open returns only after its modal loop ends.
 */
#include "support/fifo.h"
#include "support/testsupport.h"

#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "platform/shellopen.h"
#include "gui/picturebutton.h"
#include "forms/screens.h"
#include "forms/frmallegacartella.h"
#include "platform/wholefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
// Object names of the card's labels, in the order labels() returns and setLabels() fills them:
// three file names, then three descriptions. Screen slot n pairs index n with index n+3, as the
// first test's expected fields show.
const char *const cardLabels[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

// Stands in for the contract card: only its six hidden attachment labels.
class FakeCard : public WorkingScreen {
public:
    // Hands each of the six names over to the panel; label() looks them up by object name among
    // this card's children, so each name used must appear in cardLabels.
    FakeCard() : WorkingScreen(QStringLiteral("frmContratto"), QStringLiteral(" Prova")) {
        for (const char *name : cardLabels)
            handOverField(panel(), QLatin1String(name));
    }
    // findChild gives null for a name that was never handed over, and labels() and setLabels() use
    // the result directly.
    QLabel *label(const char *name) const { return findChild<QLabel *>(QLatin1String(name)); }
    QStringList labels() const {
        QStringList out;
        for (const char *name : cardLabels)
            out << label(name)->text();
        return out;
    }
    // QStringList::value returns an empty string past the end of the list, so a list shorter than
    // six clears the remaining labels.
    void setLabels(const QStringList &values) {
        for (int i = 0; i < 6; ++i)
            label(cardLabels[i])->setText(values.value(i));
    }
};

// Exact confirmation text expected when the chosen file's name already exists in the attachments
// folder; the lines are joined with CRLF.
const QString overwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");

// QVERIFY records the failure and returns from this helper only, so the calling test carries on
// after a failed open.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// A missing or unreadable file reads as an empty array, so a comparison with the expected bytes
// fails instead of stopping the run.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

// Each test gets its own card and screen from init; screen is a QPointer so it reads null once the
// card has deleted it.
class TestFrmAllegaCartella : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder = std::make_unique<ProgramFolderFixture>();
        card = new FakeCard;
        screen = new TfrmAllegaCartella(card);
        screen->lblMemory->setText(QStringLiteral("contratti"));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        // Making the screen the active window lets key clicks and focus changes reach its fields.
        QApplication::setActiveWindow(screen);
    }
    void cleanup() {
        delete card; // and the screen it owns
        folder.reset();
    }

    // Opens the screen modally from the card, checks what was copied in, then erases slot 3's
    // name, types a note into slot 3 and applies.
    void openCopiesTheLabelsInAndApplyWritesThemBack() {
        card->setLabels({QStringLiteral(" contratto.pdf "), QString(), QStringLiteral("foto.jpg"),
                         QStringLiteral("Contratto firmato"), QStringLiteral("Solo descrizione "), QString()});
        QStringList fields;
        QList<bool> openEnabled;
        // open() blocks in a modal loop until the screen closes, so the interaction is queued to
        // run once that loop is running.
        QTimer::singleShot(0, [&] {
            auto *opened = qobject_cast<TfrmAllegaCartella *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            QApplication::setActiveWindow(opened);
            for (int n = 0; n < 3; ++n) {
                fields << opened->txtFile[n]->text() << opened->txtDesc[n]->text();
                openEnabled << opened->btnApri[n]->isEnabled();
            }
            QTest::mouseClick(opened->imgCancella[2], Qt::LeftButton); // the file stays in the folder
            opened->txtDesc[2]->setFocus();
            // The trailing blanks typed here do not reach the card: the expected label is "Nuova
            // nota".
            QTest::keyClicks(opened->txtDesc[2], QStringLiteral("Nuova nota  "));
            QTest::mouseClick(opened->btnApplica, Qt::LeftButton);
        });
        TfrmAllegaCartella::open(card, QStringLiteral("contratti"));
        // Pairs of name and description per slot: the blanks around " contratto.pdf " and "Solo
        // descrizione " are trimmed when the labels are copied in.
        QCOMPARE(fields, (QStringList{"contratto.pdf", "Contratto firmato", "", "Solo descrizione", "foto.jpg", ""}));
        // Apri is enabled only where a file name is present; slot 2 has only a description.
        QCOMPARE(openEnabled, (QList<bool>{true, false, true}));
        // lblFile03 is empty after the eraser even though foto.jpg was never deleted, and
        // lblDesc03 holds the new note.
        QCOMPARE(card->labels(), (QStringList{"contratto.pdf", "", "", "Contratto firmato", "Solo descrizione",
                                              "Nuova nota"}));
    }

    // Browsing in slot 2 copies the chosen file, under its own name, into Documenti_Allegati and
    // creates that folder, which the check before the click shows was absent.
    void browseCopiesIntoTheAttachmentsFolder() {
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("Scansione contratto.pdf"));
        writeFile(source, "%PDF firmato");
        // The dialog returns this path; Answer also records the title and filters it was asked
        // with.
        FileDialogs::Answer answer(source);
        Messages::Recorder recorder;
        QVERIFY(!QDir(TfrmAllegaCartella::folder()).exists());
        QTest::mouseClick(screen->btnSfoglia[1], Qt::LeftButton);
        QCOMPARE(answer.askedTitle, QStringLiteral("Selezionare il file da allegare:"));
        QCOMPARE(answer.askedFilters, QStringList{QStringLiteral("Tutti i file (*)")});
        QCOMPARE(screen->txtFile[1]->text(), QStringLiteral("Scansione contratto.pdf"));
        QVERIFY(screen->btnApri[1]->isEnabled());
        QCOMPARE(readFile(folder->file(QStringLiteral("Documenti_Allegati/Scansione contratto.pdf"))),
                 QByteArray("%PDF firmato"));
        // A plain copy into a new folder raises no message at all.
        QVERIFY(recorder.shown.isEmpty());
    }

    // An empty answer is the cancel case: the slot keeps its earlier name and no folder is
    // created.
    void cancelledBrowseChangesNothing() {
        screen->txtFile[0]->setText(QStringLiteral("prima.pdf"));
        FileDialogs::Answer answer{QString()};
        QTest::mouseClick(screen->btnSfoglia[0], Qt::LeftButton);
        QCOMPARE(screen->txtFile[0]->text(), QStringLiteral("prima.pdf"));
        QVERIFY(!QDir(TfrmAllegaCartella::folder()).exists());
    }

    // Each row sets the answer to the overwrite question and the bytes the folder must hold
    // afterwards.
    void sameNameAsksBeforeOverwriting_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("Yes replaces") << true << QByteArray("nuovo");
        QTest::newRow("No keeps the stored file") << false << QByteArray("vecchio");
    }
    void sameNameAsksBeforeOverwriting() {
        QFETCH(bool, yes);
        QFETCH(QByteArray, stored);
        QVERIFY(QDir().mkpath(TfrmAllegaCartella::folder()));
        writeFile(TfrmAllegaCartella::folder() + QStringLiteral("preventivo.doc"), "vecchio");
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("preventivo.doc")), "nuovo");
        FileDialogs::Answer answer(elsewhere.filePath(QStringLiteral("preventivo.doc")));
        Messages::Recorder recorder;
        recorder.confirmAnswer = yes;
        QTest::mouseClick(screen->btnSfoglia[2], Qt::LeftButton);
        // There is exactly one message in both rows: the confirmation, with no warning after it.
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Confirmation));
        QCOMPARE(recorder.last().text, overwriteQuestion);
        QCOMPARE(screen->txtFile[2]->text(), QStringLiteral("preventivo.doc")); // names the file there either way
        QCOMPARE(readFile(TfrmAllegaCartella::folder() + QStringLiteral("preventivo.doc")), stored);
    }

    // Here the chosen file already lies in the attachments folder, so source and target are the
    // same file. The overwrite is confirmed, yet its content and the slot's name must come through
    // unchanged.
    void attachingAFileOfTheFolderAgainLosesNothing() {
        QVERIFY(QDir().mkpath(TfrmAllegaCartella::folder()));
        const QString inFolder = TfrmAllegaCartella::folder() + QStringLiteral("libretto.pdf");
        writeFile(inFolder, "libretto impianto");
        FileDialogs::Answer answer(inFolder);
        Messages::Recorder recorder; // answers Yes
        QTest::mouseClick(screen->btnSfoglia[0], Qt::LeftButton);
        QCOMPARE(readFile(inFolder), QByteArray("libretto impianto"));
        QCOMPARE(screen->txtFile[0]->text(), QStringLiteral("libretto.pdf"));
    }

    // A name must never point to a file that was not copied.
    void failedCopyWarnsAndLeavesTheSlot_data() {
        QTest::addColumn<QString>("situation");
        QTest::newRow("source missing") << "missing";
        QTest::newRow("folder cannot be made") << "folder";
        QTest::newRow("name the record cannot keep") << "name";
        QTest::newRow("FIFO, never waited on") << "fifo";
    }
    // Each situation makes the copy fail in a different way. In every row the screen must show
    // exactly one warning, keep the slot's previous name and leave no file of the source's name in
    // the folder.
    void failedCopyWarnsAndLeavesTheSlot() {
        QFETCH(QString, situation);
        QTemporaryDir elsewhere;
        QString source = elsewhere.filePath(QStringLiteral("verbale.pdf"));
        std::optional<FifoInPlace> fifo;
        if (situation == QLatin1String("missing")) {
            // nothing written at the source
        } else if (situation == QLatin1String("folder")) {
            writeFile(source, "verbale");
            // A plain file sitting where the attachments folder should be prevents that folder
            // from being created.
            writeFile(folder->file(QStringLiteral("Documenti_Allegati")), "un file, non una cartella");
        } else if (situation == QLatin1String("fifo")) {
            // The source becomes a FIFO. Opening it for reading would block with no writer, so the
            // last check asserts it was never opened.
            fifo.emplace(source);
            QVERIFY(fifo->made());
        } else {
            source = elsewhere.filePath(QStringLiteral("verbale \u0141\u00F3d\u017A.pdf")); // not in the code page
            writeFile(source, "verbale");
        }
        screen->txtFile[1]->setText(QStringLiteral("precedente.pdf"));
        FileDialogs::Answer answer(source);
        Messages::Recorder recorder;
        QTest::mouseClick(screen->btnSfoglia[1], Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
        QVERIFY(recorder.last().text.startsWith(QLatin1String("Attenzione:")));
        QCOMPARE(screen->txtFile[1]->text(), QStringLiteral("precedente.pdf"));
        // QFileInfo::fileName gives the bare source name, which is the name a successful copy
        // would have used in the folder.
        QVERIFY(!QFile::exists(TfrmAllegaCartella::folder() + QFileInfo(source).fileName()));
        QVERIFY(!fifo || !fifo->opened());
    }

    // Re-attaching a small file over one of the same name on a full disk
    // warns and leaves the file in the folder as it was, never empty.
    void reattachingOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("200 KiB file system") << true;
        QTest::newRow("injected failure") << false;
    }
    // With a real 200 KiB file system the disk is filled before the copy; otherwise the whole-file
    // writer is made to fail at its flush stage. Two messages follow: the overwrite confirmation,
    // answered Yes, then the warning.
    void reattachingOnAFullDiskKeepsTheOldFile() {
        QFETCH(bool, realDisk);
        std::optional<SmallFileSystem> disk;
        if (realDisk) {
            disk.emplace();
            // Skips this row when the small file system cannot be mounted.
            SKIP_UNLESS_MOUNTED(*disk);
        }
        QVERIFY(QDir().mkpath(TfrmAllegaCartella::folder()));
        const QString target = TfrmAllegaCartella::folder() + QStringLiteral("verbale.pdf");
        writeFile(target, "il verbale firmato");
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("verbale.pdf")), "nuovo");
        std::optional<WholeFile::InjectedFailure> failure;
        if (realDisk)
            disk->fill();
        else
            failure.emplace(WholeFile::Stage::Flush);
        FileDialogs::Answer answer(elsewhere.filePath(QStringLiteral("verbale.pdf")));
        Messages::Recorder recorder; // answers Yes to overwriting
        QTest::mouseClick(screen->btnSfoglia[0], Qt::LeftButton);
        QCOMPARE(recorder.shown.size(), 2);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
        QVERIFY(recorder.last().text.startsWith(QLatin1String("Attenzione:")));
        // The target still holds its old bytes: it is neither emptied nor replaced by "nuovo".
        QCOMPARE(readFile(target), QByteArray("il verbale firmato"));
    }

    // The name stored, the name copied and the name opened are one file.
    void backslashInANameIsOneFile() {
        // A backslash here is an ordinary character in the file name. The slot shows it, the
        // folder stores the file under it, and Apri opens that same file.
        QTemporaryDir elsewhere;
        const QString name = QStringLiteral("a\\b.pdf");
        writeFile(elsewhere.filePath(name), "a e b");
        FileDialogs::Answer answer(elsewhere.filePath(name));
        Messages::Recorder recorder;
        QTest::mouseClick(screen->btnSfoglia[0], Qt::LeftButton);
        QVERIFY(recorder.shown.isEmpty());
        QCOMPARE(screen->txtFile[0]->text(), name);
        QCOMPARE(readFile(TfrmAllegaCartella::folder() + name), QByteArray("a e b"));
        TMisc::Recorder shell;
        QTest::mouseClick(screen->btnApri[0], Qt::LeftButton);
        // Exactly one shell call, with the full path wrapped in double quotes.
        QCOMPARE(shell.opened, QStringList{u'"' + TfrmAllegaCartella::folder() + name + u'"'});
    }

    // Annulla leaves the card's labels as they were, despite the browse and the eraser. The file
    // b.pdf copied by the browse stays in the folder.
    void annullaLeavesTheCardButKeepsTheCopy() {
        card->setLabels({QStringLiteral("a.pdf"), QString(), QString(), QStringLiteral("A"), QString(), QString()});
        const QStringList before = card->labels();
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("b.pdf")), "b");
        FileDialogs::Answer answer(elsewhere.filePath(QStringLiteral("b.pdf")));
        QTimer::singleShot(0, [&] {
            auto *opened = qobject_cast<TfrmAllegaCartella *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            QTest::mouseClick(opened->btnSfoglia[0], Qt::LeftButton);
            QTest::mouseClick(opened->imgCancella[0], Qt::LeftButton);
            QTest::mouseClick(opened->btnAnnulla, Qt::LeftButton);
        });
        TfrmAllegaCartella::open(card, QStringLiteral("contratti"));
        QCOMPARE(card->labels(), before);
        QVERIFY(QFile::exists(TfrmAllegaCartella::folder() + QStringLiteral("b.pdf")));
    }

    // Apri follows the name field: the eraser clears it and disables Apri, and a name made only of
    // blanks also keeps Apri disabled.
    void eraserEmptiesTheNameAndDisablesApri() {
        screen->txtFile[0]->setText(QStringLiteral("a.pdf"));
        QVERIFY(screen->btnApri[0]->isEnabled());
        QTest::mouseClick(screen->imgCancella[0], Qt::LeftButton);
        QCOMPARE(screen->txtFile[0]->text(), QString());
        QVERIFY(!screen->btnApri[0]->isEnabled());
        screen->txtFile[0]->setText(QStringLiteral("   "));
        QVERIFY(!screen->btnApri[0]->isEnabled());
    }

    // Apri opens only what lies in the attachments folder, whatever a
    // damaged record holds.
    void apriOpensTheBareNameInTheFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");
        QTest::newRow("plain") << " contratto firmato.pdf " << "contratto firmato.pdf";
        QTest::newRow("climbing out") << "../../.ssh/id_rsa" << "id_rsa";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        // a backslash is part of the name here, not a folder
        QTest::newRow("backslashes") << "..\\..\\Windows\\win.ini" << "..\\..\\Windows\\win.ini";
        QTest::newRow("parent folder only") << "../.." << "";
    }
    // Only the last path part of the stored name is opened, trimmed, inside Documenti_Allegati. A
    // name whose last part is ".." leaves nothing to open, so the shell is not called.
    void apriOpensTheBareNameInTheFolder() {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        TMisc::Recorder shell;
        screen->txtFile[2]->setText(name);
        QTest::mouseClick(screen->btnApri[2], Qt::LeftButton);
        const QStringList expected =
            opened.isEmpty() ? QStringList() : QStringList{u'"' + folder->path() + "Documenti_Allegati/" + opened + u'"'};
        QCOMPARE(shell.opened, expected);
    }

    // With lblMemory set to "clienti", Apply leaves lblFile01 unchanged even though slot 1 was
    // cleared, and the screen still closes.
    void applyForAnotherCardLeavesThisOne() {
        card->setLabels({QStringLiteral("a.pdf"), QString(), QString(), QString(), QString(), QString()});
        screen->lblMemory->setText(QStringLiteral("clienti")); // no customer card here
        screen->txtFile[0]->clear();
        QTest::mouseClick(screen->btnApplica, Qt::LeftButton);
        QCOMPARE(card->label("lblFile01")->text(), QStringLiteral("a.pdf"));
        QVERIFY(!screen->isVisible());
    }

private:
    std::unique_ptr<ProgramFolderFixture> folder;
    FakeCard *card = nullptr;
    QPointer<TfrmAllegaCartella> screen;
};

ORDIVO_TEST(TestFrmAllegaCartella)
#include "tst_frmallegacartella.moc"
