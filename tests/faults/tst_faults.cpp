/*
 * Runs each user action from actions() once without faults, and records what the user sees, its
 * messages, the resulting files and how many operations of each kind the fault shim counted. It
 * then repeats the action, failing each counted operation in turn with each error, either once or
 * from then on. After every trial it snapshots the watched program folder. filesFault checks that
 * every file is whole, claimFault checks that a repeated success message is kept, a silent failure
 * must change nothing visible, and a fault-free rerun must match the reference. restore() puts the
 * folder back to the initial snapshot before every run, so no trial sees another trial's files.
 */
#include "faultshim/faultshim.h"
#include "support/testsupport.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "contracts/frmstampacon.h"
#include "customers/customerlists.h"
#include "customers/frmclienti.h"
#include "efficiency/frmrapporto.h"
#include "efficiency/frmscadenzerapporti.h"
#include "efficiency/frmstamparapporto.h"
#include "efficiency/reportfixture.h"
#include "forms/frmallegacartella.h"
#include "forms/frmlogo.h"
#include "forms/frmnumerazione.h"
#include "forms/listscreen.h"
#include "forms/recordbinding.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "gui/printing.h"
#include "invoicing/frmfattura.h"
#include "invoicing/frmfattura_documents.h"
#include "invoicing/frmfatture.h"
#include "invoicing/invoicefixture.h"
#include "invoicing/invoicefile.h"
#include "platform/shellopen.h"
#include "search/exportscreens.h"
#include "search/searchscreens.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "shell/passwordstore.h"
#include "storage/efficiencylayout.h"
#include "storage/firmdata.h"
#include "storage/invoicelayout.h"
#include "storage/layouts.h"
#include "worksheets/frmlavoro.h"
#include "worksheets/frmmenulavoro.h"
#include "worksheets/frmmenuriepcosti.h"
#include "worksheets/frmstampalav.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <numeric>

// Every user action that touches a file, with each of its file operations
// failed in turn: the user is told, the screens go on working, and every
// file holds what it held before or what the action meant to write, record
// by record for the archives, never a mixture within a record.
namespace {

// These are indexed by fault operation number from 0 to FaultOpCount − 1 and are used only in
// trial names and the summary line.
const char *const opNames[FaultOpCount] = {"open", "read", "write", "flush", "sync", "rename", "close"};
// Every injected failure uses one of these errno values; the name only labels the trial.
const QList<QPair<int, const char *>> errors = {
    {ENOSPC, "ENOSPC"}, {EIO, "EIO"}, {EACCES, "EACCES"}, {EROFS, "EROFS"}};

using Files = QMap<QString, QByteArray>;

// Qt's print engine stamps each PDF with the moment and a fresh identifier:
// those are zeroed, so that the same document printed twice compares equal.
QByteArray stablePdf(const QByteArray &bytes) {
    // Only the letters and digits inside a match become '0'; parentheses, brackets and quotes
    // stay, so the length does not change.
    static const QRegularExpression stamps(QStringLiteral(
        "/CreationDate \\(D:[^)]*\\)|xmp:(?:CreateDate|ModifyDate)=\"[^\"]*\"|/ID \\[[^\\]]*\\]|uuid:[0-9a-fA-F-]+"));
    // Latin-1 maps each byte to one character and back, so every byte outside the stamps returns
    // unchanged.
    QString text = QString::fromLatin1(bytes);
    for (auto it = stamps.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            if (text[i].isLetterOrNumber())
                text[i] = u'0';
    }
    return text.toLatin1();
}

// Builds a map from each file's path relative to root to its bytes, taking hidden files and
// subfolders too. PDFs pass through stablePdf, and a file that cannot be opened is left out.
Files snapshot(const QString &root) {
    Files files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path),
                         path.endsWith(QLatin1String(".pdf")) ? stablePdf(f.readAll()) : f.readAll());
    }
    return files;
}

// Empties root completely, including folders the action created, then writes back each file, so
// every run starts from the same bytes.
void restore(const QString &root, const Files &files) {
    QDir dir(root);
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir.filePath(entry));
        if (info.isDir())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir.filePath(it.key());
        // Recreates subfolders such as Backup or Sorgenti, which the loop above removed.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(it.value());
    }
}

// Gives the record size of an archive so it can be compared record by record. A .pro file matching
// none of the names counts as a contract archive, and 0 means the file is compared whole.
int recordSizeOf(const QString &name) {
    if (name.endsWith(QLatin1String(".pro")))
        return name.contains(QLatin1String("Clienti"))    ? Layouts::cliente().recordSize()
               : name.contains(QLatin1String("Rapporti")) ? Layouts::rapporto().recordSize()
               : name.contains(QLatin1String("Fatture"))  ? Layouts::fattura().recordSize()
                                                          : Layouts::contratto().recordSize();
    if (name.endsWith(QLatin1String(".lav")))
        return Layouts::lavoro().recordSize();
    return 0;
}

