#include "printing.h"

#include "platform/errors.h"
#include "platform/programfolder.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
        printer.setOutputFileName(ProgramFolder::file(
            (printer.docName().isEmpty() ? QStringLiteral("Stampa") : printer.docName()) + QStringLiteral(".pdf")));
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
