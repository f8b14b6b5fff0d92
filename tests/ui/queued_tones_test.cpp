#include "held_player.h"
#include "recording_sounds.h"

#include "ui/main/e1_20220310.h"
#include "ui/platform/tone_queue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace cardcode {
namespace {

// The window's sounds as the platforms play them: tones on a queue of
// their own, here through a player held on its first tone.
class TQueuedSounds : public TSoundCues {
public:
    explicit TQueuedSounds(THeldPlayer& player) : m_tones(player.Player()) {}
    void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { m_tones.Play(hertz, milliseconds); }
    void SystemSound(std::uint32_t) override {}

private:
    TToneQueue m_tones;
};

TEST(QueuedTones, AStartActionWithManyRepeatsLeavesTheWindowFreeWhileTheyPlay)
{
    THeldPlayer held;
    TRecordingErrorBox errors;
    {
        TQueuedSounds sounds(held);
        TSession session(nullptr);
        TFRMTEST window(sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        // Yesterday's log pasted back: fifty copies of one card.
        QStringList log{QString::fromUtf8("記錄:")};
        for (int copy = 0; copy < 50; ++copy) log << QString::fromUtf8("0000000042  轉成  00000:00042");
        window.findChild<QPlainTextEdit*>("Memo1")->setPlainText(log.join('\n'));

        auto* input = window.findChild<QLineEdit*>("ediIn");
        input->setFocus();
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, "7");
        QTest::keyClick(input, Qt::Key_Return);
        held.WaitForFirstTone();

        // The first tone still sounds, and the window already took the card
        // and now takes a click.
        EXPECT_EQ(held.Played().size(), 1u);
        EXPECT_TRUE(window.findChild<QLabel*>("Memo_A03")->text().contains(QString::fromUtf8("重覆x次")));
        QTest::mouseClick(window.findChild<QPushButton*>("clear"), Qt::LeftButton);
        EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo1")->toPlainText(), QString::fromUtf8("記錄  03:45"));
        EXPECT_EQ(held.Played().size(), 1u);
        held.Release();
    }
    EXPECT_TRUE(errors.shown.isEmpty());
}

// A reader types at a millisecond a key, faster than the tones sound: every
// card is converted and logged exactly, whatever the tones are doing.
TEST(QueuedTones, AReaderBurstIsLoggedExactlyWhileRealLengthTonesPlay)
{
    TRecordingErrorBox errors;
    TToneQueue::TPlayer realLength = [](std::uint32_t, std::uint32_t milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    struct TRealLengthSounds : TSoundCues {
        explicit TRealLengthSounds(TToneQueue::TPlayer player) : Tones(std::move(player)) {}
        void Tone(std::uint32_t hertz, std::uint32_t milliseconds) override { Tones.Play(hertz, milliseconds); }
        void SystemSound(std::uint32_t) override {}
        TToneQueue Tones;
    } sounds(realLength);
    TSession session(nullptr);
    TFRMTEST window(sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* input = window.findChild<QLineEdit*>("ediIn");
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QStringList expected{QString::fromUtf8("記錄:")};
    for (int card = 0; card < 20; ++card) {
        const QString number = QString::number(3000000000LL + card * 7919);
        for (const QChar digit : number) QTest::keyClick(input, digit.toLatin1(), Qt::NoModifier, 1);
        QTest::keyClick(input, Qt::Key_Return, Qt::NoModifier, 1);
        expected << number;
    }
    const QStringList lines = window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    for (int card = 0; card < 20; ++card) {
        EXPECT_TRUE(lines[card + 1].startsWith(QString::number(3000000000LL + card * 7919) + QString::fromUtf8("  轉成  ")))
            << lines[card + 1].toStdString();
    }
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_TRUE(errors.shown.isEmpty());
}

} // namespace
} // namespace cardcode