bool isBackup(const QString &name) { return name.startsWith(QLatin1String("Backup/")); }

// Takes the map by value, so the caller's snapshot is not changed.
Files withoutBackups(Files files) {
    files.removeIf([](const auto &entry) { return isBackup(entry.key()); });
    return files;
}

// A document the program writes whole, by what its format says of its end.
bool wholeDocument(const QString &name, const QByteArray &bytes) {
    if (name.endsWith(QLatin1String(".pdf")))
        return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
    if (name.endsWith(QLatin1String(".xls")))
        return bytes.trimmed().endsWith("</html>");
    if (name.endsWith(QLatin1String(".xml")))
        return bytes.startsWith("<?xml") && bytes.trimmed().endsWith(">");
    // Bytes 2 to 5 of a BMP header hold the file size in little endian, so a BMP cut short does
    // not match its own size. The size check guards that read.
    if (name.endsWith(QLatin1String(".bmp")))
        return bytes.size() >= 6 && qFromLittleEndian<quint32>(bytes.constData() + 2) == quint32(bytes.size());
    return name.endsWith(QLatin1String(".ini")) || name.endsWith(QLatin1String(".dll")); // one rename puts them in place
}

// What the files may hold after a failed action: each archive record the old
// one, the one the action meant or the one the card shows; any other file its
// old or its new content, or, once the user has been told, a whole document;
// a file nobody meant only as a copy of one that was there (kept aside).
QString filesFault(const Files &before, const Files &meant, const Files &after, bool told, const QByteArray &shown) {
    // Walks every file present after the action; files that vanished are checked in the second
    // loop.
    for (auto it = after.begin(); it != after.end(); ++it) {
        const QString &name = it.key();
        const QByteArray &bytes = it.value();
        const auto old = before.constFind(name);
        const auto fresh = meant.constFind(name);
        const bool wasThere = old != before.constEnd(), isMeant = fresh != meant.constEnd();
        // A file identical to its old content or to the content from the fault-free run is
        // acceptable as a whole.
        if ((wasThere && bytes == old.value()) || (isMeant && bytes == fresh.value()))
            continue;
        if (const int size = recordSizeOf(name)) {
            // A stray tail (an older program's partial record) is compared as it stands.
            for (qsizetype at = 0; at < bytes.size(); at += size) {
                const QByteArray record = bytes.mid(at, size);
                // The record the card shows is also accepted wherever it lands.
                if ((wasThere && old->mid(at, size) == record) || (isMeant && fresh->mid(at, size) == record) ||
                    record == shown)
                    continue;
                return QStringLiteral("%1 record %2 is torn").arg(name).arg(at / size + 1);
            }
            continue;
        }
        // A file that existed neither before nor in the fault-free run passes only if its bytes
        // equal some file from before.
        if (!wasThere && !isMeant) {
            if (std::find(before.begin(), before.end(), bytes) == before.end())
                return QStringLiteral("%1 was left behind (%2 bytes)").arg(name).arg(bytes.size());
            continue;
        }
        // A changed file that matches neither content is accepted only after the user was told,
        // and only when it is a complete document.
        if (!told || !wholeDocument(name, bytes))
            return QStringLiteral("%1 is neither its old nor its new content (%2 bytes: %3)")
                .arg(name)
                .arg(bytes.size())
                .arg(QString::fromLatin1(bytes.left(40).toHex()));
    }
    // A file that existed before and was meant to remain must still exist, unless its old bytes
    // turn up under another name.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()) && meant.contains(it.key()) &&
            std::find(after.begin(), after.end(), it.value()) == after.end())
            return QStringLiteral("%1 was lost").arg(it.key());
    return QString();
}

// What a success message promises: every file the action meant to write
// holds it, and an archive holds the record the card shows.
QString claimFault(const Files &before, const Files &meant, const Files &after, const QByteArray &shown) {
    // Only files the fault-free run changed are checked, and backups are skipped.
    for (auto it = meant.begin(); it != meant.end(); ++it) {
        const QString &name = it.key();
        if (isBackup(name) || before.value(name) == it.value())
            continue;
        const QByteArray now = after.value(name);
        if (const int size = recordSizeOf(name)) {
            // The record shown belongs to the card's archive; another archive
            // the action writes (the invoices issued) holds what it meant.
            const bool ofCard = !shown.isEmpty() && shown.size() == size;
            bool found = !ofCard && now == it.value();
            // The scan uses whole records only, so a trailing partial record is never matched.
            for (qsizetype at = 0; ofCard && !found && at + size <= now.size(); at += size)
                found = now.mid(at, size) == shown;
            if (!found)
                return QStringLiteral("%1 lacks the record shown").arg(name);
        } else if (now != it.value() && !wholeDocument(name, now)) {
            return QStringLiteral("%1 was not written").arg(name);
        }
    }
    return QString();
}

