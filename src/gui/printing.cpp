#include "printing.h"

#include "platform/errors.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace Printing {

namespace {
PdfRedirect *&currentRedirect() {
    static PdfRedirect *redirect = nullptr;
    return redirect;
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
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw Failure(QStringLiteral("Nessuna stampante installata nel sistema: "
                                     "impossibile stampare"));
    // A job left at PDF output by an earlier caller must reach the printer.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, qMax(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

PdfRedirect::PdfRedirect(QString p) : path(std::move(p)) { currentRedirect() = this; }
PdfRedirect::~PdfRedirect() { currentRedirect() = nullptr; }

}
