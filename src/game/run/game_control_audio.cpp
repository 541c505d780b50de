// The player's sound and music switches.
#include "engine/audio/audio_source.h"
#include "game/run/game_control.h"
#include "platform/platform.h"

namespace hk {
namespace {

// Keeps the sound and music switches in the preferences and turns them into audio events posted on
// this object's node. A setter stores its switch first and then calls checkMusic, which reads both
// switches back, so storing has to precede applying. Pausing and resuming post events without
// writing a preference, which is how a resume can still find what the player chose.
constexpr char kSoundOffKey[] = "SoundOff";
constexpr char kMusicOffKey[] = "MusicOff";

} // namespace

bool GameControl::IsSoundOff()
{
    return Prefs().GetInt(kSoundOffKey) == 1;
}

bool GameControl::IsMusicOff()
{
    return Prefs().GetInt(kMusicOffKey) == 1;
}

void GameControl::checkMusic()
{
    (IsSoundOff() ? sfx_off : sfx_on).Post(GetNode());

    const bool musicIsOff = IsMusicOff();
    if (musicAudioSource && musicIsOff) {
        musicAudioSource->Pause();
    } else if (musicAudioSource) {
        musicAudioSource->Resume();
    }
    (musicIsOff ? music_off : music_on).Post(GetNode());
}

void GameControl::StoreAudioSwitch(const char* key, bool off)
{
    Prefs().SetInt(key, off ? 1 : 0);
    checkMusic();
}

void GameControl::disableMusic()
{
    StoreAudioSwitch(kMusicOffKey, true);
}

void GameControl::enableMusic()
{
    StoreAudioSwitch(kMusicOffKey, false);
}

void GameControl::disableSound()
{
    StoreAudioSwitch(kSoundOffKey, true);
}

void GameControl::enableSound()
{
    StoreAudioSwitch(kSoundOffKey, false);
}

void GameControl::PauseAudio(bool includeMusic)
{
    sfx_off.Post(GetNode());
    if (includeMusic) {
        music_off.Post(GetNode());
    }
}

void GameControl::ResumeAudio(bool includeMusic)
{
    // A resume must not override the switches: whatever the player has turned off stays silent
    // after the pause.
    if (!IsSoundOff()) {
        sfx_on.Post(GetNode());
    }
    if (includeMusic && !IsMusicOff()) {
        music_on.Post(GetNode());
    }
}

} // namespace hk
