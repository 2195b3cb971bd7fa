#include "reportpages.h"

#include "platform/errors.h"
#include "gui/printing.h"

#include <QPainter>
#include <QPrinter>

bool PreparedReport::print(QWidget *parent) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportName);
    printer.setPageLayout(pageLayout());
    if (!Printing::choosePrinter(printer, pageCount(), parent))
        return false;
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
    if (!painter.begin(&printer))
        throw Failure(QStringLiteral("Impossibile avviare la stampa sulla stampante \"%1\"")
                          .arg(printer.printerName()));
    for (int c = 0; c < copies; ++c) {
        if (c > 0)
            printer.newPage();
        paintPages(painter, printer, from, to);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Failure(QStringLiteral("La stampa sulla stampante \"%1\" non è riuscita")
                          .arg(printer.printerName()));
    return true;
}
