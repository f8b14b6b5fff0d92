/*
 * Runs a long job on a second thread while a local event loop keeps the window answering, and
 * returns once that thread is done. While the job runs, both sides meet in the progress object's
 * atomics: the job counts its steps there, a timer turns the count into the bar, and a cancel sets
 * the flag that the job's next check throws on.
 */
#include "ui/table/export_progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <memory>

namespace cardcode {

bool RunWithProgress(QWidget* window, const QString& label, std::size_t steps,
                     const std::function<void(TExportProgress&)>& work)
{
    constexpr int Scale = 1000; // the bar's steps, whatever the rows
    constexpr int ShownAfterMs = 400;
    constexpr int UpdateMs = 50;

    TExportProgress progress;
    std::exception_ptr failure;
    bool cancelled = false;
    // An exception that left the thread's function would end the program, so each outcome is
    // stored for the calling thread.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work(progress);
        } catch (const TExportProgress::TExportCancelled&) {
            cancelled = true;
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    QProgressDialog dialog(label, QCoreApplication::translate("cardcode::TExportProgress", "取消"), 0, Scale, window);
    dialog.setObjectName(QStringLiteral("dlgExportProgress"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(ShownAfterMs);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    // 取消, or Escape, which only rejects the dialog in some Qt versions.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&progress] { progress.Cancel(); });
    QObject::connect(&dialog, &QDialog::rejected, &dialog, [&progress] { progress.Cancel(); });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        const std::size_t done = progress.Done();
        // With 3000 steps, 1500 done gives 1500 * 1000 / 3000 = 500, half the bar.
        dialog.setValue(steps == 0 ? 0 : static_cast<int>(std::min<std::size_t>(done, steps) * Scale / steps));
    });
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    tick.start(UpdateMs);
    loop.exec();
    // Only after the wait may `failure` and `cancelled` be read here.
    thread->wait();
    if (failure) std::rethrow_exception(failure);
    return !cancelled;
}

} // namespace cardcode
