/*
 * Picks a day and writes it, formatted, into the card field that lblMemory names. The typed line
 * and the calendar keep each other in step: a text that parses to a day from 1900 to 2100 moves
 * the calendar without echoing back, and a day picked on the calendar rewrites the text. Importing
 * takes the typed date, or the calendar's when the line is blank. A refused text shows lblAvviso
 * and selects the line again. openDatePicker sets the memo and the first key before the picker
 * shows, and setVisible applies that key once the dialog is up.
 */
#include "frmcalendario.h"

#include "formconventions.h"
#include "recordbinding.h"

#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/text.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// One memo a card may put into lblMemory, with the registered screen and the child field it names.
struct Target {
    const char *memo;
    const char *screen;
    const char *field;
};
// The memos are all distinct here, so at most one entry matches. A memo missing from the table
// gives no field, and importing then leaves the picker open.
constexpr Target kTargets[] = {
    {"contratto_data", "frmContratto", "txtData"},
    {"clienti_datascade", "frmClienti", "txtDataScade"},
    {"lavoro_data", "frmLavoro", "txtData"},
    {"lavoro_dataaccetta", "frmLavoro", "txtDataAccetta"},
    {"lavoro_datariconsegna", "frmLavoro", "txtDataRiconsegna"},
    {"rapporto_datainstallazione", "frmRapporto", "txtDataInstallazione"},
    {"rapporto_datacontrollo", "frmRapporto", "txtDataControllo"},
    {"rapporto_prossimamanutenzione", "frmRapporto", "txtProssimaManutenzione"},
};

// The bounds of both the calendar's range and a typed date, both days included.
const QDate kFirst(TfrmCalendario::FirstYear, 1, 1);
const QDate kLast(TfrmCalendario::LastYear, 12, 31);

