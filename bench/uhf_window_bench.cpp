/*
 * Times how long a pile of pasted tag text takes to become table rows in a shown window and a
 * drawn picture of them. The window is built, drawn once and destroyed while the clock is paused,
 * so the measured span runs from AddTags to the second grab.
 */
#include "quiet_services.h"

#include "session/batch_table_model.h"
#include "session/session.h"
#include "ui/uhf/uhf_window.h"

#include <QCoreApplication>
#include <QEventLoop>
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
        TSession session(nullptr);
        auto window = std::make_unique<TUhfWindow>(session, errors);
        window->show();
        // This first drawing is done before the clock starts, so first-time layout and painting
        // stay out of the result.
        window->grab();
        state.ResumeTiming();
        window->AddTags(text);
        while (window->Tags().rowCount() == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window->grab();
        benchmark::DoNotOptimize(window->Tags().rowCount());
        state.PauseTiming();
        // Destroyed by hand so that the window's teardown falls inside the pause; left to the end
        // of the scope it would be timed.
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteTagsIntoTheWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
} // namespace cardcode
