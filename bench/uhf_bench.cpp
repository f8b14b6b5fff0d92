#include "batch/batch.h"
#include "batch/text_lines.h"
#include "uhf/tag_row.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// A pile of tags as a USB UHF reader types them: 24 hex digits a line, with
// a PC word in front of some and a few lines that are no tag.
std::string ScannedTags(std::int64_t lines)
{
    std::string text;
    char tag[32];
    for (std::int64_t line = 0; line < lines; ++line) {
        std::snprintf(tag, sizeof tag, "E2004125%016llX", static_cast<unsigned long long>(line * 7919));
        if (line % 40 == 3) text += "3000";
        text += line % 97 == 5 ? "no tag" : tag;
        text += "\r\n";
    }
    return text;
}

// From the text to the flagged rows of the UHF window and of --uhf, with a
// start byte set and the bytes reversed.
void TagRowsFromText(benchmark::State& state)
{
    const std::string text = ScannedTags(state.range(0));
    const TUhfOptions options{false, 5, true, false};
    for (auto _ : state) {
        TBatch tags(MakeTagFlags);
        tags.Add(ReadTagLines(SplitLines(text), 0, options));
        benchmark::DoNotOptimize(tags.Rows().data());
    }
}
BENCHMARK(TagRowsFromText)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace cardcode
