#include "quiet_services.h"

#include "ui/batch_table_model.h"
#include "ui/uhf_window.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace cardcode {
namespace {

// A pasted pile of tags in the UHF window, to its rows in the table drawn.
void PasteTagsIntoTheWindow(benchmark::State& state)
{
    QString text;
    char tag[32];
    for (std::int64_t line = 0; line < state.range(0); ++line) {
        std::snprintf(tag, sizeof tag, "E2004125%016llX\n", static_cast<unsigned long long>(line * 7919));
        text += QString::fromLatin1(tag);
    }
    TNoErrorBox errors;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TUhfWindow>(errors);
        window->show();
        window->grab();
        state.ResumeTiming();
        window->AddTags(text);
        window->grab();
        benchmark::DoNotOptimize(window->Tags().rowCount());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteTagsIntoTheWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
} // namespace cardcode
