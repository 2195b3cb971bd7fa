#pragma once
// How the cards browse: first, previous, next and last from the position on
// screen (empty for an unsaved record) and the number of records.
#include <QString>
#include <QtGlobal>
#include <functional>

enum class NavButton { First, Previous, Next, Last };

struct NavOutcome {
    enum Kind {
        Nothing,      // no visit result to show, no message
        EmptyArchive, // "L'archivio non contiene nessuna scheda."
        Read          // read record `position`
    };
    Kind kind = Nothing;
    qint64 position = 0;
    bool clearPosition = false; // Next on an empty archive also empties the position
};

// `count` is asked only when the rule needs it: Previous on record 1 stops before.
NavOutcome navigate(NavButton button, const QString &position, const std::function<qint64()> &count);

namespace Navigation {
inline const QString emptyArchiveMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
}
