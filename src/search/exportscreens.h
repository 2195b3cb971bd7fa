#pragma once
// The export screens: the archive in a grid ("N." and the columns),
// then the worksheet file written from the grid and offered to the shell.
#include "exportsheet.h"

#include "forms/screens.h"
#include "shell/helptopics.h"

class ExportModel;
class PictureButton;
class QLabel;
class QTableView;

class ExportScreen : public DialogScreen {
    Q_OBJECT
public:
    struct Config {
        const char *objectName;
        const char *caption;
        const ExportDesign &(*design)();
        HelpTopic help;
    };
    ExportScreen(QWidget *owner, const Config &config, QString archivePath);

    QTableView *grdRecords;
    PictureButton *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel *panInfo;

    const ExportTable &table() const;
    void cmdEsportaClick();

    static const QString exportFailedMessage;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const Config &m_config;
    QString m_archivePath;
    ExportModel *m_model;
    bool m_whole = true;  // the grid holds the archive to its end
};

class TfrmExpContratti : public ExportScreen {
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *owner);
};

class TfrmExpClienti : public ExportScreen {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner);
};

class TfrmExpRapporti : public ExportScreen {
    Q_OBJECT
public:
    explicit TfrmExpRapporti(QWidget *owner);
};

class TfrmExpFatture : public ExportScreen {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner);
};

class TfrmExpLavoro : public ExportScreen {
    Q_OBJECT
public:
    // `archivePath`: the yearly archive the work sheet card has open.
    TfrmExpLavoro(QWidget *owner, const QString &archivePath);
};
