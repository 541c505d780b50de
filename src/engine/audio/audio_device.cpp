/*
 * Opens an OpenAL device with its context and closes both again. `Open` makes the new context the
 * current one, which the OpenAL calls that follow work on.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace hk {
namespace {

constexpr int kChannels = 2;

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool loopback)
{
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    // Pairs of a name and a value; the 0 added last ends the list. Only the loopback needs its
    // sample format spelled out.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Distance does not change how loud a source is.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice()
{
    // A context must not be current when it is destroyed, and must be gone before its device
    // closes.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::vector<float> AudioDevice::Render(int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * kChannels);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

} // namespace hk
