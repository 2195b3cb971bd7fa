#include "singlelinevalidator.h"

#include "platform/text.h"

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const {
    const QString kept = Text::singleLine(input);
    if (kept.size() != input.size()) {
        pos = int(Text::singleLine(input.left(pos)).size()); // the cursor stays after what was before it
        input = kept;
    }
    return Acceptable;
}
