/*
 * Builds one sample customer sheet for the reading tests and turns it into CSV bytes or into .ods
 * and .xlsx files. `rows()` and `numbers()` give the sheet's content and the row numbers a reader
 * should report for it. `csv` serialises any rows with a chosen separator and encoding. `convert`
 * runs headless `soffice` on a CSV written that way and returns the converted file's path, or an
 * empty string when there is none.
 */
#include "sample.h"

#include "platform/ansi.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace Sample {

// The data rows cover separators, quotes and a line break inside cells, codes with leading zeros,
// accented letters and the euro sign.
QList<QStringList> rows() {
    return {
        {"Cognome", "Nome", "Indirizzo", "CAP", "Comune", "Prov", "Codice fiscale", "Partita IVA", "Telefono",
         "Carta", "Data scadenza", "Note"},
        {"Rossi", "Mario", "Via Roma 1, int. 2; scala B", "00123", "Forl\u00EC", "FC", "RSSMRA80A01H501U",
         "00743110157", "0543123456", "4111111111111110", "15/03/2026", "riga uno\nriga \"due\""},
        {},
        {"Bianchi", "Anna", "Via Po 3", "40100", "Bologna", "BO", "", "", "051 22", "", "01/02/2027",
         "Citt\u00E0 \u20AC 5"},
        {"Verdi", "Luca", "Piazza \"Grande\" 5", "09170", "Oristano", "OR", "", "01234567897", "070 1", "",
         "07/11/2026", ""},
    };
}

QList<int> numbers() { return {1, 2, 4, 5}; }

QByteArray csv(const QList<QStringList> &rows, QChar separator, const QString &encoding) {
    QString text;
    for (const QStringList &row : rows) {
        QStringList cells;
        // `cell` is a copy, so the quote doubling below never alters the caller's rows.
        for (QString cell : row) {
            // A cell with ';' or ',' is quoted whatever the separator, so every file carries the
            // same quoting. For example, `riga "due"` is written as `"riga ""due"""`.
            if (cell.contains(separator) || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u';') ||
                cell.contains(u','))
                cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            cells << cell;
        }
        // An empty row becomes a bare CR LF, which leaves a blank line in the file.
        text += cells.join(separator) + QStringLiteral("\r\n");
    }
    // Any encoding name other than these two gives plain UTF-8 with no byte order mark.
    if (encoding == QLatin1String("Windows-1252"))
        return Ansi::encode(text);
    return (encoding == QLatin1String("UTF-8 BOM") ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

QString convert(const QString &csvPath, const QString &extension) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QString();
    // Static, so a single private LibreOffice profile serves every call in the test process and
    // the user's own profile is never touched.
    static QTemporaryDir profile;
    // Separator ';', quote '"', UTF-8, from line 1; columns 4, 7, 8, 9 as
    // text, 11 as a day-month-year date, the others standard.
    const QString filter = QStringLiteral("CSV:59,34,76,1,1/1/2/1/3/1/4/2/5/1/6/1/7/2/8/2/9/2/10/1/11/4/12/1");
    QProcess p;
    p.start(soffice, {QStringLiteral("--headless"),
                      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                      QStringLiteral("--infilter=") + filter, QStringLiteral("--convert-to"), extension,
                      QStringLiteral("--outdir"), QFileInfo(csvPath).absolutePath(), csvPath});
    // Waits up to two minutes. A timeout or a non-zero exit code yields an empty string.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    // LibreOffice names its output after the input's base name. For example, `/t/a.b.csv` with
    // "ods" is expected at `/t/a.b.ods`.
    const QString out = QFileInfo(csvPath).absolutePath() + u'/' + QFileInfo(csvPath).completeBaseName() + u'.' +
                        extension;
    return QFileInfo::exists(out) ? out : QString();
}

}
