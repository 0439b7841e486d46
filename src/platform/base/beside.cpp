#include "platform/base/beside.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>

#include <unistd.h>

namespace orvi::detail {
namespace {

constexpr int fewestWorkers = 4;

struct Workers {
    std::mutex mutex;
    QThreadPool* pool = nullptr;
    pid_t process = 0;
};

Workers& workers()
{
    static Workers& all = *new Workers; // used until the process ends
    return all;
}

} // namespace

void runOnWorker(std::function<void()> job)
{
    QThreadPool* pool = nullptr;
    {
        Workers& all = workers();
        const std::scoped_lock lock(all.mutex);
        // A forked process has none of its parent's threads, so it starts workers of its own.
        if (!all.pool || all.process != getpid()) {
            all.pool = new QThreadPool; // NOLINT(cppcoreguidelines-owning-memory): kept until the process ends
            all.pool->setMaxThreadCount(std::max(QThread::idealThreadCount(), fewestWorkers));
            all.pool->setExpiryTimeout(-1);
            all.process = getpid();
            qAddPostRoutine([] {
                QThreadPool* ending = nullptr;
                {
                    Workers& all = workers();
                    const std::scoped_lock lock(all.mutex);
                    if (all.process == getpid())
                        ending = all.pool;
                }
                // Unlocked: a job may hand on work of its own meanwhile.
                if (ending)
                    ending->waitForDone();
            });
        }
        pool = all.pool;
    }
    pool->start(std::move(job));
}

} // namespace orvi::detail
