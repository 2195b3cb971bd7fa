/*
 * A modal print preview dialog built around QPrintPreviewWidget, which asks for pages through
 * paintRequested and is answered by painting every page of the report onto its printer. The
 * toolbar buttons drive zoom, full screen, the thumbnail list and printing; the page label follows
 * previewChanged, and choosing a thumbnail moves the preview to that page. Thumbnails are drawn
 * only the first time the list is shown. preview() runs the dialog on the stack for the length of
 * exec, so it never outlives that call.
 */
#include "reportpreview.h"

#include "gui/messages.h"
#include "gui/style.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Pixels across one thumbnail; the list's icon box is this wide and 3/2 as tall.
constexpr int thumbnailWidth = 110;

// A page drawn small for the page list.
QPixmap thumbnail(const PreparedReport &report, int page) {
    // The DPI is chosen so the page's width fills the image: for A4 portrait, 110 * 25.4 / 210 ≈
    // 13.3 dpi, giving an image height of about 155 px; for landscape, about 9.4 dpi and 77 px.
    const double dpi = thumbnailWidth * 25.4 / report.pageSize.width();
    QImage image(thumbnailWidth, int(report.pageSize.height() * dpi / 25.4), QImage::Format_RGB32);
    // paintPage takes its scale from the device's logical DPI, which a QImage derives from dots
    // per metre, so these settings make the page map onto the image.
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    report.paintPage(p, page);
    // Drawn after the page so the border lies on top of its content.
    p.setPen(QColor(0xc9, 0xd3, 0xe0));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return QPixmap::fromImage(image);
}
}

