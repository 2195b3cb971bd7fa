#include "support/testsupport.h"

#include "shipped/clausole.h"
#include "shipped/guida.h"
#include "shipped/screenpictures.h"

#include "forms/screens.h"

#include <QSet>
#include <QTest>

namespace {
QStringList pageTexts(const PreparedReport &report, int page) {
    QStringList out;
    for (const PreparedItem &item : report.pages.at(page).items)
        for (const PreparedLine &line : item.lines)
            out << line.text();
    return out;
}

// The first page (0-based) from `from` on with a line reading `text`, or -1.
int pageWith(const PreparedReport &report, const QString &text, int from = 0) {
    for (int i = from; i < report.pageCount(); ++i)
        if (pageTexts(report, i).contains(text))
            return i;
    return -1;
}

QList<ScreenPicture> plainPictures() {
    QImage image(995, 692, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return {{HelpTopic::General, QStringLiteral("Il menu principale"), image},
            {HelpTopic::Contracts, QStringLiteral("La scheda del contratto di manutenzione"), image},
            {HelpTopic::WorkSheets, QStringLiteral("La Scheda di Lavoro"), image}};
}
}

class TestShipped : public QObject {
    Q_OBJECT
private slots:
    // The clauses go on the back of the contract's one sheet, which the
    // contract's closing line cites as articles 1 to 10.
    void clausesAreTenArticlesOnTheBackOfTheSheet() {
        const PreparedReport clauses = clausesDocument();
        QCOMPARE(clauses.pageCount(), 1);
        const QString text = pageTexts(clauses, 0).join(u' ');
        int last = -1;
        for (int n = 1; n <= 10; ++n) {
            const int at = text.indexOf(QStringLiteral("Art. %1 - ").arg(n));
            QVERIFY2(at > last, qPrintable(QStringLiteral("Art. %1 missing or out of order").arg(n)));
            last = at;
        }
        QVERIFY(!text.contains(QStringLiteral("Art. 11")));
        QVERIFY(pageTexts(clauses, 0).contains(QStringLiteral("Pagina 2 di 2")));
    }

    // One chapter per help topic, in the help screens' order, each on a page
    // of its own; the contents give the page each chapter really starts on.
    void guideChaptersMatchTheContents() {
        const PreparedReport guide = guideDocument(plainPictures());
        const QList<HelpTopic> topics = helpTopics();
        QCOMPARE(topics.size(), 15);
        const QStringList contents = pageTexts(guide, 1);
        int previous = 1;
        for (int i = 0; i < topics.size(); ++i) {
            const QString heading = QStringLiteral("%1.  %2").arg(i + 1).arg(chapterTitle(topics.at(i)));
            const int page = pageWith(guide, heading, 2);
            QVERIFY2(page > previous, qPrintable(heading));
            previous = page;
            const int entry = contents.indexOf(heading);
            QVERIFY2(entry >= 0, qPrintable(heading + QStringLiteral(" not in the contents")));
            QCOMPARE(contents.at(entry + 1), QString::number(page + 1));
        }
        for (int i = 0; i < guide.pageCount(); ++i)
            QVERIFY(pageTexts(guide, i).contains(
                QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(guide.pageCount())));
    }

    void guideShowsEachPictureInItsChapter() {
        const PreparedReport guide = guideDocument(plainPictures());
        const QList<HelpTopic> topics = helpTopics();
        for (const ScreenPicture &p : plainPictures()) {
            const int chapter = int(topics.indexOf(p.topic));
            const QString heading = QStringLiteral("%1.  %2").arg(chapter + 1).arg(chapterTitle(p.topic));
            const int captionPage = pageWith(guide, p.caption);
            QVERIFY2(captionPage >= pageWith(guide, heading, 2), qPrintable(p.caption));
            if (chapter + 1 < topics.size()) {
                const QString next = QStringLiteral("%1.  %2").arg(chapter + 2).arg(chapterTitle(topics.at(chapter + 1)));
                QVERIFY2(captionPage < pageWith(guide, next, 2), qPrintable(p.caption));
            }
            bool hasPicture = false;
            for (const PreparedItem &item : guide.pages.at(captionPage).items)
                hasPicture = hasPicture || item.kind == PreparedItem::Picture;
            QVERIFY(hasPicture);
        }
    }

    // Each main screen is drawn whole, a working screen by its panel.
    void screensArePicturedOffscreen() {
        const QList<ScreenPicture> pictures = screenPictures();
        // Login, main menu, contract card and year menu at least.
        QVERIFY(pictures.size() >= 4);
        for (const ScreenPicture &p : pictures) {
            QVERIFY2(!p.image.isNull(), qPrintable(p.caption));
            // More than one colour: the screen was drawn, not left blank.
            const QImage small = p.image.scaled(32, 32);
            QSet<QRgb> colours;
            for (int y = 0; y < small.height(); ++y)
                for (int x = 0; x < small.width(); ++x)
                    colours.insert(small.pixel(x, y));
            QVERIFY2(colours.size() > 4, qPrintable(p.caption));
        }
        QCOMPARE(pictures.at(1).image.size(), QSize(WorkingScreen::PanelWidth, WorkingScreen::PanelHeight));
    }
};

ORDIVO_TEST(TestShipped)
#include "tst_shipped.moc"
