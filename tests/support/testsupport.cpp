#include "testsupport.h"

#include "platform/clock.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace TestRegistry {
std::vector<std::pair<const char *, Factory>> &all() {
    static std::vector<std::pair<const char *, Factory>> tests;
    return tests;
}
}

ProgramFolderFixture::ProgramFolderFixture() {
    ProgramFolder::setOverride(m_dir.path());
    Clock::fix(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0)));
}

ProgramFolderFixture::~ProgramFolderFixture() {
    ProgramFolder::setOverride(QString());
    Clock::fix(QDateTime());
}

QString ProgramFolderFixture::path() const { return m_dir.path() + u'/'; }

QString ProgramFolderFixture::file(const QString &name) const { return path() + name; }

QString fixturePath(const QString &name) { return QStringLiteral(ORDIVO_FIXTURES "/") + name; }

bool ProgramFolderFixture::copyFixture(const QString &name) const {
    QFile::remove(file(name));
    if (!QFile::copy(fixturePath(name), file(name)))
        return false;
    QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

QByteArray ProgramFolderFixture::bytes(const QString &name) const {
    QFile f(file(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void ProgramFolderFixture::writeBytes(const QString &name, const QByteArray &data) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

void saveScreenshot(QWidget *window, const QString &name) {
    const QString folder = qEnvironmentVariable("ORDIVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // A working screen is pictured by its fixed panel, whatever the screen size.
    QWidget *panel = window->findChild<QWidget *>(QStringLiteral("panel"), Qt::FindDirectChildrenOnly);
    (panel ? panel : window)->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

PrintDialogAnswer::PrintDialogAnswer(const QString &path) : m_path(path), m_timer(new QTimer) {
    // The dialog runs its own event loop: look for it from a timer.
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("QPrintDialog")) {
            m_timer->stop();
            answer(modal);
        }
    });
    m_timer->start();
}

PrintDialogAnswer::~PrintDialogAnswer() { delete m_timer; }

void PrintDialogAnswer::answer(QWidget *dialog) {
    ++shown;
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !printers || !file) {
        qWarning("PrintDialogAnswer: not Qt's own print dialog");
        dialog->close();
        return;
    }
    for (int i = 0; i < printers->count(); ++i)
        destinations << printers->itemText(i);
    if (m_path.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return;
    }
    printers->setCurrentIndex(printers->count() - 1);
    proposedFile = file->text();
    fileFieldEnabled = file->isEnabled();
    file->selectAll();
    QTest::keyClicks(file, m_path);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}
