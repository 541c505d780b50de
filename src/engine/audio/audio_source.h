#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"

namespace hk {

/// A node's own sound, which can be played, held and resumed.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Pause();
    void Resume();

    SoundEvent sound;
};

} // namespace hk
