/*
 * Carries out the commands on frames, tags and number pairs and writes what they find. Run picks
 * one function by the command, and each builds the same findings twice, as table rows and as JSON
 * text, with a flag for whether every input gave a result. RunFrameCommand hands both forms to
 * WriteOutput and turns the flag into the exit status. A bad operand of Encode or Match ends the
 * command with a TCommandError, while Decode records a bad frame among its results and goes on to
 * the next.
 */
#include "cli/frame_commands.h"

#include "batch/json_writer.h"
#include "batch/text_lines.h"
#include "batch/text_table.h"
#include "cli/output.h"
#include "cli/standard_streams.h"
#include "core/text.h"
#include "core/translatable.h"
#include "match/number_match.h"
#include "uhf/tag_row.h"
#include "wiegand/wiegand_formats.h"


#include <charconv>

namespace cardcode {
namespace {

constexpr int EveryInputGaveOne = 0;
constexpr int SomeGaveNone = 1;

// What a command found, as a table and as JSON: an array with an object a
// line, as the batch conversion writes its rows, or one object.
struct TCommandResult {
    TTextTable Table;
    std::string Json;
    // Becomes the exit status: 0 while true, 1 once an input gave nothing.
    bool Complete = true;
};

// Keeps an absent value apart from zero: absent gives an empty cell, zero gives 0.
std::string OptionalNumber(const std::optional<std::uint64_t>& value)
{
    return value ? std::to_string(*value) : "";
}

// The two forms are shaped differently: a frame read in three formats gives three table rows, but
// one JSON object holding three readings.
TCommandResult Decode(const QStringList& frames, const TWiegandLayouts& layouts)
{
    TCommandResult result{{{OperatorText("cli", "輸入 (input)"), OperatorText("cli", "位元數 (bits)"), OperatorText("cli", "16進位 (hex)"), OperatorText("cli", "格式 (format)"), OperatorText("cli", "場碼 (facility)"),
                            OperatorText("cli", "卡號 (card)"), OperatorText("cli", "發行次數 (issue)"), OperatorText("cli", "OEM 碼 (oem)"),
                            OperatorText("cli", "同位檢查 (parity)"), OperatorText("cli", "問題 (problem)")},
                           {}},
                          {},
                          true};
    TJsonWriter json(result.Json);
    json.BeginArray(true);
    for (const QString& input : frames) {
        const std::string text = input.toStdString();
        std::optional<TFrame> frame;
        TFrameDecoding decoding;
        try {
            frame = ReadFrame(text);
            decoding = DecodeFrame(*frame, layouts);
        } catch (const TFrameError& error) {
            // If DecodeFrame is what threw, the frame has already been read. Both are cleared so
            // that the row and the object carry just the input and the reason.
            frame.reset();
            decoding = {};
            decoding.Failures.push_back(error.what());
        }
        const std::string bits = frame ? std::to_string(frame->Bits) : "";
        const std::string hex = frame ? FrameHex(*frame) : "";
        json.BeginObject().Key("input").String(text);
        // Both arms of the conditional need one type, hence the optional spelled out beside
        // nullopt.
        json.Key("bits").NumberOrNull(frame ? std::optional<std::int64_t>(frame->Bits) : std::nullopt);
        json.Key("hex").StringOrNull(hex);
        json.Key("readings").BeginArray();
        for (const TFrameReading& reading : decoding.Readings) {
            // Programs read "ok" and "fail" in every language.
            const std::string parity = reading.ParityHolds ? "ok" : "fail";
            result.Table.Rows.push_back({text, bits, hex, reading.Format->Name, OptionalNumber(reading.Facility),
                                         std::to_string(reading.Card), OptionalNumber(reading.IssueLevel),
                                         OptionalNumber(reading.Oem), parity, reading.Failure});
            json.BeginObject().Key("format").String(reading.Format->Name);
            json.Key("facility").UnsignedNumberOrNull(reading.Facility);
            json.Key("card").UnsignedNumber(reading.Card);
            json.Key("issueLevel").UnsignedNumberOrNull(reading.IssueLevel);
            json.Key("oem").UnsignedNumberOrNull(reading.Oem);
            json.Key("parity").String(parity);
            json.Key("failure").StringOrNull(reading.Failure).EndObject();
        }
        json.EndArray().Key("failures").BeginArray();
        for (const std::string& failure : decoding.Failures) {
            // A failing reading has its row already.
            if (decoding.Readings.empty()) result.Table.Rows.push_back({text, bits, hex, "", "", "", "", "", "", failure});
            json.String(failure);
        }
        json.EndArray();
        json.Key("matched").Number(static_cast<std::int64_t>(decoding.Matched()));
        // MatchedLine is given the frame itself, so the test for one must come first.
        json.Key("summary").StringOrNull(frame && !decoding.Readings.empty() ? MatchedLine(*frame, decoding) : "");
        json.EndObject();
        // Once false it stays false: a first frame with one match and a second with none give
        // false, so the command exits with 1. Readings whose parity fails are listed, but do not
        // count unless Matched() counts them.
        result.Complete = result.Complete && decoding.Matched() > 0;
    }
    json.EndArray();
    result.Json += '\n';
    return result;
}

// Takes plain decimal digits and nothing else. from_chars skips no spaces and accepts no sign for
// an unsigned type, so +5 and -5 are refused; 12a stops before the end and is refused too.
// 18446744073709551615 is the largest value, and one more is reported as out of range. Leading
// zeros are accepted: 00123 is 123.
std::uint64_t DecimalOperand(const QString& operand)
{
    const std::string text = operand.toStdString();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw TCommandError("'" + text + "' is not a decimal number");
    }
    return value;
}

// Lists the table's formats first and then the operator's own layouts, for the message about an
// unknown format.
std::string FormatNames(const TWiegandLayouts& layouts)
{
    std::vector<const TWiegandFormat*> formats;
    for (const std::vector<TWiegandFormat>* list : {&WiegandFormats, &layouts}) {
        for (const TWiegandFormat& format : *list) formats.push_back(&format);
    }
    std::string names;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // Only the last name is joined with the word: three names come out as A, B or C, two as A
        // or B, and a single one alone.
        if (i > 0) names += i + 1 == formats.size() ? " or " : ", ";
        names += formats[i]->Name;
        if (!formats[i]->Alias.empty()) names += " (" + formats[i]->Alias + ")";
    }
    return names;
}

