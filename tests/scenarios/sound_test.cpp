// Whole runs heard through the loopback output, frame by frame as they are played.
#include "drive/player/fair_player.h"
#include "engine/audio/audio.h"
#include "game/data/database.h"
#include "platform/folders.h"
#include "scenarios/run_scenario.h"

#include <fstream>

namespace hk {
namespace {

constexpr float kAudible = 0.01F;
constexpr float kSilent = 0.0001F;
/// The output's limiter holds a louder mix at full scale; a mix that stays under this never reached it.
constexpr float kBelowTheLimiter = 0.95F;
/// How long a sound may take to be heard after its event.
constexpr int kFramesToBeHeard = 12;

/// Effects that sound at once, whatever the switches and parameters say.
constexpr std::string_view kEffects[] = {"gauge_lights",     "gauge_go",       "parachute_open",
                                         "player_hitGround", "monster_kill",   "monster_squash",
                                         "coin_collect",     "explosionEvent", "player_smashGround"};

struct Heard {
    /// The loudest sample of each frame.
    std::vector<float> peaks;
    /// The effects posted in each frame.
    std::vector<std::vector<std::string_view>> posted;

    float Peak() const { return peaks.empty() ? 0 : std::ranges::max(peaks); }
};

class RunSound : public RunScenario {
protected:
    RunSound() { options.audio = AudioOutput::Loopback; }

    /// Plays by finger, rendering each frame's sound as it is played.
    Heard PlayAndListen(double seconds)
    {
        Heard heard;
        std::map<std::string_view, int> counts;
        const auto listen = [&] {
            Audio& audio = GetAudio();
            const std::vector<float> samples = audio.Render(1.0F / static_cast<float>(options.fps));
            heard.peaks.push_back(std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); })));
            auto& posted = heard.posted.emplace_back();
            for (const std::string_view effect : kEffects) {
                const int count = audio.PostCount(effect);
                if (count > std::exchange(counts[effect], count) && heard.peaks.size() > 1) {
                    posted.push_back(effect);
                }
            }
            return false;
        };
        FairPlayer(Play()).PlayUntil(listen, seconds);
        return heard;
    }
};

TEST_F(RunSound, ADamagedSoundIsSilenceAndTheRunGoesOn)
{
    const auto cut = [&](const std::string& name) {
        std::ifstream shipped(Folders::Locate(options.dataDir, {}).assets / name, std::ios::binary);
        std::string start(500, '\0');
        shipped.read(start.data(), static_cast<std::streamsize>(start.size()));
        WriteAsset(name, start);
    };
    // The last light of the gauge sounds as he jumps, and the tune plays throughout. A sound that the bank names and
    // the assets lack is the bank's mistake, and refused with it.
    for (const std::string sound : {"audio/launch/go.ogg", "audio/music/base.ogg"}) {
        NewPlayer(6);
        std::filesystem::remove_all(options.assets);
        cut(sound);
        EXPECT_NO_THROW(Launch()) << sound;
        EXPECT_GT(GetAudio().PostCount("gauge_go"), 0) << sound;
    }
}

TEST_F(RunSound, IsHeardAtItsEventsAndNeverClips)
{
    // Without the music, each effect must be heard on its own.
    options.seed = 5;
    NewPlayer(6);
    Do("set MusicOff 1");
    const Heard effects = PlayAndListen(40);
    std::set<std::string_view> seen;
    for (std::size_t frame = 0; frame < effects.posted.size(); ++frame) {
        const std::size_t end = std::min(frame + kFramesToBeHeard, effects.peaks.size());
        const float peak = *std::max_element(effects.peaks.begin() + static_cast<long>(frame),
                                             effects.peaks.begin() + static_cast<long>(end));
        for (const std::string_view effect : effects.posted[frame]) {
            seen.insert(effect);
            EXPECT_GT(peak, kAudible) << effect << " at frame " << frame;
        }
    }
    for (const std::string_view effect : {"gauge_lights", "gauge_go", "parachute_open", "player_hitGround"}) {
        EXPECT_TRUE(seen.contains(effect)) << effect;
    }
    EXPECT_TRUE(seen.contains("monster_kill") || seen.contains("monster_squash"));
    EXPECT_LT(effects.Peak(), kBelowTheLimiter);

    options.seed = 6;
    NewPlayer(6);
    const Heard all = PlayAndListen(40);
    EXPECT_GT(std::ranges::min(all.peaks | std::views::drop(60)), kSilent) << "the music plays throughout";
    EXPECT_LT(all.Peak(), kBelowTheLimiter);
}

TEST_F(RunSound, IsSilentWithBothSwitchesOffAlsoAfterALanguageChange)
{
    Quit();
    options.scene = "SplashScreen";
    SkipTutorials(/*consent=*/true);
    DataBase::UpdateDateDailyClaim();
    Do("until scene SceneUIGame 10\nwait 1.5\npress Settings\nwait 1\npress Music\npress Sound");
    Do("press Language\nwait 0.5\npress Spanish\nuntil scene SplashScreen 1\nuntil scene SceneUIGame 10\nwait 1.5");
    ASSERT_EQ(GetAudio().Language(), "Spanish");

    Do("press Play\nuntil view LaunchView 5");
    const int killsBefore = GetAudio().PostCount("monster_kill") + GetAudio().PostCount("monster_squash");
    const Heard heard = PlayAndListen(30);
    EXPECT_GT(GetAudio().PostCount("monster_kill") + GetAudio().PostCount("monster_squash"), killsBefore);
    EXPECT_GT(heard.peaks.size(), 1000U);
    EXPECT_LT(heard.Peak(), kSilent);
}

} // namespace
} // namespace hk
