/*
 * Runs LibreOffice headless to convert a worksheet into a CSV file, then parses that CSV into rows
 * of cells. It finds `soffice` on the search path and gives it a private profile folder under
 * `outDir`. It waits for the conversion and reads the CSV named after the worksheet's base name.
 * It splits the CSV into lines and then into cells, honouring double-quoted cells. Each failure
 * fills `error` and returns an empty list: no `soffice` found, or no CSV written.
 */
#include "libreofficerows.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QList<QStringList> libreOfficeRows(const QString &xls, const QString &outDir, QString &error) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        error = QStringLiteral("LibreOffice (soffice) is not installed: ./test.sh installs it");
        return {};
    }
    QProcess p;
    // The profile lives under `outDir`, so the conversion uses its own user installation rather
    // than the account's default one.
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), outDir, xls});
    // Waits up to 300000 ms, that is five minutes; the result is not checked, because the presence
    // of the CSV below decides success.
    p.waitForFinished(300000);
    // LibreOffice names its output after the input: for ".../Clienti.xls" it writes
    // "outDir/Clienti.csv", and completeBaseName keeps every dot but the last.
    QFile csv(outDir + QStringLiteral("/") + QFileInfo(xls).completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("LibreOffice wrote no CSV: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    QList<QStringList> rows;
    // Blank lines, including the one after a final newline, produce no row.
    for (const QByteArray &line : csv.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList cells; // simple CSV: quoted cells may hold commas
        QString cell;
        bool quoted = false;
        // Stripping the carriage return keeps a CRLF line end out of the last cell.
        const QString text = QString::fromUtf8(line).remove(u'\r');
        for (int i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            if (ch == u'"') {
                // Inside a quoted cell a doubled quote stands for one literal quote, so `"a""b"`
                // gives `a"b`; the second quote is skipped by the extra `++i`.
                if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    // A lone quote only switches quoting on or off and is not kept in the cell.
                    quoted = !quoted;
                }
            } else if (ch == u',' && !quoted) {
                cells << cell;
                cell.clear();
            } else {
                cell += ch;
            }
        }
        // The last cell is pushed after the loop, so "a,b," gives three cells, the last one empty.
        cells << cell;
        rows << cells;
    }
    return rows;
}
