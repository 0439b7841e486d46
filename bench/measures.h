#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace orvi {

/// A workbook's start of the grammar book, shown at once and as large as the screen (sizes in twips).
inline const QString readerCommandLine = "kieli=suomi|dialogi=false|visible=true|left=0|top=0|width=19200|height=15360";

/// Prints one row of the table.
void report(const QString& measure, double figure, double budget, const QString& unit, const QString& remark = {});

inline double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// `--once` runs every measure through with one sample of each, as a check that it runs; its figures are noise.
inline bool runOnce()
{
    return QCoreApplication::arguments().contains("--once");
}

/// `wanted`, or one in a run that only checks the measures.
inline int repeats(int wanted)
{
    return runOnce() ? 1 : wanted;
}

/// The median of `samples` samples, and never fewer than `atLeast`, which a measure that visits each of a set needs.
inline double median(int samples, const std::function<double()>& sample, int atLeast = 1)
{
    std::vector<double> values(std::max(repeats(samples), atLeast));
    std::ranges::generate(values, sample);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double residentMegabytes(qint64 pid);

/// Repeats `step` (given its count) and reports how much the peak of this process's heap in use still grows between two
/// rounds of `round` steps, once a first round of `filling` steps has filled the caches.
void reportGrowth(const QString& measure, const QString& what, int filling, int round,
                  const std::function<void(int)>& step);

// The system's sound output, recorded from a sound server of the bench's own.
void measureSound();

// The real executable on a real display.
void measureStart();
void measureMemoryAndIdling();
void measureLesson();
void measureReaderMemoryAndIdling();
void measureMettisetIdling();

// The same on a real display, from the input event to the last frame on the screen.
class Desktop;
class RealDisplay;
/// A bare Qt window's click to its repainted frame, the yardstick of the rows below.
double bareWindowClick(const Desktop& desktop, RealDisplay& screen);
void measureReaderOnDisplay();
void measureWorkbookOnDisplay();
void measureMettisetOnDisplay();

// The same program, driven offscreen.
void measureGrowth();
void measureSignIn();
void measureOpening();
void measureTyping();
void measureFrames();
void measureLongMenus();
void measureCrosswordGenerator();
void measureReaderOpening();
void measureReaderSearch();
void measureReaderRescale();
void measureReaderGrowth();
void measureBoards();

} // namespace orvi
