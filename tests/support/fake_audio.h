#pragma once

#include "platform/audio/devices.h"

#include <QStringList>

#include <vector>

namespace orvi {

/// Speakers that remember what they were given.
class FakeAudioOutput : public AudioOutput {
public:
    struct Played {
        /// A clip is "<file>#<id>", such as "FIN_sk#12"; the pupil's own voice is "recording".
        QString name;
        int lengthMs = 0;
        bool cutOff = false;
    };

    bool present = true;
    int asked = 0; ///< how often it was asked whether it is there
    std::vector<Played> played;
    /// What it says has been heard of the last sound; nothing, as where a device cannot tell.
    std::optional<int> heard;

    /// The names of what was played since the last call.
    QStringList takeNames()
    {
        QStringList names;
        for (const Played& sound : std::exchange(played, {}))
            names.append(sound.name);
        return names;
    }

    /// The ids of the clips played since the last call.
    std::vector<int> takeClips()
    {
        std::vector<int> ids;
        for (const QString& name : takeNames())
            ids.push_back(name.section(u'#', 1).toInt());
        return ids;
    }

    bool available() override
    {
        ++asked;
        return present;
    }
    void play(const Pcm& sound, const QString& name) override { played.push_back({name, sound.lengthMs()}); }
    void stop() override
    {
        if (!played.empty())
            played.back().cutOff = true;
    }
    std::optional<int> heardMs() const override { return heard; }
};

/// A microphone into which one second is always spoken.
class FakeAudioInput : public AudioInput {
public:
    bool present = true;
    bool refuses = false;
    bool recording = false;

    bool available() override { return present; }
    bool start() override { return recording = present && !refuses; }
    Pcm stop() override
    {
        recording = false;
        return {8000, 1, std::vector<qint16>(8000, 1000)};
    }
};

} // namespace orvi
