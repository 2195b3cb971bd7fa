/*
 * Tests FormConventions, which attaches a card's working rules to its controls by object name:
 * focus frames, Enter chains, key filters, text transforms, leave-time checks for amounts and
 * times, date fields that open the calendar picker, and hover hints on a status label. SampleCard
 * and PagedCard build named, placed fields and register their rules in the constructor. Each test
 * slot gets a fresh card from init and loses it in cleanup. TestMessages checks the message boxes.
 * Most tests read what a Messages::Recorder collected, while realBoxes lets real QMessageBoxes
 * open and closes each one from a zero-delay timer.
 */
#include "support/testsupport.h"

#include "platform/errors.h"
#include "gui/messages.h"
#include "forms/frmcalendario.h"
#include "forms/formconventions.h"
#include "gui/picturebutton.h"
#include "gui/style.h"
#include "forms/screens.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {
// A small card: three fields in a ring, a digits field, an amount field with
// a leave-time rule, an upper-case list, a date field, a framed amount, a
// time field and a hinted button.
class SampleCard : public WorkingScreen {
public:
    SampleCard() : WorkingScreen(QStringLiteral("frmLavoro"), QStringLiteral(" Prova")) {
        // This makes a named line edit on the panel at the given height, 200 by 24 pixels, with
        // the fields 40 pixels apart.
        auto edit = [this](const char *name, int y) {
            auto *e = new QLineEdit(panel());
            e->setObjectName(QLatin1String(name));
            e->setGeometry(20, y, 200, 24);
            return e;
        };
        edit("txtUno", 20);
        edit("txtDue", 60);
        edit("txtTre", 100);
        edit("txtTotale", 140);
        edit("txtData", 180);
        auto *prov = new QComboBox(panel());
        prov->setObjectName(QStringLiteral("txtProv"));
        prov->setEditable(true);
        prov->addItems({QStringLiteral("FC"), QStringLiteral("RA")});
        prov->setGeometry(20, 220, 80, 24);
        edit("txtImporto", 260);
        edit("txtOra", 300);
        // The status label is handed to FormConventions as the place where hints and notices
        // appear; the tests read its text.
        status = new QLabel(panel());
        status->setObjectName(QStringLiteral("panInfo"));
        status->setGeometry(0, 660, 995, 32);
        // This picture button shares its cmdSalva name with the hint registered below.
        button = new PictureButton(QStringLiteral("cmdSalva"), QString(), QString(), panel());
        button->setGeometry(300, 20, 40, 40);

        conventions = new FormConventions(this, status);
        // Highlighted fields get a frame named "eff" plus the name without "txt" (effUno for
        // txtUno). The tests look frames up by that name.
        conventions->highlight({"txtUno", "txtDue", "txtTre", "txtTotale", "txtProv"});
        // The chain repeats txtUno at its end, so Enter on txtTre wraps back to the first field.
        conventions->enterChain({"txtUno", "txtDue", "txtTre", "txtUno"});
        conventions->filter({"txtDue"}, FormConventions::KeyFilter::Digits);
        conventions->filter({"txtTotale"}, FormConventions::KeyFilter::Amount);
        // TrimUpper applies to the editable list and to a line edit alike.
        conventions->transform({"txtProv", "txtTre"}, FormConventions::Transform::TrimUpper);
        // The second argument is the memo the picker shows in lblMemory. pickerMemoIsExact shows
        // that the picker imports only when the memo matches exactly.
        conventions->dateField("txtData", QStringLiteral("lavoro_data"));
        // The callback counts leavings, so tests can check that each leaving runs it once.
        conventions->onLeave("txtTotale", [this] { ++leaves; });
        // txtImporto is highlighted on its own line so it gets the effImporto frame that
        // fieldLeftHowever checks.
        conventions->highlight({"txtImporto"});
        // When the field is left, its whole text is judged as an amount and rewritten ("7" becomes
        // "7,00"). While typing it is not filtered.
        conventions->amountFields({"txtImporto"});
        // When the field is left, it must hold a time in hh:mm form; timeFields covers the cases.
        conventions->timeFields({"txtOra"});
        // Hovering over cmdSalva puts this text on the status label.
        conventions->hints({{"cmdSalva", "Salva la scheda."}});
    }
    // This returns null for a name that is not a QLineEdit, such as the combo box txtProv.
    QLineEdit *field(const char *name) { return findChild<QLineEdit *>(QLatin1String(name)); }
    FormConventions *conventions;
    QLabel *status;
    PictureButton *button;
    int leaves = 0;
};
}

