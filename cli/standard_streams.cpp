/*
 * Reads an input whole and writes standard output one piece per call. Read failures leave as
 * TCommandError, ready for main; write failures leave as TFileError, which WriteOutput turns into
 * a TCommandError.
 */
#include "cli/standard_streams.h"

#include "cli/arguments.h"
#include "cli/platform/console.h"
#include "files/saved_file.h"

#include <QFile>

namespace cardcode {

QByteArray ReadInput(const QString& input)
try {
    if (input != QLatin1String("-")) return ReadWholeFile(input);
    QFile standardInput;
    if (!standardInput.open(stdin, QIODevice::ReadOnly)) throw TFileError(input, standardInput.errorString());
    return standardInput.readAll();
} catch (const TFileError& error) {
    throw TCommandError("cannot read '" + error.Path.toStdString() + "': " + error.Reason.toStdString());
}

void WriteToStandardOutput(const std::string& text)
{
    switch (WriteToConsole(stdout, text)) {
    case TConsoleWrite::Written: return;
    case TConsoleWrite::Failed:
        throw TFileError(QStringLiteral("standard output"), QStringLiteral("the console window took no text"));
    case TConsoleWrite::NotAConsole: break;
    }
    const QByteArray bytes = QByteArray::fromStdString(text);
    QFile standardOutput;
    // QFile does not close a stream it was handed, so the next piece can open stdout again. The
    // flush brings a late write error out while it can still be thrown.
    if (!standardOutput.open(stdout, QIODevice::WriteOnly) || standardOutput.write(bytes) != bytes.size() ||
        !standardOutput.flush()) {
        throw TFileError(QStringLiteral("standard output"), standardOutput.errorString());
    }
}

} // namespace cardcode
