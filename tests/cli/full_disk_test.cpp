/*
 * Starts cardcode-convert as a child process with its output or its temporary folder on a full
 * disk, then checks that it exits with 2, names the cause on its last error line and leaves no
 * output file. The fixture takes the disk's path from the environment and skips its tests when
 * none is set. The second test swaps the roles: a roomy output folder, a full temporary one.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Run on a disk with no room left (tests/support/on_a_full_disk.sh names it).
class ConvertOnAFullDisk : public testing::Test {
protected:
    void SetUp() override
    {
        if (fullDisk.isEmpty()) GTEST_SKIP() << "CARDCODE_FULL_DISK names no full disk";
    }

    // cardcode-convert's one line on standard error, and its exit code.
    std::pair<int, QString> Convert(const QStringList& arguments, const QString& temporaryFolder = QDir::tempPath())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is inherited, so the child differs from its parent in TMPDIR
        // alone.
        environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CARDCODE_CONVERT), arguments);
        process.write("1234567890\n42\n");
        // This marks the end of the input; a child still reading cards would otherwise wait until
        // the 30 seconds run out.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        return {process.exitCode(), lines.isEmpty() ? QString() : lines.last()};
    }

    // Set when the fixture is constructed, so SetUp can already test it.
    const QString fullDisk = qEnvironmentVariable("CARDCODE_FULL_DISK");
    QTemporaryDir roomy;
};

TEST_F(ConvertOnAFullDisk, SaysTheDiskIsFullAndNamesTheFile)
{
    for (const char* format : {"tsv", "csv", "json", "xlsx"}) {
        const QString output = fullDisk + "/cards." + format;
        const auto [exitCode, message] = Convert({"--format", format, "--output", output});
        EXPECT_EQ(exitCode, 2) << format;
        EXPECT_EQ(message.toStdString(), "cardcode-convert: cannot write '" + output.toStdString() + "': 磁碟空間不足 (disk full)")
            << format;
        EXPECT_FALSE(QFile::exists(output)) << format;
    }
}

// A workbook is put together in the temporary folder first.
TEST_F(ConvertOnAFullDisk, NamesTheTemporaryFolderWhenItIsTheFullOne)
{
    const QString output = roomy.filePath(QStringLiteral("cards.xlsx"));
    const auto [exitCode, message] = Convert({"--format", "xlsx", "--output", output}, fullDisk);
    EXPECT_EQ(exitCode, 2);
    EXPECT_EQ(message.toStdString(), "cardcode-convert: cannot write '" + output.toStdString() + "': 暫存資料夾「" +
                                         fullDisk.toStdString() + "」磁碟空間不足 (disk full)");
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
