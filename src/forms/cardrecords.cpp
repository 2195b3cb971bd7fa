/*
 * Moves a card's fields to and from its archive file, with lblPosizione as the link between them.
 * The label shows the record's position, and a blank label reads as 0, which marks a card not yet
 * in the archive. Browsing asks the navigation rule for an outcome and opens the archive only when
 * that rule needs the count. Saving hands the label's position to the archive and shows the
 * position written. Archive errors are caught here and shown as messages, in a kind the caller
 * chooses.
 */
#include "cardrecords.h"

#include "gui/controls.h"
#include "storage/settings.h"

#include "cardlayout.h"
#include "recordbinding.h"

#include "platform/text.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

const QString CardRecords::savedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString CardRecords::insertedMessage = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");

CardRecords::CardRecords(QWidget *card, const RecordLayout &layout, std::function<QString()> archivePath)
    : m_card(card), m_layout(layout), m_path(std::move(archivePath)) {}

QLabel *CardRecords::positionLabel() const {
    return Controls::require<QLabel>(m_card, QStringLiteral("lblPosizione"));
}

// Any kind without its own case is shown as a plain message.
void CardRecords::report(QWidget *parent, Messages::Kind kind, const QString &text) {
    switch (kind) {
    case Messages::Kind::Warning:
        Messages::warning(parent, text);
        break;
    case Messages::Kind::Error:
        Messages::error(parent, text);
        break;
    case Messages::Kind::Information:
        Messages::information(parent, text);
        break;
    default:
        Messages::plain(parent, text);
        break;
    }
}

bool CardRecords::duplicate(Attachments attachments) {
    if (attachments == Attachments::Dropped)
        for (const char *name : CardLayout::attachmentFields)
            RecordBinding::setText(m_card, QLatin1String(name), QString());
    // With the label blank, position() reads 0, so the next save counts as an insertion.
    positionLabel()->clear();
    try {
        // touch is called only so that an archive which throws is reported now, before the user
        // edits the duplicate.
        archive().touch();
    } catch (const ArchiveError &e) {
        Messages::error(m_card, e.text());
        return false;
    }
    return true;
}

// toLongLong gives 0 for blank or non-numeric text.
qint64 CardRecords::position() const { return Text::trimmed(positionLabel()->text()).toLongLong(); }

void CardRecords::load(const QStringList &values, qint64 position) {
    RecordBinding::write(m_card, m_layout, values);
    positionLabel()->setText(QString::number(position));
}

void CardRecords::browse(NavButton button, Messages::Kind failureKind) {
    try {
        const ArchiveFile file = archive();
        std::unique_ptr<ArchiveVisit> visit; // opened only when the rule needs the count
        // The callback opens the visit and counts records only if navigate calls it; otherwise
        // visit stays empty.
        const NavOutcome outcome = navigate(button, positionLabel()->text(), [&] {
            visit = std::make_unique<ArchiveVisit>(file.path(), m_layout.recordSize(), ArchiveVisit::Reading);
            return visit->count();
        });
        QStringList values;
        if (outcome.kind == NavOutcome::Read)
            values = m_layout.decode(visit->read(outcome.position).constData());
        // The visit is closed before any message or load, so the file is not held open while the
        // card fills.
        if (visit)
            visit->close();
        if (outcome.clearPosition)
            positionLabel()->clear();
        if (outcome.kind == NavOutcome::EmptyArchive)
            Messages::information(m_card, Navigation::emptyArchiveMessage);
        else if (outcome.kind == NavOutcome::Read)
            load(values, outcome.position);
    } catch (const ArchiveError &e) {
        report(m_card, failureKind, e.text());
    }
}

bool CardRecords::save(Messages::Kind failureKind) {
    try {
        const qint64 current = position();
        const qint64 written = archive().save(current, RecordBinding::read(m_card, m_layout));
        positionLabel()->setText(QString::number(written));
        // The message follows the position before saving: a card at position 7 gets savedMessage,
        // and a blank label gets insertedMessage.
        Messages::information(m_card, current > 0 ? savedMessage : insertedMessage);
        return true;
    } catch (const ArchiveError &e) {
        report(m_card, failureKind, e.text());
        return false;
    }
}

// Each step can fail on its own, and each failure returns false with its own message. The start
// label is already set by the time the count is read.
bool CardRecords::newNumbered(const QString &numbering, QLabel *startLabel, QLineEdit *numberField,
                              const std::function<void()> &blank) {
    try {
        startLabel->setText(Settings::numberingStart(numbering));
    } catch (const Failure &e) {
        Messages::reportError(m_card, e.text()); // numbering from 1 would repeat numbers
        return false;
    }
    qint64 count = 0;
    try {
        count = archive().count();
    } catch (const ArchiveError &e) {
        Messages::error(m_card, e.text());
        return false;
    }
    // The card is blanked only after the start and the count are known, so those two failures
    // leave its fields as they were.
    blank();
    try {
        // The proposal is the start plus the count: a start of 1 with 41 records proposes 42. A
        // Failure here is shown with the archive's general message, not with its own text.
        numberField->setText(Settings::newRecordNumber(startLabel->text(), count));
    } catch (const Failure &) {
        Messages::error(m_card, ArchiveError::message());
        return false;
    }
    return true;
}
