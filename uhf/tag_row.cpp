#include "uhf/tag_row.h"

#include "wiegand/wiegand_formats.h"

#include <charconv>
#include <optional>
#include <unordered_map>

namespace cardcode {
namespace {

// Zero-padded decimal, by std::to_chars: a pile of tags has many of them.
std::string Digits(std::uint32_t value, std::size_t width)
{
    char text[10];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    return std::string(width > length ? width - length : 0, '0') + std::string(text, length);
}

// As SOCA prints W26, "ddd,ddddd", and as controllers print W34 and 8H10D,
// ten digits.
std::string FacilityCard(std::uint32_t low24) { return Digits(low24 >> 16 & 0xFF, 3) + "," + Digits(low24 & 0xFFFF, 5); }
std::string TenDigits(std::uint32_t low32) { return Digits(low32, 10); }

// The first row with a number and the first after it with another EPC: one
// of the two has an EPC other than any later row's.
struct TGroup {
    std::size_t First;
    std::optional<std::size_t> FirstDifferent;
};

class TClashes {
public:
    explicit TClashes(const std::vector<TTagReading>& tags) : m_tags(tags), m_groups(tags.size()) {}

    std::optional<std::size_t> Flag(std::uint32_t number, std::size_t row)
    {
        const auto [entry, isNew] = m_groups.try_emplace(number, TGroup{row, std::nullopt});
        if (isNew) return std::nullopt;
        TGroup& group = entry->second;
        if (m_tags[group.First].Epc != m_tags[row].Epc) {
            if (!group.FirstDifferent) group.FirstDifferent = row;
            return group.First;
        }
        return group.FirstDifferent;
    }

private:
    const std::vector<TTagReading>& m_tags;
    std::unordered_map<std::uint32_t, TGroup> m_groups;
};

std::string RowName(std::size_t row) { return "第" + std::to_string(row + 1) + "筆"; }

} // namespace

std::vector<std::vector<std::string>> TagRows(const std::vector<std::string>& lines, const TUhfOptions& options)
{
    std::vector<TTagReading> tags;
    tags.reserve(lines.size());
    for (const std::string& line : lines) tags.push_back(ReadTag(line, options));

    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    std::unordered_map<std::string, std::size_t> firstOfEpc(lines.size());
    TClashes sameW26(tags);
    TClashes sameW34(tags);
    for (std::size_t row = 0; row < tags.size(); ++row) {
        const TTagReading& tag = tags[row];
        if (!tag.Error.empty()) {
            rows.push_back({lines[row], "", "", "", "", "", "", "", tag.Error});
            continue;
        }
        std::string flags;
        const auto [first, isNew] = firstOfEpc.try_emplace(std::string(tag.Epc.begin(), tag.Epc.end()), row);
        if (!isNew) flags = "重覆 " + RowName(first->second);
        const auto w26 = sameW26.Flag(tag.W26, row);
        const auto w34 = sameW34.Flag(tag.W34, row);
        const auto clash = [&flags](std::size_t other, const char* numbers) {
            flags += (flags.empty() ? "衝突 " : "; 衝突 ") + RowName(other) + " (" + numbers + ")";
        };
        if (w26 && w34 && *w26 == *w34) {
            clash(*w26, "W26、W34");
        } else {
            if (w26) clash(*w26, "W26");
            if (w34) clash(*w34, "W34");
        }
        rows.push_back({lines[row],
                        W26BytesHex(tag),
                        FacilityCard(tag.W26),
                        FramePaddedHex(W26Frame(tag.W26)),
                        W34BytesHex(tag),
                        TenDigits(tag.W34),
                        FramePaddedHex(W34Frame(tag.W34)),
                        flags,
                        ""});
    }
    return rows;
}

} // namespace cardcode
