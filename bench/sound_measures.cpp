/*
 * Plays constant tones through the system's audio output and listens to what arrives at a sound
 * server's monitor. Each round measures the delay from a closed and from an open output, the
 * silence between two queued sounds, and how far the player's position strays from what is heard.
 * The order within a round matters, since each step depends on whether the output is still open.
 * The medians over all rounds are reported at the end.
 */
#include "measures.h"
#include "platform/audio/player.h"
#include "support/sound_server.h"

namespace orvi {

namespace {

// Both the level of the tones played and the threshold given to loudStretches.
constexpr qint16 Loud = 4000;

double nowMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// The arrival of the first loud sample from `from` on; samples arrive a little after they are heard.
double firstHeardMs(const std::vector<SpeakerMonitor::Sample>& samples, size_t from)
{
    const auto stretches = loudStretches(samples, Loud, from);
    // When nothing was heard, a huge time stands in for the arrival, so the delay comes out far
    // too long and not as zero.
    return stretches.empty() ? 1e9 : samples[stretches.front().first].arrivedMs;
}

} // namespace

void measureSound()
{
    const PrivateSoundServer server;
    // The monitor stamps its samples by this same timer, so their arrivals can be compared with
    // nowMs.
    QElapsedTimer timer;
    timer.start();
    SpeakerMonitor monitor(timer);
    if (!nullSinkIsDefault() || !monitor.ready()) {
        report("Sound heard after it is played, from a closed output", 0, 20, "ms", "no sound server to measure on");
        return;
    }

    std::vector<double> fromClosed, fromOpen, gaps, drifts;
    for (int round = 0; round < repeats(5); ++round) {
        const std::unique_ptr<AudioOutput> output = makeSystemAudioOutput();
        // The order matters: the new output is closed at the first tone, and the second finds it
        // still open from the first.
        for (std::vector<double>* latencies : {&fromClosed, &fromOpen}) {
            const size_t from = monitor.samples().size();
            const double call = nowMs(timer);
            output->play(constantTone(200, Loud), "tone");
            // Twice the tone's 200 ms, so it has ended and its samples are in before they are
            // read.
            spinEvents(400);
            latencies->push_back(firstHeardMs(monitor.samples(), from) - call);
        }

        // Two sounds queued: a positive and a negative level, so that any silence between them stands out.
        const size_t from = monitor.samples().size();
        output->play(constantTone(300, Loud), "first");
        output->play(constantTone(300, -Loud), "second");
        spinEvents(800);
        const auto stretches = loudStretches(monitor.samples(), Loud, from);
        double gap = 0;
        for (size_t i = 1; i < stretches.size(); ++i)
            gap = std::max(gap, double(stretches[i].first - stretches[i - 1].last - 1) * 1000 / MonitorRate);
        gaps.push_back(gap);

        SystemClock clock;
        Player player(*output, clock);
        const size_t start = monitor.samples().size();
        std::vector<std::pair<double, int>> positions;
        // The position starts at 1000 and not at 0, so the comparison also covers a sound that
        // begins partway.
        player.play(constantTone(500, Loud), "tone", 1000);
        spinEvents(700, [&] {
            if (player.isPlaying())
                positions.push_back({nowMs(timer), player.positionMs()});
        });
        const auto samples = monitor.samples();
        const auto heard = loudStretches(samples, Loud, start);
        double worst = 0;
        if (!heard.empty()) {
            const double begin = samples[heard.front().first].arrivedMs;
            const double end = samples[heard.back().last].arrivedMs;
            for (const auto& [at, position] : positions)
                if (at > begin + 5 && at < end - 5)
                    worst = std::max(worst, std::abs(position - 1000 - (at - begin)));
        }
        drifts.push_back(worst);
        spinEvents(2500); // the output closes after its linger, so that the next round starts from a closed one
    }
    // Takes its list by value, so sorting leaves the caller's in order; the list must not be
    // empty.
    const auto middle = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    report("Sound heard after it is played, from a closed output", middle(fromClosed), 20, "ms",
           "the sample's arrival from the server's monitor");
    report("Sound heard after it is played, from an open output", middle(fromOpen), 20, "ms");
    report("Silence between two queued sounds", middle(gaps), 1, "ms", "counted in samples");
    report("The player's position against what is heard, worst", middle(drifts), 10, "ms");
}

} // namespace orvi
