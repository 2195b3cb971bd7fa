/*
 * Edits a card's file attachments, each slot a file name and a description. open fills the slots
 * from the card's lblFileNN and lblDescNN labels and stores the card's mode word in lblMemory.
 * Sfoglia copies a chosen file into the program's Documenti_Allegati folder and puts its bare name
 * in the slot; Apri hands that file to the desktop. Applica writes the trimmed slots back to the
 * card found by that mode word, then accepts; Annulla rejects and leaves the card unchanged.
 */
#include "frmallegacartella.h"

#include "platform/ansi.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "platform/programfolder.h"
#include "platform/regularfile.h"
#include "gui/desktopopen.h"
#include "platform/text.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Caps both edits of each slot; recordKeeps also refuses file names longer than this.
constexpr int fieldLength = 250; // File01..Desc03 of the records

const QString overwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString copyFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Il file non \u00E8 stato allegato. Accertarsi che il file sia leggibile, che ci sia spazio sul disco e di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString nameNotKept = QStringLiteral(
    "Attenzione: il nome del file \u00E8 troppo lungo o contiene caratteri che la scheda non pu\u00F2 "
    "conservare.\r\n\r\nIl file non \u00E8 stato allegato: rinominarlo e ripetere l'operazione.");

// A zero-padded, one-based number: slot 0 gives "01", slot 2 gives "03". It suffixes every widget
// and label name.
QString two(int slot) { return QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0')); }

// The card whose attachments are edited, by the mode word of lblMemory.
QWidget *cardOf(const QString &mode) {
    // An unknown mode gives null, and Applica then writes nothing but still accepts.
    if (mode == QLatin1String("clienti"))
        return ScreenRegistry::find(QStringLiteral("frmClienti"));
    if (mode == QLatin1String("contratti"))
        return ScreenRegistry::find(QStringLiteral("frmContratto"));
    if (mode == QLatin1String("lavoro"))
        return ScreenRegistry::find(QStringLiteral("frmLavoro"));
    if (mode == QLatin1String("rapporto"))
        return ScreenRegistry::find(QStringLiteral("frmRapporto"));
    return nullptr;
}

// findChild searches recursively. A missing label returns null and its slot is skipped by callers.
QLabel *cardLabel(QWidget *card, const QString &name) { return card->findChild<QLabel *>(name); }

// A record keeps the name trimmed, in the 8-bit code page and cut to 250:
// a name that does not come back the same would point to no file.
bool recordKeeps(const QString &name) {
    // " a.txt" fails the trim test, a 251-character name fails the length test, and a character
    // outside the code page fails the round trip.
    return name.size() <= fieldLength && Text::trimmed(name) == name && Ansi::decode(Ansi::encode(name)) == name;
}

// Copied as a whole file: a failed copy (a full disk, say) leaves a file of
// the same name as it was, and copying a file onto itself loses nothing.
bool copyReplacing(const QString &source, const QString &target) {
    QFile in(source);
    if (!RegularFile::open(in, QIODevice::ReadOnly))
        return false;
    return WholeFile::write(target, [&in](QIODevice &out) {
        // Copies in 64 KiB chunks. A read error or a short write gives false; a read of zero bytes
        // means end of file and gives true.
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 got = in.read(buffer.data(), buffer.size());
            if (got < 0 || (got > 0 && out.write(buffer.constData(), got) != got))
                return false;
            if (got == 0)
                return true;
        }
    });
}

// A record names a file of the attachments folder, never a path: only the
// part after the last '/' counts. A backslash is an ordinary character of a
// file name here, so the name opened is the name that was copied.
QString bareName(const QString &name) {
    // Without a '/', lastIndexOf gives -1 and the whole name is kept. "." and ".." give an empty
    // name, so Apri does nothing.
    const QString bare = name.mid(name.lastIndexOf(u'/') + 1);
    return bare == QLatin1String(".") || bare == QLatin1String("..") ? QString() : bare;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file"), QSize(680, 620),
                   ScreenCentre) {
    buildLayout();
    for (int n = 0; n < Slots; ++n) {
        // textChanged also fires on setText, so slots filled by open get their Apri enabled.
        connect(txtFile[n], &QLineEdit::textChanged, this,
                [this, n](const QString &name) { btnApri[n]->setEnabled(!Text::trimmed(name).isEmpty()); });
        connect(btnSfoglia[n], &QPushButton::clicked, this, [this, n] { btnSfogliaClick(n); });
        connect(btnApri[n], &QPushButton::clicked, this, [this, n] { btnApriClick(n); });
        // Only the slot is emptied; the copied file stays in the folder.
        connect(imgCancella[n], &QAbstractButton::clicked, this, [this, n] { txtFile[n]->clear(); });
    }
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
}