// Null when Dates::parse gives no valid date or the date lies outside kFirst..kLast. For example,
// a text that parses to 1 Jan 2101 gives null.
QDate offered(const QString &typed) {
    const QDate d = Dates::parse(typed);
    return d.isValid() && d >= kFirst && d <= kLast ? d : QDate();
}
}

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : DialogScreen(owner, QStringLiteral("frmCalendario"), QStringLiteral(" Importazione data"), QSize(320, 356),
                   OwnerCentre) {
    auto *prompt = new QLabel(QStringLiteral("Importare una data:"), this);
    prompt->setGeometry(16, 10, 288, 22);
    prompt->setStyleSheet(QStringLiteral("font: bold 10pt 'Verdana';"));

    txtDataDigitata = new QLineEdit(this);
    txtDataDigitata->setObjectName(QStringLiteral("txtDataDigitata"));
    txtDataDigitata->setGeometry(16, 36, 288, 28);
    txtDataDigitata->setMaxLength(12);
    txtDataDigitata->setPlaceholderText(QStringLiteral("gg/mm/aaaa"));
    txtDataDigitata->setAlignment(Qt::AlignCenter);
    txtDataDigitata->setStyleSheet(QStringLiteral("font: bold 11pt 'Verdana';"));

    calAppuntamenti = new QCalendarWidget(this);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(16, 72, 288, 208);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The same bounds as offered, so the calendar cannot select a day the typed line would refuse.
    calAppuntamenti->setDateRange(kFirst, kLast);
    calAppuntamenti->setDateEditEnabled(false); // digits go to the typed date, never to a hidden editor
    // Today is the fallback that chosen() returns while nothing is typed.
    calAppuntamenti->setSelectedDate(Clock::today());

    lblAvviso = new QLabel(QStringLiteral("La data digitata non esiste: scriverla nel formato gg/mm/aaaa, "
                                          "dal 1900 al 2100."),
                           this);
    lblAvviso->setObjectName(QStringLiteral("lblAvviso"));
    lblAvviso->setGeometry(16, 284, 288, 32);
    lblAvviso->setWordWrap(true);
    lblAvviso->setStyleSheet(QStringLiteral("color: #dc143c; font: 8pt 'Verdana';"));
    lblAvviso->hide();

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(16, 318, 136, 30);
    btnImportaData = new QPushButton(QStringLiteral("Importa"), this);
    btnImportaData->setObjectName(QStringLiteral("btnImportaData"));
    btnImportaData->setGeometry(168, 318, 136, 30);
    // With no auto-default button, Enter in the line reaches only its returnPressed connection, so
    // it cannot also press a button.
    for (QPushButton *b : {btnAnnulla, btnImportaData})
        b->setAutoDefault(false);

    lblMemory = handOverField(this, QStringLiteral("lblMemory"));

    setTabOrder(txtDataDigitata, calAppuntamenti);
    setTabOrder(calAppuntamenti, btnAnnulla);
    setTabOrder(btnAnnulla, btnImportaData);
    txtDataDigitata->setFocus();

    // The calendar follows a typed date as soon as it names a day, and a day
    // chosen on the calendar becomes the typed date.
    connect(txtDataDigitata, &QLineEdit::textEdited, this, [this](const QString &text) {
        lblAvviso->hide();
        if (const QDate d = offered(text); d.isValid()) {
            // Without the blocker, selectionChanged would rewrite the line with the formatted date
            // while the user is still typing it.
            const QSignalBlocker quiet(calAppuntamenti);
            calAppuntamenti->setSelectedDate(d);
        }
    });
    connect(calAppuntamenti, &QCalendarWidget::selectionChanged, this, [this] {
        lblAvviso->hide();
        // setText does not emit textEdited, so this write never loops back into the handler above.
        txtDataDigitata->setText(Dates::format(calAppuntamenti->selectedDate()));
    });
    connect(txtDataDigitata, &QLineEdit::returnPressed, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    // A double click or Enter on the calendar imports its own day, ignoring whatever text is
    // typed.
    connect(calAppuntamenti, &QCalendarWidget::activated, this,
            [this] { import(calAppuntamenti->selectedDate()); });
}

// Only a single printable character is kept. An empty text, a control key or a longer text leaves
// m_typed as it was.
void TfrmCalendario::startTyping(const QString &typed) {
    if (typed.size() == 1 && typed.at(0).isPrint())
        m_typed = typed;
}

void TfrmCalendario::setVisible(bool visible) {
    DialogScreen::setVisible(visible);
    // After the dialog has given the line its focus, which selects its text:
    // the keys that follow the first are added to it, not typed over it.
    if (visible && !m_typed.isEmpty()) {
        txtDataDigitata->setText(m_typed);
        // Cleared so that a later show of the same dialog does not type the key again.
        m_typed.clear();
    }
}

// An entry whose screen the registry cannot find is skipped. A found screen without that child
// gives null from findChild.
QWidget *TfrmCalendario::target(const QString &memo) {
    for (const Target &t : kTargets)
        if (memo == QLatin1String(t.memo))
            if (QWidget *screen = ScreenRegistry::find(QLatin1String(t.screen)))
                return screen->findChild<QWidget *>(QLatin1String(t.field));
    return nullptr;
}

QDate TfrmCalendario::chosen() const {
    // A line that is all blanks counts as empty. Any other text must pass offered, or the result
    // is null.
    if (Text::trimmed(txtDataDigitata->text()).isEmpty())
        return calAppuntamenti->selectedDate();
    return offered(txtDataDigitata->text());
}

void TfrmCalendario::btnImportaDataClick() {
    const QDate date = chosen();
    if (!date.isValid()) {
        lblAvviso->show();
        txtDataDigitata->setFocus();
        // Selecting all the text lets the next key replace the refused text.
        txtDataDigitata->selectAll();
        return;
    }
    import(date);
}

void TfrmCalendario::import(const QDate &date) {
    QWidget *field = target(lblMemory->text()); // exact text: no trimming
    // With no field the picker stays open and shows no message.
    if (!field)
        return;
    // The field gets its value before accept closes the picker.
    RecordBinding::setValue(field, Dates::format(date));
    accept();
}

// The setup runs before the picker shows, so setVisible finds the key in m_typed.
void openDatePicker(QWidget *owner, const QString &memo, const QString &typed) {
    openDialog<TfrmCalendario>(owner, [&](TfrmCalendario &d) {
        d.lblMemory->setText(memo);
        d.startTyping(typed);
    });
}
