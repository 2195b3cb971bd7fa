/*
 * Checks the firm logo: its built-in euro and blank pictures, loading Logo.bmp with a fall back to
 * the default, saving, and the TfrmLogo screen's buttons. init gives each test its own
 * ProgramFolderFixture and cleanup drops it, so stored logos never carry over between tests.
 * Screens go through show before any click, so they are exposed and active when the mouse events
 * arrive.
 */
#include "support/fifo.h"
#include "support/testsupport.h"

#include "forms/frmlogo.h"
#include "forms/logo.h"
#include "gui/filedialogs.h"
#include "gui/messages.h"
#include "gui/picturebutton.h"
#include "platform/programfolder.h"
#include "platform/wholefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {
// Returns false at the first pixel that is not pure white; an image with no pixels counts as
// white.
bool allWhite(const QImage &picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}
// Both sides are converted to RGB32 first, so a picture read back from BMP compares equal to one
// built in memory in another format.
bool sameImage(const QImage &a, const QImage &b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
}

class TestLogo : public QObject {
    Q_OBJECT
private slots:
    void init() { folder = std::make_unique<ProgramFolderFixture>(); }
    void cleanup() { folder.reset(); }

    void builtInPictures() {
        const QImage euro = Logo::defaultLogo();
        QCOMPARE(euro.size(), QSize(297, 184));
        QCOMPARE(euro.pixel(0, 0), qRgb(255, 255, 255));
        // Counts strongly blue, weakly red pixels. More than 2000 of the 297×184 = 54648 pixels
        // means a drawn sign rather than a blank or a few stray dots.
        int blue = 0;
        for (int y = 0; y < euro.height(); ++y)
            for (int x = 0; x < euro.width(); ++x)
                if (qBlue(euro.pixel(x, y)) > 150 && qRed(euro.pixel(x, y)) < 100)
                    ++blue;
        QVERIFY(blue > 2000); // a sign, not a speck
        QCOMPARE(Logo::blankLogo().size(), QSize(2, 2));
        QVERIFY(allWhite(Logo::blankLogo()));
    }