TCommandResult Encode(const TArguments& arguments)
{
    const QStringList& operands = arguments.Operands;
    const TWiegandFormat* format = FindWiegandFormat(operands[0].toStdString(), arguments.Layouts);
    if (!format) {
        throw TCommandError("unknown format '" + operands[0].toStdString() + "': use " + FormatNames(arguments.Layouts));
    }
    TCardFields fields;
    // CheckOperands has let through two or three operands. H10301 12 345 gives facility 12 and
    // card 345; H10301 345 gives card 345 and leaves the facility unset, so that EncodeFrame can
    // tell it from a facility of 0. The card is the last operand either way.
    if (operands.size() == 3) fields.Facility = DecimalOperand(operands[1]);
    fields.Card = DecimalOperand(operands.back());
    if (arguments.IssueLevel) fields.IssueLevel = DecimalOperand(*arguments.IssueLevel);
    if (arguments.Oem) fields.Oem = DecimalOperand(*arguments.Oem);
    TFrame frame;
    try {
        frame = EncodeFrame(*format, fields);
    } catch (const TFrameError& error) {
        throw TCommandError(error.what());
    }
    const std::string name(format->Name);
    // Complete is simply true, because whatever goes wrong in encoding has thrown before this
    // point.
    TCommandResult result{{{OperatorText("cli", "格式 (format)"), OperatorText("cli", "位元數 (bits)"), OperatorText("cli", "二進位 (binary)"), OperatorText("cli", "16進位 (hex)")},
                           {{name, std::to_string(frame.Bits), FrameBinary(frame), FrameHex(frame)}}},
                          {},
                          true};
    TJsonWriter(result.Json)
        .BeginObject()
        .Key("format").String(name)
        .Key("bits").Number(frame.Bits)
        .Key("binary").String(FrameBinary(frame))
        .Key("hex").String(FrameHex(frame))
        .EndObject();
    result.Json += '\n';
    return result;
}

