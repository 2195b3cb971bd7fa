#pragma once
// The file-open dialog, with a seam that tests answer in its place.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace FileDialogs {

// `filters` as Qt writes them ("Immagine JPEG (*.jpg *.jpeg)"); the first is
// selected. Returns the chosen path, or an empty text on cancel.
QString openFile(QWidget *parent, const QString &title, const QStringList &filters);

// Tests: while an Answer lives, the dialog is not shown and `path` is returned.
class Answer {
public:
    explicit Answer(QString path);
    ~Answer();
    QString path;
    QString askedTitle;
    QStringList askedFilters;
};

}
