/*
 * Lets a test hold a tone queue in the middle of a tone. The player function blocks the thread
 * that calls it until Release, while the test waits for the first tone, queues more and reads what
 * was played. One mutex guards the list and the held flag.
 */
#pragma once

#include "ui/platform/tone_queue.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace cardcode {

// A player that records each tone and, while held, keeps the first one
// sounding, as a long Beep does.
class THeldPlayer {
public:
    TToneQueue::TPlayer Player()
    {
        // The function captures this, so the object must outlive every queue that may still call
        // it.
        return [this](std::uint32_t hertz, std::uint32_t milliseconds) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_played.push_back(std::to_string(hertz) + " " + std::to_string(milliseconds));
            m_started.notify_all();
            // Waiting gives up the mutex, so Played and Release can run while the tone sounds.
            m_released.wait(lock, [this] { return !m_held; });
        };
    }

    void WaitForFirstTone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_started.wait(lock, [this] { return !m_played.empty(); });
    }

    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Never set back: later tones are recorded and return at once.
        m_held = false;
        m_released.notify_all();
    }

    std::vector<std::string> Played()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_played;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_released;
    std::vector<std::string> m_played;
    bool m_held = true;
};

} // namespace cardcode
