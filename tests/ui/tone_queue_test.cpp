#include "held_player.h"

#include "ui/platform/tone_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cardcode {
namespace {

using Tones = std::vector<std::string>;

TEST(ToneQueue, PlaysEveryToneInOrderWhileItsCallerGoesOn)
{
    THeldPlayer held;
    TToneQueue queue(held.Player());
    queue.Play(3184, 10);
    queue.Play(3784, 30);
    queue.Play(384, 80);
    // The caller got here while the first tone still sounds.
    held.WaitForFirstTone();
    EXPECT_EQ(held.Played(), Tones{"3184 10"});
    held.Release();
    queue.WaitUntilQuiet();
    EXPECT_EQ(held.Played(), (Tones{"3184 10", "3784 30", "384 80"}));
}

TEST(ToneQueue, ABurstBeyondTheBoundIsCutAndTheRestStillPlays)
{
    THeldPlayer held;
    TToneQueue queue(held.Player(), std::chrono::milliseconds(500));
    queue.Play(3184, 10);
    held.WaitForFirstTone();
    // 100 double tones of a pasted log: 16 seconds asked for, 0.5 let wait.
    for (int repeat = 0; repeat < 100; ++repeat) {
        queue.Play(384, 80);
        queue.Play(584, 80);
    }
    held.Release();
    queue.WaitUntilQuiet();
    const Tones played = held.Played();
    EXPECT_EQ(played.size(), 1u + 6u);
    EXPECT_EQ(played[1], "384 80");
    EXPECT_EQ(played[2], "584 80");

    // Once the queue has played out, tones are taken again.
    queue.Play(2384, 50);
    queue.WaitUntilQuiet();
    EXPECT_EQ(held.Played().back(), "2384 50");
}

TEST(ToneQueue, ClosingCutsTheQueueButPlaysTheLastToneAskedFor)
{
    THeldPlayer held;
    auto queue = std::make_unique<TToneQueue>(held.Player());
    queue->Play(384, 80);
    held.WaitForFirstTone();
    for (int repeat = 0; repeat < 100; ++repeat) queue->Play(584, 80);
    queue->Play(2384, 50); // End's closing tone, asked for beyond the bound
    queue->Close();
    held.Release();
    queue.reset();
    EXPECT_EQ(held.Played(), (Tones{"384 80", "2384 50"}));
}

TEST(ToneQueue, ClosingAfterABurstHasPlayedOutPlaysNothingMore)
{
    THeldPlayer held;
    {
        TToneQueue queue(held.Player(), std::chrono::milliseconds(500));
        queue.Play(384, 80);
        held.WaitForFirstTone();
        for (int repeat = 0; repeat < 100; ++repeat) queue.Play(584, 80);
        held.Release();
        queue.WaitUntilQuiet();
    } // the close box, which has no tone of its own
    EXPECT_EQ(held.Played().size(), 1u + 6u);
}

TEST(ToneQueue, ClosingAQuietQueuePlaysNothingMore)
{
    THeldPlayer held;
    held.Release();
    {
        TToneQueue queue(held.Player());
        queue.Play(2384, 50);
        queue.WaitUntilQuiet();
    }
    EXPECT_EQ(held.Played(), Tones{"2384 50"});
    TToneQueue unused(held.Player());
}

} // namespace
} // namespace cardcode
