#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"

#include <string>

namespace hk {

/// Keeps the music going from scene to scene, and Dovrik's voice in the player's language. The first copy lives on;
/// later ones destroy their nodes.
class MusicLoop : public Component {
public:
    static inline Ref<MusicLoop> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// When the game's language calls for the other voice, reloads the sound bank and starts the music again.
    void UpdateAudioLanguage();
    void ChangeMusicPitch(float pitch) const { musicSpeedRTPC.Set(pitch); }
    void ResetMusicPitch() const { ChangeMusicPitch(1); }
    void SetSoundLevel(int level, bool isNewWorldUnlocked) const;

    SoundEvent music;
    SoundParameter levelRTPC;
    SoundParameter musicSpeedRTPC;

private:
    Routine UpdateAudioLanguageCoroutine(std::string language);
};

} // namespace hk
