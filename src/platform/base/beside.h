#pragma once

#include <functional>
#include <future>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace orvi {

namespace detail {
/// Runs the job on one of the program's few kept workers, threads that wait for work, as a new thread can take
/// milliseconds to get a processor while the thread that made it is busy; when all of them are busy, on a thread of
/// its own. All such work is finished before the application object ends.
void runOnWorker(std::function<void()> job);
} // namespace detail

/// Work beside the main thread: a function that captures nothing, and the values that it works on, which are copied
/// here, so that nothing it reads can change or go away under it. The future gives what it made; the work goes on
/// to its end even when nobody waits for it.
template <typename Work, typename... Values>
requires std::is_empty_v<Work>
[[nodiscard]] auto beside(Work work, Values&&... values)
{
    static_assert((!std::is_pointer_v<std::decay_t<Values>> && ...), "work beside the main thread takes values");
    using Result = std::invoke_result_t<Work, std::decay_t<Values>...>;
    auto task = std::make_shared<std::packaged_task<Result()>>(
        [work, copies = std::tuple<std::decay_t<Values>...>(std::forward<Values>(values)...)]() mutable {
            return std::apply(work, std::move(copies));
        });
    std::future<Result> result = task->get_future();
    detail::runOnWorker([task] { (*task)(); });
    return result;
}

/// The same, run beside the main thread when `aside` holds and else where the future is first asked for: a single
/// picture is decoded where it is needed rather than waited for.
template <typename Work, typename... Values>
requires std::is_empty_v<Work>
[[nodiscard]] auto besideOrHere(bool aside, Work work, Values&&... values)
{
    static_assert((!std::is_pointer_v<std::decay_t<Values>> && ...), "work beside the main thread takes values");
    if (aside)
        return beside(work, std::forward<Values>(values)...);
    return std::async(std::launch::deferred, work, std::forward<Values>(values)...);
}

} // namespace orvi
