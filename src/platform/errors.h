#pragma once
#include <QString>
#include <stdexcept>

// An error whose text is shown to the user as it stands.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
