/*
 * Checks what the operator is told when a save runs out of disk space, for the log, the CSV and
 * the workbook. The fixture needs a folder on a full disk, named by an environment variable, and
 * puts one entry and one scanned card into the windows first. The tests then save through the same
 * windows and compare the recorded error boxes with the exact expected texts.
 */
#include "window_fixture.h"

#include "ui/batch/batch_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace cardcode {
namespace {

// Run on a disk with no room left (tests/support/on_a_full_disk.sh names it).
class SavingOnAFullDisk : public WindowTest {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no window is
        // prepared when there is no full disk.
        if (fullDisk.isEmpty()) GTEST_SKIP() << "CARDCODE_FULL_DISK names no full disk";
        WindowTest::SetUp();
        PressEnter("ediIn");
        window.BatchWindow().AddScannedCard(QStringLiteral("42"));
    }

    void SaveThroughTheDialog(const QString& path)
    {
        // The handler is set before the click because the modal dialog holds up the click until it
        // closes. It takes the path by value, as it runs later.
        WhenModal([path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(&Find("save"), Qt::LeftButton);
    }

    QString Shown(const QString& message)
    {
        // A recorded error is compared as title, bar, message; the title is derived from the
        // running test program, so renaming the binary does not break the expectation.
        return QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower() + "|" + message;
    }

    const QString fullDisk = qEnvironmentVariable("CARDCODE_FULL_DISK");
    // Created with the fixture, before a test redirects TMPDIR, so it lies in the usual temporary
    // folder and the target itself has room.
    QTemporaryDir roomy;
};

TEST_F(SavingOnAFullDisk, TheErrorBoxSaysTheDiskIsFullAndNamesTheFile)
{
    const QString log = fullDisk + "/記錄.txt";
    SaveThroughTheDialog(log);
    const QString csv = fullDisk + "/卡號.csv";
    window.BatchWindow().ExportCsv(csv);
    const QString xlsx = fullDisk + "/卡號.xlsx";
    window.BatchWindow().ExportXlsx(xlsx);

    QStringList expected;
    // The same order as the three saves above, since the recorded list is compared in sequence. A
    // failed save must also leave no partial file behind.
    for (const QString& path : {log, csv, xlsx}) {
        expected << Shown(QString::fromUtf8("無法寫入「%1」:磁碟空間不足 (disk full)").arg(path));
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_EQ(errors.shown, expected);
}

// A workbook is put together in the temporary folder first.
TEST_F(SavingOnAFullDisk, AWorkbookNamesTheTemporaryFolderWhenItIsTheFullOne)
{
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    // Redirected only around the export, so that just the workbook's temporary files meet the full
    // disk.
    qputenv("TMPDIR", fullDisk.toLocal8Bit());
    const QString xlsx = roomy.filePath(QString::fromUtf8("卡號.xlsx"));
    window.BatchWindow().ExportXlsx(xlsx);
    qputenv("TMPDIR", temporaryFolder);

    EXPECT_EQ(errors.shown, QStringList{Shown(QString::fromUtf8("無法寫入「%1」:暫存資料夾「%2」磁碟空間不足 (disk full)")
                                                  .arg(xlsx, fullDisk))});
    EXPECT_FALSE(QFile::exists(xlsx));
}

} // namespace
} // namespace cardcode
