/*
 * Installs a screen's input conventions on controls looked up by name and enforces them through
 * one event filter and the application's focus-change signal. Each table method records its
 * controls in per-control hashes (frames, Enter successors, key filters, date memos, leave
 * actions, hints) and installs the filter. eventFilter then matches key, focus, move, resize and
 * mouse events against those hashes. m_current holds the field that was entered and not yet left,
 * so leave() hides the frame and runs the leave action once per entry, whether the departure shows
 * up as a FocusOut, a FocusIn elsewhere or focusChanged. Separately, each line edit of the screen
 * that takes the focus is watched for characters Ansi::unstorable reports.
 */
#include "formconventions.h"

#include "amount.h"
#include "timeofday.h"

#include "gui/controls.h"
#include "gui/messages.h"
#include "platform/ansi.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace {
// A non-editable combo box yields its lineEdit(), which Qt leaves null, so callers treat it like
// any control without text.
QLineEdit *lineEditOf(QWidget *w) {
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    return nullptr;
}

// handleKey lets these keys through untouched, so a filtered field still receives Shift before a
// digit.
bool isModifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Tests the TabFocus bit, so StrongFocus and TabFocus policies count and ClickFocus or NoFocus do
// not.
bool takesTab(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// Hidden by the program, not merely not shown yet.
bool hiddenByHand(const QWidget *w) { return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// A tab widget's pages count too: showPagesOf treats their parent as the tab widget's stack.
bool isPage(const QWidget *w) { return qobject_cast<const QStackedWidget *>(w->parentWidget()); }

// Whether `w`, below `top`, would be seen were the pages that hold it shown.
bool shownWithItsPages(const QWidget *w, const QWidget *top) {
    // Climbs from w up to top, excluding top. A page hidden only because a sibling page is current
    // is ignored, while any other ancestor hidden by hand makes w unreachable. A w that is not
    // under top reaches null and returns true.
    for (const QWidget *a = w; a && a != top; a = a->parentWidget())
        if (hiddenByHand(a) && !isPage(a))
            return false;
    return true;
}

// A control Tab stops at on `page`: not a part of another (a list's edit
// line, a table's scroll bars).
bool tabStopOf(const QWidget *w, const QWidget *page) {
    if (!takesTab(w) || !shownWithItsPages(w, page))
        return false;
    // A focusable ancestor below the page means w is an inner part of a composite control, reached
    // by Tab through its owner.
    for (const QWidget *a = w->parentWidget(); a && a != page; a = a->parentWidget())
        if (takesTab(a))
            return false;
    return true;
}

// The controls of `page` by rows from the top, each row left to right; a row
// holds the controls whose middles lie within a few pixels of its first's.
QList<QWidget *> byRows(QWidget *page) {
    // `at` is the control's left edge at its vertical middle, in page coordinates, and decides
    // both its row and its place in the row.
    struct Stop {
        QWidget *w;
        QPoint at;
    };
    std::vector<Stop> stops;
    // findChildren is recursive, so the controls inside nested containers of the page are
    // included.
    for (QWidget *w : page->findChildren<QWidget *>())
        if (tabStopOf(w, page))
            stops.push_back({w, w->mapTo(page, QPoint(0, w->height() / 2))});
    // A stable sort keeps the findChildren order among controls whose middles are at the same
    // height.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) { return a.at.y() < b.at.y(); });
    constexpr int rowSpread = 8;
    QList<QWidget *> ordered;
    // Rows form greedily. Each row starts at the topmost remaining stop and takes the following
    // stops at most rowSpread below that first one. With middles 40, 46, 47 and 60, the rows are
    // {40, 46, 47} and {60}. Drift does not chain: 40, 47, 54 gives {40, 47} and {54}.
    for (auto row = stops.begin(); row != stops.end();) {
        auto end = std::find_if(row, stops.end(), [&](const Stop &s) { return s.at.y() - row->at.y() > rowSpread; });
        std::stable_sort(row, end, [](const Stop &a, const Stop &b) { return a.at.x() < b.at.x(); });
        for (auto it = row; it != end; ++it)
            ordered << it->w;
        row = end;
    }
    return ordered;
}

// One new character uses the singular sentence. Several are listed in quotes, with the last one
// joined after "e".
QString unstorableNotice(const QStringList &characters) {
    QStringList quoted;
    for (const QString &c : characters)
        quoted << u'"' + c + u'"';
    if (quoted.size() == 1)
        return QStringLiteral("Attenzione: il carattere %1 non pu\u00F2 essere registrato in archivio e sar\u00E0 "
                              "salvato come \"?\".")
            .arg(quoted.first());
    // takeLast leaves the others for join. For x, y and z, %1 becomes "x", "y" and %2 becomes "z".
    const QString last = quoted.takeLast();
    return QStringLiteral("Attenzione: i caratteri %1 e %2 non possono essere registrati in archivio e saranno "
                          "salvati come \"?\".")
        .arg(quoted.join(QStringLiteral(", ")), last);
}
}

// Parented to the screen, so the conventions and their connections go with it.
FormConventions::FormConventions(QWidget *screen, QLabel *statusLine)
    : QObject(screen), m_screen(screen), m_status(statusLine) {
    // Focus that moves to a control no table names (a button, a check box)
    // leaves the field as well.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus that leaves the screen altogether does not leave the field here. The FocusOut
        // branch of eventFilter handles that case, and a field's own combo edit part is not
        // counted as another control.
        if (m_current && now && now != m_current && controlOf(now) != m_current && m_screen->isAncestorOf(now))
            leave(m_current);
        // Every text field of the screen, named in a table or not.
        if (QLineEdit *edit = now ? lineEditOf(now) : nullptr; edit && m_status && m_screen->isAncestorOf(edit))
            watchCharacters(edit);
    });
}

