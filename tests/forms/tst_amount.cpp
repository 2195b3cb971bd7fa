#include "support/testsupport.h"

#include "forms/amount.h"

#include <QTest>

class TestAmount : public QObject {
    Q_OBJECT
private slots:
    void normalised_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const QList<QPair<const char *, const char *>> rows = {
            {"", "0,00"}, {"   ", "0,00"}, {"abc", "0,00"}, {",", "0,00"}, {".", "0,00"},
            {"1,2,3", "0,00"}, {"-", "0,00"}, {"1.250,00", "0,00"}, {"12.5", "0,00"},
            {"7", "7,00"}, {"007", "7,00"}, {"12,5", "12,50"}, {"12,50", "12,50"}, {"0", "0,00"},
            {",5", "0,50"}, {" 5 ", "5,00"}, {"5,", "5,00"},
            {"12,345", "12,345"}, {"12,34567", "12,3457"}, {"3,14159", "3,1416"},
            {"0,00004", "0,00"}, {"0,00005", "0,0001"}, {"1,00005", "1,0001"},
            {"2,99995", "3,00"}, {"9999,99995", "10000,00"}, {"1234567,5", "1234567,50"},
            {"1250,50", "1250,50"}, {"0,10", "0,10"}, {"100", "100,00"},
            {"123456789012,34567", "123456789012,346"}, // 15 significant digits at most
            {"1E3", "1000,00"}, {"-3,5", "-3,50"}, {"-0,00004", "0,00"}, {"-0,00005", "-0,0001"}};
        for (const auto &[text, result] : rows)
            QTest::newRow(text[0] ? text : "(empty)") << QString::fromUtf8(text) << QString::fromUtf8(result);
    }
    void normalised() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(Amount::normalised(text), result);
        QCOMPARE(Amount::normalised(result), result); // idempotent
    }
};

ORDIVO_TEST(TestAmount)
#include "tst_amount.moc"
