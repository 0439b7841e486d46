#pragma once

#include <chrono>

namespace orvi {

/// How long a test waits on real time for what another process, the display or the sound server does. It bounds a
/// hang and never paces a test, which goes on as soon as the event comes: a machine loaded several times over its
/// cores, as a school's or a busy build machine is, still meets it.
constexpr int patienceMs = 120'000;
constexpr std::chrono::seconds patience{patienceMs / 1000};

} // namespace orvi
