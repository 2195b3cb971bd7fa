#include "singlelinevalidator.h"

namespace {
// A line break (CR LF, CR or LF) or a tab becomes one blank, so the words on
// either side stay apart.
QString oneLine(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // the pair is one break: its LF gives the blank
        out += (c == u'\r' || c == u'\n' || c == u'\t') ? QChar(u' ') : c;
    }
    return out;
}

bool needsChange(const QString &text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\t');
}
}

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const {
    if (needsChange(input)) {
        pos = int(oneLine(input.left(pos)).size()); // the cursor stays after what was before it
        input = oneLine(input);
    }
    return Acceptable;
}
