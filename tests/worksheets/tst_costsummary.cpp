#include "support/testsupport.h"

#include "worksheets/costsummary.h"

#include <QTest>

class TestCostSummary : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(CostSummary::isYear("2025")); }
};

ORDIVO_TEST(TestCostSummary)
#include "tst_costsummary.moc"
