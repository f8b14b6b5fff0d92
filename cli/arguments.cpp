#include "cli/arguments.h"

namespace cardcode {

TOutputFormat FormatNamed(const QString& name)
{
    if (name == QLatin1String("tsv")) return TOutputFormat::Tsv;
    if (name == QLatin1String("csv")) return TOutputFormat::Csv;
    if (name == QLatin1String("json")) return TOutputFormat::Json;
    if (name == QLatin1String("xlsx")) return TOutputFormat::Xlsx;
    throw TCommandError("unknown format '" + name.toStdString() + "': use csv, tsv, json or xlsx");
}

TConvertArguments ParseConvertArguments(const QStringList& arguments)
{
    TConvertArguments parsed;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            parsed.Inputs << argument;
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const bool hasValue = argument.contains(QLatin1Char('='));
        const auto value = [&]() -> QString {
            if (hasValue) return argument.section(QLatin1Char('='), 1);
            if (i + 1 >= arguments.size()) throw TCommandError(name.toStdString() + " needs a value");
            return arguments[++i];
        };
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("--format") || name == QLatin1String("-f")) {
            parsed.Format = FormatNamed(value());
        } else if (name == QLatin1String("--output") || name == QLatin1String("-o")) {
            parsed.Output = value();
            if (parsed.Output.isEmpty()) throw TCommandError("--output needs a file name");
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            parsed.Help = true;
        } else if (argument == QLatin1String("--version")) {
            parsed.Version = true;
        } else {
            throw TCommandError("unknown option '" + argument.toStdString() + "' (see --help)");
        }
    }
    if (parsed.Format == TOutputFormat::Xlsx && parsed.Output.isEmpty() && !parsed.Help && !parsed.Version) {
        throw TCommandError("xlsx needs --output FILE");
    }
    return parsed;
}

} // namespace cardcode
