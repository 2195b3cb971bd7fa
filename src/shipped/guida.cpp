/*
 * Builds the user guide: a cover and contents, then one chapter per help topic on a page of its
 * own, each with its screen pictures and then its help paragraphs. The contents show page numbers,
 * so the template is prepared twice. The first pass runs with placeholder numbers; the second runs
 * once they hold the pages where each chapter heading landed.
 */
#include "guida.h"

#include "flowdocument.h"

#include "shell/maker.h"

#include <QIcon>
#include <algorithm>

namespace {

constexpr double kBodySize = 10.5;
// Every screen at one scale: a working screen's panel fills the text's width.
constexpr double kMmPerPixel = 170.0 / 995;
const QString kTitle = QStringLiteral("Guida all'utilizzo di Ordivo");

// One-based, to match the chapter numbers: index 0 names "indice_pagina1". guideDocument finds the
// entries again by this name.
QString contentsNumberName(int index) { return QStringLiteral("indice_pagina%1").arg(index + 1); }

// The cover and the table of contents, whose page numbers are set once the
// chapters have found their pages.
void frontMatter(FlowDocument &doc, const QList<HelpTopic> &topics) {
    ReportTemplate &r = doc.report();
    const QString cover = QStringLiteral("copertina");
    // A 120 mm title band: the logo 40 mm square and centred 40 mm down, the title at 90 mm and
    // the subtitle at 106 mm.
    r.addBand(cover, BandKind::Title, 120);
    const QImage logo = QIcon(QStringLiteral(":/shell/logo.svg")).pixmap(QSize(512, 512)).toImage();
    r.addPicture(QStringLiteral("copertina_logo"), QRectF((doc.width() - 40) / 2, 40, 40, 40), cover).picture = logo;
    r.addText(QStringLiteral("copertina_titolo"), QRectF(0, 90, doc.width(), 14),
              TextStyle(QStringLiteral("Arial"), 28).bold().colour(FlowDocument::accent).centred(),
              RichText::plain(kTitle), cover);
    r.addText(QStringLiteral("copertina_sottotitolo"), QRectF(0, 106, doc.width(), 8),
              TextStyle(QStringLiteral("Arial"), 13).colour(QColor(0x55, 0x5f, 0x6b)).centred(),
              RichText::plain(QStringLiteral("Contratti di manutenzione, Clienti e impianti, Schede di Lavoro")),
              cover);

    doc.section(RichText::plain(QStringLiteral("Indice")), 18, RichText(), kBodySize, true);
    const double numberWidth = 14;
    for (int i = 0; i < topics.size(); ++i) {
        const QString band = QStringLiteral("indice%1").arg(i + 1);
        // An 8.5 mm band per entry: the title on the left, the number in the right 14 mm, and a
        // rule at 8.2 mm.
        r.addBand(band, BandKind::MasterData, 8.5).keepTogether = true;
        const TextStyle entry = TextStyle(QStringLiteral("Arial"), 11.5);
        r.addText(QStringLiteral("indice_voce%1").arg(i + 1), QRectF(0, 2, doc.width() - numberWidth, 6),
                  entry, RichText::plain(QStringLiteral("%1.  %2").arg(i + 1).arg(chapterTitle(topics.at(i)))), band);
        r.addText(contentsNumberName(i), QRectF(doc.width() - numberWidth, 2, numberWidth, 6),
                  TextStyle(entry).align(Qt::AlignRight | Qt::AlignTop), RichText::plain(QStringLiteral("0")), band);
        r.addRule(QStringLiteral("indice_linea%1").arg(i + 1), QRectF(0, 8.2, doc.width(), 0), band);
    }
}

}  // namespace

// Drops only one trailing full stop: "Contratti." becomes "Contratti".
QString chapterTitle(HelpTopic topic) {
    QString title = helpPage(topic).title;
    if (title.endsWith(u'.'))
        title.chop(1);
    return title;
}

PreparedReport guideDocument(const QList<ScreenPicture> &pictures) {
    const QList<HelpTopic> topics = helpTopics();
    FlowDocument doc(QStringLiteral("Guida all'utilizzo"), 20);
    frontMatter(doc, topics);

    QStringList headings;  // the objects the contents look for
    for (int i = 0; i < topics.size(); ++i) {
        const HelpPage page = helpPage(topics.at(i));
        // The returned names are the heading objects whose pages fill the contents, so their order
        // must stay that of topics.
        headings << doc.section(
            RichText::plain(QStringLiteral("%1.  %2").arg(i + 1).arg(chapterTitle(topics.at(i)))), 18, RichText(),
            kBodySize, true);
        doc.space(2);
        // Every picture tagged with this topic is placed, in list order, before the chapter's
        // paragraphs; a topic with none gets text only.
        for (const ScreenPicture &p : pictures)
            if (p.topic == topics.at(i))
                doc.picture(p.image, std::min(doc.width(), p.image.width() * kMmPerPixel), p.caption);
        for (const QString &paragraph : page.paragraphs)
            doc.paragraph(RichText::plain(paragraph), kBodySize);
    }
    doc.footer(kTitle, QStringLiteral("Pagina %1 di %2"));

    // Chapters start on fresh pages and the contents take the same room
    // whatever their numbers: one pass finds the pages, the next prints them.
    PreparedReport first = doc.report().prepare();
    for (int i = 0; i < topics.size(); ++i)
        doc.report().setText(contentsNumberName(i), QString::number(first.pageOf(headings.at(i)) + 1));
    return doc.report().prepare();
}

PdfInfo guideInfo() {
    PdfInfo info;
    info.title = kTitle;
    info.subject = QStringLiteral("Manuale dell'utente");
    info.author = Maker::name;
    info.creator = QStringLiteral("Ordivo");
    return info;
}