    void loadFallsBackToTheDefault_data() {
        QTest::addColumn<QByteArray>("stored"); // empty: no Logo.bmp
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("unreadable") << QByteArray("BM non una bitmap") << true;
        QTest::newRow("stored logo") << QByteArray("store") << false;
        // Opening a FIFO for reading blocks until a writer appears, so load must fall back to the
        // default without ever opening the pipe.
        QTest::newRow("FIFO in its place") << QByteArray("fifo") << true; // never waited on
    }
    void loadFallsBackToTheDefault() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, isDefault);
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        // Only the fifo row creates the pipe; the optional removes it when the test ends.
        std::optional<FifoInPlace> fifo;
        if (stored == "store")
            QVERIFY(Logo::save(red));
        else if (stored == "fifo")
            fifo.emplace(folder->file(Logo::fileName));
        else if (!stored.isEmpty())
            folder->writeBytes(Logo::fileName, stored);
        QVERIFY(sameImage(Logo::load(), isDefault ? Logo::defaultLogo() : red));
        // For the fifo row, the pipe must have been made but never opened by load.
        QVERIFY(!fifo || (fifo->made() && !fifo->opened()));
    }

    void firstRunShowsAndStoresTheEuroSign() {
        TfrmLogo screen(nullptr);
        show(screen);
        QVERIFY(sameImage(screen.picture(), Logo::defaultLogo()));
        QVERIFY(!screen.imgLogo->pixmap().isNull());
        // Applying on a first run hides the screen and writes the default picture as a bitmap,
        // which is recognised by its "BM" header.
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        QVERIFY(folder->bytes(Logo::fileName).startsWith("BM"));
        QVERIFY(sameImage(QImage(folder->file(Logo::fileName)), Logo::defaultLogo()));
    }

    void eraserStoresTheBlankAndEuroBringsTheSignBack() {
        TfrmLogo screen(nullptr);
        show(screen);
        // The eraser puts the 2×2 blank in place, and clicking the euro picture brings the default
        // back. The blank is erased in again before applying, so the stored file must be the white
        // 2×2.
        QTest::mouseClick(screen.btnCancLogo, Qt::LeftButton);
        QVERIFY(sameImage(screen.picture(), Logo::blankLogo()));
        QTest::mouseClick(screen.imgEuro, Qt::LeftButton);
        QVERIFY(sameImage(screen.picture(), Logo::defaultLogo()));
        QTest::mouseClick(screen.btnCancLogo, Qt::LeftButton);
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        const QImage stored(folder->file(Logo::fileName), "BMP");
        QCOMPARE(stored.size(), QSize(2, 2));
        QVERIFY(allWhite(stored));
    }

    void chosenJpegIsStoredAsBitmap() {
        QTemporaryDir elsewhere;
        const QString jpeg = elsewhere.filePath(QStringLiteral("ditta.jpg"));
        QImage green(297, 184, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        QVERIFY(green.save(jpeg, "JPG"));
        // The test expects Answer to hand jpeg back as the dialog's choice and to record the title
        // and filters it was asked with.
        FileDialogs::Answer answer(jpeg);
        TfrmLogo screen(nullptr);
        show(screen);
        QTest::mouseClick(screen.btnSfoglia, Qt::LeftButton);
        QCOMPARE(answer.askedTitle, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
        QCOMPARE(answer.askedFilters,
                 (QStringList{"Immagine JPEG (*.jpg *.jpeg)", "Immagine Bitmap (*.bmp)"}));
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        QVERIFY(folder->bytes(Logo::fileName).startsWith("BM"));
        const QImage stored(folder->file(Logo::fileName), "BMP");
        QCOMPARE(stored.size(), QSize(297, 184));
        // JPEG compression shifts colours a little, so the centre pixel (148, 92 of 297×184) is
        // checked against ranges around (0, 160, 0) rather than exactly.
        const QRgb centre = stored.pixel(148, 92);
        QVERIFY(qGreen(centre) > 130 && qRed(centre) < 30 && qBlue(centre) < 30);
    }

    void unreadableChoiceShowsTheDefault() {
        folder->writeBytes(QStringLiteral("rotto.jpg"), "non una immagine");
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(Logo::save(red));
        FileDialogs::Answer answer(folder->file(QStringLiteral("rotto.jpg")));
        TfrmLogo screen(nullptr);
        show(screen);
        // The screen opens on the stored red logo.
        QVERIFY(sameImage(screen.picture(), red));
        QTest::mouseClick(screen.btnSfoglia, Qt::LeftButton);
        // A choice that cannot be read replaces the shown picture with the default instead of
        // keeping the previous one.
        QVERIFY(sameImage(screen.picture(), Logo::defaultLogo()));
    }

    void annullaWritesNothing() {
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(Logo::save(red));
        const QByteArray before = folder->bytes(Logo::fileName);
        QString caption;
        QPointer<TfrmLogo> opened;
        // TfrmLogo::open is modal and blocks, so the clicks are queued on a zero timer that fires
        // inside the modal's event loop. The QPointer going null afterwards shows that the screen
        // was deleted once it closed.
        QTimer::singleShot(0, [&] {
            opened = qobject_cast<TfrmLogo *>(QApplication::activeModalWidget());
            QVERIFY(opened);
            caption = opened->windowTitle();
            QTest::mouseClick(opened->btnCancLogo, Qt::LeftButton);
            // The logo is erased and then the screen is cancelled, so the file on disk must keep
            // its earlier bytes.
            QTest::mouseClick(opened->btnAnnulla, Qt::LeftButton);
        });
        QWidget owner;
        TfrmLogo::open(&owner);
        QCOMPARE(caption, QStringLiteral(" Impostazione logo"));
        QVERIFY(opened.isNull());
        QCOMPARE(folder->bytes(Logo::fileName), before);
    }

    // A logo that cannot be written is said so; the screen stays open with
    // the chosen picture and the disk is left as it was.
    void unwritableLogoWarnsAndStaysOpen() {
        // A directory named Logo.bmp makes every save fail.
        QVERIFY(QDir().mkdir(folder->file(Logo::fileName))); // a folder in its place cannot be replaced
        Messages::Recorder recorder;
        TfrmLogo screen(nullptr);
        show(screen);
        QTest::mouseClick(screen.btnCancLogo, Qt::LeftButton);
        QTest::mouseClick(screen.btnApplica, Qt::LeftButton);
        // Exactly one warning is shown, and the screen keeps the blank the user chose.
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(int(recorder.last().kind), int(Messages::Kind::Warning));
        QVERIFY(recorder.last().text.startsWith(QLatin1String("Attenzione:")));
        QVERIFY(screen.isVisible());
        QVERIFY(sameImage(screen.picture(), Logo::blankLogo()));
        QVERIFY(QFileInfo(folder->file(Logo::fileName)).isDir());
        // QDir::Files leaves out the Logo.bmp directory itself, so any entry here would be a
        // leftover file from the failed save.
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty()); // no stray temporary file
    }

    // A small logo is only buffered until the end: a full disk then must not
    // leave an empty Logo.bmp behind.
    void fullDiskKeepsThePreviousLogo_data() {
        QTest::addColumn<bool>("realDisk");
        // The real file system row is skipped where it cannot be mounted.
        QTest::newRow("200 KiB file system") << true;
        QTest::newRow("injected failure") << false;
    }
    void fullDiskKeepsThePreviousLogo() {
        QFETCH(bool, realDisk);
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        std::optional<SmallFileSystem> disk;
        if (realDisk) {
            disk.emplace();
            SKIP_UNLESS_MOUNTED(*disk);
        }
        // A first logo is saved while the disk still has room, so there is a previous file to
        // keep.
        QVERIFY(Logo::save(red));
        const QByteArray before = readFile(ProgramFolder::file(Logo::fileName));
        std::optional<WholeFile::InjectedFailure> failure;
        if (realDisk)
            disk->fill();
        else
            failure.emplace(WholeFile::Stage::Flush);
        // The save must report failure and leave the earlier bytes exactly as they were.
        QVERIFY(!Logo::save(Logo::blankLogo()));
        QCOMPARE(readFile(ProgramFolder::file(Logo::fileName)), before);
    }

private:
    static QByteArray readFile(const QString &path) {
        QFile f(path);
        // An unreadable or missing file reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void show(TfrmLogo &screen) {
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Activating the window sends focus and clicks to the screen under test.
        QApplication::setActiveWindow(&screen);
    }

    std::unique_ptr<ProgramFolderFixture> folder;
};

ORDIVO_TEST(TestLogo)
#include "tst_logo.moc"
