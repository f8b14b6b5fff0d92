#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

// cardcode-convert started as a script would, and what it wrote read back.
struct TRun {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors; // Windows ends the error lines with CR LF; here they end with LF
};

// Runs cardcode-convert with the bytes on its standard input.
inline TRun Convert(const QStringList& arguments, const QByteArray& input = QByteArray(),
                    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CARDCODE_CONVERT), arguments);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError().replace("\r\n", "\n")};
}

// A file written, as a reader that shares no code with ours (read_csv.py,
// read_xlsx.py) reports it in JSON.
inline QJsonDocument ReadBack(const char* reader, const QString& path)
{
    QProcess process;
    process.start(QString::fromUtf8(reader), {path});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}