// Reads all inputs into one batch, makes the table's rows from it, and then makes the JSON from
// those rows, so both forms show the same texts and numbers appear in JSON as strings.
TCommandResult ReadTags(const QStringList& operands, const TUhfOptions& options)
{
    const QStringList inputs = operands.isEmpty() ? QStringList{QStringLiteral("-")} : operands;
    TCommandResult result;
    for (const TTagTableColumn& column : TagColumns) result.Table.Titles.push_back(TranslatedText("uhf", std::string(column.Title).c_str()));
    // One batch for all inputs, so the flags are worked out over the tags of every file together.
    TBatch tags(MakeTagFlags);
    std::vector<std::string> names;
    for (const QString& input : inputs) {
        const std::string text = DecodeListText(ReadInput(input).toStdString());
        // names.size() is the index this input's name is about to get: 0 for the first, 1 for the
        // second. Adding the name before this call would make each row point one name too far.
        tags.Add(ReadTagLines(SplitLines(text), names.size(), options));
        names.push_back(input.toStdString());
    }
    // Done after the last Add, when the batch and the list of names are both complete.
    for (std::size_t row = 0; row < tags.Rows().size(); ++row) {
        result.Table.Rows.push_back(TagRowTexts(tags, row, names));
    }
    TJsonWriter json(result.Json);
    json.BeginArray(true);
    for (const std::vector<std::string>& cells : result.Table.Rows) {
        // The last column tells what is wrong with a line, so text in it means that the line gave
        // no full result. Moving another column to the end would change the exit status.
        result.Complete = result.Complete && cells.back().empty();
        json.BeginObject();
        // Keys and cells are paired by position, so TagRowTexts must give a cell for each entry of
        // TagColumns, in the same order.
        for (std::size_t c = 0; c < TagColumns.size(); ++c) {
            // A cell is empty where the line gives no value.
            json.Key(TagColumns[c].Key);
            // The first column is written as a string even when it is empty.
            if (c == 0) {
                json.String(cells[c]);
            } else {
                json.StringOrNull(cells[c]);
            }
        }
        json.EndObject();
    }
    json.EndArray();
    result.Json += '\n';
    return result;
}

// Must follow a Key call, which this object becomes the value of. Hex and Binary are trimmed for
// JSON alone; Match puts them into the table untouched, where spaces in front keep the digits of
// both numbers in line.
void WriteSide(TJsonWriter& json, const TMatchSide& side)
{
    json.BeginObject()
        .Key("input").String(side.Input)
        .Key("reading").String(side.Reading)
        .Key("hex").String(Trimmed(side.Hex))
        .Key("binary").String(Trimmed(side.Binary))
        .EndObject();
}

TCommandResult Match(const QStringList& operands, const TWiegandLayouts& layouts)
{
    TMatchResult match;
    try {
        match = FindTransforms(operands[0].toStdString(), operands[1].toStdString(), layouts);
    } catch (const TFrameError& error) {
        throw TCommandError(error.what());
    }
    // Complete when at least one transform was found.
    TCommandResult result{{{OperatorText("cli", "鍵 (key)"), OperatorText("cli", "說明 (transform)")}, {}}, {}, !match.Transforms.empty()};
    TJsonWriter json(result.Json);
    json.BeginObject().Key("first");
    WriteSide(json, match.First);
    json.Key("second");
    WriteSide(json, match.Second);
    json.Key("transforms").BeginArray(true);
    for (const TTransform& transform : match.Transforms) {
        result.Table.Rows.push_back({transform.Key, transform.Sentence});
        json.BeginObject().Key("key").String(transform.Key).Key("sentence").String(transform.Sentence).EndObject();
    }
    json.EndArray().EndObject();
    result.Json += '\n';
    // These rows are for the table alone: the JSON has both sides in every case, and an empty
    // array of transforms says that none was found.
    if (match.Transforms.empty()) {
        // The two numbers one above the other, for the installer to compare.
        result.Table.Rows.push_back({"none", OperatorText("cli", "找不到能把第一個號碼變成第二個的轉換")});
        result.Table.Rows.push_back({"hex 1", match.First.Hex});
        result.Table.Rows.push_back({"hex 2", match.Second.Hex});
        result.Table.Rows.push_back({"binary 1", match.First.Binary});
        result.Table.Rows.push_back({"binary 2", match.Second.Binary});
    }
    return result;
}

TCommandResult Run(const TArguments& arguments)
{
    switch (arguments.Command) {
    case TCommand::Decode: return Decode(arguments.Operands, arguments.Layouts);
    case TCommand::Encode: return Encode(arguments);
    case TCommand::Uhf: return ReadTags(arguments.Operands, arguments.Uhf);
    case TCommand::Match: return Match(arguments.Operands, arguments.Layouts);
    // The batch conversion is not carried out here; it would get an empty result that counts as
    // complete.
    case TCommand::Convert: break;
    }
    return {};
}

} // namespace

int RunFrameCommand(const TArguments& arguments)
{
    // The command runs to its end before anything is written, so one that throws leaves no partial
    // output behind.
    const TCommandResult result = Run(arguments);
    WriteOutput(arguments, result.Table, [&](const TTextSink& sink) { sink(result.Json); });
    return result.Complete ? EveryInputGaveOne : SomeGaveNone;
}

} // namespace cardcode
