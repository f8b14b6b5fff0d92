#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace cardcode {

enum class TOutputFormat { Tsv, Csv, Json, Xlsx };

struct TConvertArguments {
    TOutputFormat Format = TOutputFormat::Tsv;
    QString Output;      // empty: standard output
    QStringList Inputs;  // empty: standard input; "-" is standard input too
    bool Help = false;
    bool Version = false;
};

// A command that cannot be carried out (an unknown option, a file that
// cannot be read), in the one line printed for it.
class TCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of --format. Throws TCommandError.
TOutputFormat FormatNamed(const QString& name);

// The arguments after the program's name. Throws TCommandError.
TConvertArguments ParseConvertArguments(const QStringList& arguments);

inline constexpr const char* ConvertUsage =
    "Usage: cardcode-convert [--format csv|tsv|json|xlsx] [--output FILE] [FILE...]\n"
    "Converts each line of the files (or of standard input) as a card number into\n"
    "every access-control format, flags repeats and clashes, and writes one row per\n"
    "line. Exit status: 0 when every line converted, 1 when some did not (their rows\n"
    "are written with their status), 2 for a usage or file error.\n";

} // namespace cardcode
