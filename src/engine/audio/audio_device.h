#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace hk {

/// The open output, with a limiter on it: the speakers, or a loopback that renders into memory on demand.
class AudioDevice {
public:
    static constexpr int kRate = 44100;

    /// Null when the system has no such device.
    static std::unique_ptr<AudioDevice> Open(bool loopback);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The loopback's next frames, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}

    ALCdevice* device;
    ALCcontext* context;
};

} // namespace hk
