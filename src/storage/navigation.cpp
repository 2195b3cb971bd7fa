/*
 * Maps a browse button to the record number to read, asking for the record count only after the
 * Previous-on-1 check.
 */
#include "navigation.h"

#include "platform/text.h"

NavOutcome navigate(NavButton button, const QString &positionText, const std::function<qint64()> &count) {
    const QString p = Text::trimmed(positionText);
    const qint64 position = p.toLongLong(); // empty (or unreadable) counts as 0
    if (button == NavButton::Previous && p == QLatin1String("1"))
        return {};
    const qint64 c = count();
    if (c <= 0)
        return {NavOutcome::EmptyArchive, 0, button == NavButton::Next};
    switch (button) {
    case NavButton::First:
        return {NavOutcome::Read, 1, false};
    case NavButton::Last:
        return {NavOutcome::Read, c, false};
    case NavButton::Next:
        if (position >= c)
            return {};
        return {NavOutcome::Read, position + 1, false};
    case NavButton::Previous:
        // An empty position reads as 0, so Previous from there, or from 2, goes to record 1, and
        // Next from 0 goes to 1.
        if (position <= 2)
            return {NavOutcome::Read, 1, false};
        return {NavOutcome::Read, position - 1, false};
    }
    return {};
}
