#include "invoicefile.h"

#include "invoiceamounts.h"
#include "invoiceparties.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/text.h"
#include "platform/wholefile.h"
#include "storage/invoicelayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace Invoicing {

ArchiveFile archive() { return ArchiveFile(ProgramFolder::file(archiveName), Layouts::fattura()); }

namespace {
int field(const char *name) { return Layouts::fattura().indexOf(QLatin1String(name)); }
}

QString nextNumber(int year) {
    const QString start = Settings::numberingStart(numberingSection);
    const RecordLayout &layout = Layouts::fattura();
    const int yearField = field("Anno"), numberField = field("Numero");
    const QString wanted = QString::number(year);
    QSet<QString> given;
    archive().scan([&](qint64, const char *record) {
        if (layout.decodeField(record, yearField) == wanted)
            given.insert(layout.decodeField(record, numberField));
    });
    // A number typed by hand may already stand where the count arrives:
    // the next one free is proposed, as create() would refuse it.
    QString number = Settings::newRecordNumber(start, given.size());
    while (given.contains(number))
        number = Settings::newRecordNumber(number, 1);
    return number;
}

QString progressive(qint64 position) {
    return QString::number(position, 36).toUpper().rightJustified(5, u'0').right(5);
}

QString fileName(const FirmData::Firm &firm, const QString &progressive) {
    return QStringLiteral("IT") + Parties::fileId(firm) + u'_' + progressive + QStringLiteral(".xml");
}

namespace {

Outcome failed(const QString &error) { return {QString(), error, QString()}; }

QStringList recordOf(const Invoice &invoice, const Totals &t, const QString &name) {
    const Customer &c = invoice.customer;
    const QString vat = Parties::vatNumber(c.vatNumber);
    const QStringList values = {
        Text::trimmed(invoice.number),
        Dates::format(invoice.date),
        QString::number(invoice.date.year()),
        Text::trimmed(invoice.sheetNumber),
        invoice.sheetYear > 0 ? QString::number(invoice.sheetYear) : QString(),
        Text::trimmed(c.name),
        vat.isEmpty() ? Parties::code(c.fiscalCode) : vat,
        Amounts::centsWithComma(t.taxableCents),
        Amounts::centsWithComma(t.vatCents),
        Amounts::centsWithComma(t.totalCents),
        name,
    };
    return values;
}

// Records are only ever added, so their count never comes back down: the
// next position gives a progressive not used before for this firm.
constexpr int namesTried = 1000;

}

Outcome create(const Invoice &invoice, const FirmData::Firm &firm) {
    if (const auto problem = check(invoice, firm))
        return failed(problem->message);
    const std::optional<Totals> t = totals(invoice, firm);
    const QString folder = ProgramFolder::file(folderName);
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("Impossibile creare la cartella %1 per le fatture elettroniche.")
                          .arg(QDir::toNativeSeparators(folder)));
    QString written;
    try {
        const ArchiveFile file = archive();
        const RecordLayout &layout = file.layout();
        // One visit under the archive's lock: a second copy of the program
        // sharing the folder waits, so the two never take the same number or name.
        ArchiveVisit visit = file.open(ArchiveVisit::Writing);
        const qint64 count = visit.count();
        const QString number = Text::trimmed(invoice.number), year = QString::number(invoice.date.year());
        constexpr qint64 block = 256; // records read at once: a large archive is never held whole
        for (qint64 first = 1; first <= count; first += block) {
            const int n = int(std::min(block, count - first + 1));
            const QByteArray records = visit.readBlock(first, n);
            for (int i = 0; i < n; ++i) {
                const char *record = records.constData() + qint64(i) * layout.recordSize();
                if (layout.decodeField(record, field("Anno")) == year
                    && layout.decodeField(record, field("Numero")) == number)
                    return failed(QStringLiteral("Attenzione: il numero %1 \u00E8 gi\u00E0 stato dato a una fattura "
                                                 "del %2. Indicare un altro numero.")
                                      .arg(number, year));
            }
        }
        QString sending, name, path;
        for (qint64 position = count + 1; position <= count + namesTried; ++position) {
            sending = progressive(position);
            name = fileName(firm, sending);
            path = QDir(folder).filePath(name);
            if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
                break;
            path.clear();
        }
        if (path.isEmpty())
            return failed(QStringLiteral("Attenzione: la cartella %1 contiene gi\u00E0 i file delle prossime fatture: "
                                         "nessun file viene sovrascritto.")
                              .arg(QDir::toNativeSeparators(folder)));
        QString reason;
        if (!WholeFile::write(path, xml(invoice, firm, sending), &reason))
            return failed(QStringLiteral("Impossibile scrivere il file %1: %2").arg(QDir::toNativeSeparators(path), reason));
        written = path;
        visit.append(layout.encode(recordOf(invoice, *t, name)));
        visit.close();
        return {path, QString(),
                QStringLiteral("Fattura n. %1 del %2").arg(number, Dates::format(invoice.date))};
    } catch (const Failure &e) {
        // The invoice is not in the archive: its file goes too, so the
        // numbering and the folder stay as they were.
        if (!written.isEmpty())
            QFile::remove(written);
        return failed(e.text());
    }
}

}