// With differing(after, meant), the first loop lists files whose bytes differ or that are absent
// from meant, and the second marks files that meant has but after lacks.
QString differing(const Files &a, const Files &b) {
    QStringList names;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key()) != it.value())
            names << it.key();
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key()))
            names << it.key() + QStringLiteral(" (missing)");
    return QStringLiteral("files differing: ") + names.join(QStringLiteral(", "));
}

void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

QString cardText(CardScreen *card, const RecordLayout &layout) {
    return RecordBinding::record(card, layout).values().join(u'|');
}

QString listText(const ListScreen &list) {
    QStringList texts;
    for (const ListLine &line : list.lines())
        texts << line.text;
    return texts.join(u'\n');
}

// Opens a modal dialog with `open`; `use` works in it as the user would and
// says what the user saw; whatever is still open afterwards is closed.
template <class Dialog>
QString inDialog(const std::function<void()> &open, const std::function<QString(Dialog &)> &use) {
    // The zero-interval timer fires every time the event loop runs, including inside the modal
    // loop that open() starts. The first modal found is handed to use, and on later ticks any
    // modal still open is closed so that open() returns. seen stays "no dialog" if no modal ever
    // appears.
    QString seen = QStringLiteral("no dialog");
    bool used = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!used) {
            used = true;
            auto *dialog = qobject_cast<Dialog *>(modal);
            // A modal of another type is reported by its objectName instead of being used.
            seen = dialog ? use(*dialog) : QStringLiteral("unexpected %1").arg(modal->objectName());
        }
        // This also closes a dialog that use left open, which ends the modal loop that open()
        // started.
        if (QWidget *still = QApplication::activeModalWidget())
            still->close();
    });
    timer.start();
    open();
    // The timer is stopped before the captured locals go out of scope.
    timer.stop();
    return seen;
}

// What the invoice needs beyond the sheet and the customer archive.
void completeInvoice(TfrmFattura &invoice) {
    // These are placed by control name through RecordBinding, the same way the card fields are
    // read.
    const std::pair<const char *, const char *> fields[] = {
        {"txtCodFiscCli", "RSSMRA80A01H501U"}, {"txtIndirizzoCli", "Corso Francia 5"}, {"txtCapCli", "10138"},
        {"txtComuneCli", "Torino"},            {"txtProvinciaCli", "TO"}};
    for (const auto &[control, value] : fields)
        RecordBinding::setText(&invoice, QLatin1String(control), QLatin1String(value));
}

// Closes, once the event loop runs, any modal window but `keep` (a screen a
// failure may open, which nobody would close); never after `keep` is gone.
void closeOthersThan(QWidget *keep) {
    // It fires once, on the next pass of the event loop, so it closes only the modal window active
    // at that moment.
    QTimer::singleShot(0, keep, [keep] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != keep)
            modal->close();
    });
}

// Each entry is run three times per trial pattern: prepare then act for the reference, for each
// faulted trial, and for the rerun that checks the screens still work.
struct Action {
    QString name;
    std::function<void()> prepare;   // where the user stands, without faults
    std::function<QString()> act;    // the action; returns what the user sees
    // The empty default never equals a record in filesFault and makes claimFault compare archives
    // whole.
    std::function<QByteArray()> shown = [] { return QByteArray(); }; // the record the card shows
    // A picture it cannot read is replaced on screen by the default one, with
    // no message: what the user then applies is what the user saw.
    bool quietFallback = false;
};

}

class TestFaults : public QObject {
    Q_OBJECT
private:
    // This is the program folder the fault shim watches; its files are the only ones counted and
    // failed.
    std::unique_ptr<ProgramFolderFixture> folder;
    // Taken in initTestCase after the fixtures are written; restore() returns to it before every
    // run.
    Files initial;
    QString logoSource, attachmentSource, pdfOut;

    void hideAll() {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }
    // Activating the card makes the clicks, and the modals they open, belong to it.
    void showCard(CardScreen *card) {
        hideAll();
        card->show();
        QApplication::setActiveWindow(card);
    }

