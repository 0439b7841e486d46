#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace orvi {

/// Prints one row of the table.
void report(const QString& measure, double figure, double budget, const QString& unit, const QString& remark = {});

inline double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

inline double median(int samples, const std::function<double()>& sample)
{
    std::vector<double> values(samples);
    std::ranges::generate(values, sample);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double residentMegabytes(qint64 pid);

/// Repeats `step` (given its count) and reports how much this process's resident peak still grows between two
/// rounds of `round` steps, once a first round of `filling` steps has filled the caches.
void reportGrowth(const QString& measure, const QString& what, int filling, int round,
                  const std::function<void(int)>& step);

// The system's sound output, recorded from a sound server of the bench's own.
void measureSound();

// The real executable on a real display.
void measureStart();
void measureMemoryAndIdling();
void measureReaderMemoryAndIdling();
void measureMettisetIdling();

// The same program, driven offscreen.
void measureGrowth();
void measureSignIn();
void measureOpening();
void measureTyping();
void measureFrames();
void measureCrosswordGenerator();
void measureReaderOpening();
void measureReaderSearch();
void measureReaderRescale();
void measureReaderGrowth();
void measureBoards();

} // namespace orvi
