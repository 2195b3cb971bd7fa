#pragma once
// Guida.pdf: the user guide, one chapter per help topic in the order of the
// help screens, with the pictures of the screens, a table of contents and
// page numbers.
#include "screenpictures.h"

#include "report/report.h"

// The chapter's heading: the topic's title without its closing full stop.
QString chapterTitle(HelpTopic topic);

PreparedReport guideDocument(const QList<ScreenPicture> &pictures);
PdfInfo guideInfo();
