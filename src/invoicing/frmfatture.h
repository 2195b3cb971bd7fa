#pragma once
// "Fatture emesse": one line per invoice of Fatture.pro, newest first, with
// the sums at the foot. A double click opens the work sheet the invoice came
// from; "Trova in archivio" and "Esporta" open the search and the export of
// the invoices. The work sheets and those screens lie beside this folder, so
// the app connects them.
#include "forms/listscreen.h"

#include <functional>

class PictureButton;
class QLabel;

class TfrmFatture : public ListScreen {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *owner);

    static void open(QWidget *owner);

    QLabel *lblTotali;
    QPushButton *cmdTrova;   // the search screen of the invoices
    QPushButton *cmdEsporta; // the spreadsheet export of the invoices
    PictureButton *imgGuida;

    // Shows the work sheet at `position` of the yearly archive of `year` on
    // the work sheet card; set by the app.
    static std::function<void(QWidget *list, const QString &year, qint64 position)> openWorkSheet;
    // Connects cmdTrova and cmdEsporta of each list made; set by the app.
    static std::function<void(TfrmFatture *list)> wire;

protected:
    void build(ListLines &lines) override;
    void open(const ListLine &line) override;
    bool printout(QString &title, QStringList &lines) override;
};