void TfrmAllegaCartella::buildLayout() {
    Style::paintPanel(this);

    Style::staticPicture(this, QStringLiteral("imgIstruzioni"), QStringLiteral(":/dialogs/allega.svg"), QRect(0, 0, 680, 112));

    const char *const ordinal[Slots] = {"1\u00B0", "2\u00B0", "3\u00B0"};
    for (int n = 0; n < Slots; ++n) {
        // Slots start at 132, 276 and 420. Each section is 128 px high, leaving 16 px between
        // them.
        const int top = 132 + n * 144;
        const QString nn = two(n);
        Style::section(this, QStringLiteral("fraFile") + nn, QString(), QRect(20, top, 640, 128));
        Style::caption(this, QStringLiteral("Nome %1 file allegato:").arg(QString::fromUtf8(ordinal[n])),
                       QRect(36, top + 10, 400, 20), true);
        txtFile[n] = Style::edit(this, QStringLiteral("txtFile") + nn, fieldLength, QRect(36, top + 32, 372, 30));
        // Read-only: a name arrives only through Sfoglia or open, and leaves only through the
        // eraser.
        txtFile[n]->setReadOnly(true);
        txtFile[n]->setStyleSheet(QStringLiteral("QLineEdit { color: #7a828c; background: #f6f7f9; }"));
        btnSfoglia[n] = Style::button(this, QStringLiteral("btnSfoglia") + nn, QStringLiteral("Sfoglia..."),
                                      QRect(416, top + 32, 96, 30));
        btnApri[n] = Style::button(this, QStringLiteral("btnApri") + nn, QStringLiteral("Apri"),
                                   QRect(518, top + 32, 90, 30));
        btnApri[n]->setEnabled(false);
        imgCancella[n] = Style::picture(this, QStringLiteral("imgCancella") + nn, QStringLiteral(":/dialogs/gomma.svg"),
                                        QRect(616, top + 31, 32, 32));
        Style::caption(this, QStringLiteral("Descrizione %1 file allegato:").arg(QString::fromUtf8(ordinal[n])),
                       QRect(36, top + 68, 400, 20), true);
        txtDesc[n] = Style::edit(this, QStringLiteral("txtDesc") + nn, fieldLength, QRect(36, top + 90, 612, 30));
    }

    btnAnnulla = Style::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(20, 570, 120, 34));
    btnApplica = Style::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                               QRect(510, 570, 150, 34));
    lblMemory = handOverField(this, QStringLiteral("lblMemory"));
}

// Has a trailing slash, so names are appended directly.
QString TfrmAllegaCartella::folder() { return ProgramFolder::path() + QStringLiteral("Documenti_Allegati/"); }

void TfrmAllegaCartella::open(QWidget *card, const QString &mode) {
    openDialog<TfrmAllegaCartella>(card, [&](TfrmAllegaCartella &screen) {
        screen.lblMemory->setText(mode);
        // The dialog starts from the card's current labels, trimmed.
        for (int n = 0; n < Slots; ++n) {
            if (QLabel *file = cardLabel(card, QStringLiteral("lblFile") + two(n)))
                screen.txtFile[n]->setText(Text::trimmed(file->text()));
            if (QLabel *desc = cardLabel(card, QStringLiteral("lblDesc") + two(n)))
                screen.txtDesc[n]->setText(Text::trimmed(desc->text()));
        }
    });
}

void TfrmAllegaCartella::btnSfogliaClick(int slot) {
    const QString chosen = FileDialogs::openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                                                 {QStringLiteral("Tutti i file (*)")});
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(chosen).fileName();
    // Checked before any folder or copy, so a refused name leaves the disk untouched.
    if (!recordKeeps(name)) {
        Messages::warning(this, nameNotKept);
        return;
    }
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(folder())) {
        Messages::warning(this, copyFailed);
        return;
    }
    const QString target = folder() + name;
    const QFileInfo existing(target);
    // Declining the overwrite still puts the name in the slot, pointing it at the file already
    // there.
    if (existing.exists() && !existing.isDir() && !Messages::confirm(this, overwriteQuestion)) {
        txtFile[slot]->setText(name); // the file of that name is already there
        return;
    }
    // A failed copy leaves the slot as it was.
    if (!copyReplacing(chosen, target)) {
        Messages::warning(this, copyFailed);
        return;
    }
    txtFile[slot]->setText(name);
}

void TfrmAllegaCartella::btnApriClick(int slot) {
    // Only the bare name counts, so a record holding a path cannot open a file outside the folder.
    const QString name = bareName(Text::trimmed(txtFile[slot]->text()));
    if (!name.isEmpty())
        DesktopOpen::open(this, u'"' + folder() + name + u'"');
}

void TfrmAllegaCartella::btnApplicaClick() {
    // Empty slots are written too, so a slot cleared here clears the card's label.
    if (QWidget *card = cardOf(lblMemory->text())) {
        for (int n = 0; n < Slots; ++n) {
            if (QLabel *file = cardLabel(card, QStringLiteral("lblFile") + two(n)))
                file->setText(Text::trimmed(txtFile[n]->text()));
            if (QLabel *desc = cardLabel(card, QStringLiteral("lblDesc") + two(n)))
                desc->setText(Text::trimmed(txtDesc[n]->text()));
        }
    }
    accept();
}
