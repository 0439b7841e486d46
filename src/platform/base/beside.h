#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace orvi {

/// Work beside the main thread: a function that captures nothing, and the values that it works on, which are copied
/// here, so that nothing it reads can change or go away under it. The caller keeps the future, and with it the work:
/// a future's end waits for it.
template <typename Work, typename... Values>
requires std::is_empty_v<Work>
[[nodiscard]] auto beside(Work work, Values&&... values)
{
    static_assert((!std::is_pointer_v<std::decay_t<Values>> && ...), "work beside the main thread takes values");
    return std::async(std::launch::async, work, std::forward<Values>(values)...);
}

/// The same, run beside the main thread when `aside` holds and else where the future is first asked for: a single
/// picture is decoded where it is needed rather than waited for.
template <typename Work, typename... Values>
requires std::is_empty_v<Work>
[[nodiscard]] auto besideOrHere(bool aside, Work work, Values&&... values)
{
    static_assert((!std::is_pointer_v<std::decay_t<Values>> && ...), "work beside the main thread takes values");
    return std::async(aside ? std::launch::async : std::launch::deferred, work, std::forward<Values>(values)...);
}

} // namespace orvi