TfrmAnteprima::TfrmAnteprima(const PreparedReport &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(report.reportName.isEmpty()
                       ? QStringLiteral(" Anteprima di stampa")
                       : QStringLiteral(" Anteprima di stampa - %1").arg(report.reportName));
    setModal(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Full-page mode puts the printer's origin at the paper's corner, matching paintPage, which
    // expects no margins.
    m_printer->setPageLayout(report.pageLayout());
    m_printer->setFullPage(true);
    buildLayout();

    // The preview emits paintRequested whenever it needs the pages drawn again.
    connect(prvPagine, &QPrintPreviewWidget::paintRequested, this, &TfrmAnteprima::paintRequested);
    connect(prvPagine, &QPrintPreviewWidget::previewChanged, this, &TfrmAnteprima::showPageNumber);
    connect(btnStampa, &QToolButton::clicked, this, [this] {
        // Failures end here, reported: nothing crosses the event loop.
        Messages::guarded(this, [this] { m_report.print(this); });
    });
    connect(btnZoomPiu, &QToolButton::clicked, prvPagine, [this] { prvPagine->zoomIn(); });
    connect(btnZoomMeno, &QToolButton::clicked, prvPagine, [this] { prvPagine->zoomOut(); });
    connect(btnAdatta, &QToolButton::clicked, prvPagine, &QPrintPreviewWidget::fitInView);
    // Adds or removes only the full-screen bit, keeping any maximised state in the window state.
    connect(btnSchermoIntero, &QToolButton::toggled, this, [this](bool on) {
        setWindowState(on ? (windowState() | Qt::WindowFullScreen) : (windowState() & ~Qt::WindowFullScreen));
    });
    connect(btnMiniature, &QToolButton::toggled, this, &TfrmAnteprima::showThumbnails);
    connect(lstMiniature, &QListWidget::currentRowChanged, this, [this](int row) {
        // List rows are 0-based and preview pages 1-based; row is -1 when there is no current
        // item, which is ignored.
        if (row >= 0)
            prvPagine->setCurrentPage(row + 1);
    });
    connect(btnChiudi, &QToolButton::clicked, this, &QDialog::accept);

    prvPagine->setZoomMode(QPrintPreviewWidget::FitInView);
    // Fills the label at once rather than waiting for the first previewChanged.
    showPageNumber();
}

TfrmAnteprima::~TfrmAnteprima() = default;

void TfrmAnteprima::buildLayout() {
    QSize size(1000, 760);
    // Keeps the window within the screen less a margin: an available area of 1366x728 gives
    // 1000x668.
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    resize(size);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("panComandi"));
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral(
        "QWidget#panComandi { background-color: %1; }"
        "QToolButton { color: white; background: transparent; border: 1px solid transparent;"
        " border-radius: 4px; padding: 5px 12px; }"
        "QToolButton:hover { background-color: %2; }"
        "QToolButton:checked { background-color: %2; border-color: %3; }")
                           .arg(Style::navy.name(), Style::accent.name(), QColor(0xe8, 0xee, 0xf6).name()));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(10, 6, 10, 6);
    barLayout->setSpacing(4);
    // Each button is added to the bar in the order of the calls, so this order is the toolbar's
    // left-to-right order; NoFocus leaves keyboard focus with the preview.
    auto tool = [&](const char *name, const QString &text, const QString &tip, bool checkable = false) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setCheckable(checkable);
        b->setFont(Style::labelFont());
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(b);
        return b;
    };
    btnStampa = tool("btnStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa il documento"));
    barLayout->addSpacing(16);
    btnZoomPiu = tool("btnZoomPiu", QStringLiteral("Zoom +"), QStringLiteral("Ingrandisce la pagina"));
    btnZoomMeno = tool("btnZoomMeno", QStringLiteral("Zoom \u2212"), QStringLiteral("Riduce la pagina"));
    btnAdatta = tool("btnAdatta", QStringLiteral("Pagina intera"), QStringLiteral("Mostra la pagina intera"));
    barLayout->addSpacing(16);
    btnSchermoIntero = tool("btnSchermoIntero", QStringLiteral("Schermo intero"),
                            QStringLiteral("Mostra l'anteprima a schermo intero"), true);
    btnMiniature = tool("btnMiniature", QStringLiteral("Miniature"),
                        QStringLiteral("Mostra l'elenco delle pagine"), true);
    barLayout->addStretch(1);
    lblPagina = new QLabel(bar);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    lblPagina->setFont(Style::labelFont());
    lblPagina->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    barLayout->addWidget(lblPagina);
    barLayout->addSpacing(16);
    btnChiudi = tool("btnChiudi", QStringLiteral("Chiudi"), QStringLiteral("Chiude l'anteprima"));

    lstMiniature = new QListWidget(this);
    lstMiniature->setObjectName(QStringLiteral("lstMiniature"));
    lstMiniature->setViewMode(QListView::IconMode);
    lstMiniature->setFlow(QListView::TopToBottom);
    lstMiniature->setWrapping(false);
    lstMiniature->setMovement(QListView::Static);
    lstMiniature->setIconSize(QSize(thumbnailWidth, thumbnailWidth * 3 / 2));
    lstMiniature->setSpacing(6);
    lstMiniature->setFixedWidth(thumbnailWidth + 48);
    lstMiniature->setFont(Style::labelFont());
    lstMiniature->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; border: none; }")
                                    .arg(QColor(0xe8, 0xee, 0xf6).name()));
    // Hidden until the thumbnails button is toggled on.
    lstMiniature->hide();

    // The preview draws through m_printer, which the dialog owns and keeps for its whole life.
    prvPagine = new QPrintPreviewWidget(m_printer.get(), this);
    prvPagine->setObjectName(QStringLiteral("prvPagine"));
    // One page at a time; the thumbnail list and page label serve as navigation.
    prvPagine->setViewMode(QPrintPreviewWidget::SinglePageView);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(lstMiniature);
    body->addWidget(prvPagine, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(bar);
    outer->addLayout(body, 1);
}

void TfrmAnteprima::paintRequested(QPrinter *printer) {
    QPainter painter(printer);
    // paintPages starts a new printer page between pages; with no pages the range is 0..-1 and
    // nothing is painted.
    m_report.paintPages(painter, *printer, 0, m_report.pageCount() - 1);
}

void TfrmAnteprima::showThumbnails(bool on) {
    // Thumbnails are made once, on the first show; later toggles only show or hide the list.
    if (on && lstMiniature->count() == 0) {
        for (int i = 0; i < m_report.pageCount(); ++i)
            lstMiniature->addItem(new QListWidgetItem(QIcon(thumbnail(m_report, i)),
                                                      QStringLiteral("Pagina %1").arg(i + 1)));
    }
    lstMiniature->setVisible(on);
}

void TfrmAnteprima::showPageNumber() {
    lblPagina->setText(QStringLiteral("Pagina %1 di %2")
                           .arg(qMax(1, prvPagine->currentPage()))
                           .arg(m_report.pageCount()));
}

void PreparedReport::preview(QWidget *parent) const {
    TfrmAnteprima window(*this, parent);
    window.exec();
}
