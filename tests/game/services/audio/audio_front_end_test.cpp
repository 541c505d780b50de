/*
 * Tests the game's audio classes against the engine's audio, by counting the events posted and
 * reading the voice language and the parameters. The platform and the engine are built first, then
 * the sound manager is instantiated from its template; the music starts only when a test calls
 * StartMusic. Loading takes frames, so the tests run some before they look at the counts.
 */
#include "engine/audio/audio.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "game/data/database.h"
#include "game/services/audio/music_loop.h"
#include "game/services/audio/sfx_manager.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
// Has no voice of its own in these tests and is heard with the English one.
constexpr int kFrench = 2;

class AudioFrontEnd : public testing::Test {
protected:
    void RunFrames(int count)
    {
        while (count-- > 0) {
            engine.RunFrame(1.0F / 60);
        }
    }

    void StartMusic()
    {
        Template::Find("services/music").Instantiate();
        RunFrames(10);
    }

    // Storing the choice is not enough, the loop has to be told as well. Call StartMusic first,
    // since `instance` is used unchecked.
    void Choose(int language)
    {
        DataBase::SelectLanguage(language);
        MusicLoop::instance->UpdateAudioLanguage();
    }

    Platform platform{{.throwaway = true, .locale = "en_US"}};
    Engine engine{{.assetFolders = {HOLLOWKITE_ASSETS}}};
    Audio& audio = GetAudio();
    // Depends on the members above, so it must stay below the engine that supplies the assets.
    SFXManager& sfx = Template::Find("services/sfx_manager").Instantiate().Get<SFXManager>();
};

TEST_F(AudioFrontEnd, OnlyAChangeOfVoiceRestartsTheMusic)
{
    struct Choice {
        int language;
        const char* voice;
        // A running total: English to French keeps the voice and stays at 1, Spanish makes it 2,
        // and French brings the English voice back for 3.
        int musicStarts;
    };
    StartMusic();
    for (const Choice& choice : {Choice{kEnglish, "English(US)", 1}, Choice{kFrench, "English(US)", 1},
                                 Choice{kSpanish, "Spanish", 2}, Choice{kFrench, "English(US)", 3}}) {
        Choose(choice.language);
        RunFrames(10);
        EXPECT_EQ(audio.Language(), choice.voice);
        EXPECT_EQ(audio.PostCount("music"), choice.musicStarts);
    }
}

TEST_F(AudioFrontEnd, TheMusicStartsOnceInTheStoredLanguageHoweverManyScenesCarryIt)
{
    DataBase::SelectLanguage(kSpanish);
    StartMusic();
    const Ref<MusicLoop> first = MusicLoop::instance;
    StartMusic();
    // The first loop must still be alive and in charge after the second scene is instantiated.
    EXPECT_TRUE(first && MusicLoop::instance == first);
    EXPECT_EQ(audio.Language(), "Spanish");
    EXPECT_EQ(audio.PostCount("music"), 1);
}

TEST_F(AudioFrontEnd, ABankThatWasLoadedMeanwhileIsReloadedAgain)
{
    StartMusic();
    Choose(kSpanish);
    // This load of the same bank overlaps the change of voice. After 5 frames the music has not
    // restarted; after 15 it has, exactly once.
    audio.LoadBank("Audio.bnk", [](BankResult) {});
    RunFrames(5);
    EXPECT_EQ(audio.PostCount("music"), 1);
    RunFrames(10);
    EXPECT_EQ(audio.PostCount("music"), 2);
}

TEST_F(AudioFrontEnd, LevelsKillsAndLampsReachTheBank)
{
    for (int level = 1; level <= 5; ++level) {
        sfx.SetSoundLevel(level, false);
    }
    sfx.PlaySoundKillEnemy(sfx.GetNode(), "Blue", /*includeDovrikVoice=*/false);
    sfx.PlaySoundLights(sfx.GetNode(), /*typeLight=*/3, /*numOpportunity=*/2);

    for (const char* event : {"levelTwoEvent", "levelThreeEvent", "levelFourEvent", "monster_squash", "gauge_lights"}) {
        EXPECT_EQ(audio.PostCount(event), 1) << event;
    }
    // A parameter keeps the last value set, here that of the fifth level.
    EXPECT_EQ(audio.Parameter("level"), 5);
    EXPECT_EQ(audio.Parameter("gaugeZone"), 3);
    EXPECT_EQ(audio.Parameter("gaugeLamp"), 2);
}

} // namespace
} // namespace hk
