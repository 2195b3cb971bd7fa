#pragma once
// The help texts: one topic per working area, each a title and paragraphs.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

enum class HelpTopic {
    General,          // main menu
    Contracts,        // contract card
    Customers,        // customer card
    WorkSheets,       // year menu and work sheet card
    CostSummary,      // cost summary statement
    ExportContracts,  // the export screens
    ExportCustomers,
    ExportWorkSheets,
    ExportReports,
    ImportCustomers,  // customers from a spreadsheet
    EfficiencyReports, // the efficiency check report card
    FirmData,          // the firm's own data
    ElectronicInvoice, // the invoice from a work sheet
    IssuedInvoices,    // the list of the invoices issued
    ExportInvoices,
};

struct HelpPage {
    QString title;
    QStringList paragraphs;
    // The paragraphs separated by one empty line (CR LF CR LF).
    QString text() const;
};

HelpPage helpPage(HelpTopic topic);

// Every topic, in the order of the help screens (the order above).
QList<HelpTopic> helpTopics();

// Opens the help dialog on `topic`, owned by `owner`, modally.
void showHelp(QWidget *owner, HelpTopic topic);
