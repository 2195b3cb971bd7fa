#pragma once
// Which rows look like customers already in the archive: the same fiscal
// code, the same VAT number, or the same name with the same address (street
// and town), compared without regard to case and extra blanks. Only the
// archive as it was before the import counts: two rows of one customer in
// the sheet (two installations) are both imported. No widgets here.
#include <QHash>
#include <QString>
#include <QStringList>

class ArchiveFile;

class DuplicateIndex {
public:
    // Reads the archive once, decoding only the fields compared. Throws
    // ArchiveError when it cannot be read.
    static DuplicateIndex of(const ArchiveFile &archive);
    void add(const QStringList &values, qint64 position);

    struct Match {
        qint64 position = 0; // 0: none
        QString reason;      // "stesso codice fiscale"
    };
    // `values`: a record's fields in file order, as stored.
    Match find(const QStringList &values) const;

private:
    QHash<QString, qint64> m_fiscalCodes, m_vatNumbers, m_nameAddresses;
};
