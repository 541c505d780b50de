#pragma once

#include <AL/al.h>
#include <AL/alext.h>

namespace hk {

/// One of the device's sources, owned. It stops when it is destroyed.
class AudioChannel {
public:
    AudioChannel()
    {
        alGenSources(1, &id);
        alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { alDeleteSources(1, &id); }

    ALuint Id() const { return id; }

    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

private:
    ALuint id = 0;
};

} // namespace hk
