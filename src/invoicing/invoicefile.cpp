#include "invoicefile.h"

#include "platform/programfolder.h"
#include "storage/invoicelayout.h"

#include <QDir>

namespace Invoicing {

ArchiveFile archive() { return ArchiveFile(ProgramFolder::file(archiveName), Layouts::fattura()); }

QString nextNumber(int) { return QStringLiteral("1"); }

QString fileName(const FirmData::Firm &firm, const QString &progressive) {
    const QString id = firm.partitaIva.isEmpty() ? firm.codiceFiscale : firm.partitaIva;
    return QStringLiteral("IT") + id + u'_' + progressive + QStringLiteral(".xml");
}

QByteArray xml(const Invoice &, const FirmData::Firm &) { return {}; }

Outcome create(const Invoice &, const FirmData::Firm &) { return {QString(), QStringLiteral("Non ancora disponibile."), QString()}; }

}
