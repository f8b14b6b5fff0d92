#include "batch/batch.h"
#include "batch/batch_export.h"
#include "batch/text_lines.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cardcode {
namespace {

// A day's list as a file holds it: mostly cards, with a header, printed
// forms, some repeats and clashes, and a few lines that are no card.
std::string DaysList(std::int64_t lines)
{
    std::string text = "Card Number\r\n";
    for (std::int64_t line = 0; line < lines; ++line) {
        const std::int64_t card = 3000000000 + line * 7919;
        switch (line % 50) {
        case 7: text += "077,30211"; break;
        case 13: text += "18838:00722"; break;
        case 21: text += std::to_string(card - 7919 * 5); break;   // a repeat
        case 33: text += std::to_string(card + (1LL << 32)); break; // a clash
        case 41: text += "3,523,384,905"; break;                     // grouped digits
        case 45: text += "077,30211,李四"; break;                    // two readings
        default: text += std::to_string(card); break;
        }
        text += "\r\n";
    }
    return text;
}

// From the file's text to rows with their flags.
void BatchFromText(benchmark::State& state)
{
    const std::string text = DaysList(state.range(0));
    for (auto _ : state) {
        TBatch batch;
        batch.Add(ReadLines(SplitLines(DecodeListText(text)), 0, true).Rows);
        benchmark::DoNotOptimize(batch.Rows().data());
    }
}
BENCHMARK(BatchFromText)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Blocks in use, the large ones malloc maps by themselves (a list's rows,
// its indexes) as well.
double HeapMebibytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// What the rows of a day's list take in memory, once the text is gone.
void BatchMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const double start = HeapMebibytes();
        TBatch batch;
        {
            const std::string text = DaysList(state.range(0));
            batch.Add(ReadLines(SplitLines(DecodeListText(text)), 0, true).Rows);
        }
        state.counters["MiB_of_rows"] = HeapMebibytes() - start;
    }
}
BENCHMARK(BatchMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every row in every column, as CSV: what an export costs.
void BatchToCsv(benchmark::State& state)
{
    const std::string text = DaysList(state.range(0));
    TBatch batch;
    batch.Add(ReadLines(SplitLines(DecodeListText(text)), 0, true).Rows);
    const std::vector<std::string> names{"cards.csv"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CsvText({batch, names, EveryRow(batch), AllBatchColumns()}));
    }
}
BENCHMARK(BatchToCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace cardcode
