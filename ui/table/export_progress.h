#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <stdexcept>

class QWidget;

namespace cardcode {

// How far an export on its own thread has gone, and whether the operator
// wants it stopped: Step() throws TExportCancelled then, so that what was
// being written is thrown away.
class TExportProgress {
public:
    void Step()
    {
        ThrowIfCancelled();
        m_done.fetch_add(1, std::memory_order_relaxed);
    }
    // For the last moment before the file is put in its place.
    void ThrowIfCancelled() const
    {
        if (m_cancelled.load(std::memory_order_relaxed)) throw TExportCancelled();
    }
    std::size_t Done() const { return m_done.load(std::memory_order_relaxed); }
    void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }

    class TExportCancelled : public std::exception {};

private:
    std::atomic<std::size_t> m_done{0};
    std::atomic<bool> m_cancelled{false};
};

// Runs work on a thread of its own while the window goes on taking events
// (a reader's scans among them); a progress bar with 取消, modal to the
// window, shows after a moment. Returns false when the operator cancelled;
// what work threw otherwise is thrown again here.
bool RunWithProgress(QWidget* window, const QString& label, std::size_t steps,
                     const std::function<void(TExportProgress&)>& work);

} // namespace cardcode
