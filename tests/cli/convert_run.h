#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// cardcode-convert started as a script would, and what it wrote read back.
struct TRun {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors; // Windows ends the error lines with CR LF; here they end with LF
};

// The test's environment with no language named, and settings of the
// tests' own where the window keeps the language chosen (none chosen):
// cardcode-convert speaks as written, Traditional Chinese.
inline QProcessEnvironment EnvironmentWithoutLanguage()
{
    static const QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_"))) {
            environment.remove(name);
        }
    }
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    // The C locale names no language, on every system: without it, Windows
    // would speak its own settings' language.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return environment;
}

// Runs cardcode-convert with the bytes on its standard input.
inline TRun Convert(const QStringList& arguments, const QByteArray& input = QByteArray(),
                    const QProcessEnvironment& environment = EnvironmentWithoutLanguage())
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
