#include "literal_duplicate_scan.h"
#include "quiet_services.h"

#include "core/card_codes.h"
#include "ui/main/e1_20220310.h"
#include "ui/main/memo_log_field.h"
#include "ui/platform/alsa_tone.h"
#include "ui/platform/fonts.h"
#include "ui/platform/tone_queue.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

namespace cardcode {
namespace {

// A log of `lines` distinct conversions, as a long day of scanning leaves it.
QString LongLog(std::int64_t lines, std::int64_t firstCard = 1)
{
    QStringList text{QString::fromUtf8("記錄:")};
    for (std::int64_t card = firstCard; card < firstCard + lines - 1; ++card) {
        const TCardCodes codes = BuildCardCodes(card);
        text << QString::fromStdString(codes.Aba10 + "  轉成  " + codes.SoyalCode);
    }
    return text.join('\n');
}

// The real window with silent tones and a log of `lines` distinct cards;
// each Present() is one new card read and Enter.
class TWindowWithLongLog {
public:
    explicit TWindowWithLongLog(std::int64_t lines)
    {
        m_window.show();
        m_memo.setPlainText(LongLog(lines));
    }

    void Clear() { m_window.clearClick(); }
    void Type(const QString& text) { m_input.setText(text); }
    // As the operator's click: a failure goes to the (silent) error box.
    void ClickStart() { m_window.findChild<QPushButton*>("btnStart")->click(); }
    // What the operator waits for is the window drawn anew.
    void Draw() { benchmark::DoNotOptimize(m_window.grab()); }

    void Present() { Present(++m_card); }

    void Present(std::int64_t card)
    {
        m_input.setText(QString::number(card));
        m_window.RunStartAction();
    }

    // What the operator does when typing into the log.
    void EditLogByHand()
    {
        QTextCursor caret = m_memo.textCursor();
        caret.movePosition(QTextCursor::Start);
        caret.insertText(QStringLiteral("x"));
    }

    // A saved log pasted at the top of the log.
    void PasteAboveLog(const QString& text)
    {
        QTextCursor caret = m_memo.textCursor();
        caret.movePosition(QTextCursor::Start);
        caret.insertText(text + '\n');
    }

private:
    TSilentSounds m_sounds;
    TNoErrorBox m_errors;
    TSession m_session{nullptr};
    TFRMTEST m_window{m_sounds, m_errors, m_session};
    QLineEdit& m_input = *m_window.findChild<QLineEdit*>("ediIn");
    QPlainTextEdit& m_memo = *m_window.findChild<QPlainTextEdit*>("Memo1");
    std::int64_t m_card = 900000000;
};

// One card, the log already `lines` long: the window's own work, tones aside.
void StartAction(benchmark::State& state)
{
    TWindowWithLongLog window(state.range(0));
    // The first card after the log was filled reads the whole log once.
    window.Present();
    for (auto _ : state) window.Present();
}
BENCHMARK(StartAction)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A card right after the operator has typed into the log: only the edited
// line is read again.
void StartActionAfterHandEdit(benchmark::State& state)
{
    TWindowWithLongLog window(state.range(0));
    for (auto _ : state) {
        window.EditLogByHand();
        window.Present();
    }
}
BENCHMARK(StartActionAfterHandEdit)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A card right after a saved log of `lines` other cards was pasted above a
// log of 10,000: the pasted lines are taken in as one run.
void StartActionAfterPasteAbove(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TWindowWithLongLog window(10000);
        window.Present();
        window.PasteAboveLog(LongLog(state.range(0), 500000000));
        state.ResumeTiming();
        window.Present();
    }
}
BENCHMARK(StartActionAfterPasteAbove)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

// The same log scanned by the literal pairwise rule, through the same field.
void LiteralPairwiseScan(benchmark::State& state)
{
    TSilentSounds sounds;
    QPlainTextEdit memo;
    QLabel conversions;
    QLabel duplicates;
    memo.setPlainText(LongLog(state.range(0)));
    TMemoLogField field(memo, conversions, duplicates, sounds);

    std::int64_t card = 900000000;
    const std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiteralAppendConversion(field, BuildCardCodes(++card), false, unlimited));
    }
}
BENCHMARK(LiteralPairwiseScan)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

double HeapMebibytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// What a long day costs in memory: the heap in use after `cards` cards from
// an empty log, and after Clear. With a second argument the cards come from
// that many, so most are repeats that the scan removes and reports.
void LogMemory(benchmark::State& state)
{
    const std::int64_t distinct = state.range(1);
    for (auto _ : state) {
        TWindowWithLongLog window(1);
        const double start = HeapMebibytes();
        for (std::int64_t card = 0; card < state.range(0); ++card) {
            window.Present(distinct > 0 ? 900000000 + card % distinct : 900000000 + card);
        }
        state.counters["MiB_after_cards"] = HeapMebibytes() - start;
        window.Clear();
        state.counters["MiB_after_clear"] = HeapMebibytes() - start;
    }
}
BENCHMARK(LogMemory)->Args({100000, 0})->Args({100000, 1000})->Unit(benchmark::kSecond)->Iterations(1);

// Tones of their real length on the platforms' queue, as Beep plays them.
class TRealLengthSounds : public TSoundCues {
public:
    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { m_tones.Play(hertz, milliseconds); }
    void SystemSound(std::uint32_t) override {}

private:
    TToneQueue m_tones{[](std::uint32_t, std::uint32_t milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }};
};

// Yesterday's log pasted back, fifty copies of one card, then a card: the
// scan removes 49 repeats, a double tone each, and the action returns
// while they play.
void StartActionOnAPastedLog(benchmark::State& state)
{
    TRealLengthSounds sounds;
    TNoErrorBox errors;
    TSession session(nullptr);
    TFRMTEST window(sounds, errors, session);
    window.show();
    auto& memo = *window.findChild<QPlainTextEdit*>("Memo1");
    auto& input = *window.findChild<QLineEdit*>("ediIn");
    QStringList log{QString::fromUtf8("記錄:")};
    for (int copy = 0; copy < state.range(0); ++copy) log << QString::fromUtf8("0000000042  轉成  00000:00042");
    const QString pasted = log.join('\n');
    std::int64_t card = 900000000;
    for (auto _ : state) {
        state.PauseTiming();
        memo.setPlainText(pasted);
        input.setText(QString::number(++card));
        state.ResumeTiming();
        window.RunStartAction();
    }
}
BENCHMARK(StartActionOnAPastedLog)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A pasted text that is no number, of `bytes` UTF-8 bytes (ASCII, or
// Chinese with a second argument), and Start: the field keeps what it
// holds, the action fails, the error box is given its message and the
// window is drawn with the text in the field.
void StartActionOnAPaste(benchmark::State& state)
{
    TWindowWithLongLog window(1);
    const QString unit = state.range(1) ? QString::fromUtf8("卡號") : QStringLiteral("xy");
    const auto unitBytes = static_cast<int>(unit.toUtf8().size());
    const QString text = unit.repeated(static_cast<int>(state.range(0)) / unitBytes);
    for (auto _ : state) {
        state.PauseTiming();
        window.Type(QString());
        window.Draw();
        state.ResumeTiming();
        window.Type(text);
        window.ClickStart();
        window.Draw();
    }
}
BENCHMARK(StartActionOnAPaste)->Args({1000000, 0})->Args({1000000, 1})->Args({10000000, 0})->Args({10000000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

// A tone where there is no sound device: it must not hold up the window.
void ToneWithoutDevice(benchmark::State& state)
{
    for (auto _ : state) PlayAlsaTone("hw:97", 3184, 10);
}
BENCHMARK(ToneWithoutDevice)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace cardcode

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cardcode::InstallFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