namespace {
// A card with two pages in a stack: two fields and a hidden one on the
// first; a field, a date and a field on the second; a button after them.
class PagedCard : public WorkingScreen {
public:
    // The Enter chain crosses from the first page of a stack to the second. A hidden field sits on
    // the first page outside the chain, and a button lies outside the stack.
    PagedCard() : WorkingScreen(QStringLiteral("frmPagine"), QStringLiteral(" Prova")) {
        pages = new QStackedWidget(panel());
        pages->setGeometry(0, 0, 600, 400);
        auto edit = [](QWidget *page, const char *name, int x, int y) {
            auto *e = new QLineEdit(page);
            e->setObjectName(QLatin1String(name));
            e->setGeometry(x, y, 200, 24);
            return e;
        };
        // These pages are created without a parent; addWidget gives them the stack as parent.
        auto *first = new QWidget, *second = new QWidget;
        pages->addWidget(first);
        pages->addWidget(second);
        edit(first, "txtUno", 20, 20);
        edit(first, "txtDue", 20, 60);
        // This hidden field comes after txtDue on the first page, so Tab from txtDue must skip it
        // to reach the second page.
        edit(first, "txtNascosto", 20, 100)->hide();
        edit(second, "txtTre", 20, 20);
        edit(second, "txtData", 240, 20);
        edit(second, "txtQuattro", 20, 60);
        auto *button = new QPushButton(QStringLiteral("Salva"), panel());
        button->setObjectName(QStringLiteral("cmdSalva"));
        button->setGeometry(20, 420, 100, 30);
        // No status label is given to this FormConventions.
        auto *conventions = new FormConventions(this);
        // The chain runs through the date field, so Enter on txtData must move on like any chain
        // field (row "date within the chain").
        conventions->enterChain({"txtUno", "txtDue", "txtTre", "txtData", "txtQuattro"});
        conventions->dateField("txtData", QStringLiteral("lavoro_data"));
    }
    QStackedWidget *pages;
};
}

// Tab, Shift+Tab and the Enter chain reach the controls of a page not shown,
// showing it; between controls in view Tab is Qt's own.
class TestPagedConventions : public QObject {
    Q_OBJECT
    std::unique_ptr<PagedCard> card;
private slots:
    void init() {
        card = std::make_unique<PagedCard>();
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        // Each row gets a new card, shown and active, so focus and page index start from scratch.
        QApplication::setActiveWindow(card.get());
    }
    void cleanup() { card.reset(); }

    void keysReachTheOtherPage_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("page");
        // Columns: the field that starts with the focus, the key, the field expected to have the
        // focus afterwards, and the stack's page index afterwards.
        QTest::newRow("in view, Tab") << "txtUno" << int(Qt::Key_Tab) << "txtDue" << 0;
        QTest::newRow("last of a page, Tab") << "txtDue" << int(Qt::Key_Tab) << "txtTre" << 1;
        QTest::newRow("first of a page, Shift+Tab") << "txtTre" << int(Qt::Key_Backtab) << "txtDue" << 0;
        QTest::newRow("last of a page, Enter") << "txtDue" << int(Qt::Key_Return) << "txtTre" << 1;
        QTest::newRow("date within the chain, Enter") << "txtData" << int(Qt::Key_Return) << "txtQuattro" << 1;
        // Tab from the last field of the last page leaves the stack for the button below it, and
        // the page stays as it is.
        QTest::newRow("last page, Tab") << "txtQuattro" << int(Qt::Key_Tab) << "cmdSalva" << 1;
        QTest::newRow("after the pages, Shift+Tab") << "cmdSalva" << int(Qt::Key_Backtab) << "txtQuattro" << 1;
    }
    void keysReachTheOtherPage() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(int, page);
        auto *start = card->findChild<QWidget *>(from);
        // First the page holding the start field is made current, so that field can take the
        // focus.
        FormConventions::showPagesOf(start);
        start->setFocus();
        // Backtab is sent with Shift held, as a real Shift+Tab arrives.
        QTest::keyClick(start, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(card->pages->currentIndex(), page);
        // The field reached must really be shown, not only named.
        QVERIFY(QApplication::focusWidget()->isVisible());
    }
};

