#pragma once
// The conventions every editing screen follows, installed from declarative
// tables: highlight frames, Enter chains, key filters, typing transforms,
// date fields that open the picker, leave-time normalisation and
// status-line hints. On a screen with a status line, a character typed or
// pasted that the archives cannot keep is named there.
#include <QHash>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <utility>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

class FormConventions : public QObject {
    Q_OBJECT
public:
    enum class KeyFilter { None, Digits, Amount };
    enum class Transform { None, TrimUpper, Upper, Trim };
    struct Hint {
        const char *control;
        const char *text;
    };

    // `statusLine` is the screen's panInfo (may be null for dialogs).
    FormConventions(QWidget *screen, QLabel *statusLine = nullptr);

    // A yellow frame eff<Name> behind each field, shown while it has the focus.
    void highlight(std::initializer_list<const char *> fields);
    // Enter in each field moves the focus to the next name, its text selected
    // as Tab leaves it: {a, b, c, a} is a ring. A chain may run across the
    // pages of a tab widget: the page of the next field is shown. A date
    // field passes Enter on; where it ends a chain, Enter opens the picker.
    void enterChain(std::initializer_list<const char *> chain);
    // Tab goes through the pages of the tab widget `tabs` one after the
    // other, each page row by row from the top, left to right in a row.
    void tabByRows(const char *tabs);
    // Keys the filter refuses are discarded; so are such characters of
    // pasted text, and the status line says so.
    void filter(std::initializer_list<const char *> fields, KeyFilter filter);
    // Run after every character typed.
    void transform(std::initializer_list<const char *> fields, Transform transform);
    // Read-only: Backspace and Delete empty it, any other key opens the date
    // picker with `pickerMemo` as its lblMemory and the key's character as
    // the start of a date typed there.
    void dateField(const char *field, const QString &pickerMemo);
    // Runs when the field loses the focus, after its frame is hidden.
    void onLeave(const char *field, std::function<void()> action);
    // Digits and a comma typed; on leaving, the amount rule's text, or a
    // warning and the focus back when the rule cannot read what is there
    // (pasted text, judged whole) or its result would not fit the field.
    void amountFields(std::initializer_list<const char *> fields);
    // On leaving, "hh:mm" from 00:00 to 23:59, or a warning and the focus back.
    void timeFields(std::initializer_list<const char *> fields);
    // Mouse over a control shows its hint; over the panel's background or a
    // frame of a section the status line is emptied.
    void hints(std::initializer_list<Hint> hints);

    // Shows every page (of a tab widget or a stack) that holds `w`, the
    // outermost first, so that `w` can be seen and take the focus.
    static void showPagesOf(QWidget *w);
    // Tab (`next`) or Shift+Tab from the focus of `window` when the control
    // it reaches lies on a page not shown: the page is shown and the control
    // takes the focus. False, nothing done, when Tab is Qt's own.
    static bool tabAcrossPages(QWidget *window, bool next);

    static QString transformed(const QString &text, Transform transform);
    static bool keyAccepted(int key, const QString &text, KeyFilter filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *field(const char *name) const;
    void watch(QWidget *w);
    void watchBackground(QWidget *w);
    bool handleKey(QWidget *w, QKeyEvent *event);
    QWidget *controlOf(QObject *watched) const;
    void placeFrame(QWidget *w);
    bool isFrame(QWidget *w) const;
    // The field `w` is left: its frame hides and its leave action runs, once.
    void leave(QWidget *w);
    void keyFilter(std::initializer_list<const char *> fields, KeyFilter filter, bool pastes);
    // Told once the focus has settled, so the message never runs inside Qt's
    // own change of focus; the field takes the focus back, its text selected.
    void refuse(QLineEdit *edit, const QString &message);
    // Names on the status line the characters the archives cannot keep,
    // when an edit of `edit` brings new ones.
    void watchCharacters(QLineEdit *edit);
    void say(const QString &text);

    QWidget *m_screen;
    QPointer<QLabel> m_status;
    QHash<QWidget *, QPointer<QFrame>> m_frames; // a frame may go before its field
    QHash<QWidget *, QWidget *> m_next;
    QSet<QWidget *> m_enterPresses; // buttons that end a chain
    QHash<QWidget *, KeyFilter> m_filters;
    QHash<QWidget *, QString> m_dateMemos;
    QHash<QWidget *, std::function<void()>> m_leave;
    QHash<QWidget *, QString> m_hints;
    QHash<QLineEdit *, QStringList> m_unstorable; // what each watched field held when last seen
    // The field that has (or last had) the focus and has not been left yet.
    // A focus change the window missed while it was inactive still leaves it.
    QPointer<QWidget> m_current;
};

// The date picker, opened by the date fields (implemented with the dialog);
// `typed` is the character of the key that opened it.
void openDatePicker(QWidget *owner, const QString &memo, const QString &typed);
