/*
 * Reads the arguments of the frame, tag and number commands in one pass from left to right,
 * gathering operands, options and the command. Whatever depends on the command is checked after
 * the pass, because the command may stand behind its options. An unknown option is only remembered
 * on the way, and the result is empty when no command was named or when help or the version is
 * asked for.
 */
#include "cli/frame_arguments.h"

namespace cardcode {
namespace {

struct TCommandName {
    const char* Option;
    TFrameCommand Command;
};

constexpr TCommandName Commands[] = {
    {"--decode", TFrameCommand::Decode},
    {"--encode", TFrameCommand::Encode},
    {"--uhf", TFrameCommand::Uhf},
    {"--match", TFrameCommand::Match},
};

// Compares the whole argument, so --decode=1 names no command and ends up as an unknown option.
std::optional<TFrameCommand> CommandNamed(const QString& argument)
{
    for (const TCommandName& name : Commands) {
        if (argument == QLatin1String(name.Option)) return name.Command;
    }
    return std::nullopt;
}

int StartByte(const QString& text)
{
    bool ok = false;
    const int byte = text.toInt(&ok);
    if (!ok || byte < 1) {
        throw TCommandError("--start needs a byte number: 1 is the EPC's first byte, not '" + text.toStdString() + "'");
    }
    return byte;
}

void CheckOperands(const TFrameArguments& parsed)
{
    const auto count = parsed.Operands.size();
    switch (parsed.Command) {
    case TFrameCommand::Decode:
        if (count == 0) throw TCommandError("--decode needs at least one frame");
        break;
    case TFrameCommand::Encode:
        if (count < 2 || count > 3) throw TCommandError("--encode needs FORMAT [FACILITY] CARD");
        break;
    case TFrameCommand::Match:
        if (count != 2) {
            throw TCommandError("--match needs two numbers: what the reader says and what the controller shows");
        }
        break;
    case TFrameCommand::Uhf: break;
    }
}

} // namespace

std::optional<TFrameArguments> ParseFrameArguments(const QStringList& arguments)
{
    TFrameArguments parsed;
    std::optional<TFrameCommand> command;
    bool optionsEnded = false;
    bool uhfOption = false;
    QString unknown;
    // Starts at the first element, so the list must come without the program's name, which would
    // be taken for an operand. ParseArguments expects the name.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone dash is an operand, and after a bare -- so is everything else, even text that
        // begins with a dash.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            parsed.Operands << argument;
            continue;
        }
        // For --start=5 the name is --start and the value 5. The value is all that follows the
        // first equals sign, so --output=a=b.tsv names the file a=b.tsv.
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const bool hasValue = argument.contains(QLatin1Char('='));
        const auto value = [&]() -> QString {
            if (hasValue) return argument.section(QLatin1Char('='), 1);
            if (i + 1 >= arguments.size()) throw TCommandError(name.toStdString() + " needs a value");
            // Moves the loop's own index on, so the value is not read again as an argument. Call
            // it once for an option: a second call would swallow another argument. The next
            // argument is taken even when it begins with a dash.
            return arguments[++i];
        };
        if (const auto named = CommandNamed(argument)) {
            // Naming the same command twice is accepted; two different ones are not.
            if (command && *command != *named) throw TCommandError("use one of --decode, --encode, --uhf and --match");
            command = named;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("--format") || name == QLatin1String("-f")) {
            parsed.Format = FormatNamed(value());
        } else if (name == QLatin1String("--output") || name == QLatin1String("-o")) {
            parsed.Output = value();
            if (parsed.Output.isEmpty()) throw TCommandError("--output needs a file name");
        } else if (name == QLatin1String("--start")) {
            parsed.Uhf.FirstByte = StartByte(value());
            uhfOption = true;
        } else if (argument == QLatin1String("--reverse")) {
            parsed.Uhf.Reverse = uhfOption = true;
        } else if (argument == QLatin1String("--invert")) {
            parsed.Uhf.Invert = uhfOption = true;
        } else if (argument == QLatin1String("--drop-pc")) {
            parsed.Uhf.DropPc = uhfOption = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
                   argument == QLatin1String("--version")) {
            // Ends the pass at once, so nothing to the right is examined, while a bad value
            // further left has already thrown.
            return std::nullopt;
        } else if (unknown.isEmpty()) {
            unknown = argument;
        }
    }
    // Without a command here, an unknown option is the batch conversion's
    // parser's to name.
    if (command && !unknown.isEmpty()) throw TCommandError("unknown option '" + unknown.toStdString() + "' (see --help)");
    if (!command) {
        // These options mean nothing to the batch conversion, so they are refused here and not
        // handed on to it.
        if (uhfOption) throw TCommandError("--start, --reverse, --invert and --drop-pc go with --uhf");
        return std::nullopt;
    }
    parsed.Command = *command;
    if (uhfOption && parsed.Command != TFrameCommand::Uhf) {
        throw TCommandError("--start, --reverse, --invert and --drop-pc go with --uhf");
    }
    if (parsed.Format == TOutputFormat::Xlsx && parsed.Output.isEmpty()) throw TCommandError("xlsx needs --output FILE");
    // Comes after Command is set, since the number of operands allowed depends on it.
    CheckOperands(parsed);
    return parsed;
}

} // namespace cardcode