    QList<Action> actions() {
        const RecordLayout &contratto = Layouts::contratto();
        const RecordLayout &cliente = Layouts::cliente();
        const RecordLayout &lavoro = Layouts::lavoro();
        const RecordLayout &rapporto = Layouts::rapporto();
        // Each card action starts from the first record, so every run acts on the same one.
        const auto reportCard = [this] { showCard(frmRapporto); click(frmRapporto->cmdPrimo); };
        const auto contractCard = [this] { showCard(frmContratto); click(frmContratto->cmdPrimo); };
        const auto customerCard = [this] { showCard(frmClienti); click(frmClienti->cmdPrimo); };
        const auto sheetCard = [this] {
            // The work sheet card reads the file named in lblFile, so the label is set before the
            // card is shown.
            frmLavoro->lblFile->setText(folder->file(QStringLiteral("2025.lav")));
            showCard(frmLavoro);
            click(frmLavoro->cmdPrimo);
        };
        const auto yearMenu = [this] {
            hideAll();
            frmMenuLavoro->show();
            QApplication::setActiveWindow(frmMenuLavoro);
        };
        // Encodes the card's current values with the layout, giving the record bytes that
        // filesFault and claimFault look for in the archive.
        const auto onCard = [](CardScreen *card, const RecordLayout &layout) {
            return [card, &layout] { return layout.encode(RecordBinding::record(card, layout).values()); };
        };
        // The status text and the position are joined, so the reference comparison covers both.
        const auto saved = [](QLabel *panInfo, QLabel *position) {
            return panInfo->text() + u'@' + position->text();
        };
        // The acts that every card repeats with its own buttons.
        const auto browsing = [](CardScreen *card, const RecordLayout &layout, QList<PictureButton *> buttons) {
            // Returns the card's content after each click, one line per button.
            return [=] {
                QStringList seen;
                for (PictureButton *b : buttons) {
                    click(b);
                    seen << cardText(card, layout);
                }
                return seen.join(u'\n');
            };
        };
        const auto searching = [](QAbstractButton *opener) {
            return [=] {
                // Runs the search with its default criteria and returns the listed lines.
                return inDialog<SearchScreen>([=] { click(opener); }, [](SearchScreen &d) {
                    click(d.btnCerca);
                    return listText(d);
                });
            };
        };
        const auto listing = [](QAbstractButton *opener) {
            return [=] { return inDialog<ListScreen>([=] { click(opener); }, [](ListScreen &d) { return listText(d); }); };
        };
        const auto exporting = [](QAbstractButton *opener) {
            // The Recorder collects what the program asked the shell to open; those paths are what
            // the user sees of an export.
            return [=] {
                TMisc::Recorder shell;
                inDialog<ExportScreen>([=] { click(opener); }, [](ExportScreen &d) {
                    d.cmdEsportaClick();
                    return QString();
                });
                return shell.opened.join(u'\n');
            };
        };
        return {
            {QStringLiteral("contract save"),
             [=] { contractCard(); frmContratto->setText("txtMarca", QStringLiteral("Riello nuova")); },
             [=] { click(frmContratto->cmdSalva); return saved(frmContratto->panInfo, frmContratto->lblPosizione); },
             onCard(frmContratto, contratto)},
            {QStringLiteral("contract new and save"), [=] { contractCard(); },
             [=] {
                 click(frmContratto->cmdNuovo);
                 frmContratto->setText("txtDitta", QStringLiteral("Ditta"));
                 frmContratto->setText("txtCliente", QStringLiteral("Nuovo cliente"));
                 click(frmContratto->cmdSalva);
                 // The new contract's number is part of the result, so a trial that numbers the
                 // contract differently shows up.
                 return frmContratto->text("txtNumContratto") + u'#' +
                        saved(frmContratto->panInfo, frmContratto->lblPosizione);
             },
             onCard(frmContratto, contratto)},
            {QStringLiteral("contract duplicate and save"), [=] { contractCard(); },
             [=] {
                 click(frmContratto->cmdDuplica);
                 frmContratto->setText("txtNumContratto", QStringLiteral("900"));
                 click(frmContratto->cmdSalva);
                 return saved(frmContratto->panInfo, frmContratto->lblPosizione);
             },
             onCard(frmContratto, contratto)},
            {QStringLiteral("contract browse"), [=] { showCard(frmContratto); },
             browsing(frmContratto, contratto,
                      {frmContratto->cmdPrimo, frmContratto->cmdAvanti, frmContratto->cmdUltimo,
                       frmContratto->cmdIndietro})},
            {QStringLiteral("contract firm data on closing"),
             [=] { contractCard(); frmContratto->setText("txtDitta", QStringLiteral("Termoservizi nuova")); },
             [=] { frmContratto->close(); return QString(); }},
            {QStringLiteral("contract attach"), [=] { contractCard(); },
             [=] {
                 // While answer lives, the browse button's file choice comes back as
                 // attachmentSource, which lies in the watched folder.
                 FileDialogs::Answer answer(attachmentSource);
                 return inDialog<TfrmAllegaCartella>([] { click(frmContratto->cmdAllega); },
                                                     [](TfrmAllegaCartella &d) {
                                                         click(d.btnSfoglia[0]);
                                                         // The path the dialog shows is returned, so the
                                                         // reference covers what the user saw before
                                                         // applying.
                                                         const QString shown = d.txtFile[0]->text();
                                                         click(d.btnApplica);
                                                         return shown;
                                                     });
             }},
            {QStringLiteral("contract logo"), [=] { contractCard(); },
             [=] {
                 FileDialogs::Answer answer(logoSource);
                 return inDialog<TfrmLogo>([] { click(frmContratto->cmdLogo); }, [](TfrmLogo &d) {
                     click(d.btnSfoglia);
                     click(d.btnApplica);
                     return QString();
                 });
             },
             [] { return QByteArray(); }, true},
            {QStringLiteral("contract numbering"), [=] { contractCard(); },
             [=] {
                 return inDialog<TfrmNumerazione>([] { click(frmContratto->cmdNumerazione); },
                                                  [](TfrmNumerazione &d) {
                                                      d.txtInizio->setText(QStringLiteral("500"));
                                                      click(d.btnApplica);
                                                      return QString();
                                                  });
             }},
            {QStringLiteral("contract search"), [=] { contractCard(); }, searching(frmContratto->cmdTrova)},
            {QStringLiteral("contract export"), [=] { contractCard(); }, exporting(frmContratto->cmdEsporta)},
            {QStringLiteral("contract print"), [=] { contractCard(); },
             [=] {
                 // The print goes to pdfOut, which already holds an older document from
                 // initTestCase, so a failed print must leave that document or a complete new one.
                 Printing::PdfRedirect printer(pdfOut);
                 inDialog<TfrmStampaCon>([] { click(frmContratto->cmdStampa); }, [](TfrmStampaCon &d) {
                     click(d.findChild<QPushButton *>(QStringLiteral("btnStampa")));
                     return QString();
                 });
                 return QString();
             }},
            {QStringLiteral("customer save"),
             [=] { customerCard(); frmClienti->setText("txtMarca", QStringLiteral("Baxi nuova")); },
             [=] { click(frmClienti->cmdSalva); return saved(frmClienti->panInfo, frmClienti->lblPosizione); },
             onCard(frmClienti, cliente)},
            {QStringLiteral("customer duplicate and save"), [=] { customerCard(); },
             [=] {
                 click(frmClienti->cmdDuplica);
                 click(frmClienti->cmdSalva);
                 return saved(frmClienti->panInfo, frmClienti->lblPosizione);
             },
             onCard(frmClienti, cliente)},
            {QStringLiteral("customer browse"), [=] { showCard(frmClienti); },
             browsing(frmClienti, cliente, {frmClienti->cmdUltimo, frmClienti->cmdIndietro, frmClienti->cmdPrimo})},
            {QStringLiteral("customer sheet PDF"), [=] { customerCard(); },
             [=] {
                 TMisc::Recorder shell;
                 click(frmClienti->cmdPDF);
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("customer export"), [=] { customerCard(); }, exporting(frmClienti->cmdEsporta)},
            {QStringLiteral("maintenance schedule"), [=] { customerCard(); }, listing(frmClienti->btnScadenzario)},
            {QStringLiteral("maintenance calendar"), [=] { customerCard(); },
             [=] {
                 TMisc::Recorder shell;
                 inDialog<TfrmScadenzario>([] { click(frmClienti->btnScadenzario); }, [](TfrmScadenzario &d) {
                     click(d.btnCalendario);
                     return QString();
                 });
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("work sheet save"),
             [=] { sheetCard(); frmLavoro->setText("txtMarca", QStringLiteral("Vaillant nuova")); },
             [=] { click(frmLavoro->cmdSalva); return saved(frmLavoro->panInfo, frmLavoro->lblPosizione); },
             onCard(frmLavoro, lavoro)},
            {QStringLiteral("work sheet browse"),
             [=] { frmLavoro->lblFile->setText(folder->file(QStringLiteral("2025.lav"))); showCard(frmLavoro); },
             browsing(frmLavoro, lavoro, {frmLavoro->cmdUltimo, frmLavoro->cmdIndietro, frmLavoro->cmdPrimo})},
            {QStringLiteral("work sheet PDF"), [=] { sheetCard(); },
             [=] {
                 TMisc::Recorder shell;
                 inDialog<TfrmCrea_PDF_Lav>([] { click(frmLavoro->cmdPDF); }, [](TfrmCrea_PDF_Lav &d) {
                     click(d.findChild<QPushButton *>(QStringLiteral("btnStampa")));
                     return QString();
                 });
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("invoice create"), [=] { sheetCard(); },
             [=] {
                 return inDialog<TfrmFattura>([] { click(frmLavoro->btnFattura); }, [](TfrmFattura &d) {
                     completeInvoice(d);
                     // This is scheduled before the click, so a message opened by btnCrea is
                     // closed while the invoice dialog itself stays open.
                     closeOthersThan(&d);
                     click(d.btnCrea);
                     // The result joins the invoice number, the number stored on the sheet and the
                     // sheet's position.
                     return d.txtNumero->text() + u'#' + frmLavoro->text("txtFattura") + u'@' +
                            frmLavoro->lblPosizione->text();
                 });
             },
             onCard(frmLavoro, lavoro)},
            {QStringLiteral("invoice PDF"), [=] { sheetCard(); },
             [=] {
                 TMisc::Recorder shell;
                 inDialog<TfrmFattura>([] { click(frmLavoro->btnFattura); }, [](TfrmFattura &d) {
                     completeInvoice(d);
                     // This is scheduled before btnPDF, so it runs inside the modal loop that
                     // btnPDF starts. There it prints from the PDF dialog, closes that dialog if
                     // it is still open, and closes any other modal except the invoice.
                     QTimer::singleShot(0, &d, [&d] {
                         QWidget *modal = QApplication::activeModalWidget();
                         if (auto *pdf = qobject_cast<TfrmCrea_PDF_Fattura *>(modal)) {
                             click(pdf->findChild<QPushButton *>(QStringLiteral("btnStampa")));
                             if (QApplication::activeModalWidget() == pdf)
                                 pdf->close();
                         } else if (modal && modal != &d) {
                             modal->close();
                         }
                     });
                     click(d.btnPDF);
                     return QString();
                 });
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("work sheet search"), [=] { sheetCard(); }, searching(frmLavoro->cmdTrova)},
            {QStringLiteral("installations not returned"), [=] { sheetCard(); }, listing(frmLavoro->cmdRiconsegnati)},
            {QStringLiteral("work sheet export"), [=] { sheetCard(); }, exporting(frmLavoro->cmdEsporta)},
            {QStringLiteral("invoices issued"), [=] { yearMenu(); }, listing(frmMenuLavoro->cmdFatture)},
            {QStringLiteral("invoice search"), [=] { yearMenu(); },
             [=] {
                 // The list lives on the stack with frmMenuLavoro as parent and is destroyed when
                 // the lambda returns.
                 TfrmFatture list(frmMenuLavoro);
                 list.show();
                 return listText(list) + u'\n' + searching(list.cmdTrova)();
             }},
            {QStringLiteral("invoice export"), [=] { yearMenu(); },
             [=] {
                 TfrmFatture list(frmMenuLavoro);
                 list.show();
                 return exporting(list.cmdEsporta)();
             }},
            {QStringLiteral("report save"),
             [=] { reportCard(); frmRapporto->setText("txtModello", QStringLiteral("ecoTEC nuova")); },
             [=] { click(frmRapporto->cmdSalva); return saved(frmRapporto->panInfo, frmRapporto->lblPosizione); },
             onCard(frmRapporto, rapporto)},
            {QStringLiteral("report browse"), [=] { showCard(frmRapporto); },
             browsing(frmRapporto, rapporto, {frmRapporto->cmdUltimo, frmRapporto->cmdPrimo})},
            {QStringLiteral("report PDF"), [=] { reportCard(); },
             [=] {
                 TMisc::Recorder shell;
                 inDialog<TfrmCrea_PDF_Rapporto>([] { click(frmRapporto->cmdPDF); }, [](TfrmCrea_PDF_Rapporto &d) {
                     click(d.findChild<QPushButton *>(QStringLiteral("btnStampa")));
                     return QString();
                 });
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("report cadastre file"), [=] { reportCard(); },
             [=] { click(frmRapporto->cmdCatasto); return QString(); }},
            {QStringLiteral("report checks due"), [=] { reportCard(); }, listing(frmRapporto->cmdScadenze)},
            {QStringLiteral("report checks calendar"), [=] { reportCard(); },
             [=] {
                 TMisc::Recorder shell;
                 inDialog<TfrmScadenzeRapporti>([] { click(frmRapporto->cmdScadenze); },
                                                [](TfrmScadenzeRapporti &d) {
                                                    click(d.btnCalendario);
                                                    return QString();
                                                });
                 return shell.opened.join(u'\n');
             }},
            {QStringLiteral("cost summary"),
             [=] {
                 hideAll();
                 frmMenuRiepCosti->txtAnno->setText(QStringLiteral("2025")); // as the year menu does
                 frmMenuRiepCosti->show();
                 QApplication::setActiveWindow(frmMenuRiepCosti);
                 const QStringList period = {"01", "Gennaio", "31", "Dicembre"};
                 const QList<QComboBox *> lists = {frmMenuRiepCosti->txtGiornoInizio, frmMenuRiepCosti->txtMeseInizio,
                                                   frmMenuRiepCosti->txtGiornoFine, frmMenuRiepCosti->txtMeseFine};
                 for (int i = 0; i < lists.size(); ++i) {
                     lists[i]->setFocus();
                     // Typing into each list selects the item the way a user would.
                     QTest::keyClicks(lists[i], period[i]);
                 }
                 // Moving focus away from the last list lets that selection take effect before the
                 // list is shown.
                 frmMenuRiepCosti->txtCliente->setFocus(); // leaves the last list
             },
             listing(frmMenuRiepCosti->btnVisualizza)},
            {QStringLiteral("password change"),
             [=] {
                 hideAll();
                 frmPassword->show();
             },
             [=] {
                 click(frmPassword->btnCambiaPassword);
                 // This is the password stored in initTestCase; restore() brings the stored
                 // password back before each run.
                 frmCambiaPassword->txtPasswordOld->setText(PasswordStore::initialPassword);
                 frmCambiaPassword->txtPasswordNew->setText(QStringLiteral("nuovaparola"));
                 frmCambiaPassword->txtConferma->setText(QStringLiteral("nuovaparola"));
                 click(frmCambiaPassword->cmdOK);
                 // The result is "1" if the change dialog stayed open and "0" if it closed.
                 return QString::number(frmCambiaPassword->isVisible());
             }},
        };
    }

private slots:
    void initTestCase() {
        // Without this, closing the last window during a trial would end the application.
        QApplication::setQuitOnLastWindowClosed(false);
        folder = std::make_unique<ProgramFolderFixture>();
        for (const char *name : {"Contratti.pro", "Clienti.pro", "2025.lav", "Contratti.ini"})
            QVERIFY2(folder->copyFixture(QString::fromLatin1(name)), "fixture missing from tests/fixtures");
        PasswordStore::store(PasswordStore::initialPassword);
        // What the user picks from elsewhere lies in the watched folder too,
        // so that reading it can fail as well.
        QDir().mkpath(folder->file(QStringLiteral("Sorgenti")));
        logoSource = folder->file(QStringLiteral("Sorgenti/ditta.jpg"));
        QImage green(120, 80, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        QVERIFY(green.save(logoSource, "JPG"));
        attachmentSource = folder->file(QStringLiteral("Sorgenti/verbale.pdf"));
        // The attachment is a short stub that only starts like a PDF; its bytes are copied, not
        // parsed.
        folder->writeBytes(QStringLiteral("Sorgenti/verbale.pdf"), "%PDF verbale firmato");
        // "Print to File" over an older document of that name.
        pdfOut = folder->file(QStringLiteral("Contratto.pdf"));
        // Only the file name is passed, because writeBytes takes a path relative to the folder.
        folder->writeBytes(QFileInfo(pdfOut).fileName(), "%PDF-1.4\n% an older print\n%%EOF\n");
        // One report the card browses.
        Efficiency::archive().append(ReportFixture::record(ReportFixture::complete()).values());
        // One invoice issued, which its list, search and export read.
        QStringList issued(Layouts::fattura().fieldCount());
        for (const auto &[field, value] : {std::pair{"Numero", "7"}, {"Data", "02/03/2025"}, {"Anno", "2025"},
                                           {"NumScheda", "1"}, {"AnnoScheda", "2025"}, {"Cliente", "Rossi Mario"},
                                           {"Totale", "122,00"}, {"NomeFile", "IT01234567897_00007.xml"}})
            issued[Layouts::fattura().indexOf(QLatin1String(field))] = QLatin1String(value);
        Invoicing::archive().append(issued);
        // The firm of the invoice tests, with what the cadastre file needs too.
        FirmData::Firm firm = InvoiceFixture::firm();
        firm.reaUfficio = QStringLiteral("TO");
        firm.reaNumero = QStringLiteral("998877");
        FirmData::write(firm);
        // Taken before the screens exist and before watching starts, so creating the screens is
        // never faulted.
        initial = snapshot(folder->path());
        Startup::createScreens();
        ScreenRegistry::find(QStringLiteral("frmRapporto")); // made on first use, as from the menu
        // From here on, file operations under the folder are counted and can be failed.
        faults_watch(QFile::encodeName(folder->path()).constData());
    }
    void cleanupTestCase() {
        // Watching stops before the screens are destroyed, so their teardown is never faulted.
        faults_watch(nullptr);
        Startup::destroyScreens();
        folder.reset();
    }

    void everyFailureIsToldAndLeavesFilesWhole_data() {
        // Rows carry only an index because an Action cannot be a test column; the test rebuilds
        // the list and picks the entry.
        QTest::addColumn<int>("index");
        const QList<Action> all = actions();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i].name)) << i;
    }
    void everyFailureIsToldAndLeavesFilesWhole() {
        QFETCH(int, index);
        const Action action = actions().at(index);
        const QString root = folder->path();

        // The action as it goes without faults: what the user sees, what it writes,
        // and how many file operations of each kind it makes.
        restore(root, initial);
        action.prepare();
        QString reference;
        QStringList said; // what the action says when it goes well
        Files meant;
        long steps[FaultOpCount];
        {
            Messages::Recorder messages;
            // Operation −1 fails nothing; faults_seen afterwards gives the count of each kind.
            faults_arm(-1, 0, 0, 0);
            // Setting ORDIVO_FAULT_TRACE traces the fault-free run only.
            faults_trace(qEnvironmentVariableIsSet("ORDIVO_FAULT_TRACE"));
            reference = action.act();
            faults_trace(0);
            for (int op = 0; op < FaultOpCount; ++op)
                steps[op] = faults_seen(op);
            faults_disarm();
            meant = snapshot(root);
            said = messages.texts();
        }

        // An action that touched no file would give no trials, and so it could pass without
        // testing anything.
        QVERIFY2(std::accumulate(std::begin(steps), std::end(steps), 0L) > 0, "the action touched no file");
        int trials = 0, told = 0, absorbed = 0;
        QStringList opCounts;
        for (int op = 0; op < FaultOpCount; ++op) {
            opCounts << QStringLiteral("%1 %2").arg(QLatin1String(opNames[op])).arg(steps[op]);
            // Each counted occurrence, error and persistence gives one trial. For example, 3
            // writes give 3 × 4 × 2 − 4 = 20 trials, since the last write is never run as
            // persistent.
            for (long nth = 1; nth <= steps[op]; ++nth)
                for (const auto &[error, errorName] : errors)
                    for (const bool persistent : {false, true}) {
                        if (persistent && nth == steps[op])
                            continue; // the same as failing once
                        const QString trial = QStringLiteral("%1: %2 #%3 %4 %5")
                                                  .arg(action.name, QLatin1String(opNames[op]))
                                                  .arg(nth)
                                                  .arg(QLatin1String(errorName),
                                                       persistent ? QStringLiteral("from then on")
                                                                  : QStringLiteral("once"));
                        restore(root, initial);
                        action.prepare();
                        QString seen;
                        Messages::Recorder messages;
                        faults_arm(op, nth, error, persistent);
                        seen = action.act();
                        const long failures = faults_failed();
                        faults_disarm();
                        ++trials;
                        const Files after = snapshot(root);
                        // The shown record is read from the card as the trial left it, which may
                        // hold an edit the save could not write.
                        const QByteArray shown = action.shown();
                        // Messages that the fault-free run did not give count as telling the user.
                        QStringList news;
                        for (const QString &text : messages.texts())
                            if (!said.contains(text))
                                news << text;
                        const QString fault =
                            filesFault(initial, meant, after, !news.isEmpty() || action.quietFallback, shown);
                        QVERIFY2(fault.isEmpty(), qPrintable(trial + u' ' + fault));
                        // A success is claimed only when every message of the fault-free run
                        // appeared again; claimFault then requires the files to keep that promise.
                        const bool claimed = !said.isEmpty() && std::all_of(said.begin(), said.end(), [&](const QString &t) {
                            return messages.texts().contains(t);
                        });
                        if (claimed) {
                            const QString unkept = claimFault(initial, meant, after, shown);
                            QVERIFY2(unkept.isEmpty(), qPrintable(trial + QStringLiteral(": success claimed, but ") + unkept));
                        }
                        if (!news.isEmpty()) {
                            ++told;
                        } else {
                            // A trial that told nothing passes only if no failure was injected,
                            // the action falls back quietly, or the user saw exactly the reference
                            // and every file except the backups equals the fault-free result.
                            QVERIFY2(failures == 0 || action.quietFallback ||
                                         (seen == reference && messages.texts() == said &&
                                                       withoutBackups(after) == withoutBackups(meant)),
                                     qPrintable(trial + QStringLiteral(": failed silently, the user saw\n") + seen +
                                                u'\n' + messages.texts().join(u'\n') +
                                                QStringLiteral("\ninstead of\n") + reference + u'\n' +
                                                differing(after, meant)));
                            ++absorbed;
                        }

                        // Still usable: the same action, faults gone, does what it always does.
                        restore(root, initial);
                        action.prepare();
                        Messages::Recorder again;
                        const QString retried = action.act();
                        const Files redone = snapshot(root);
                        QVERIFY2(again.texts() == said && retried == reference && redone == meant,
                                 qPrintable(trial + QStringLiteral(": not usable afterwards: ") +
                                            again.texts().join(u'\n') + u'\n' + retried + u'\n' +
                                            differing(redone, meant)));
                    }
        }
        // The summary counts each kind of operation, the trials, those that told the user and
        // those that had no effect.
        qInfo("%s: %s; %d trials, %d told the user, %d without effect", qPrintable(action.name),
              qPrintable(opCounts.join(QStringLiteral(", "))), trials, told, absorbed);
    }
};

ORDIVO_TEST(TestFaults)
#include "tst_faults.moc"
