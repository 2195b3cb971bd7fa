#include "reportpages.h"

#include "platform/errors.h"
#include "gui/printing.h"

#include <QPainter>
#include <QPrinter>

bool PreparedReport::print(QWidget *parent) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName.isEmpty() ? reportName : documentName);
    printer.setPageLayout(pageLayout());
    if (!Printing::choosePrinter(printer, pageCount(), parent))
        return false;
    // A PDF file is checked whole before it takes the place of its name.
    Printing::FileOutput file(printer);
    // Items carry their places from the paper's corner.
    printer.setFullPage(true);

    int from = 0, to = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qBound(0, printer.fromPage() - 1, to);
        to = qBound(from, printer.toPage() - 1, to);
    }
    // Where the printer cannot make copies itself, each copy is sent in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());

    QPainter painter;
    const bool begun = painter.begin(&printer);
    if (begun)
        for (int c = 0; c < copies; ++c) {
            if (c > 0)
                printer.newPage();
            paintPages(painter, printer, from, to);
        }
    const bool ended = begun && painter.end() && printer.printerState() != QPrinter::Error;
    // Whatever the engine says, the file tells what reached the disk.
    if (file.active()) {
        file.commit();
        return true;
    }
    if (!begun)
        throw Failure(QStringLiteral("Impossibile avviare la stampa sulla stampante \"%1\"")
                          .arg(printer.printerName()));
    if (!ended)
        throw Failure(QStringLiteral("La stampa sulla stampante \"%1\" non è riuscita")
                          .arg(printer.printerName()));
    return true;
}
