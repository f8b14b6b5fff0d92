#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace cardcode {

// Plays tones on a thread of its own, one after another in the order they
// are asked for, each at its full length, so that the window never waits
// for a tone. A burst of tones longer than the bound (a pasted log full of
// repeats) is cut: a tone that would take the sound still waiting beyond it
// is dropped. The counters and report lines in the window still tell of
// every repeat.
class TToneQueue {
public:
    using TPlayer = std::function<void(std::uint32_t hertz, std::uint32_t milliseconds)>;

    static constexpr std::chrono::milliseconds DefaultBound{2000};

    explicit TToneQueue(TPlayer player, std::chrono::milliseconds bound = DefaultBound);
    // Closes the queue and waits for what it still plays.
    ~TToneQueue();
    TToneQueue(const TToneQueue&) = delete;
    TToneQueue& operator=(const TToneQueue&) = delete;

    // Returns at once.
    void Play(std::uint32_t hertz, std::uint32_t milliseconds);

    // Returns once every tone asked for has been played or dropped.
    void WaitUntilQuiet();

    // Cuts the queue to the tone asked for last, if it has not started (the
    // closing tone of End), and takes no more. Returns at once.
    void Close();

private:
    struct TTone {
        std::uint32_t Hertz;
        std::uint32_t Milliseconds;
    };

    void Run();

    TPlayer m_player;
    const std::chrono::milliseconds m_bound;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<TTone> m_waiting;
    std::chrono::milliseconds m_waitingLength{0};
    std::optional<TTone> m_droppedLast; // the last tone asked for, when the bound dropped it and the queue still plays
    bool m_playing = false;
    bool m_stopping = false;
    std::thread m_worker; // started with the first tone
};

} // namespace cardcode