// Messages are dropped when the screen has no status line or the QPointer finds it destroyed.
void FormConventions::say(const QString &text) {
    if (m_status)
        m_status->setText(text);
}

void FormConventions::watchCharacters(QLineEdit *edit) {
    // m_unstorable serves both as the set of watched edits and as each one's last known unstorable
    // characters.
    const bool watched = m_unstorable.contains(edit);
    m_unstorable.insert(edit, Ansi::unstorable(edit->text())); // a record may have been loaded since
    if (watched)
        return;
    // Connected once per edit. Only user edits raise textEdited; setText does not. Only characters
    // missing from the previous list are named, so typing a second copy of one says nothing more.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &text) {
        const QStringList lost = Ansi::unstorable(text);
        QStringList fresh;
        for (const QString &c : lost)
            if (!m_unstorable.value(edit).contains(c))
                fresh << c;
        m_unstorable.insert(edit, lost);
        if (!fresh.isEmpty())
            say(unstorableNotice(fresh));
    });
    // Dropping the entry on destruction keeps a later edit at the same address from being taken as
    // already watched.
    connect(edit, &QObject::destroyed, this, [this, edit] { m_unstorable.remove(edit); });
}

// The m_current guard makes a second leave a no-op until a FocusIn makes the field current again.
// Clearing it before the action means focus moved by the action finds nothing left to leave.
void FormConventions::leave(QWidget *w) {
    if (m_current != w)
        return;
    m_current = nullptr;
    // The frame is held by QPointer, so a frame already destroyed reads as null and is skipped.
    if (QFrame *frame = m_frames.value(w))
        frame->hide();
    if (auto it = m_leave.find(w); it != m_leave.end())
        it.value()();
}

QWidget *FormConventions::field(const char *name) const {
    return Controls::require(m_screen, QLatin1String(name));
}

