#include "quiet_services.h"

#include "batch/batch.h"
#include "session/session.h"
#include "session/batch_table_model.h"
#include "ui/batch/batch_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace cardcode {
namespace {

// The batch window over a batch of `rows` cards, one in fifty a repeat, one
// in a hundred no card, drawn once.
class TLargeBatch {
public:
    explicit TLargeBatch(std::int64_t rows)
    {
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(rows));
        for (std::int64_t line = 0; line < rows; ++line) {
            lines.push_back(line % 100 == 99  ? std::string("x")
                            : line % 50 == 7 ? std::to_string(3000000000 + (line - 7) * 7919)
                                             : std::to_string(3000000000 + line * 7919));
        }
        const std::size_t source = m_session.Cards().AddSource("cards.txt");
        m_session.Cards().AddRows(ReadLines({lines.begin(), lines.end()}, source, false).Rows);
        m_window.show();
        m_window.grab();
    }

    TBatchWindow& Window() { return m_window; }
    TSession& Session() { return m_session; }

private:
    TSilentSounds m_sounds;
    TNoErrorBox m_errors;
    TSession m_session{nullptr};
    TBatchWindow m_window{m_session, m_sounds, m_errors, [] { return QStringList(); }};
};

// The filter switched on (range 1) or off (range 0), and the window drawn.
void ToggleFilter(benchmark::State& state)
{
    TLargeBatch batch(1000000);
    const bool on = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        batch.Window().SetOnlyAttention(!on);
        batch.Window().grab();
        state.ResumeTiming();
        batch.Window().SetOnlyAttention(on);
        batch.Window().grab();
    }
}
BENCHMARK(ToggleFilter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A click on a header sets its sort indicator, which sorts the model once;
// QTableView::sortByColumn of Qt 6.4 sorts it a second time where the view
// has sorting enabled, as the window's has.
void SortAsAClickDoes(QTableView& table, int column, Qt::SortOrder order)
{
    table.horizontalHeader()->setSortIndicator(column, order);
}

// The table sorted by a column (its index in the table), and drawn.
void SortByColumn(benchmark::State& state)
{
    TLargeBatch batch(1000000);
    auto* table = batch.Window().findChild<QTableView*>(QStringLiteral("tblCards"));
    for (auto _ : state) {
        SortAsAClickDoes(*table, static_cast<int>(state.range(0)), Qt::DescendingOrder);
        batch.Window().grab();
        state.PauseTiming();
        SortAsAClickDoes(*table, -1, Qt::AscendingOrder);
        state.ResumeTiming();
    }
}
// The card's ABA code (8H10D), and the flags.
BENCHMARK(SortByColumn)->Arg(8)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A line of /proc/self/status in MiB: VmHWM, the peak of the resident
// memory since the last reset, or VmRSS, the resident memory now.
double StatusMebibytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// How long the window's thread takes to answer what comes for it (a key
// pressed, a card scanned): every 5 ms another thread posts it a call
// carrying the moment it was posted. The longest wait is how long the
// window seemed frozen.
class TAnswerTime {
public:
    TAnswerTime()
        : m_poster([this] {
              while (!m_stop) {
                  const auto posted = std::chrono::steady_clock::now();
                  QMetaObject::invokeMethod(&m_receiver, [this, posted] {
                      const auto waited = std::chrono::steady_clock::now() - posted;
                      m_longest = std::max(m_longest, std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
                  }, Qt::QueuedConnection);
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~TAnswerTime()
    {
        m_stop = true;
        m_poster.join();
    }
    // The longest wait since the last call, once the calls posted by now
    // are answered.
    double TakeLongestMs()
    {
        QCoreApplication::processEvents();
        const auto longest = m_longest;
        m_longest = 0;
        return static_cast<double>(longest);
    }

private:
    QObject m_receiver;
    std::atomic<bool> m_stop{false};
    std::chrono::milliseconds::rep m_longest = 0;
    std::thread m_poster;
};

// Every row copied, in the columns shown at first: the time, and how far
// the process's memory rose above what it held before.
void CopyEveryRow(benchmark::State& state)
{
    TLargeBatch batch(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        const double before = StatusMebibytes("VmRSS");
        state.ResumeTiming();
        batch.Window().CopyRows();
        state.PauseTiming();
        state.counters["peak_MiB_above_start"] = StatusMebibytes("VmHWM") - before;
        state.ResumeTiming();
    }
}
BENCHMARK(CopyEveryRow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A card scanned into a million rows sorted by the card's ABA code and
// filtered to the rows needing attention: the time on the window's thread
// from the scan to its row in place and the status line written, and with
// the window drawn. Every other scan is a repeat, which the filter shows.
void ScanIntoASortedFilteredMillion(benchmark::State& state)
{
    TLargeBatch batch(1000000);
    auto* table = batch.Window().findChild<QTableView*>(QStringLiteral("tblCards"));
    table->sortByColumn(8, Qt::AscendingOrder);
    batch.Window().SetOnlyAttention(true);
    // The first scan into a list as large as it was read makes the batch's
    // room grow by half, once (about 0.1 s for a million rows); the scans
    // after it are what an operator meets.
    batch.Window().AddScannedCard(QStringLiteral("3499999999"));
    batch.Window().grab();
    std::int64_t scan = 0;
    for (auto _ : state) {
        const std::int64_t card = scan % 2 == 0 ? 3000000000 + scan * 7919 : 3500000000 + scan;
        ++scan;
        batch.Window().AddScannedCard(QString::number(card));
        if (state.range(0) == 1) batch.Window().grab();
    }
    state.counters["rows_shown"] = table->model()->rowCount();
}
// Range 1: the window drawn after each scan too.
BENCHMARK(ScanIntoASortedFilteredMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Every row in every column of a million, as the end question exports them:
// how far the process's memory rose above what it held before.
void ExportEveryRowOfAMillion(benchmark::State& state)
{
    TLargeBatch batch(1000000);
    const QString path = QDir::temp().filePath(QStringLiteral("cardcode-bench-export.csv"));
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        const double before = StatusMebibytes("VmRSS");
        state.ResumeTiming();
        batch.Window().ExportEverything(path);
        state.PauseTiming();
        state.counters["peak_MiB_above_start"] = StatusMebibytes("VmHWM") - before;
        state.ResumeTiming();
    }
    QFile::remove(path);
}
BENCHMARK(ExportEveryRowOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 200,000 rows to a workbook, as the operator exports them: the longest
// the window's thread took to answer, which is how long the window would
// seem frozen.
void ExportToXlsxWithTheWindowTakingEvents(benchmark::State& state)
{
    TLargeBatch batch(state.range(0));
    const QString path = QDir::temp().filePath(QStringLiteral("cardcode-bench-export.xlsx"));
    for (auto _ : state) {
        TAnswerTime answers;
        batch.Window().ExportXlsx(path);
        state.counters["longest_answer_ms"] = answers.TakeLongestMs();
    }
    QFile::remove(path);
}
BENCHMARK(ExportToXlsxWithTheWindowTakingEvents)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// A list as large as access-control exports get, 4.4 million lines (50 MB),
// opened in the window, then filtered, exported, sorted and exported again
// as the operator would: for each, the longest the window's thread took to
// answer, how long it took, and the peak of the process's memory; then how
// much memory clearing it gave back.
void ALongListInTheWindow(benchmark::State& state)
{
    const QString list = QDir::temp().filePath(QStringLiteral("cardcode-bench-long.txt"));
    {
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no list written");
        QByteArray text = "Card Number\r\n";
        for (std::int64_t line = 0; line < state.range(0); ++line) {
            const std::int64_t card = line % 50 == 21 ? 3000000000 + (line - 5) * 7919 : 3000000000 + line * 7919;
            text += QByteArray::number(card % 4294967296).rightJustified(10, '0') + "\r\n";
        }
        file.write(text);
    }
    const QString exported = QDir::temp().filePath(QStringLiteral("cardcode-bench-long.csv"));
    for (auto _ : state) {
        TSilentSounds sounds;
        TNoErrorBox errors;
        TSession session{nullptr};
        TBatchWindow window{session, sounds, errors, [] { return QStringList(); }};
        window.show();
        auto* table = window.findChild<QTableView*>(QStringLiteral("tblCards"));
        ResetPeak();
        TAnswerTime answers;
        const auto step = [&](const char* name, auto work) {
            answers.TakeLongestMs();
            QElapsedTimer took;
            took.start();
            work();
            state.counters[std::string(name) + "_s"] = static_cast<double>(took.elapsed()) / 1000.0;
            state.counters[std::string(name) + "_longest_answer_ms"] = answers.TakeLongestMs();
            state.counters[std::string(name) + "_peak_MiB"] = StatusMebibytes("VmHWM");
            ResetPeak();
        };
        step("open", [&] {
            window.OpenFile(list);
            while (window.IsLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        // Each click of the filter is an answer of its own: the window is
        // drawn between them.
        step("filter_on", [&] { window.SetOnlyAttention(true); });
        step("filter_off", [&] { window.SetOnlyAttention(false); });
        step("export", [&] { window.ExportCsv(exported); });
        step("sort", [&] { SortAsAClickDoes(*table, 8, Qt::DescendingOrder); });
        step("export_sorted", [&] { window.ExportCsv(exported); });
        state.counters["rows"] = table->model()->rowCount();
        // 清除 gives the memory back: what the process holds after it.
        const double before = StatusMebibytes("VmRSS");
        session.Clear(TSession::TKind::Cards);
        state.counters["cleared_MiB_given_back"] = before - StatusMebibytes("VmRSS");
    }
    QFile::remove(list);
    QFile::remove(exported);
}
BENCHMARK(ALongListInTheWindow)->Arg(4400000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace cardcode
