// Pictures of the program folder: those the build paints at 2x show at half their pixel size,
// any other picture (a chamber's own logo) at its own size.
#include "refdata/Paths.h"
#include "support/TestSupport.h"
#include "ui/Application.h"
#include "ui/controls/ProgramPicture.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmMeld1.h"

#include <QDirIterator>
#include <QImageWriter>
#include <QLabel>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// A 200 x 80 picture at path, marked as painted at 2x or not.
void writePicture(const QString& path, bool marked) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QImageWriter writer(path);
    if (marked)
        writer.setText(QString::fromLatin1(kPictureScaleKey), QString::fromLatin1(kPictureScaleDouble));
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
}

} // namespace

class tst_ProgramPicture : public QObject {
    Q_OBJECT

private slots:
    void scaleFollowsTheMark_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QSize>("shown"); // size in device-independent pixels
        QTest::newRow("own JPEG logo") << u"gfx/logo-hwk.jpg"_s << false << QSize(200, 80);
        QTest::newRow("own PNG") << u"gfx/hinweis.png"_s << false << QSize(200, 80);
        QTest::newRow("painted JPEG") << u"gfx/logo-hwk.jpg"_s << true << QSize(100, 40);
        QTest::newRow("painted PNG") << u"gfx/buttons/start.png"_s << true << QSize(100, 40);
    }
    void scaleFollowsTheMark() {
        QFETCH(QString, file);
        QFETCH(bool, marked);
        QFETCH(QSize, shown);
        TempFolders folders;
        writePicture(folders.program() + u'/' + file, marked);
        const QPixmap picture = programPicture(file);
        QCOMPARE(picture.size(), QSize(200, 80));
        QCOMPARE(picture.deviceIndependentSize().toSize(), shown);
    }

    void missingOrUnreadableIsNull() {
        TempFolders folders;
        QVERIFY(programPicture(u"gfx/fehlt.png"_s).isNull());
        writeBytes(folders.program() + u"/gfx/kaputt.png"_s, "kein Bild");
        QVERIFY(programPicture(u"gfx/kaputt.png"_s).isNull());
    }

    // Everything the build paints as PNG or JPEG carries the mark.
    void builtPicturesAreDouble() {
        setProgramFolder(QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER));
        int seen = 0;
        QDirIterator it(programFile(u"gfx"_s), {u"*.png"_s, u"*.jpg"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(programFolder()).relativeFilePath(it.next());
            QCOMPARE(programPicture(relative).devicePixelRatio(), 2.0);
            ++seen;
        }
        setProgramFolder(QString());
        QVERIFY(seen > 10);
    }

    // The same buttons on every page and window: each picture file is read once a run, also by
    // a second program in the same process.
    void eachPictureIsReadOnce() {
        TempFolders folders(true);
        RecordingSink sink;
        int files = 0;
        QDirIterator it(folders.program() + u"/gfx"_s, {u"*.png"_s, u"*.jpg"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++files;
        const int before = programPictureReads();
        {
            Application app;
            QVERIFY(app.start(QSize(800, 600)));
            app.showMainMenu();
            app.shell().buildPages();
            app.shell().errors().showWindow();
            app.shell().showHelp();
        }
        const int read = programPictureReads() - before;
        QVERIFY2(read > 5 && read <= files, qPrintable(u"%1 reads of %2 files"_s.arg(read).arg(files)));
        {
            Application again;
            QVERIFY(again.start(QSize(800, 600)));
            again.shell().buildPages();
        }
        QCOMPARE(programPictureReads() - before, read);
    }

    // A picture replaced while the program runs (an update) shows as it is now.
    void replacedPictureIsReadAgain() {
        TempFolders folders;
        const QString file = folders.program() + u"/gfx/buttons/start.png"_s;
        writePicture(file, true);
        QCOMPARE(programPicture(u"gfx/buttons/start.png"_s).size(), QSize(200, 80));
        QVERIFY(QFile::remove(file));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage bigger(300, 90, QImage::Format_RGB32);
        bigger.fill(Qt::red);
        QVERIFY(bigger.save(file));
        QCOMPARE(programPicture(u"gfx/buttons/start.png"_s).size(), QSize(300, 90));
        QVERIFY(QFile::remove(file));
        QVERIFY(programPicture(u"gfx/buttons/start.png"_s).isNull());
    }

    // A chamber's own logo on the main menu keeps its size.
    void ownLogoOnTheMainMenu() {
        TempFolders folders(true);
        RecordingSink sink;
        writePicture(folders.program() + u"/gfx/logo-hwk.jpg"_s, false);
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        const auto* logo = app.mainMenu().findChild<QLabel*>(u"Image2"_s);
        QVERIFY(logo);
        QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(200, 80));
    }
};

QTEST_MAIN(tst_ProgramPicture)
#include "tst_ProgramPicture.moc"
