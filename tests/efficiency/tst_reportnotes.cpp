#include "support/testsupport.h"

#include "efficiency/frmrapporto.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// The card's notes: a long word (a reference, a link, a row of dashes) wraps
// at the edge like any text, and the note never scrolls sideways.
class TestReportNotes : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> folder;
    std::unique_ptr<TfrmRapporto> card;

private slots:
    void initTestCase() {
        folder = std::make_unique<ProgramFolderFixture>();
        card = std::make_unique<TfrmRapporto>();
        QWidget *window = card.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() {
        card.reset();
        folder.reset();
    }

    void longWordWraps_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed"); // else loaded while another section shows
        const QString word(160, u'x');
        for (const char *note : {"txtOsservazioni", "txtRaccomandazioni", "txtPrescrizioni"}) {
            QTest::addRow("%s, no blank", note) << note << word << true;
            QTest::addRow("%s, after words", note) << note << QStringLiteral("vedi riferimento ") + word << true;
            // Taller than the note: the vertical bar narrows the text.
            QTest::addRow("%s, full length loaded", note) << note << QString(1000, u'w') << false;
        }
    }
    void longWordWraps() {
        QFETCH(QString, note);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        auto *edit = card->findChild<QPlainTextEdit *>(note);
        QVERIFY(edit);
        if (typed) {
            card->tabSezioni->setCurrentWidget(edit->parentWidget());
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, text);
        } else {
            card->tabSezioni->setCurrentIndex(0);
            edit->setPlainText(text);
            QCoreApplication::processEvents();
            card->tabSezioni->setCurrentWidget(edit->parentWidget());
        }
        QCoreApplication::processEvents();
        QCOMPARE(edit->toPlainText(), text);
        const QTextLayout *layout = edit->document()->firstBlock().layout();
        QVERIFY2(layout->lineCount() > 1, "the long word stays on one line");
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= edit->viewport()->width());
        QVERIFY(!edit->horizontalScrollBar()->isVisible());
        QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
        // Wrapping anywhere leaves nothing to scroll to: the bar stays off
        // whatever the text layout remembers of an earlier, wider line.
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
};

ORDIVO_TEST(TestReportNotes)
#include "tst_reportnotes.moc"
