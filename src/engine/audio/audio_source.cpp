/*
 * Passes the component's calls on with its own node, so pausing and resuming reach the sounds
 * playing there, whichever event started them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields)
{
    HK_FIELDS(fields, sound);
}

void AudioSource::Play()
{
    sound.Post(GetNode());
}

void AudioSource::Pause()
{
    GetAudio().SetPaused(GetNode(), true);
}

void AudioSource::Resume()
{
    GetAudio().SetPaused(GetNode(), false);
}

} // namespace hk
