/*
 * Plays the music from one lasting node and swaps the sound bank when the voice language has to
 * change. On start the music is posted at once if the audio engine already has the wanted
 * language; otherwise a routine stops the sound, reloads the bank and posts the music when loading
 * ends.
 */
#include "game/services/audio/music_loop.h"

#include "engine/audio/audio.h"
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr std::string_view kBank = "Audio.bnk";
constexpr float kUnloadSeconds = 0.05F;

std::string WantedVoiceLanguage()
{
    // Every language other than Spanish gets the English voice.
    return DataBase::ReturnLanguage() == SystemLanguage::Spanish ? "Spanish" : "English(US)";
}

} // namespace

HK_COMPONENT(MusicLoop);

void MusicLoop::Describe(Fields& fields)
{
    HK_FIELDS(fields, music, levelRTPC, musicSpeedRTPC);
}

void MusicLoop::OnCreate()
{
    if (instance) {
        // A later copy returns before touching `instance`, which keeps pointing at the first.
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
}

void MusicLoop::OnStart()
{
    if (GetAudio().Language() == WantedVoiceLanguage()) {
        music.Post(GetNode());
    } else {
        UpdateAudioLanguage();
    }
}

void MusicLoop::UpdateAudioLanguage()
{
    const std::string wanted = WantedVoiceLanguage();
    if (GetAudio().Language() != wanted) {
        StartRoutine(UpdateAudioLanguageCoroutine(wanted));
    }
}

// `language` is taken by value because the routine outlives the call that started it.
Routine MusicLoop::UpdateAudioLanguageCoroutine(std::string language)
{
    // Playback stops before its bank goes, and the language is set before the load that should use
    // it.
    GetAudio().StopAll();
    GetAudio().UnloadBank(kBank);
    co_await RealSeconds(kUnloadSeconds);
    GetAudio().SetLanguage(language);
    GetAudio().LoadBank(kBank, [self = Ref(this), language](BankResult result) {
        if (!self) {
            return;
        }
        // The old bank was still in place, so the whole unload and load is repeated; the music
        // waits for another result.
        if (result == BankResult::AlreadyLoaded) {
            self->StartRoutine(self->UpdateAudioLanguageCoroutine(language));
        } else {
            self->music.Post(self->GetNode());
        }
    });
}

void MusicLoop::SetSoundLevel(int level, bool /*isNewWorldUnlocked*/) const
{
    if (const SFXManager* sfx = Node::FindOfType<SFXManager>(); sfx && (level == 2 || level == 3)) {
        (level == 2 ? sfx->levelTwoEvent : sfx->levelThreeEvent).Post(GetNode());
    }
    levelRTPC.Set(static_cast<float>(level));
}

} // namespace hk