class TestFormConventions : public QObject {
    Q_OBJECT
private slots:
    // A new SampleCard per test slot keeps focus, frames and counters from carrying over between
    // tests.
    void init() {
        card = new SampleCard;
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        QApplication::setActiveWindow(card);
    }
    void cleanup() { delete card; }

    void enterWalksTheRingAndFramesFollowTheFocus() {
        QLineEdit *uno = card->field("txtUno");
        uno->setFocus();
        QVERIFY(card->findChild<QFrame *>(QStringLiteral("effUno"))->isVisible());
        QTest::keyClick(uno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), card->field("txtDue"));
        QVERIFY(!card->findChild<QFrame *>(QStringLiteral("effUno"))->isVisible());
        QVERIFY(card->findChild<QFrame *>(QStringLiteral("effDue"))->isVisible());
        // Enter on the keypad walks the chain as Return does, from txtDue to txtTre.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), uno); // last leads back to the first
        // A frame is the field's rectangle grown by 4 pixels on every side.
        QCOMPARE(card->findChild<QFrame *>(QStringLiteral("effUno"))->geometry(),
                 uno->geometry().adjusted(-4, -4, 4, 4));
    }

    // Entering a field by Enter selects its text, as Tab does: what is typed
    // replaces it.
    void enterSelectsTheTextOfTheNextField() {
        // The field holds "0" before Enter reaches it. If Enter did not select it, typing would
        // give "0185".
        card->field("txtDue")->setText(QStringLiteral("0"));
        card->field("txtUno")->setFocus();
        QTest::keyClick(card->field("txtUno"), Qt::Key_Return);
        QTest::keyClicks(card->field("txtDue"), QStringLiteral("185"));
        QCOMPARE(card->field("txtDue")->text(), QStringLiteral("185"));
    }

    void keyFilters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // The digits filter drops the letters and the comma too.
        QTest::newRow("digits drop letters") << "txtDue" << "1a2,b3" << "123";
        // The amount filter keeps digits and the comma and drops "x" and ".": "12,5x.0" gives
        // "12,50".
        QTest::newRow("amount keeps comma") << "txtTotale" << "12,5x.0" << "12,50";
        // The text is trimmed after each key, so a blank typed after "ab" is gone before "c"
        // arrives: " ab c" becomes "ABC", with no inner blank.
        QTest::newRow("trim upper") << "txtTre" << " ab c" << "ABC"; // trimmed after every key
    }
    void keyFilters() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // The field name goes through Latin-1 to get the const char * that the field helper takes.
        QLineEdit *e = card->field(field.toLatin1().constData());
        e->setFocus();
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), result);
    }

    // Filtered fields still edit and take the clipboard shortcuts.
    void editingKeysPassTheFilters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("clipboard"); // after the keys; "123" is there before them
        // This turns a list of key and modifier pairs into clicks that can be replayed on a
        // widget.
        auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
            QTestEventList events;
            for (auto [key, modifiers] : list)
                events.addKeyClick(key, modifiers);
            return events;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        for (const char *field : {"txtDue", "txtTotale"}) {
            // Starting from "45,6" with the caret at the end, two Left moves put it before the
            // comma and Delete removes it, giving "456". setText gets the comma past the digits
            // filter.
            QTest::addRow("%s delete", field) << field << "45,6" << keys({{Qt::Key_Left, none}, {Qt::Key_Left, none},
                                                                         {Qt::Key_Delete, none}})
                                              << "456" << "123";
            QTest::addRow("%s backspace", field) << field << "78" << keys({{Qt::Key_Backspace, none}}) << "7"
                                                 << "123";
            // Ctrl+V pastes the "123" put on the clipboard before each row.
            QTest::addRow("%s paste", field) << field << "" << keys({{Qt::Key_V, ctrl}}) << "123" << "123";
            // Ctrl+A and then Ctrl+C leave the text and put "9" on the clipboard. For cut, the
            // field empties and the clipboard holds "9".
            QTest::addRow("%s copy", field) << field << "9" << keys({{Qt::Key_A, ctrl}, {Qt::Key_C, ctrl}}) << "9"
                                            << "9";
            QTest::addRow("%s cut", field) << field << "9" << keys({{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}}) << ""
                                           << "9";
        }
    }
    void editingKeysPassTheFilters() {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, result);
        QFETCH(QString, clipboard);
        QLineEdit *e = card->field(field.toLatin1().constData());
        e->setFocus();
        e->setText(initial);
        // The clipboard is reset for each row, so the rows that only edit can check it is
        // untouched.
        QApplication::clipboard()->setText(QStringLiteral("123"));
        keys.simulate(e);
        QCOMPARE(e->text(), result);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // What the filter refuses is dropped from pasted text too, and the status
    // line says so; an amount is judged whole when the field is left.
    void pastedTextPassesTheFilters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("told");
        // Pasting "7 gg" into the digits field keeps "7". The status line mentions "incollato"
        // only when something was dropped.
        QTest::newRow("days with letters") << "txtDue" << "7 gg" << "7" << true;
        QTest::newRow("card number with blanks") << "txtDue" << "4111 1111" << "41111111" << true;
        QTest::newRow("digits") << "txtDue" << "42" << "42" << false;
        // An amount field takes the paste whole, dot included; it is judged only when left.
        QTest::newRow("amount kept whole") << "txtImporto" << "1.250,50" << "1.250,50" << false;
    }
    void pastedTextPassesTheFilters() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QFETCH(bool, told);
        QLineEdit *e = card->field(field.toLatin1().constData());
        e->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), result);
        // After the paste, the caret sits at the end of what was kept.
        QCOMPARE(e->cursorPosition(), int(result.size()));
        QCOMPARE(card->status->text().contains(QStringLiteral("incollato")), told);
    }

    // A character the archives cannot keep, even as a plain letter, is named
    // on the status line as it is typed or pasted.
    void unstorableCharacterIsNamed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("status");
        const QString omega = QStringLiteral("Attenzione: il carattere \"\u03A9\" non pu\u00F2 essere registrato in "
                                             "archivio e sar\u00E0 salvato come \"?\".");
        QTest::newRow("typed") << "txtUno" << "\u03A9" << false << omega;
        QTest::newRow("typed into a list") << "txtProv" << "\u03A9" << false << omega;
        // Two characters that cannot be stored are named together in one message; "a" and "b" pass
        // silently. The emoji is two UTF-16 code units but counts as one character.
        QTest::newRow("pasted") << "txtTre" << "a\u2603b\U0001F600" << true
                                << "Attenzione: i caratteri \"\u2603\" e \"\U0001F600\" non possono essere "
                                   "registrati in archivio e saranno salvati come \"?\".";
        // These letters can be stored, so nothing is said and the status line stays empty.
        QTest::newRow("plain letters kept") << "txtUno" << "\u0141ukasz \u014Ctsuka" << true << "";
        // An "e" followed by a combining accent is kept as well.
        QTest::newRow("decomposed accent kept") << "txtUno" << "e\u0301" << true << "";
    }
    void unstorableCharacterIsNamed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, status);
        QWidget *w = card->findChild<QWidget *>(field);
        w->setFocus();
        card->status->clear();
        if (paste) {
            QApplication::clipboard()->setText(text);
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        } else {
            // No key code produces these characters, so they arrive as the text of an unknown key.
            // That works for the list as well as the line edits.
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, text, Qt::NoModifier);
        }
        QCOMPARE(card->status->text(), status);
        // Told once: more of the same character, or other letters, say nothing new.
        card->status->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QCOMPARE(card->status->text(), QString());
    }

    // Times leave the field as hh:mm from 00:00 to 23:59, or are refused as
    // amounts are: a warning and the focus back.
    void timeFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // null: refused
        // A null expected value means refused; an empty one (the blank row) means the field is
        // left and stays empty.
        QTest::newRow("25:99") << "25:99" << QString();
        QTest::newRow("24:00") << "24:00" << QString();
        QTest::newRow("minutes 60") << "12:60" << QString();
        QTest::newRow("full stop") << "12.30" << QString();
        QTest::newRow("letters") << "ore 8" << QString();
        QTest::newRow("23:59") << "23:59" << "23:59";
        // A one-digit hour is padded to two digits on leaving.
        QTest::newRow("one-digit hour") << "8:05" << "08:05";
        QTest::newRow("midnight") << "00:00" << "00:00";
        QTest::newRow("blank") << "" << "";
    }
    void timeFields() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Messages::Recorder recorder;
        QLineEdit *ora = card->field("txtOra");
        ora->setFocus();
        QTest::keyClicks(ora, typed);
        card->field("txtUno")->setFocus();
        // This flushes posted events, so whatever the leaving queued, such as the warning, has run
        // before anything is checked.
        QCoreApplication::sendPostedEvents();
        if (kept.isNull()) {
            // Paragraphs in the message are split by "\n\r\n\r". realBoxes shows that a real box
            // turns this into one blank line.
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Attenzione: l'ora indicata non esiste.\n\r\n\r"
                                                                  "Scrivere l'ora nel formato hh:mm, da 00:00 a "
                                                                  "23:59 (ad esempio 08:30).")});
            QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
            // A refused time takes the focus back and leaves the typed text as it was.
            QCOMPARE(QApplication::focusWidget(), ora);
            QCOMPARE(ora->text(), typed);
        } else {
            QVERIFY(recorder.shown.isEmpty());
            QCOMPARE(ora->text(), kept);
            QCOMPARE(QApplication::focusWidget(), card->field("txtUno"));
        }
    }

    // A one-line field keeps a blank where a pasted line break or tab was.
    void pastedLineBreaksBecomeBlanks_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("LF") << "questione\nRiga due" << "questione Riga due";
        QTest::newRow("CR LF") << "questione\r\nRiga due" << "questione Riga due";
        QTest::newRow("CR") << "questione\rRiga due" << "questione Riga due";
        QTest::newRow("tab") << "Via Roma\t12" << "Via Roma 12";
        // Each line break becomes one blank, so "\r\n" counts once and a blank line gives two
        // blanks.
        QTest::newRow("blank line") << "uno\r\n\r\ndue" << "uno  due";
    }
    void pastedLineBreaksBecomeBlanks() {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        // This field comes from Style::edit and is named in no FormConventions table, yet pasted
        // line breaks must still become blanks.
        QLineEdit *e = Style::edit(card->panel(), QStringLiteral("txtQuestioni"), 100, QRect(400, 300, 300, 24));
        e->show();
        e->setFocus();
        // The brackets with the caret between them check that the paste lands at the caret and
        // that nothing around it is trimmed.
        e->setText(QStringLiteral("[]"));
        e->setCursorPosition(1);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), u'[' + result + u']');
        QCOMPARE(e->cursorPosition(), int(result.size()) + 1);
    }

    // The digits filter refuses Home, so the caret stays after "12" where Left put it. The "x" is
    // dropped as well, and Backspace then removes "2", giving "13".
    void discardedKeyDoesNotMoveTheCaret() {
        QLineEdit *e = card->field("txtDue");
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("123"));
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Home); // not one of the accepted keys
        QTest::keyClick(e, Qt::Key_X);
        QCOMPARE(e->cursorPosition(), 2);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QStringLiteral("13"));
    }

    // When the list takes the focus, its selection goes to -1 while its text stays. Typing then
    // appends rather than picks an item, and TrimUpper turns "x" into "X".
    void listSelectionIsResetOnFocusAndTextKept() {
        auto *prov = card->findChild<QComboBox *>(QStringLiteral("txtProv"));
        prov->setCurrentIndex(1);
        card->field("txtUno")->setFocus();
        prov->setFocus();
        QCOMPARE(prov->currentIndex(), -1);
        QCOMPARE(prov->currentText(), QStringLiteral("RA"));
        QTest::keyClicks(prov, QStringLiteral("x"));
        QCOMPARE(prov->currentText(), QStringLiteral("RAX"));
    }

    void leaveRunsOnlyWhenTheFieldIsLeft() {
        QLineEdit *tot = card->field("txtTotale");
        tot->setFocus();
        // Clicking the picture button leaves the focus where it was, so nothing has been left yet.
        QTest::mouseClick(card->button, Qt::LeftButton); // a picture button takes no focus
        QCOMPARE(QApplication::focusWidget(), tot);
        QCOMPARE(card->leaves, 0);
        card->field("txtUno")->setFocus();
        QCOMPARE(card->leaves, 1);
        // Once left, the field's frame is hidden.
        QVERIFY(!card->findChild<QFrame *>(QStringLiteral("effTotale"))->isVisible());
    }

    // The window lost its activation while the amount had the focus, and the
    // focus reached another field only when it came back (no window manager
    // to give it back first): the amount is still left once, one frame shows.
    void fieldLeftWhileTheWindowWasInactive() {
        QLineEdit *tot = card->field("txtTotale");
        QLineEdit *uno = card->field("txtUno");
        tot->setFocus();
        // A synthetic focus-out with the active-window reason imitates the window losing
        // activation, which must not count as leaving.
        QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(tot, &deactivated);
        QCOMPARE(card->leaves, 0); // another window is no leaving
        QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        // Focus coming back straight into another field, with the same reason, is when the amount
        // counts as left.
        QApplication::sendEvent(uno, &reactivated);
        QCOMPARE(card->leaves, 1);
        QVERIFY(!card->findChild<QFrame *>(QStringLiteral("effTotale"))->isVisible());
        QVERIFY(card->findChild<QFrame *>(QStringLiteral("effUno"))->isVisible());
    }

    // Focus that goes to a control no table names leaves the field too.
    void focusToAnUnnamedControlLeaves() {
        // This button appears in no FormConventions table.
        auto *other = new QPushButton(QStringLiteral("Altro"), card->panel());
        other->setGeometry(400, 200, 80, 24);
        other->show();
        QLineEdit *tot = card->field("txtTotale");
        tot->setFocus();
        other->setFocus();
        QCOMPARE(card->leaves, 1);
        QVERIFY(!card->findChild<QFrame *>(QStringLiteral("effTotale"))->isVisible());
        // After coming back and leaving again, the count is 2: each leaving runs the callback
        // once.
        tot->setFocus();
        card->field("txtUno")->setFocus();
        QCOMPARE(card->leaves, 2); // once per leaving, never twice
    }

    // However the focus leaves the amount, even when the window had lost its
    // activation first, its frame hides and its text is put right once.
    void fieldLeftHowever_data() {
        QTest::addColumn<bool>("deactivated");
        QTest::addColumn<bool>("toNamedField");
        QTest::newRow("to a field") << false << true;
        QTest::newRow("to an unnamed control") << false << false;
        QTest::newRow("deactivated, then to a field") << true << true;
        QTest::newRow("deactivated, then to an unnamed control") << true << false;
    }
    void fieldLeftHowever() {
        QFETCH(bool, deactivated);
        QFETCH(bool, toNamedField);
        // The button is parented to the panel, so it goes when cleanup deletes the card.
        auto *other = new QPushButton(QStringLiteral("Altro"), card->panel());
        other->setGeometry(400, 200, 80, 24);
        other->show();
        QLineEdit *importo = card->field("txtImporto");
        QWidget *target = toNamedField ? static_cast<QWidget *>(card->field("txtUno")) : other;
        importo->setFocus();
        QTest::keyClicks(importo, QStringLiteral("7"));
        if (deactivated) {
            // The window loses activation with the amount still focused, and the text must stay
            // "7" until the focus really moves.
            QApplication::setActiveWindow(nullptr); // its focus-out is not a leaving
            QCOMPARE(importo->text(), QStringLiteral("7"));
            target->setFocus();
            QApplication::setActiveWindow(card);
        } else {
            target->setFocus();
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QApplication::focusWidget(), target);
        // Whichever route the focus took, "7" is rewritten exactly once, to "7,00".
        QCOMPARE(importo->text(), QStringLiteral("7,00"));
        QVERIFY(!card->findChild<QFrame *>(QStringLiteral("effImporto"))->isVisible());
        // A frame shows on the target only when it is a highlighted field; the other button has
        // none.
        QCOMPARE(card->findChild<QFrame *>(QStringLiteral("effUno"))->isVisible(), toNamedField);
    }

    void dateFieldEmptiesOrOpensThePicker() {
        QLineEdit *data = card->field("txtData");
        data->setText(QStringLiteral("01/01/2010"));
        data->setFocus();
        // Backspace in a date field empties it entirely rather than deleting one character.
        QTest::keyClick(data, Qt::Key_Backspace);
        QCOMPARE(data->text(), QString());
        data->setText(QStringLiteral("01/01/2010"));

        // Any other key opens the picker, on today, whatever the field holds.
        QString memo;
        QDate shown;
        // The key click below blocks while the picker runs modally. A zero-delay timer therefore
        // acts inside that loop: it reads the picker and closes it.
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<TfrmCalendario *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            memo = picker->lblMemory->text();
            shown = picker->calAppuntamenti->selectedDate();
            // The selection is changed and then cancelled, so the field must keep its old date.
            picker->calAppuntamenti->setSelectedDate(QDate(2026, 3, 2));
            QTest::mouseClick(picker->btnAnnulla, Qt::LeftButton);
        });
        QTest::keyClick(data, Qt::Key_A);
        QCOMPARE(memo, QStringLiteral("lavoro_data"));
        // The picker opens on the date the tests take as today, not on the date in the field.
        QCOMPARE(shown, QDate(2026, 3, 14));
        QCOMPARE(data->text(), QStringLiteral("01/01/2010")); // cancelled

        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<TfrmCalendario *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            picker->calAppuntamenti->setSelectedDate(QDate(2026, 3, 2));
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
        });
        // Return opens the picker too. This time the chosen day is imported into the field as
        // dd/mm/yyyy.
        QTest::keyClick(data, Qt::Key_Return);
        QCOMPARE(data->text(), QStringLiteral("02/03/2026"));
    }

    // A date typed into a date field goes whole into the picker, the first
    // key included, is shown there, and Enter imports it only when it names a
    // day the calendar offers (1900 to 2100).
    void typedDateGoesIntoThePicker_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("imported"); // null: refused, the picker stays open
        QTest::newRow("dd/mm/yyyy") << "05/03/2027" << "05/03/2027";
        QTest::newRow("one-digit day and month") << "5/3/2027" << "05/03/2027";
        QTest::newRow("last day offered") << "31/12/2100" << "31/12/2100";
        QTest::newRow("first day offered") << "01/01/1900" << "01/01/1900";
        QTest::newRow("blank and digits") << " 100" << QString();
        QTest::newRow("no such day") << "31/02/2027" << QString();
        QTest::newRow("before 1900") << "31/12/1899" << QString();
        QTest::newRow("after 2100") << "01/01/2101" << QString();
        QTest::newRow("short year") << "05/03/27" << QString();
    }
    void typedDateGoesIntoThePicker() {
        QFETCH(QString, typed);
        QFETCH(QString, imported);
        QLineEdit *data = card->field("txtData");
        data->setText(QStringLiteral("01/01/2010"));
        data->setFocus();
        QString line;
        QDate shown, first, last;
        bool stayed = false, told = false;
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<TfrmCalendario *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            // Keys go to whichever picker control has the focus, as the user's further keystrokes
            // would.
            QWidget *typing = picker->focusWidget(); // where the user's next keys land
            QVERIFY(typing);
            // The first character was typed in the field and opened the picker; the rest is typed
            // here. The picker's line must show the whole text, the first character included.
            QTest::keyClicks(typing, typed.mid(1));
            line = picker->txtDataDigitata->text();
            shown = picker->calAppuntamenti->selectedDate();
            // A screenshot of the picker is saved for the first row only.
            if (QLatin1String(QTest::currentDataTag()) == QLatin1String("dd/mm/yyyy"))
                saveScreenshot(picker, QStringLiteral("frmCalendario typed"));
            first = picker->calAppuntamenti->minimumDate();
            last = picker->calAppuntamenti->maximumDate();
            // Return imports a valid date and closes the picker. Otherwise the picker stays open
            // and shows lblAvviso.
            QTest::keyClick(typing, Qt::Key_Return);
            stayed = picker->isVisible();
            told = picker->lblAvviso->isVisible();
            // A picker still open is cancelled, so the blocked key click can return.
            if (stayed)
                QTest::mouseClick(picker->btnAnnulla, Qt::LeftButton);
        });
        // Only the first character is typed in the field; it opens the picker.
        QTest::keyClicks(data, typed.left(1));
        QCOMPARE(line, typed);
        QCOMPARE(first, QDate(1900, 1, 1));
        QCOMPARE(last, QDate(2100, 12, 31));
        if (imported.isNull()) {
            QVERIFY(stayed);
            QVERIFY(told);
            QCOMPARE(data->text(), QStringLiteral("01/01/2010"));
            // A refused date does not move the calendar's selection.
            QCOMPARE(shown, QDate(2026, 3, 14)); // the calendar stays on today
        } else {
            QVERIFY(!stayed);
            QCOMPARE(data->text(), imported);
            // A valid typed date becomes the calendar's selection as well.
            QCOMPARE(shown, QDate::fromString(imported, QStringLiteral("dd/MM/yyyy")));
        }
    }

    void pickerMemoIsExact() {
        TfrmCalendario picker(card);
        // The trailing blank makes the memo differ from "lavoro_data", so importing leaves "x" in
        // the field.
        picker.lblMemory->setText(QStringLiteral("lavoro_data "));
        card->field("txtData")->setText(QStringLiteral("x"));
        QTest::mouseClick(picker.btnImportaData, Qt::LeftButton);
        QCOMPARE(card->field("txtData")->text(), QStringLiteral("x"));
        picker.lblMemory->setText(QStringLiteral("lavoro_data"));
        QTest::mouseClick(picker.btnImportaData, Qt::LeftButton);
        // With the exact memo, the picker's selection is imported. A new picker holds today.
        QCOMPARE(card->field("txtData")->text(), QStringLiteral("14/03/2026"));
    }

    void hintsShowAndEmptyOverTheBackground() {
        // Hovering over the button shows its hint, and moving over the panel's bare background
        // empties the status line.
        QTest::mouseMove(card->button, QPoint(5, 5));
        QCOMPARE(card->status->text(), QStringLiteral("Salva la scheda."));
        QTest::mouseMove(card->panel(), QPoint(600, 400));
        QCOMPARE(card->status->text(), QString());
    }

