/*
 * Shared by the generators: makes the target folder, exports the report, and turns any
 * std::exception into exit code 1 with a message.
 */
#include "writepdf.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int writeShippedPdf(const PreparedReport &report, const PdfInfo &info, const QString &path) {
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        report.exportPdf(path, info);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), e.what());
        return 1;
    }
    return 0;
}
