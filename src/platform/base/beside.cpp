#include "platform/base/beside.h"

#include <QCoreApplication>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace orvi::detail {
namespace {

/// As many as an exercise's opening hands work to at once: its pictures, its panel's background and its window's
/// buffer. Each one kept holds its stack and what the work left in its thread, so a burst beyond them gets threads
/// of its own, which end with their work.
constexpr int keptWorkers = 3;

struct Workers {
    std::mutex mutex;
    std::condition_variable jobCame;
    std::condition_variable allDone;
    std::deque<std::function<void()>> jobs; ///< for the kept workers
    int kept = 0;                           ///< kept workers started
    int waiting = 0;                        ///< kept workers waiting for a job
    int running = 0;                        ///< jobs handed on and not finished, wherever they run
    pid_t process = 0;
};

Workers& workers()
{
    static Workers& all = *new Workers; // used until the process ends
    return all;
}

void finished(Workers& all)
{
    const std::scoped_lock lock(all.mutex);
    if (--all.running == 0)
        all.allDone.notify_all();
}

void keptWorker()
{
    Workers& all = workers();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(all.mutex);
            ++all.waiting;
            all.jobCame.wait(lock, [&] { return !all.jobs.empty(); });
            --all.waiting;
            job = std::move(all.jobs.front());
            all.jobs.pop_front();
        }
        job();
        finished(all);
    }
}

void waitForWork()
{
    Workers& all = workers();
    std::unique_lock lock(all.mutex);
    if (all.process == getpid())
        all.allDone.wait(lock, [&] { return all.running == 0; });
}

} // namespace

void runOnWorker(std::function<void()> job)
{
    Workers& all = workers();
    {
        const std::scoped_lock lock(all.mutex);
        if (all.process != getpid()) {
            // A forked process has none of its parent's threads: it starts workers of its own.
            if (all.process == 0)
                qAddPostRoutine(waitForWork);
            all.jobs.clear();
            all.kept = all.waiting = all.running = 0;
            all.process = getpid();
        }
        ++all.running;
        if (all.waiting > int(all.jobs.size()) || all.kept < keptWorkers) {
            all.jobs.push_back(std::move(job));
            if (all.waiting >= int(all.jobs.size())) {
                all.jobCame.notify_one();
            } else {
                ++all.kept;
                std::thread(keptWorker).detach();
            }
            return;
        }
    }
    std::thread([&all, job = std::move(job)] {
        job();
        finished(all);
    }).detach();
}

} // namespace orvi::detail
