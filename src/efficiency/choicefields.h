#pragma once
// The answers of the national model (Sì / No / N.C.) and its flags, bound to
// their record fields: each field is a hidden txt<Name> holding the stored
// letter, shown as small check boxes of which at most one is ticked.
#include <cstddef>

class QWidget;

namespace ChoiceFields {

enum class Kind { YesNo, YesNoNC, Flag };

struct Choice {
    const char *field; // "LocaleIdoneo": the boxes are optLocaleIdoneoSi, ...No, ...NC
    const char *caption;
    int x, y;
    Kind kind = Kind::YesNoNC;
};

// An answer takes 374 pixels: its caption on up to two lines, then the boxes.
// A flag is one box with its caption beside it.
void place(QWidget *page, const Choice *choices, std::size_t count);
template <std::size_t N>
void place(QWidget *page, const Choice (&choices)[N]) {
    place(page, choices, N);
}

}
