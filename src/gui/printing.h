#pragma once
// The printer service: readies a QPrinter for one print job. The program
// shows the platform's print dialog, which lists the printer queues and, on
// Linux, always offers printing to a PDF file too; tests may redirect the job
// to a PDF file with no dialog, so they run the same code that prints.
#include "platform/wholefile.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace Printing {

// Shows the print dialog for `printer` (printer, copies, pages 1..pageCount).
// Returns false when the user cancels: nothing is to be printed then.
// Raises Failure only where the platform can print neither to a printer
// nor to a file.
bool choosePrinter(QPrinter &printer, int pageCount, QWidget *parent);

// The PDF file the dialog proposes for a document of that name, in the
// program's folder: characters no file name may hold become "-".
QString proposedFile(const QString &documentName);

// A job the dialog sent to a PDF file: the print engine writes a temporary
// beside the file, and commit() puts it in place only when it is whole, so
// a full disk never leaves the file of that name cut or half overwritten.
// Nothing happens for a job sent to a printer queue.
class FileOutput {
public:
    explicit FileOutput(QPrinter &printer);
    ~FileOutput();  // removes a temporary not put in place
    FileOutput(const FileOutput &) = delete;
    FileOutput &operator=(const FileOutput &) = delete;

    bool active() const { return !m_target.isEmpty(); }
    // After the painter has ended. Raises Failure, naming the file, when the
    // document was not written whole or cannot be put in its place.
    void commit();

private:
    QString m_target;
    std::unique_ptr<WholeFile::Aside> m_aside;
};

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
