#include "support/testsupport.h"

#include "app/startup.h"
#include "contracts/frmcontratto.h"
#include "customers/customerlists.h"
#include "customers/frmclienti.h"
#include "forms/screens.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "search/exportscreens.h"
#include "search/searchscreens.h"
#include "shell/passwordstore.h"
#include "storage/layouts.h"
#include "worksheets/frmdariconsegnare.h"
#include "worksheets/frmlavoro.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <unistd.h>

// Every archive damaged in the ways a disk or another program damages it:
// each screen that reads it opens, browses and lists without a crash, and
// writes nothing.
namespace {

enum class Damage { CutMidRecord, LengthOverField, AllFF, SparseGiB };

QByteArray sha(const QString &path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result();
}

}

class TestDamagedArchives : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolderFixture> folder;

    void damage(const QString &path, const RecordLayout &layout, Damage how) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringList values(layout.fieldCount());
        for (int i = 0; i < layout.fieldCount(); ++i)
            values[i] = QStringLiteral("x");
        const QByteArray record = layout.encode(values);
        switch (how) {
        case Damage::CutMidRecord:
            f.write(record + record + record.left(record.size() / 2));
            break;
        case Damage::LengthOverField: {
            QByteArray bad = record;
            for (int i = 0; i < layout.fieldCount(); ++i)
                bad[layout.offset(i)] = char(0xFF); // more than the field holds
            f.write(record + bad + bad);
            break;
        }
        case Damage::AllFF:
            f.write(QByteArray(record.size() * 3, char(0xFF)));
            break;
        case Damage::SparseGiB:
            QVERIFY(::ftruncate(f.handle(), qint64(1) << 30) == 0);
            break;
        }
    }

    void browse(QWidget *card) {
        card->show();
        for (const char *name : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro", "cmdPrimo", "cmdAvanti"}) {
            auto *button = card->findChild<PictureButton *>(QString::fromLatin1(name));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        card->hide();
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        folder = std::make_unique<ProgramFolderFixture>();
        PasswordStore::store(PasswordStore::initialPassword);
        Startup::createScreens();
    }
    void cleanupTestCase() {
        Startup::destroyScreens();
        folder.reset();
    }

    void everyScreenReadsADamagedArchiveAndWritesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("damage");
        const QList<QPair<const char *, Damage>> damages = {{"cut mid-record", Damage::CutMidRecord},
                                                             {"length over field", Damage::LengthOverField},
                                                             {"all 0xFF", Damage::AllFF},
                                                             {"1 GiB sparse", Damage::SparseGiB}};
        for (const char *file : {"Clienti.pro", "Contratti.pro", "2026.lav"})
            for (const auto &[name, how] : damages)
                QTest::addRow("%s, %s", file, name) << QString::fromLatin1(file) << int(how);
    }
    void everyScreenReadsADamagedArchiveAndWritesNothing() {
        QFETCH(QString, file);
        QFETCH(int, damage);
        const QString path = folder->file(file);
        const RecordLayout &layout = file == QLatin1String("Clienti.pro")     ? Layouts::cliente()
                                     : file == QLatin1String("Contratti.pro") ? Layouts::contratto()
                                                                              : Layouts::lavoro();
        this->damage(path, layout, Damage(damage));
        const qint64 sizeBefore = QFileInfo(path).size();
        const QByteArray before = sha(path);
        {
            Messages::Recorder recorder;
            recorder.confirmAnswer = false;
            if (file == QLatin1String("Clienti.pro")) {
                browse(frmClienti);
                { TfrmScadenzario list(nullptr); list.show(); }
                { TfrmRicontatta list(nullptr); list.show(); }
                { TfrmTrovaClienti find(frmClienti); find.lblMemory->setText(QStringLiteral("clienti")); find.show(); find.btnCercaClick(); }
                { TfrmExpClienti exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); }
            } else if (file == QLatin1String("Contratti.pro")) {
                browse(frmContratto);
                { TfrmTrovaContratti find(frmContratto); find.lblMemory->setText(QStringLiteral("contratti")); find.show(); find.btnCercaClick(); }
                { TfrmExpContratti exp(nullptr); exp.show(); QVERIFY(exp.grdRecords->model()); }
            } else {
                frmLavoro->lblFile->setText(path);
                browse(frmLavoro);
                { TfrmDaRiconsegnare list(nullptr); list.show(); }
                { TfrmTrovaLavoro find(frmLavoro, path); find.lblMemory->setText(QStringLiteral("lavoro")); find.show(); find.btnCercaClick(); }
                { TfrmExpLavoro exp(nullptr, path); exp.show(); QVERIFY(exp.grdRecords->model()); }
            }
        }
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(sha(path), before);
        // Reading is no reason for a copy: backups come before writes only.
        QVERIFY(!QDir(folder->file(QStringLiteral("Backup"))).exists());
        QFile::remove(path);
    }
};

ORDIVO_TEST(TestDamagedArchives)
#include "tst_damagedarchives.moc"
