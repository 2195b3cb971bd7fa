#pragma once
// What the three cards do with their archive: browse from the position on
// screen, and save by overwriting the record at the position or appending.
#include "gui/messages.h"
#include "storage/archivefile.h"
#include "storage/navigation.h"

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

class CardRecords {
public:
    // `archivePath` names the card's file at the moment of use (the work
    // sheet card's file depends on the year chosen). The position is the
    // card's lblPosizione.
    CardRecords(QWidget *card, const RecordLayout &layout, std::function<QString()> archivePath);

    ArchiveFile archive() const { return ArchiveFile(m_path(), m_layout); }

    // One visit; an unusable archive is reported with the given kind.
    void browse(NavButton button, Messages::Kind failureKind);
    // Builds the record from the card and saves it; true when saved.
    bool save(Messages::Kind failureKind);

    // "Nuovo" with automatic numbering: the start of `numbering` goes into
    // `startLabel`, the archive is counted, the card blanked and start +
    // count proposed in `numberField`. False when it stopped with the
    // archive message (the card is then as the failure left it).
    bool newNumbered(const QString &numbering, QLabel *startLabel, QLineEdit *numberField,
                     const std::function<void()> &blank);

    // "Duplica": the card stays as it is but becomes a new record, not yet
    // in the archive; unless kept, its attachments stay with the original.
    // False when the archive cannot be used (told as an error).
    enum class Attachments { Kept, Dropped };
    bool duplicate(Attachments attachments);

    qint64 position() const;
    void load(const QStringList &values, qint64 position);

    static void report(QWidget *parent, Messages::Kind kind, const QString &text);

    static const QString savedMessage;
    static const QString insertedMessage;

private:
    QLabel *positionLabel() const;

    QWidget *m_card;
    const RecordLayout &m_layout;
    std::function<QString()> m_path;
};
