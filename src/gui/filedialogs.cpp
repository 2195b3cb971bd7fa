/*
 * Shows the file-open dialog, unless a test Answer is alive: then it records what was asked and
 * returns the prepared path.
 */
#include "filedialogs.h"

#include <QFileDialog>

namespace FileDialogs {

namespace {
Answer *&currentAnswer() {
    static Answer *answer = nullptr;
    return answer;
}
}

QString openFile(QWidget *parent, const QString &title, const QStringList &filters) {
    if (Answer *a = currentAnswer()) {
        a->askedTitle = title;
        a->askedFilters = filters;
        return a->path;
    }
    return QFileDialog::getOpenFileName(parent, title, QString(), filters.join(QStringLiteral(";;")));
}

// Only one Answer is current: a newer one replaces it, and destroying either clears it.
Answer::Answer(QString p) : path(std::move(p)) { currentAnswer() = this; }
Answer::~Answer() { currentAnswer() = nullptr; }

}
