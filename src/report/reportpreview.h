#pragma once
// The renderer's preview window: the prepared pages, read only, with print,
// zoom, whole page, full screen, page thumbnails and close.
#include "reportpages.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;

class TfrmAnteprima : public QDialog {
    Q_OBJECT
public:
    TfrmAnteprima(const PreparedReport &report, QWidget *parent = nullptr);
    ~TfrmAnteprima() override;

    QPrintPreviewWidget *prvPagine;
    QListWidget *lstMiniature;
    QLabel *lblPagina;
    QToolButton *btnStampa;
    QToolButton *btnZoomPiu;
    QToolButton *btnZoomMeno;
    QToolButton *btnAdatta;
    QToolButton *btnSchermoIntero;
    QToolButton *btnMiniature;
    QToolButton *btnChiudi;

private:
    void buildLayout();
    void paintRequested(QPrinter *printer);
    void showThumbnails(bool on);
    void showPageNumber();

    const PreparedReport &m_report;
    std::unique_ptr<QPrinter> m_printer;
};
