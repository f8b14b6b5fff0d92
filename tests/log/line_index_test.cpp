#include "log/line_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// The index against a plain vector of lines under random appends and erases.
TEST(LineIndex, KeepsIndicesAndRepeatsOfAPlainList)
{
    std::mt19937 random(7);
    TLineIndex index;
    std::vector<std::pair<std::size_t, std::string>> lines; // slot, text
    for (int step = 0; step < 3000; ++step) {
        if (lines.empty() || random() % 3 != 0) {
            const std::string text(1, static_cast<char>('a' + random() % 5));
            lines.emplace_back(index.Append(text), text);
        } else {
            const std::size_t at = random() % lines.size();
            index.Erase(lines[at].first);
            lines.erase(lines.begin() + static_cast<long>(at));
        }
        ASSERT_EQ(index.LineCount(), lines.size());
        std::optional<std::size_t> firstRepeated;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(index.IndexOf(lines[i].first), i);
            std::optional<std::size_t> nextEqual;
            for (std::size_t j = i + 1; j < lines.size() && !nextEqual; ++j) {
                if (lines[j].second == lines[i].second) nextEqual = lines[j].first;
            }
            ASSERT_EQ(index.NextEqual(lines[i].first), nextEqual);
            if (nextEqual && !firstRepeated) firstRepeated = lines[i].first;
        }
        ASSERT_EQ(index.FirstRepeatedFrom(0), firstRepeated);
    }
}

} // namespace
} // namespace cardcode
