/*
 * Builds, for each choice, a hidden line edit named txt<field> that holds the stored letter, plus
 * the check boxes named opt<field> or opt<field><suffix> that show it. place lays out a flag as
 * one wide box, or an answer as a word-wrapped caption followed by two or three boxes. bindBoxes
 * then ties the boxes and the field together in both directions. The field alone holds the answer:
 * a box writes its letter into it, and every change of its text resets all the boxes with their
 * signals blocked, so at most one stays ticked.
 */
#include "choicefields.h"

#include "reportrecord.h"

#include "forms/cardlayout.h"
#include "gui/style.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <vector>

namespace ChoiceFields {

namespace {

// One answer box: the suffix ends its object name, the caption is shown beside it, and the letter
// refers to the Answer constant stored when it is ticked.
struct Box {
    const char *suffix;
    const char *caption;
    const QString &letter;
};

QCheckBox *box(QWidget *page, const QString &name, const QString &caption, const QRect &geometry) {
    auto *b = new QCheckBox(caption, page);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(Style::labelFont());
    return b;
}

// Ticking a box stores its letter and clears the others; clearing the
// ticked one leaves the answer blank. A letter loaded into the field ticks
// its box.
void bindBoxes(QLineEdit *field, const std::vector<std::pair<QCheckBox *, QString>> &boxes) {
    for (const auto &[b, letter] : boxes) {
        // The letter is copied into the lambda, so it does not depend on the vector passed in.
        QObject::connect(b, &QCheckBox::toggled, field, [field, letter = letter](bool ticked) {
            // Unticking clears the field only while it still holds this box's letter. Ticking
            // another box has already replaced the letter and unticked this one with signals
            // blocked, so this branch does not run then.
            if (ticked)
                field->setText(letter);
            else if (field->text() == letter)
                field->clear();
        });
    }
    QObject::connect(field, &QLineEdit::textChanged, field, [boxes](const QString &text) {
        for (const auto &[b, letter] : boxes) {
            // Without the blocker, setChecked would emit toggled and the first lambda would write
            // into the field again, or clear it, from inside its own textChanged.
            const QSignalBlocker quiet(b);
            // The text is trimmed before comparing, so a loaded " S" still ticks the box whose
            // letter is "S"; a text matching no letter leaves every box clear.
            b->setChecked(text.trimmed() == letter);
        }
    });
}

}

void place(QWidget *page, const Choice *choices, std::size_t count) {
    using namespace Efficiency;
    // The order matters: YesNo takes the first two entries, YesNoNC all three. The suffixes give
    // names such as optLocaleIdoneoSi, optLocaleIdoneoNo and optLocaleIdoneoNC.
    static const Box kAnswers[] = {{"Si", "S\u00EC", Answer::yes}, {"No", "No", Answer::no},
                                   {"NC", "N.C.", Answer::notApplicable}};
    for (std::size_t i = 0; i < count; ++i) {
        const Choice &c = choices[i];
        const QString name = QLatin1String(c.field);
        auto *field = new QLineEdit(page);
        field->setObjectName(QStringLiteral("txt") + name);
        field->hide();
        std::vector<std::pair<QCheckBox *, QString>> boxes;
        // A flag stores Answer::yes when ticked and nothing when clear.
        if (c.kind == Kind::Flag) {
            boxes.push_back({box(page, QStringLiteral("opt") + name, QString::fromUtf8(c.caption),
                                 QRect(c.x, c.y, 374, CardLayout::FieldHeight)),
                             Answer::yes});
        } else {
            // The caption starts 7 pixels above the boxes and is 38 pixels high, room for two
            // wrapped lines in 222 pixels. The boxes then start at x + 228, 50 pixels apart: x +
            // 228, x + 278 and x + 328.
            QLabel *caption = Style::caption(page, QString::fromUtf8(c.caption), QRect(c.x, c.y - 7, 222, 38));
            caption->setWordWrap(true);
            const int shown = c.kind == Kind::YesNoNC ? 3 : 2;
            for (int k = 0; k < shown; ++k)
                boxes.push_back({box(page, QStringLiteral("opt") + name + QLatin1String(kAnswers[k].suffix),
                                     QString::fromUtf8(kAnswers[k].caption),
                                     QRect(c.x + 228 + k * 50, c.y, 50, CardLayout::FieldHeight)),
                                 kAnswers[k].letter});
        }
        bindBoxes(field, boxes);
    }
}

}
