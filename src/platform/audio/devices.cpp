#include "platform/audio/devices.h"

#include "platform/audio/sound_module.h"

namespace orvi {

namespace {

/// Stands for the device that the sound module makes, which it asks for at the first call that needs it. Without the
/// module it is a machine without the device: silent, or recording nothing.
template <class Device>
class LazyDevice {
public:
    using Make = std::unique_ptr<Device> (*SoundModule::*)();

    explicit LazyDevice(Make make) : m_make(make) {}

    Device* get()
    {
        if (!std::exchange(m_asked, true))
            if (const SoundModule* module = soundModule())
                m_device = (module->*m_make)();
        return m_device.get();
    }

    /// Only a device that exists already.
    Device* made() const { return m_device.get(); }

private:
    Make m_make;
    bool m_asked = false;
    std::unique_ptr<Device> m_device;
};

class OutputProxy : public AudioOutput {
public:
    bool available() override { return m_device.get() && m_device.get()->available(); }

    void play(const Pcm& sound, const QString& name) override
    {
        if (AudioOutput* device = m_device.get())
            device->play(sound, name);
    }

    void stop() override
    {
        if (AudioOutput* device = m_device.made())
            device->stop();
    }

    std::optional<int> heardMs() const override
    {
        const AudioOutput* device = m_device.made();
        return device ? device->heardMs() : std::nullopt;
    }

private:
    LazyDevice<AudioOutput> m_device{&SoundModule::makeOutput};
};

class InputProxy : public AudioInput {
public:
    bool available() override { return m_device.get() && m_device.get()->available(); }

    bool start() override { return m_device.get() && m_device.get()->start(); }

    Pcm stop() override
    {
        AudioInput* device = m_device.made();
        return device ? device->stop() : Pcm{};
    }

private:
    LazyDevice<AudioInput> m_device{&SoundModule::makeInput};
};

} // namespace

std::unique_ptr<AudioOutput> makeSystemAudioOutput()
{
    return std::make_unique<OutputProxy>();
}

std::unique_ptr<AudioInput> makeSystemAudioInput()
{
    return std::make_unique<InputProxy>();
}

} // namespace orvi