private:
    ProgramFolderFixture folder;
    SampleCard *card = nullptr;
};

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    // A full stop is added after any last character except a full stop, an exclamation mark, a
    // comma or a blank, even after a colon or question mark. An empty text stays empty.
    void fullStopRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Stampante non trovata" << "Stampante non trovata.";
        QTest::newRow("digit") << "Errore 42" << "Errore 42.";
        QTest::newRow("colon") << "Errore:" << "Errore:.";
        QTest::newRow("question") << "Perché?" << "Perché?.";
        QTest::newRow("full stop") << "Fine." << "Fine.";
        QTest::newRow("exclamation") << "Fine!" << "Fine!";
        QTest::newRow("comma") << "Fine," << "Fine,";
        QTest::newRow("blank") << "Fine " << "Fine ";
        QTest::newRow("empty") << "" << "";
    }
    void fullStopRule() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Messages::Recorder recorder;
        // guarded catches the thrown Failure and shows its text as a single Plain message.
        Messages::guarded(nullptr, [&] { throw Failure(text); });
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Plain));
        QCOMPARE(recorder.last().text, shown);
    }

    void confirmationGoesAheadUnlessNo() {
        Messages::Recorder recorder;
        // Under a recorder, confirm answers yes until confirmAnswer is set to false.
        QVERIFY(Messages::confirm(nullptr, QStringLiteral("?")));
        recorder.confirmAnswer = false;
        QVERIFY(!Messages::confirm(nullptr, QStringLiteral("?")));
    }

    // The real boxes: icon and buttons of each kind, and Cancel or closing
    // the box acting as the answer that goes ahead.
    void realBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::newRow("warning") << int(Messages::Kind::Warning) << int(QMessageBox::Warning)
                                 << int(QMessageBox::Ok | QMessageBox::Cancel);
        QTest::newRow("error") << int(Messages::Kind::Error) << int(QMessageBox::Critical)
                               << int(QMessageBox::Ok | QMessageBox::Cancel);
        QTest::newRow("information") << int(Messages::Kind::Information) << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok | QMessageBox::Cancel);
        QTest::newRow("confirmation") << int(Messages::Kind::Confirmation) << int(QMessageBox::Question)
                                      << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("plain") << int(Messages::Kind::Plain) << int(QMessageBox::NoIcon) << int(QMessageBox::Ok);
    }
    void realBoxes() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        int seenIcon = -1, seenButtons = -1;
        QString seenText;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            seenText = box->text();
            // Rejecting stands for Cancel or closing the box; for a confirmation this must still
            // count as going ahead.
            box->reject(); // closed without choosing
        });
        // The "\n\r\n\r" paragraph break must reach the real box as "\n\n".
        const QString text = QStringLiteral("Prima.\n\r\n\rDopo.");
        bool goesAhead = true;
        switch (Messages::Kind(kind)) {
        case Messages::Kind::Warning: Messages::warning(nullptr, text); break;
        case Messages::Kind::Error: Messages::error(nullptr, text); break;
        case Messages::Kind::Information: Messages::information(nullptr, text); break;
        case Messages::Kind::Confirmation: goesAhead = Messages::confirm(nullptr, text); break;
        case Messages::Kind::Plain: Messages::plain(nullptr, text); break;
        }
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenText, QStringLiteral("Prima.\n\nDopo."));
        // Only the confirmation sets this flag, and even closed without an answer it must be true.
        QVERIFY(goesAhead);
    }
};

ORDIVO_TEST(TestFormConventions)
ORDIVO_TEST(TestPagedConventions)
ORDIVO_TEST(TestMessages)
#include "tst_formconventions.moc"