// Removing before installing keeps one installation per control, however many tables name it.
void FormConventions::watch(QWidget *w) {
    w->removeEventFilter(this);
    w->installEventFilter(this);
    // Key presses of an editable combo box arrive at its line edit, so the edit is filtered too;
    // controlOf maps them back to the combo.
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit()) {
        c->lineEdit()->removeEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
}

QWidget *FormConventions::controlOf(QObject *watched) const {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget(); // the edit part of a list
    return w;
}

// The frame is 4 px larger on each side and stacked under the field, so it shows as a border. A
// field at (100,50) sized 200×30 gets a frame at (96,46) sized 208×38.
void FormConventions::placeFrame(QWidget *w) {
    if (QFrame *frame = m_frames.value(w)) {
        frame->setGeometry(w->geometry().adjusted(-4, -4, 4, 4));
        frame->stackUnder(w);
    }
}

void FormConventions::highlight(std::initializer_list<const char *> fields) {
    for (const char *name : fields) {
        QWidget *w = field(name);
        // The frame is a sibling of the field, so the field's geometry is already in the frame's
        // coordinates.
        auto *frame = new QFrame(w->parentWidget());
        // Drops the first three characters, so "txtNome" gives the frame "effNome".
        const QString bare = QString::fromLatin1(name).mid(3); // without its txt prefix
        frame->setObjectName(QStringLiteral("eff") + bare);
        frame->setStyleSheet(QStringLiteral(
            "QFrame { background-color: #ffeb3b; border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 #ffd600, stop:1 #ffffff); border-radius: 3px; }"));
        frame->hide();
        m_frames.insert(w, frame);
        placeFrame(w);
        watch(w);
    }
}

// Each name maps to the one after it, so {a, b, c, a} inserts a→b, b→c and c→a. The final a keeps
// its first successor b, which closes the ring.
void FormConventions::enterChain(std::initializer_list<const char *> chain) {
    QWidget *previous = nullptr;
    for (const char *name : chain) {
        QWidget *w = field(name);
        if (previous)
            m_next.insert(previous, w);
        watch(w);
        previous = w;
    }
    // A chain ending on a button with no successor gets Enter pressing that button in handleKey.
    if (auto *button = qobject_cast<QAbstractButton *>(previous); button && !m_next.contains(button))
        m_enterPresses.insert(button);
}

