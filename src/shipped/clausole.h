#pragma once
// Clausole.pdf: the general conditions printed on the back of the contract,
// the ten articles its closing line cites.
#include "report/report.h"

#include <QList>
#include <QString>

struct Article {
    QString title;   // "Oggetto del contratto"
    QString text;
};

// The ten articles, in order.
QList<Article> generalClauses();

// The one-page document, the back of the contract's sheet.
PreparedReport clausesDocument();
PdfInfo clausesInfo();
