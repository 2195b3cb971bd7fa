#pragma once
// What the build-time generators share: writing their document where the
// build asks, and saying why when it cannot.
#include "report/report.h"

#include <QString>

// Writes `report` to `path` (creating its folder); 0 on success, 1 with the
// reason on standard error otherwise.
int writeShippedPdf(const PreparedReport &report, const PdfInfo &info, const QString &path);
