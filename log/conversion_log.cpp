#include "log/conversion_log.h"

#include "core/ansi_text.h"
#include "core/translatable.h"

#include <vector>

namespace cardcode {
namespace {

constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

} // namespace

TConversionLog::TConversionLog(TLogField& field) : m_field(field) {}

void TConversionLog::SyncWithField()
{
    const std::optional<TLineChange> change = m_field.TakeHandEdits();
    if (!m_synced) {
        m_index.Clear();
        const std::size_t count = m_field.LineCount();
        for (std::size_t i = 0; i < count; ++i) m_index.Append(m_field.Line(i));
        m_synced = true;
        return;
    }
    if (!change) return;
    // Only the lines the edits touched are read again.
    for (std::size_t i = 0; i < change->Removed; ++i) m_index.EraseLine(change->First);
    std::vector<std::string> added;
    added.reserve(change->Added);
    for (std::size_t i = 0; i < change->Added; ++i) added.push_back(m_field.Line(change->First + i));
    m_index.InsertLines(change->First, added);
}

std::string ConversionLine(const TCardCodes& codes)
{
    return codes.Aba10 + "  轉成  " + codes.SoyalCode;
}

std::size_t TConversionLog::AppendLine(const std::string& text)
{
    m_field.AppendLine(text);
    return m_index.Append(text);
}

bool TConversionLog::AppendConversion(const TCardCodes& codes)
{
    SyncWithField();
    AppendLine(ConversionLine(codes));
    // Each report line is appended as its repeat is deleted, so the count
    // holds still for the whole scan.
    const std::size_t count = m_index.LineCount();
    if (count < 2) return false;
    RemoveRepeats(codes.Aba10);
    m_field.SetConversionCaption(Filled(OperatorText("log", "轉換%1次"), {std::to_string(count - 1)}));
    return true;
}

// The rule: for each line in turn, every later equal line is deleted, and a
// report line naming the deleted index is appended at the end, where it
// takes part in the rest of the scan like any other line. Only lines with an
// equal line after them can change anything, and the index visits just those.
//
// One log never settles: when every line from index j to the end equals the
// kept line and so does the report for j, each deletion appends the same line
// again. Once the lines from j on have all been replaced by reports of j the
// log is back where it was, and the scan moves on to the next kept line.
void TConversionLog::RemoveRepeats(const std::string& aba10)
{
    std::size_t from = 0;
    while (const auto kept = m_index.FirstRepeatedFrom(from)) {
        std::size_t repeatIndex = NoIndex;
        std::size_t firstReportAtIndex = 0;
        while (const auto repeat = m_index.NextEqual(*kept)) {
            const std::size_t index = m_index.IndexOf(*repeat);
            if (index == repeatIndex && *repeat >= firstReportAtIndex) break;

            m_field.PlayTone(384, 80);
            m_field.PlayTone(584, 80);
            const std::size_t report = AppendLine(aba10 + "   重覆 " + std::to_string(index));
            m_field.DeleteLine(index);
            m_index.Erase(*repeat);
            m_field.SetDuplicateCaption(OperatorText("log", "重覆x次"));

            if (index != repeatIndex) {
                repeatIndex = index;
                firstReportAtIndex = report;
            }
        }
        from = *kept + 1;
    }
}

void TConversionLog::ResetLog(const TTimeOfDay& now)
{
    m_field.PlayTone(3384, 200);
    m_field.ClearLines();
    m_index.Clear();
    AppendLine("記錄  " + AnsiCopy(LongTimeText(now), 6, 5));
    // Edits made before Clear are gone with the lines they touched.
    m_field.TakeHandEdits();
    m_synced = true;
}

} // namespace cardcode
