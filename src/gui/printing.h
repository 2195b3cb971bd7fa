#pragma once
// The printer service: readies a QPrinter for one print job. The program
// shows the platform's print dialog, which lists the printer queues and, on
// Linux, always offers printing to a PDF file too; tests may redirect the job
// to a PDF file with no dialog, so they run the same code that prints.
#include <QString>

class QPrinter;
class QWidget;

namespace Printing {

// Shows the print dialog for `printer` (printer, copies, pages 1..pageCount).
// Returns false when the user cancels: nothing is to be printed then.
// Raises Failure only where the platform can print neither to a printer
// nor to a file.
bool choosePrinter(QPrinter &printer, int pageCount, QWidget *parent);

// Tests: while a PdfRedirect lives, choosePrinter shows no dialog and points
// the printer at `path` (a PDF file); `accept` false plays a cancelled dialog
// and `copies` the number of copies chosen.
class PdfRedirect {
public:
    explicit PdfRedirect(QString path);
    ~PdfRedirect();
    PdfRedirect(const PdfRedirect &) = delete;
    PdfRedirect &operator=(const PdfRedirect &) = delete;

    QString path;
    bool accept = true;
    int copies = 1;
    int dialogs = 0;   // how many times the dialog would have been shown
};

}