// Pages are concatenated in tab order and linked pairwise. The last control of one page then
// precedes the first of the next, which Qt's own Tab skips while that page is hidden;
// tabAcrossPages is what reaches it.
void FormConventions::tabByRows(const char *tabs) {
    auto *widget = Controls::require<QTabWidget>(m_screen, QLatin1String(tabs));
    QList<QWidget *> order;
    for (int i = 0; i < widget->count(); ++i)
        order += byRows(widget->widget(i));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormConventions::showPagesOf(QWidget *w) {
    QList<QWidget *> pages; // the outermost first
    // Walks up to the window, prepending each page, because an inner page's stack may itself sit
    // on a hidden outer page.
    for (QWidget *a = w; a && !a->isWindow(); a = a->parentWidget())
        if (isPage(a))
            pages.prepend(a);
    for (QWidget *page : pages) {
        auto *stack = static_cast<QStackedWidget *>(page->parentWidget());
        // For a tab widget's page, the tab widget is switched so its tab bar follows. The indexOf
        // check confirms the stack really belongs to that tab widget.
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
}

bool FormConventions::tabAcrossPages(QWidget *window, bool next) {
    // Qt moves the focus on itself out of a page being hidden: that page stays hidden.
    QWidget *from = window->focusWidget();
    if (!from || !from->isVisible())
        return false;
    // The control Qt's own Tab would reach, were every page shown.
    for (QWidget *w = from;;) {
        // Follows the focus chain in the chosen direction. Coming back to `from`, or a null link,
        // means no candidate exists.
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        QWidget *taker = w;
        // Focus proxies are followed to the widget that actually takes the focus; its policy is
        // the one tested.
        while (taker->focusProxy())
            taker = taker->focusProxy();
        if (!window->isAncestorOf(w) || !takesTab(taker) || taker == from || !w->isEnabled() ||
            !shownWithItsPages(w, window))
            continue;
        // The first eligible control decides. If it is visible, Qt's Tab reaches it anyway.
        if (w->isVisible())
            return false; // in view: Qt's own
        showPagesOf(w);
        // A Tab or Backtab reason makes the control react as to a Tab entry; a line edit, for
        // instance, selects its text.
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
}

void FormConventions::filter(std::initializer_list<const char *> fields, KeyFilter filter) {
    keyFilter(fields, filter, true);
}

void FormConventions::keyFilter(std::initializer_list<const char *> fields, KeyFilter filter, bool pastes) {
    for (const char *name : fields) {
        QWidget *w = field(name);
        // Every named control gets the key filter. Only line edits, and only when pastes is true,
        // also get the paste cleanup below.
        m_filters.insert(w, filter);
        watch(w);
        QLineEdit *edit = lineEditOf(w);
        if (!pastes || !edit)
            continue;
        // Typed keys never get here refused: what does came by paste or drop.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, filter](const QString &text) {
            QString kept;
            // Each refused character before the cursor moves the cursor back by one. Pasting
            // "12a3" with the cursor at 4 keeps "123" with the cursor at 3. The comparison reads
            // the edit's unchanged position.
            int cursor = edit->cursorPosition();
            for (qsizetype i = 0; i < text.size(); ++i) {
                // Key 0 leaves only the character test: a digit, or a comma for Amount.
                if (keyAccepted(0, QString(text.at(i)), filter))
                    kept += text.at(i);
                else if (i < edit->cursorPosition())
                    --cursor;
            }
            if (kept.size() == text.size())
                return;
            // setText does not emit textEdited, so this cleanup does not run again on its own
            // result.
            edit->setText(kept);
            edit->setCursorPosition(cursor);
            say(QStringLiteral("Dal testo incollato sono stati tolti i caratteri che il campo non accetta."));
        });
    }
}

void FormConventions::transform(std::initializer_list<const char *> fields, Transform transform) {
    for (const char *name : fields) {
        QLineEdit *edit = lineEditOf(field(name));
        if (!edit)
            Controls::missing(m_screen, QLatin1String(name), "QLineEdit");
        // After each edit, the cursor moves back by the characters the transform removed. "  ab"
        // with the cursor at 4, trimmed to "ab", puts it at 2. Upper-casing can lengthen the text,
        // which gives a negative loss and moves the cursor right; qBound keeps it inside the text.
        connect(edit, &QLineEdit::textEdited, this, [edit, transform](const QString &text) {
            const QString changed = transformed(text, transform);
            if (changed == text)
                return;
            const int cursor = edit->cursorPosition();
            const int lost = int(text.size() - changed.size());
            edit->setText(changed);
            edit->setCursorPosition(qBound(0, cursor - lost, int(changed.size())));
        });
    }
}

void FormConventions::dateField(const char *name, const QString &pickerMemo) {
    QWidget *w = field(name);
    // Read-only, so typed characters never enter the text; handleKey sends every key to the picker
    // instead.
    if (QLineEdit *edit = lineEditOf(w))
        edit->setReadOnly(true);
    m_dateMemos.insert(w, pickerMemo);
    watch(w);
}

void FormConventions::onLeave(const char *name, std::function<void()> action) {
    QWidget *w = field(name);
    // QHash::insert replaces any earlier leave action for the same field.
    m_leave.insert(w, std::move(action));
    watch(w);
}

void FormConventions::amountFields(std::initializer_list<const char *> fields) {
    // Pasted text is judged whole on leaving: dropping its stray characters
    // could turn "1.250,50" into 125050.
    keyFilter(fields, KeyFilter::Amount, false);
    for (const char *name : fields) {
        QLineEdit *edit = lineEditOf(field(name));
        Q_ASSERT(edit);
        onLeave(name, [this, edit] {
            // On success the text is replaced by the rule's normalized form, which fits maxLength.
            // Otherwise the warning is deferred through refuse.
            if (const auto kept = Amount::fieldValue(edit->text(), edit->maxLength()))
                edit->setText(*kept);
            else
                refuse(edit, Amount::refusedMessage(edit->maxLength()));
        });
    }
}

void FormConventions::timeFields(std::initializer_list<const char *> fields) {
    for (const char *name : fields) {
        QLineEdit *edit = lineEditOf(field(name));
        if (!edit)
            Controls::missing(m_screen, QLatin1String(name), "QLineEdit");
        onLeave(name, [this, edit] {
            // Same flow for times: the normalized text replaces the typed one, or refuse defers
            // the warning.
            if (const auto kept = TimeOfDay::fieldValue(edit->text()))
                edit->setText(*kept);
            else
                refuse(edit, TimeOfDay::refusedMessage());
        });
    }
}

void FormConventions::refuse(QLineEdit *edit, const QString &message) {
    // Queued, so it runs after the current focus change completes. The QPointer skips it if the
    // field was destroyed meanwhile.
    QMetaObject::invokeMethod(this, [this, message, field = QPointer<QLineEdit>(edit)] {
        if (!field)
            return;
        Messages::warning(m_screen, message);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }, Qt::QueuedConnection);
}

void FormConventions::hints(std::initializer_list<Hint> hints) {
    for (const Hint &h : hints) {
        QWidget *w = field(h.control);
        m_hints.insert(w, QString::fromUtf8(h.text));
        // Hinted controls need no mouse tracking: their Enter event is enough to show the hint.
        w->installEventFilter(this);
    }
    // Every container of the screen counts as background.
    watchBackground(m_screen);
    // The background is made of QFrames (QLabel is one) and plain QWidget instances of that exact
    // class. Hinted controls, edits and highlight frames are excluded. Mouse tracking makes
    // MouseMove reach the filter without a button pressed.
    for (QWidget *child : m_screen->findChildren<QWidget *>())
        if (qobject_cast<QFrame *>(child) || child->metaObject() == &QWidget::staticMetaObject)
            if (!m_hints.contains(child) && !lineEditOf(child) && !isFrame(child))
                watchBackground(child);
}

bool FormConventions::isFrame(QWidget *w) const {
    // A linear scan over the frames, compared through their QPointers.
    for (const QPointer<QFrame> &frame : m_frames)
        if (frame == w)
            return true;
    return false;
}

void FormConventions::watchBackground(QWidget *w) {
    w->setMouseTracking(true);
    w->removeEventFilter(this);
    w->installEventFilter(this);
}

QString FormConventions::transformed(const QString &text, Transform transform) {
    switch (transform) {
    case Transform::TrimUpper:
        return Text::trimmed(text).toUpper();
    case Transform::Upper:
        return text.toUpper();
    case Transform::Trim:
        return Text::trimmed(text);
    case Transform::None:
        break;
    }
    return text;
}

// Deletion and left/right keys always pass, and so does a single digit character. A comma passes
// only for Amount. Everything else is refused, including letters, '.' and '-'.
bool FormConventions::keyAccepted(int key, const QString &text, KeyFilter filter) {
    if (filter == KeyFilter::None)
        return true;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return true;
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        return true;
    return filter == KeyFilter::Amount && text == QLatin1String(",");
}

bool FormConventions::handleKey(QWidget *w, QKeyEvent *event) {
    const int key = event->key();
    // Tab and modifier-only keys are never consumed, so focus navigation and shortcut chords keep
    // working.
    if (isModifierOnly(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // Checked before the date-field branch, so a date field with a successor passes Enter on to
    // it.
    if (isEnter(key) && m_next.contains(w)) {
        QWidget *next = m_next.value(w);
        // Pages are shown first, because a widget on a hidden page cannot take the focus.
        showPagesOf(next);
        next->setFocus(Qt::OtherFocusReason);
        if (QLineEdit *edit = lineEditOf(next))
            edit->selectAll(); // as Tab enters it: what is typed replaces the text
        return true;
    }
    // Every other key on a date field is consumed. The key's text, which is empty for arrows and
    // similar keys, becomes the start of the typed date.
    if (m_dateMemos.contains(w)) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            if (QLineEdit *edit = lineEditOf(w))
                edit->clear();
        } else {
            openDatePicker(m_screen, m_dateMemos.value(w), event->text());
        }
        return true;
    }
    // Enter without a successor is swallowed, so it does not propagate further.
    if (isEnter(key)) {
        if (m_enterPresses.contains(w))
            static_cast<QAbstractButton *>(w)->click(); // the chain ends on it: the second Enter presses it
        return true;
    }
    const KeyFilter f = m_filters.value(w, KeyFilter::None);
    // Ctrl chords skip the filter. On an unfiltered field keyAccepted already accepts everything.
    if (f != KeyFilter::None && (event->modifiers() & Qt::ControlModifier))
        return false; // copy, paste and the like are not keys typed
    return !keyAccepted(key, event->text(), f);
}

bool FormConventions::eventFilter(QObject *watched, QEvent *event) {
    QWidget *w = controlOf(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (QWidget *focus = QApplication::focusWidget(); focus && w->isAncestorOf(focus) && controlOf(focus) != w)
            break; // passed on by a part of the control with a use of its own (a table's cell editor)
        // Frames are included, so a highlighted field swallows Enter even without a chain; other
        // keys pass when it has no filter.
        if (m_next.contains(w) || m_enterPresses.contains(w) || m_filters.contains(w) || m_dateMemos.contains(w) || m_frames.contains(w))
            return handleKey(w, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusIn:
        // Focus events seen through a combo's edit part are ignored; only the control's own ones
        // count.
        if (watched == w) {
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable()) {
                const QString text = combo->currentText();
                // Keeps the text but leaves no current item; the blocker stops index-change
                // signals from firing.
                if (combo->currentIndex() != -1) {
                    const QSignalBlocker block(combo);
                    combo->setCurrentIndex(-1);
                    combo->setEditText(text);
                }
            }
            if (m_current && m_current != w)
                leave(m_current); // its focus-out came while the window was inactive
            // Only fields with a frame or a leave action become current.
            if (m_frames.contains(w) || m_leave.contains(w))
                m_current = w;
            if (QFrame *frame = m_frames.value(w)) {
                placeFrame(w);
                frame->show();
            }
        }
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched != w || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break; // another window or a list's popup: the field is not left
        if (w->metaObject() == &QWidget::staticMetaObject)
            break; // the field is being destroyed with its screen (its frame may be gone already)
        leave(w);
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        // The frame follows the field whenever it moves or is resized.
        if (watched == w)
            placeFrame(w);
        break;
    case QEvent::Enter:
        if (m_status && m_hints.contains(w))
            m_status->setText(m_hints.value(w));
        break;
    case QEvent::MouseMove:
        if (m_status) {
            const auto *me = static_cast<QMouseEvent *>(event);
            // The mouse position is in w's coordinates. If w is itself hinted its hint wins;
            // otherwise the nearest hinted ancestor below w is used, and finding none empties the
            // status line.
            QWidget *under = w->childAt(me->position().toPoint());
            if (m_hints.contains(w))
                under = w;
            while (under && under != w && !m_hints.contains(under))
                under = under->parentWidget();
            m_status->setText(under && m_hints.contains(under) ? m_hints.value(under) : QString());
        }
        break;
    default:
        break;
    }
    return false;
}
