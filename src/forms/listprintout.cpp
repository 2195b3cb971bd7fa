/*
 * Builds the template of a list printout: a title band, one memo in the master-data band holding
 * all lines joined by newlines, and a footer with the printing date. print fills it with today's
 * date, prepares it and prints it.
 */
#include "listprintout.h"

#include "platform/clock.h"
#include "platform/dates.h"
#include "report/reportpages.h"

namespace ListPrintout {

namespace {
const QColor slateGrey(0x70, 0x80, 0x90);
constexpr double unitsPerLine = 12.822; // 3.39 mm, one Courier New 8 line
}

ReportTemplate makeTemplate(const QString &title, const QStringList &lines, const QDate &printedOn) {
    ReportTemplate t(QStringLiteral("Riepilogo dati"));
    t.setOrientation(ReportTemplate::Landscape);
    t.setMargins(10);
    const TextStyle band = TextStyle(QStringLiteral("Verdana"), 9).bold().colour(Qt::white).fill(slateGrey).centred();
    t.addBand(QStringLiteral("ReportTitle"), BandKind::Title, 8);
    t.addText(QStringLiteral("txtTitolo"), {2, 1, 273, 5}, band, RichText(), QStringLiteral("ReportTitle"));
    t.addBand(QStringLiteral("MasterData"), BandKind::MasterData, 10);
    t.addText(QStringLiteral("txtRiepilogo"), {3, 0, 273, 5},
              TextStyle(QStringLiteral("Courier New"), 8).fitting(TextFit::Lines), RichText(),
              QStringLiteral("MasterData"));
    t.addBand(QStringLiteral("Footer"), BandKind::Footer, 8);
    // The footer copies the title band's look at 8 points instead of 9.
    TextStyle footer = band;
    footer.pointSize = 8;
    t.addText(QStringLiteral("txtPagina"), {3, 2, 272, 5}, footer, RichText(), QStringLiteral("Footer"));

    t.setText(QStringLiteral("txtTitolo"), title);
    // A blank title leaves the document name as "Riepilogo dati"; any other is trimmed first.
    if (!title.trimmed().isEmpty())
        t.setDocumentName(title.trimmed());
    t.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));
    // The memo is sized from the line count. For example, 100 lines give 1282.2 units for the memo
    // and 1292.2 for its band, which is 10 more.
    const double height = lines.size() * unitsPerLine;
    t.setHeightUnits(QStringLiteral("txtRiepilogo"), height);
    t.setBandHeightUnits(QStringLiteral("MasterData"), height + 10);
    t.setText(QStringLiteral("txtPagina"), QStringLiteral("Stampa eseguita in data ") + Dates::format(printedOn));
    return t;
}

void print(QWidget *owner, const QString &title, const QStringList &lines) {
    makeTemplate(title, lines, Clock::today()).prepare().print(owner);
}

}
