#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace cardcode {

// The bytes of an input file, or of standard input for "-". Throws
// TCommandError with "cannot read '<input>': <reason>".
QByteArray ReadInput(const QString& input);

// Text for standard output: a console window takes it as text, a file or a
// pipe as UTF-8 bytes. Throws TFileError.
void WriteToStandardOutput(const std::string& text);

} // namespace cardcode
