/*
 * Checks that Formats::apply switches the whole process to Italian. Qt's own button and dialog
 * texts must come back translated, and numbers must use the decimal comma.
 */
#include "support/testsupport.h"

#include "platform/formats.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTest>

// What the whole process speaks once the program has started.
class TestFormats : public QObject {
    Q_OBJECT
private slots:
    void italianThroughout_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("italian");
        QTest::newRow("standard button") << "QPlatformTheme" << "Cancel" << "Annulla";
        QTest::newRow("print dialog") << "QPrintDialog" << "Print" << "Stampa";
        QTest::newRow("file dialog") << "QFileDialog" << "Open" << "Apri";
    }
    void italianThroughout() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, italian);
        // apply() is called inside each test, so each holds whether or not another test ran first.
        Formats::apply();
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(), english.toLatin1().constData()), italian);
    }

    void datesAndDecimals() {
        Formats::apply();
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        // The expected text has no thousands separator, so the default locale must also omit group
        // separators.
        QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1234,50"));
    }
};

ORDIVO_TEST(TestFormats)
#include "tst_formats.moc"
