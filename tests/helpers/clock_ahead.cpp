// Loaded before the C library into a program of the tests, this sets the program's clock ahead of the disk's by
// ORVI_CLOCK_AHEAD seconds, as on a machine of the class whose clock runs ahead of the share's.

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <sys/time.h>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

time_t ahead()
{
    const char* seconds = std::getenv("ORVI_CLOCK_AHEAD");
    return seconds ? std::atol(seconds) : 0;
}

int realTime(clockid_t clock, timespec* now)
{
    static const auto next = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = next(clock, now);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        now->tv_sec += ahead();
    return result;
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec* now)
{
    return realTime(clock, now);
}

time_t time(time_t* now)
{
    timespec current{};
    realTime(CLOCK_REALTIME, &current);
    if (now)
        *now = current.tv_sec;
    return current.tv_sec;
}

int gettimeofday(timeval* now, void*)
{
    timespec current{};
    const int result = realTime(CLOCK_REALTIME, &current);
    *now = {.tv_sec = current.tv_sec, .tv_usec = current.tv_nsec / 1000};
    return result;
}
}
