#include "core/card_codes.h"
#include "core/card_intake.h"
#include "core/radix.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace cardcode {
namespace {

// One card the way the Start action converts it: intake, the code set and
// the four radix renderings.
void WholeCardConversion(benchmark::State& state)
{
    const std::array<std::string, 4> inputs = {"1234567890", "0004242424", "281474976710655", "$FFFFFF"};
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string& input = inputs[next++ % inputs.size()];
        const TCardIntake intake = ReadCardInput(input);
        TCardCodes codes = BuildCardCodes(intake.CardValue);
        benchmark::DoNotOptimize(codes);
        benchmark::DoNotOptimize(RenderRadixTexts(intake.InputText, "2"));
    }
}
BENCHMARK(WholeCardConversion)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
} // namespace cardcode
