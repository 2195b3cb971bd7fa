#include "printing.h"

#include "platform/errors.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cctype>

namespace Printing {

namespace {
PdfRedirect *&currentRedirect() {
    static PdfRedirect *redirect = nullptr;
    return redirect;
}

Failure noPrinter() {
    return Failure(QStringLiteral("Nessuna stampante installata nel sistema: impossibile stampare"));
}

// Qt's own dialog (X11, Wayland) always offers "Print to File (PDF)"; the
// native dialogs of other systems need a printer to print anything.
constexpr bool dialogPrintsToFile() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

Failure notWritten(const QString &path, const QString &why) {
    return Failure(QStringLiteral("Impossibile scrivere il file PDF \"%1\": %2").arg(QDir::toNativeSeparators(path), why));
}

// A PDF as the engine ends it: its header, the cross-reference table where
// the trailer says, and the end marker. A write lost on the way (a full
// disk) leaves one of them missing or out of place.
bool wholePdf(const QByteArray &bytes) {
    if (!bytes.startsWith("%PDF-"))
        return false;
    qsizetype end = bytes.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(bytes.at(end - 1))))
        --end;
    if (end < 5 || bytes.mid(end - 5, 5) != "%%EOF")
        return false;
    const qsizetype marker = bytes.lastIndexOf("startxref");
    if (marker < 0)
        return false;
    bool ok = false;
    const qint64 offset = bytes.mid(marker + 9, 24).trimmed().split('\n').first().trimmed().toLongLong(&ok);
    return ok && offset > 0 && offset < marker && bytes.mid(offset, 4) == "xref";
}
}

QString proposedFile(const QString &documentName) {
    QString name = documentName;
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'-';
    // Nor may a name end in a dot or a blank where the folder is shared with Windows.
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    name = name.trimmed();
    return ProgramFolder::file((name.isEmpty() ? QStringLiteral("Stampa") : name) + QStringLiteral(".pdf"));
}

FileOutput::FileOutput(QPrinter &printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_target = QFileInfo(printer.outputFileName()).absoluteFilePath();
    // The engine writes into the program's own temporary beside the file.
    m_aside = std::make_unique<WholeFile::Aside>(m_target);
    if (m_aside->temporaryPath().isEmpty())
        throw notWritten(m_target, m_aside->reason());
    printer.setOutputFileName(m_aside->temporaryPath());
}

FileOutput::~FileOutput() = default;

void FileOutput::commit() {
    if (!active())
        return;
    QFile file(m_aside->temporaryPath());
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || !wholePdf(bytes))
        throw notWritten(m_target, QStringLiteral("il documento non \u00E8 stato scritto per intero, forse perch\u00E9 "
                                                  "lo spazio sul disco \u00E8 esaurito"));
    file.close();
    QString reason;
    if (!m_aside->commit(&reason))
        throw notWritten(m_target, reason);
}

bool choosePrinter(QPrinter &printer, int pageCount, QWidget *parent) {
    if (PdfRedirect *redirect = currentRedirect()) {
        ++redirect->dialogs;
        if (!redirect->accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(redirect->path);
        printer.setCopyCount(redirect->copies);
        return true;
    }
#if QT_CONFIG(printdialog)
    const bool hasQueue = !QPrinterInfo::availablePrinterNames().isEmpty();
    if (!hasQueue && !dialogPrintsToFile())
        throw noPrinter();
    if (hasQueue) {
        // A job left at PDF output by an earlier caller must reach the printer.
        if (printer.outputFormat() != QPrinter::NativeFormat)
            printer.setOutputFormat(QPrinter::NativeFormat);
    } else if (printer.outputFileName().isEmpty()) {
        // No queue: the dialog opens on "Print to File (PDF)"; the file it
        // proposes lies in the program's folder with the other documents.
        printer.setOutputFileName(proposedFile(printer.docName()));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, qMax(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
#else
    Q_UNUSED(printer)
    Q_UNUSED(pageCount)
    Q_UNUSED(parent)
    throw noPrinter();
#endif
}

PdfRedirect::PdfRedirect(QString p) : path(std::move(p)) { currentRedirect() = this; }
PdfRedirect::~PdfRedirect() { currentRedirect() = nullptr; }

}
