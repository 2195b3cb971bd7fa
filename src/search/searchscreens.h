#pragma once
// The search screens: one design, one configuration each. Criteria
// first; "Cerca" replaces them with the sorted result list of the list
// screen; a double click loads the line's record into the opener as the
// mode in lblMemory says.
#include "searchmatch.h"

#include "forms/listscreen.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class SearchScreen : public ListScreen {
    Q_OBJECT
public:
    struct Criterion {
        const char *control; // txtCliente ...
        const char *caption;
        const char *field;   // the record field it is matched against
    };
    struct Config {
        Design design;
        const RecordLayout &(*layout)();
        SearchMatch::LineFormat line;
        const char *countPrefix; // "Il presente riepilogo contiene "
        std::array<Criterion, 10> criteria;
    };
    SearchScreen(QWidget *owner, const Config &config, QString archivePath);

    QLabel *lblMemory;
    QLabel *lblConta;
    QLabel *lblAttendere;
    QLabel *lblTrovate;
    QWidget *panAvvio;
    QPushButton *btnAnnulla, *btnCerca;
    std::array<QLineEdit *, 10> criteria{};

    void btnCercaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void build(ListLines &) override {} // lines come from "Cerca"
    void open(const ListLine &line) override;

private:
    // Writes the record of the line into the opener as the mode says.
    virtual void load(const QString &mode, QWidget *target, qint64 position) = 0;

protected:
    ArchiveFile archive() const;
    const Config &m_config;
    QString m_archivePath;
};

class TfrmTrovaContratti : public SearchScreen {
    Q_OBJECT
public:
    explicit TfrmTrovaContratti(QWidget *owner);

private:
    void load(const QString &mode, QWidget *target, qint64 position) override;
};

class TfrmTrovaClienti : public SearchScreen {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);

private:
    void load(const QString &mode, QWidget *target, qint64 position) override;
};

class TfrmTrovaRapporti : public SearchScreen {
    Q_OBJECT
public:
    explicit TfrmTrovaRapporti(QWidget *owner);

private:
    void load(const QString &mode, QWidget *target, qint64 position) override;
};

// "Found" selects the invoice's line in the list of the invoices issued.
class TfrmTrovaFatture : public SearchScreen {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner);

private:
    void load(const QString &mode, QWidget *target, qint64 position) override;
};

class TfrmTrovaLavoro : public SearchScreen {
    Q_OBJECT
public:
    // `archivePath`: the yearly archive the work sheet card has open.
    TfrmTrovaLavoro(QWidget *owner, const QString &archivePath);

private:
    void load(const QString &mode, QWidget *target, qint64 position) override;
};
