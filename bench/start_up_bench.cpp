#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

struct TStart {
    double CpuMilliseconds;
    double WallMilliseconds;
};

// Starts a program offscreen and waits for it to end: the CPU its process
// used, and the time from start to end.
TStart Start(const char* program)
{
    const auto began = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000.0; };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return {ms(usage.ru_utime) + ms(usage.ru_stime), wall};
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// cardcode against the designed form drawn by bare Qt and against a bare Qt
// window, started in turns so that all three meet the same machine: medians
// of each, and cardcode's as a multiple of the others'.
void StartUpToFirstFrame(benchmark::State& state)
{
    const int runs = static_cast<int>(state.range(0));
    std::vector<double> bareCpu, formCpu, formWall, cardcodeCpu, cardcodeWall;
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            bareCpu.push_back(Start(BARE_WINDOW_PROGRAM).CpuMilliseconds);
            const TStart form = Start(DESIGNED_FORM_PROGRAM);
            const TStart cardcode = Start(CARDCODE_PROGRAM);
            formCpu.push_back(form.CpuMilliseconds);
            formWall.push_back(form.WallMilliseconds);
            cardcodeCpu.push_back(cardcode.CpuMilliseconds);
            cardcodeWall.push_back(cardcode.WallMilliseconds);
        }
    }
    state.counters["bare_cpu_ms"] = Median(bareCpu);
    state.counters["form_cpu_ms"] = Median(formCpu);
    state.counters["cardcode_cpu_ms"] = Median(cardcodeCpu);
    state.counters["cpu_ratio_to_form"] = Median(cardcodeCpu) / Median(formCpu);
    state.counters["wall_ratio_to_form"] = Median(cardcodeWall) / Median(formWall);
    state.counters["cpu_ratio_to_bare"] = Median(cardcodeCpu) / Median(bareCpu);
}
BENCHMARK(StartUpToFirstFrame)->Arg(15)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
