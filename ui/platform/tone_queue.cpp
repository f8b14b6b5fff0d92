/*
 * Hands tones from callers to one worker thread, which the first accepted tone starts. m_mutex
 * guards the queue, its summed length and the flags; m_changed wakes both the worker and whoever
 * waits for quiet. The player runs with the mutex released, so Play and Close need not wait for a
 * sounding tone.
 */
#include "ui/platform/tone_queue.h"

namespace cardcode {

TToneQueue::TToneQueue(TPlayer player, std::chrono::milliseconds bound) : m_player(std::move(player)), m_bound(bound)
{
}

TToneQueue::~TToneQueue()
{
    Close();
    if (m_worker.joinable()) m_worker.join();
}

void TToneQueue::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        // A tone the bound dropped was asked for after all those still waiting, so it comes before
        // the queue's back.
        std::optional<TTone> last = m_droppedLast;
        if (!last && !m_waiting.empty()) last = m_waiting.back();
        m_waiting.clear();
        m_waitingLength = std::chrono::milliseconds(last ? last->Milliseconds : 0);
        if (last) m_waiting.push_back(*last);
        m_stopping = true;
    }
    m_changed.notify_all();
}

void TToneQueue::Play(std::uint32_t hertz, std::uint32_t milliseconds)
{
    const std::chrono::milliseconds length(milliseconds);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        // The tone now playing no longer counts: with 1900 ms waiting and a bound of 2000, 100
        // more fit and 101 are dropped.
        if (m_waitingLength + length > m_bound) {
            m_droppedLast = TTone{hertz, milliseconds};
            return;
        }
        m_droppedLast.reset();
        m_waiting.push_back({hertz, milliseconds});
        m_waitingLength += length;
        if (!m_worker.joinable()) m_worker = std::thread(&TToneQueue::Run, this);
    }
    m_changed.notify_all();
}

void TToneQueue::WaitUntilQuiet()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, as the tone being played has already left it.
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_playing; });
}

void TToneQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
        // Stopping alone does not end the thread: it first plays the tone Close kept.
        if (m_waiting.empty()) return;
        const TTone tone = m_waiting.front();
        m_waiting.pop_front();
        m_waitingLength -= std::chrono::milliseconds(tone.Milliseconds);
        // A tone the bound dropped is history once everything before it has
        // been played: closing later must not sound it.
        if (m_waiting.empty()) m_droppedLast.reset();
        m_playing = true;
        lock.unlock();
        m_player(tone.Hertz, tone.Milliseconds);
        lock.lock();
        m_playing = false;
        m_changed.notify_all();
    }
}

} // namespace cardcode
