#include "batch/batch.h"
#include "batch/batch_export.h"
#include "batch/frame_column.h"
#include "batch/text_lines.h"
#include "cli/arguments.h"
#include "cli/frame_commands.h"
#include "cli/output.h"
#include "cli/platform/console.h"
#include "cli/platform/utf8_locale.h"
#include "cli/standard_streams.h"
#include "core/translatable.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <utility>

namespace cardcode {
namespace {

// RunFrameCommand returns 0 and 1 in the same sense, so these values have to agree with it.
constexpr int AllConverted = 0;
constexpr int SomeNotConverted = 1;
constexpr int UsageOrFileError = 2;

// Text for the operator: a console window takes it as text, a file or a
// pipe as UTF-8 bytes.
void Say(std::FILE* stream, const std::string& text)
{
    // A Failed write is not tried again with fputs: the window may already have taken part of the
    // text.
    if (WriteToConsole(stream, text) == TConsoleWrite::NotAConsole) std::fputs(text.c_str(), stream);
}

void SayError(const std::string& message)
{
    Say(stderr, "cardcode-convert: " + message + "\n");
}

int Convert(const TArguments& arguments)
{
    const QStringList inputs = arguments.Operands.isEmpty() ? QStringList{QStringLiteral("-")} : arguments.Operands;
    TBatch batch;
    std::vector<std::string> sourceNames;
    bool emptyInput = false;
    for (const QString& input : inputs) {
        const std::string text = DecodeListText(ReadInput(input).toStdString());
        const TListProblem problem = CheckListText(text);
        if (problem == TListProblem::NotText) {
            throw TCommandError("cannot read '" + input.toStdString() + "': not a text list (it holds binary data)");
        }
        const std::string source = input == QLatin1String("-") ? "standard input" : input.toStdString();
        if (problem == TListProblem::Empty) {
            SayError(source + ": the list is empty: no card in it");
            emptyInput = true;
            continue;
        }
        TReadLines read;
        try {
            read = ReadLines(SplitLines(text), sourceNames.size(), true, nullptr, arguments.Column);
        } catch (const TColumnNotFound& error) {
            SayError(source + ": " + error.what());
            return SomeNotConverted;
        }
        // Left out of the table, so named here: it may be a mistyped card.
        if (read.Header) {
            const std::string line = read.HeaderLine > 1 ? "line " + std::to_string(read.HeaderLine) : "the first line";
            std::string header = *read.Header;
            std::replace(header.begin(), header.end(), '\n', ' ');
            SayError(source + ": " + line + ", \"" + header + "\", is read as the list's header and not converted");
        }
        if (read.CardColumn) {
            SayError(source + ": the cards are read from column " + std::to_string(*read.CardColumn) +
                     (read.CardColumnName.empty() ? "" : ", \"" + read.CardColumnName + "\"") +
                     (read.CardsInHex ? ", in hex" : "") +
                     (read.FacilityColumn ? ", their facility codes from column " + std::to_string(read.FacilityColumn->Number) +
                                                ", \"" + read.FacilityColumn->Name + "\""
                                          : ""));
        }
        if (!read.CandidateColumns.empty()) {
            std::string columns;
            for (const TTableColumn& column : read.CandidateColumns) {
                columns += (columns.empty() ? "" : ", ") + std::to_string(column.Number) +
                           (column.Name.empty() ? "" : " \"" + column.Name + "\"");
            }
            SayError(source + ": the card column is not known: columns " + columns +
                     " all hold numbers, so no line is converted; choose one with --column");
        }
        if (read.Rows.empty() && read.Header) {
            SayError(source + ": the list has its header and no card under it");
            emptyInput = true;
        }
        batch.Add(std::move(read.Rows));
        sourceNames.push_back(input.toStdString());
    }
    std::vector<TBatchColumn> columns = AllBatchColumns();
    for (const TBatchColumn frame : FrameColumns(arguments.Layouts)) columns.push_back(frame);
    const TBatchTable table{batch, sourceNames, EveryRow(batch), columns};
    WriteOutput(arguments, table, [&](const TTextSink& sink) { WriteJson(table, sink); });
    if (emptyInput) return SomeNotConverted;
    for (const TBatchRow& row : batch.Rows()) {
        if (row.Reading.Status != TReadStatus::Converted) return SomeNotConverted;
    }
    return AllConverted;
}

} // namespace
} // namespace cardcode

int main(int argc, char* argv[])
{
    using namespace cardcode;
    UseUtf8Locale();
    QCoreApplication application(argc, argv);
    // The window's settings: the language chosen there.
    QCoreApplication::setOrganizationName(QStringLiteral("cardcode"));
    QCoreApplication::setApplicationName(QStringLiteral("cardcode"));
    bool named = false;
    // Kept apart from the next statement: named is filled through the pointer here and read there,
    // and within one call C++ would not fix which argument is evaluated first.
    const QStringList environment = EnvironmentLanguages(&named);
    SpeakLanguage(LanguageToSpeak(ChosenLanguage(), named ? environment : QLocale::system().uiLanguages()));
    PrepareConsole();
    try {
        const TArguments arguments = ParseArguments(QCoreApplication::arguments());
        if (arguments.Help) {
            Say(stdout, Usage);
            return AllConverted;
        }
        if (arguments.Version) {
            Say(stdout, "cardcode-convert " CARDCODE_VERSION "\n");
            return AllConverted;
        }
        // JSON is for programs: the same in every language.
        const std::optional<TTextsAsWritten> asWritten =
            arguments.Format == TOutputFormat::Json ? std::make_optional<TTextsAsWritten>() : std::nullopt;
        // asWritten is still in scope here, so it spans the whole command, output included.
        return arguments.Command == TCommand::Convert ? Convert(arguments) : RunFrameCommand(arguments);
    } catch (const TCommandError& error) {
        SayError(error.what());
    } catch (const std::bad_alloc&) {
        SayError("not enough memory for the whole list");
    }
    // Reached only from the two handlers above.
    return UsageOrFileError;
}
