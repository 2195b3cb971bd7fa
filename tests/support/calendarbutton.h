#pragma once
// "Calendario" on the bottom row of a list screen, as the tests of the lists
// that have it drive it. `Screen` is the list, made with no owner.
#include "support/testsupport.h"

#include "gui/messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace CalendarButton {

// Opens the list and clicks "Calendario": only what the click shows stays
// in `messages`, what the list itself has to say comes first.
template <class Screen>
void click(Messages::Recorder &messages) {
    Screen screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QApplication::processEvents();
    messages.shown.clear();
    QTest::mouseClick(screen.btnCalendario, Qt::LeftButton);
}

// Between "Chiudi" and "Stampa", and in that order for the Tab key; the
// screen is pictured as `shot`.
template <class Screen>
void verifyPlace(const QString &shot) {
    Screen screen(nullptr);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.template findChild<QPushButton *>(QStringLiteral("btnCalendario")), screen.btnCalendario);
    QCOMPARE(screen.btnCalendario->text(), QStringLiteral("Calendario"));
    QCOMPARE(screen.btnCalendario->y(), screen.btnStampa->y());
    QVERIFY(screen.btnChiudi->geometry().right() < screen.btnCalendario->x());
    QVERIFY(screen.btnCalendario->geometry().right() < screen.btnStampa->x());
    QApplication::setActiveWindow(&screen);
    screen.btnChiudi->setFocus();
    QTest::keyClick(&screen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.btnCalendario);
    QTest::keyClick(&screen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.btnStampa);
    saveScreenshot(&screen, shot);
}

}
