/*
 * Shapes list fields into fixed-width columns and runs one "Trova" step over the lines, searching
 * from the selection and wrapping past the end.
 */
#include "listlines.h"

#include "platform/text.h"

namespace ListText {

QString oneLine(const QString &text) { return Text::singleLine(text); }

QString column(const QString &text, int width) { return oneLine(text).left(width).leftJustified(width, u' '); }

}

namespace ListFind {

QString fold(const QString &text) { return Text::asciiLower(text); }

bool next(const ListLines &lines, int &selected, const QString &typed, QString &remembered) {
    const int count = int(lines.size());
    if (count == 0)
        return false;
    if (selected < 0 || selected >= count)
        selected = 0;
    const QString wanted = fold(typed);
    const bool repeated = wanted == remembered;
    remembered = wanted;
    if (wanted.isEmpty())
        return true; // an empty text never matches
    const auto matches = [&](int i) { return fold(lines[size_t(i)].text).contains(wanted); };
    const int start = repeated ? selected : 0;
    if (!repeated && matches(start)) {
        selected = start;
        return true;
    }
    for (int step = 1; step <= count; ++step) {
        const int i = (start + step) % count;
        if (matches(i)) {
            selected = i;
            return true;
        }
    }
    return true;
}

}
