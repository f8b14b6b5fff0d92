/*
 * Turns the command line into one TArguments, or throws a TCommandError holding the line to print.
 * Qt's parser separates options from operands, and the checks then run in a fixed order: help and
 * version, the command, the options that depend on the command, and last the number of operands.
 * The command has to be settled early because most later checks compare against it.
 */
#include "cli/arguments.h"

#include "wiegand/layout_pattern.h"

#include <QCommandLineParser>

namespace cardcode {
namespace {

struct TCommandOption {
    const char* Name;
    TCommand Command;
};

// Read twice by ParseArguments: to register the options with Qt and to see which one was set. A
// command left out here would be refused as an unknown option. Convert has no entry because it is
// what remains when none is set.
constexpr TCommandOption CommandOptions[] = {
    {"decode", TCommand::Decode},
    {"encode", TCommand::Encode},
    {"uhf", TCommand::Uhf},
    {"match", TCommand::Match},
};

TOutputFormat FormatNamed(const QString& name)
{
    if (name == QLatin1String("tsv")) return TOutputFormat::Tsv;
    if (name == QLatin1String("csv")) return TOutputFormat::Csv;
    if (name == QLatin1String("json")) return TOutputFormat::Json;
    if (name == QLatin1String("xlsx")) return TOutputFormat::Xlsx;
    throw TCommandError("unknown format '" + name.toStdString() + "': use csv, tsv, json or xlsx");
}

int StartByte(const QString& text)
{
    bool ok = false;
    const int byte = text.toInt(&ok);
    // Both ends are allowed. A text that is no number fails through ok, while 0 parses well and is
    // refused by the range.
    if (!ok || byte < 1 || byte > LongestTagBytes) {
        throw TCommandError("--start needs a byte number from 1 (the EPC's first byte) to " +
                            std::to_string(LongestTagBytes) + ", not '" + text.toStdString() + "'");
    }
    return byte;
}

// A column by its number from 1 (at most a thousand), or by its header's
// name.
TColumnChoice ColumnChoice(const QString& text)
{
    constexpr int MostColumns = 1000;
    const QString name = text.trimmed();
    if (name.isEmpty()) throw TCommandError("--column needs a column's number from 1 or its name");
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // Whatever parses as an int counts as a number, so a header reading 2024 cannot be chosen by
    // name: it is refused as above 1000. A choice by name carries the number 0, which the range
    // check below never lets through for a choice by number.
    if (!isNumber) return {0, name.toStdString()};
    if (number < 1 || number > MostColumns) {
        throw TCommandError("--column takes a column's number from 1 to " + std::to_string(MostColumns) + ", not '" +
                            name.toStdString() + "'");
    }
    return {static_cast<std::size_t>(number), ""};
}

// The option as the operator would have typed it: Qt keeps names without
// their dashes.
std::string Typed(const QString& name)
{
    // For example, f becomes -f and start becomes --start.
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

// Needs Command and Operands already set. Encode and Match index their operands without looking at
// the count again, so they rely on the limits kept here.
void CheckOperands(const TArguments& parsed)
{
    const auto count = parsed.Operands.size();
    switch (parsed.Command) {
    case TCommand::Decode:
        if (count == 0) throw TCommandError("--decode needs at least one frame");
        break;
    case TCommand::Encode:
        if (count < 2 || count > 3) throw TCommandError("--encode needs FORMAT [FACILITY] CARD");
        break;
    case TCommand::Match:
        if (count != 2) {
            throw TCommandError("--match needs two numbers: what the reader says and what the controller shows");
        }
        break;
    case TCommand::Convert:
    case TCommand::Uhf: break;
    }
}

} // namespace

TArguments ParseArguments(const QStringList& commandLine)
{
    QCommandLineParser parser;
    const QCommandLineOption format(QStringList{QStringLiteral("f"), QStringLiteral("format")}, {},
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, {},
                                    QStringLiteral("FILE"));
    const QCommandLineOption start(QStringLiteral("start"), {}, QStringLiteral("BYTE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption reverse(QStringLiteral("reverse"));
    const QCommandLineOption invert(QStringLiteral("invert"));
    const QCommandLineOption dropPc(QStringLiteral("drop-pc"));
    const QCommandLineOption column(QStringLiteral("column"), {}, QStringLiteral("N|NAME"));
    const QCommandLineOption issue(QStringLiteral("issue"), {}, QStringLiteral("N"));
    const QCommandLineOption oem(QStringLiteral("oem"), {}, QStringLiteral("N"));
    const QCommandLineOption layout(QStringLiteral("layout"), {}, QStringLiteral("[NAME=]PATTERN"));
    parser.addOptions({format, output, help, version, start, reverse, invert, dropPc, column, issue, oem, layout});
    for (const TCommandOption& command : CommandOptions) parser.addOption(QCommandLineOption(QLatin1String(command.Name)));

    // parse() reports failure to the caller, where process() would print a message and end the
    // program itself.
    if (!parser.parse(commandLine)) {
        // This list is empty when parsing failed for another reason, such as an option without its
        // value; Qt's own error text is used then.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) throw TCommandError("unknown option '" + Typed(unknown.first()) + "' (see --help)");
        throw TCommandError(parser.errorText().toStdString());
    }
    TArguments parsed;
    parsed.Help = parser.isSet(help);
    parsed.Version = parser.isSet(version);
    // Leaves before the checks on combinations, so --help works beside options that would
    // otherwise be refused. An unknown option has already thrown by now.
    if (parsed.Help || parsed.Version) return parsed;

    for (const TCommandOption& command : CommandOptions) {
        if (!parser.isSet(QLatin1String(command.Name)) || parsed.Command == command.Command) continue;
        // With --decode --encode, the first pass sets Decode, and the second finds the command no
        // longer Convert and throws. The same option given twice counts once.
        if (parsed.Command != TCommand::Convert) throw TCommandError("use one of --decode, --encode, --uhf and --match");
        parsed.Command = command.Command;
    }
    const bool uhfOption = parser.isSet(start) || parser.isSet(reverse) || parser.isSet(invert) || parser.isSet(dropPc);
    if (uhfOption && parsed.Command != TCommand::Uhf) {
        throw TCommandError("--start, --reverse, --invert and --drop-pc go with --uhf");
    }
    // For a repeated option Qt's value() gives the last one, so --start 1 --start 5 begins at byte
    // 5.
    if (parser.isSet(start)) parsed.Uhf.FirstByte = StartByte(parser.value(start));
    parsed.Uhf.Reverse = parser.isSet(reverse);
    parsed.Uhf.Invert = parser.isSet(invert);
    parsed.Uhf.DropPc = parser.isSet(dropPc);

    if ((parser.isSet(issue) || parser.isSet(oem)) && parsed.Command != TCommand::Encode) {
        throw TCommandError("--issue and --oem go with --encode");
    }
    if (parser.isSet(issue)) parsed.IssueLevel = parser.value(issue);
    if (parser.isSet(oem)) parsed.Oem = parser.value(oem);

    if (parser.isSet(layout) && parsed.Command == TCommand::Uhf) {
        throw TCommandError("--layout goes with --decode, --encode, --match and lists of cards");
    }
    // Unlike the single-valued options, values() returns each --layout given, in order. The text
    // is put in front of the error so that the operator can tell which of several was refused.
    for (const QString& text : parser.values(layout)) {
        try {
            AddLayout(parsed.Layouts, ReadLayout(text.toStdString()));
        } catch (const TFrameError& error) {
            throw TCommandError("--layout " + text.toStdString() + ": " + error.what());
        }
    }
    if (parser.isSet(column)) {
        if (parsed.Command != TCommand::Convert) throw TCommandError("--column goes with lists of cards");
        parsed.Column = ColumnChoice(parser.value(column));
    }
    if (parser.isSet(format)) parsed.Format = FormatNamed(parser.value(format));
    if (parser.isSet(output)) {
        parsed.Output = parser.value(output);
        // An empty Output means standard output, so an empty name has to be refused here or the
        // rows would go there instead of to a file.
        if (parsed.Output.isEmpty()) throw TCommandError("--output needs a file name");
    }
    // Can only be judged once both --format and --output have been read, since they may come in
    // either order.
    if (parsed.Format == TOutputFormat::Xlsx && parsed.Output.isEmpty()) throw TCommandError("xlsx needs --output FILE");
    parsed.Operands = parser.positionalArguments();
    CheckOperands(parsed);
    return parsed;
}

} // namespace cardcode
