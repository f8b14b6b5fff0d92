#include "log/line_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// The slots of the lines, in order, found through IndexOf alone: a live
// slot has one more line after it than before.
std::vector<std::size_t> LiveSlots(const TLineIndex& index)
{
    std::vector<std::size_t> slots;
    for (std::size_t slot = 0; slots.size() < index.LineCount(); ++slot) {
        if (index.IndexOf(slot + 1) > index.IndexOf(slot)) slots.push_back(slot);
    }
    return slots;
}

// The index against a plain vector of lines under random appends, inserts
// of one line or a run (which may renumber the slots) and erases.
TEST(LineIndex, KeepsIndicesAndRepeatsOfAPlainList)
{
    std::mt19937 random(7);
    TLineIndex index;
    std::vector<std::pair<std::size_t, std::string>> lines; // slot, text
    for (int step = 0; step < 3000; ++step) {
        const auto choice = random() % 6;
        if (lines.empty() || choice < 3) {
            const std::string text(1, static_cast<char>('a' + random() % 5));
            lines.emplace_back(index.Append(text), text);
        } else if (choice == 3) {
            // Lines put in at one place, again and again, run out of room;
            // so does a run longer than the room there.
            const std::size_t at = random() % 2 == 0 ? lines.size() / 2 : random() % (lines.size() + 1);
            std::vector<std::string> run(random() % 3 == 0 ? 1 + random() % 12 : 1);
            for (std::string& text : run) text = std::string(1, static_cast<char>('a' + random() % 5));
            index.InsertLines(at, run);
            for (std::size_t i = 0; i < run.size(); ++i) {
                lines.insert(lines.begin() + static_cast<long>(at + i), {0, run[i]});
            }
            const std::vector<std::size_t> slots = LiveSlots(index);
            for (std::size_t i = 0; i < lines.size(); ++i) lines[i].first = slots[i];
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
