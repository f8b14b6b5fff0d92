#include "cli/frame_commands.h"

#include "batch/text_lines.h"
#include "batch/text_table.h"
#include "cli/output.h"
#include "cli/standard_streams.h"
#include "core/text.h"
#include "match/number_match.h"
#include "uhf/tag_row.h"
#include "wiegand/wiegand_formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace cardcode {
namespace {

constexpr int EveryInputGaveOne = 0;
constexpr int SomeGaveNone = 1;

// What a command found, as a table and as JSON.
struct TCommandResult {
    TTextTable Table;
    QJsonDocument Json;
    bool Complete = true;
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// An array with an object a line, as the batch conversion writes its rows;
// an object indented.
std::string JsonText(const QJsonDocument& json)
{
    if (!json.isArray()) return json.toJson(QJsonDocument::Indented).toStdString();
    std::string text = "[";
    const QJsonArray rows = json.array();
    for (int i = 0; i < rows.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += QJsonDocument(rows[i].toObject()).toJson(QJsonDocument::Compact).toStdString();
    }
    return text + "\n]\n";
}

TCommandResult Decode(const QStringList& frames)
{
    TCommandResult result{{{"輸入 (input)", "位元數 (bits)", "16進位 (hex)", "格式 (format)", "場碼 (facility)",
                            "卡號 (card)", "問題 (problem)"},
                           {}},
                          {},
                          true};
    QJsonArray rows;
    for (const QString& input : frames) {
        QJsonObject row{{"input", input}, {"bits", QJsonValue::Null}, {"hex", QJsonValue::Null}};
        QJsonArray readings;
        QJsonArray failures;
        const std::string text = input.toStdString();
        try {
            const TFrame frame = ReadFrame(text);
            const std::string bits = std::to_string(frame.Bits);
            row["bits"] = frame.Bits;
            row["hex"] = Text(FrameHex(frame));
            const TFrameDecoding decoding = DecodeFrame(frame);
            for (const TFrameReading& reading : decoding.Readings) {
                const std::string facility = reading.Facility ? std::to_string(*reading.Facility) : "";
                result.Table.Rows.push_back({text, bits, FrameHex(frame), std::string(reading.Format->Name), facility,
                                             std::to_string(reading.Card), ""});
                readings.append(QJsonObject{
                    {"format", Text(std::string(reading.Format->Name))},
                    {"facility", reading.Facility ? QJsonValue(static_cast<qint64>(*reading.Facility)) : QJsonValue()},
                    {"card", static_cast<qint64>(reading.Card)}});
            }
            for (const std::string& failure : decoding.Failures) {
                result.Table.Rows.push_back({text, bits, FrameHex(frame), "", "", "", failure});
                failures.append(Text(failure));
            }
        } catch (const TFrameError& error) {
            result.Table.Rows.push_back({text, "", "", "", "", "", error.what()});
            failures.append(QString::fromUtf8(error.what()));
        }
        result.Complete = result.Complete && !readings.isEmpty();
        row["readings"] = readings;
        row["failures"] = failures;
        rows.append(row);
    }
    result.Json = QJsonDocument(rows);
    return result;
}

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

std::string FormatNames()
{
    std::string names;
    for (std::size_t i = 0; i < WiegandFormats.size(); ++i) {
        if (i > 0) names += i + 1 == WiegandFormats.size() ? " or " : ", ";
        names += WiegandFormats[i].Name;
        if (!WiegandFormats[i].Alias.empty()) names += " (" + std::string(WiegandFormats[i].Alias) + ")";
    }
    return names;
}

TCommandResult Encode(const QStringList& operands)
{
    const TWiegandFormat* format = FindWiegandFormat(operands[0].toStdString());
    if (!format) throw TCommandError("unknown format '" + operands[0].toStdString() + "': use " + FormatNames());
    std::optional<std::uint64_t> facility;
    if (operands.size() == 3) facility = DecimalOperand(operands[1]);
    const std::uint64_t card = DecimalOperand(operands.back());
    TFrame frame;
    try {
        frame = EncodeFrame(*format, facility, card);
    } catch (const TFrameError& error) {
        throw TCommandError(error.what());
    }
    const std::string name(format->Name);
    return {{{"格式 (format)", "位元數 (bits)", "二進位 (binary)", "16進位 (hex)"},
             {{name, std::to_string(frame.Bits), FrameBinary(frame), FrameHex(frame)}}},
            QJsonDocument(QJsonObject{{"format", Text(name)},
                                      {"bits", frame.Bits},
                                      {"binary", Text(FrameBinary(frame))},
                                      {"hex", Text(FrameHex(frame))}}),
            true};
}

TCommandResult ReadTags(const QStringList& operands, const TUhfOptions& options)
{
    const QStringList inputs = operands.isEmpty() ? QStringList{QStringLiteral("-")} : operands;
    TCommandResult result;
    for (const TTagTableColumn& column : TagColumns) result.Table.Titles.emplace_back(column.Title);
    TBatch tags(MakeTagFlags);
    std::vector<std::string> names;
    for (const QString& input : inputs) {
        const std::string text = DecodeListText(ReadInput(input).toStdString());
        tags.Add(ReadTagLines(SplitLines(text), names.size(), options));
        names.push_back(input.toStdString());
    }
    for (std::size_t row = 0; row < tags.Rows().size(); ++row) {
        result.Table.Rows.push_back(TagRowTexts(tags, row, names));
    }
    QJsonArray rows;
    for (const std::vector<std::string>& cells : result.Table.Rows) {
        result.Complete = result.Complete && cells.back().empty();
        QJsonObject row;
        for (std::size_t c = 0; c < TagColumns.size(); ++c) {
            // A cell is empty where the line gives no value.
            const QString key = Text(std::string(TagColumns[c].Key));
            row[key] = cells[c].empty() && c > 0 ? QJsonValue() : QJsonValue(Text(cells[c]));
        }
        rows.append(row);
    }
    result.Json = QJsonDocument(rows);
    return result;
}

QJsonObject SideJson(const TMatchSide& side)
{
    return {{"input", Text(side.Input)},
            {"reading", Text(side.Reading)},
            {"hex", Text(std::string(Trimmed(side.Hex)))},
            {"binary", Text(std::string(Trimmed(side.Binary)))}};
}

TCommandResult Match(const QStringList& operands)
{
    TMatchResult match;
    try {
        match = FindTransforms(operands[0].toStdString(), operands[1].toStdString());
    } catch (const TFrameError& error) {
        throw TCommandError(error.what());
    }
    TCommandResult result{{{"鍵 (key)", "說明 (transform)"}, {}}, {}, !match.Transforms.empty()};
    QJsonArray transforms;
    for (const TTransform& transform : match.Transforms) {
        result.Table.Rows.push_back({transform.Key, transform.Sentence});
        transforms.append(QJsonObject{{"key", Text(transform.Key)}, {"sentence", Text(transform.Sentence)}});
    }
    if (match.Transforms.empty()) {
        // The two numbers one above the other, for the installer to compare.
        result.Table.Rows.push_back({"none", "找不到能把第一個號碼變成第二個的轉換"});
        result.Table.Rows.push_back({"hex 1", match.First.Hex});
        result.Table.Rows.push_back({"hex 2", match.Second.Hex});
        result.Table.Rows.push_back({"binary 1", match.First.Binary});
        result.Table.Rows.push_back({"binary 2", match.Second.Binary});
    }
    result.Json = QJsonDocument(QJsonObject{
        {"first", SideJson(match.First)}, {"second", SideJson(match.Second)}, {"transforms", transforms}});
    return result;
}

TCommandResult Run(const TArguments& arguments)
{
    switch (arguments.Command) {
    case TCommand::Decode: return Decode(arguments.Operands);
    case TCommand::Encode: return Encode(arguments.Operands);
    case TCommand::Uhf: return ReadTags(arguments.Operands, arguments.Uhf);
    case TCommand::Match: return Match(arguments.Operands);
    case TCommand::Convert: break;
    }
    return {};
}

} // namespace

int RunFrameCommand(const TArguments& arguments)
{
    const TCommandResult result = Run(arguments);
    WriteOutput(arguments, result.Table, [&] { return JsonText(result.Json); });
    return result.Complete ? EveryInputGaveOne : SomeGaveNone;
}

} // namespace cardcode
