/*
 * Runs the engine on a loopback device and judges the rendered samples by their peak, their energy
 * or their difference from another recording. AudioTest makes a new engine for each test; events
 * are posted to a node, and Listen then alternates engine frames with rendering. Switches and
 * parameters must be set before the sound that they are to change is recorded. The last two tests
 * write sound files of their own and check how faulty or overlong ones are told.
 */
#include "engine/audio/audio.h"
#include "engine/audio/bank.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_file.h"
#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

namespace hk {
namespace {

constexpr float kFrame = 1.0F / 60;
// The two bounds lie a factor of 100 apart. A peak between them, such as 0.001, passes neither as
// heard nor as silent.
constexpr float kAudible = 0.01F;
constexpr float kSilent = 0.0001F;
/// The output's limiter holds a louder mix at full scale; a mix that stays under this never reached it.
constexpr float kBelowTheLimiter = 0.95F;

// The samples must not be empty, since the maximum of an empty range is undefined. The projection
// only ranks the samples and the sample itself comes back with its sign, hence the outer abs:
// {-0.5, 0.2} yields -0.5 and so 0.5.
float Peak(const std::vector<float>& samples)
{
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The shipped bank, heard through the loopback device.
class AudioTest : public testing::Test {
protected:
    // Time is rounded to whole frames: 0.4 s makes 24 of them, and 0 s makes none and returns an
    // empty vector.
    std::vector<float> Listen(float seconds)
    {
        std::vector<float> heard;
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            // The engine's frame comes before its slice of sound, so that what the frame changes
            // can be heard in that slice.
            engine.RunFrame(kFrame);
            std::ranges::copy(audio.Render(kFrame), std::back_inserter(heard));
        }
        return heard;
    }

    /// The peak of the half second that follows a wait.
    float PeakAfter(float seconds)
    {
        Listen(seconds);
        return Peak(Listen(0.5F));
    }

    // No frame runs between the events, so all of them fall into the same one.
    void Post(std::initializer_list<std::string_view> events)
    {
        for (const std::string_view event : events) {
            audio.Post(event, node);
        }
    }

    // The 0.2 s rendered here are thrown away, so that the end of the earlier sounds does not
    // count as part of the next recording. Switches and parameters set before it stay in force,
    // which the comparisons below depend on.
    void StartAfresh()
    {
        audio.StopAll();
        Listen(0.2F);
    }

    // The language changes while the bank is out, so that the bank is loaded under the new one.
    void Reload(const std::string& language)
    {
        audio.StopAll();
        audio.UnloadBank("Audio.bnk");
        audio.SetLanguage(language);
        audio.LoadBank("Audio.bnk", [](BankResult result) { EXPECT_EQ(result, BankResult::Loaded); });
    }

    // Must stay the first member: the two below are initialized after it and need a running
    // engine.
    Engine engine{{.assetFolders = {HOLLOWKITE_ASSETS}, .audio = AudioOutput::Loopback}};
    Audio& audio = GetAudio();
    Node& node = Node::Create("Speaker");
};

TEST_F(AudioTest, EveryEventThatPlaysSomethingIsHeard)
{
    // Some events choose their sound by a switch of the node and could stay silent without one.
    audio.SetSwitch("Monster", "Purple", node);
    audio.SetSwitch("Lights", "ON", node);
    for (const auto& [event, steps] : audio.Description().events) {
        // Events that only stop, set or mute something have nothing to hear and are passed over.
        if (std::ranges::any_of(steps,
                                [](const auto& step) { return std::holds_alternative<Bank::Play>(step.action); })) {
            StartAfresh();
            Post({event});
            EXPECT_GT(Peak(Listen(0.4F)), kAudible) << event;
        }
    }
}

TEST_F(AudioTest, ASwitchBelongsToItsNode)
{
    Node& other = Node::Create("Other");
    audio.SetSwitch("Monster", "Bomb", other);
    // This node has no Monster switch set, so the event must stay silent here although the other
    // node has one.
    Post({"monster_squash"});
    EXPECT_LT(PeakAfter(0), kSilent);
    audio.Post("monster_squash", other);
    EXPECT_GT(PeakAfter(0), kAudible);
}

TEST_F(AudioTest, TwentyKillsAFrameOverTheWholeBandNeverClip)
{
    Post({"music", "gauge_go", "enterPartyMode"});
    // The highest of the levels that the test of the worlds compares, where the music has the most
    // energy.
    audio.SetParameter("level", 5);
    const auto& monsters = audio.Description().switches.at("Monster");
    float peak = 0;
    // Two seconds of 20 kills a frame with five events each, which makes 100 posts a frame. The
    // monster changes with each kill, so that the sounds of a frame are mixed.
    for (int frame = 0; frame < 120; ++frame) {
        for (int kill = 0; kill < 20; ++kill) {
            audio.SetSwitch("Monster", *std::next(monsters.begin(), kill % std::ssize(monsters)), node);
            Post({"monster_kill", "explosionEvent", "coin_collect", "player_smashGround", "finalBoss_punch"});
        }
        peak = std::max(peak, Peak(Listen(kFrame)));
    }
    // The lower bound shows that the mix was loud at all; without it, silence would pass the check
    // below.
    EXPECT_GT(peak, 0.5F);
    EXPECT_LT(peak, kBelowTheLimiter);
}

TEST_F(AudioTest, BothMutesGiveSilenceEvenAfterAReload)
{
    Post({"music", "aircraft_start", "levelUpEvent"});
    Listen(0.1F);
    Post({"sfx_off", "music_off"});
    EXPECT_LT(PeakAfter(0.1F), kSilent);

    // The mutes must outlast the bank: the events posted next are to be silent from their first
    // sample, so there is no wait before the peak.
    Reload("Spanish");
    Post({"music", "aircraft_start", "launchEvent", "suricataGiftMusic"});
    EXPECT_LT(PeakAfter(0), kSilent);

    // Nothing is posted anew here. The loop has to have gone on unheard to be audible now.
    Post({"sfx_on"});
    EXPECT_GT(PeakAfter(0), kAudible) << "the loop that began while muted";
    Post({"sfx_off", "music_on"});
    EXPECT_GT(PeakAfter(0.1F), kAudible) << "the music";
}

TEST_F(AudioTest, LoopsRunUntilTheyAreToldToStop)
{
    // A start is listed twice where two different events can end its loop.
    const std::pair<std::string_view, std::string_view> loops[] = {
        {"aircraft_start", "aircraft_stop"},     {"dron_anchor_start", "dron_anchor_stop"},
        {"dron_anchor_start", "dron_enter"},     {"getJetpackEvent", "stopJetSound"},
        {"getJetpackEvent", "loseJetPackEvent"}, {"playAlienSound", "stopAlienSound"},
    };
    for (const auto& [start, stop] : loops) {
        Post({start});
        // The peak is taken from 2.5 s to 3 s after the start. The silence checked after the stop
        // also clears the way for the next pair, as nothing else resets the sound between them.
        EXPECT_GT(PeakAfter(2.5F), kAudible) << start;
        Post({stop});
        EXPECT_LT(PeakAfter(1.5F), kSilent) << stop;
    }
}

TEST_F(AudioTest, LoopsEndWithTheirNodeAndAtASceneChangeButTheMusicGoesOn)
{
    Node& aircraft = Node::Create("Aircraft");
    audio.Post("aircraft_start", aircraft);
    aircraft.Destroy();
    EXPECT_LT(PeakAfter(0.3F), kSilent);

    Node& drone = Node::Create("Drone");
    audio.Post("dron_anchor_start", drone);
    // Switching a node off ends its loop as destroying it does.
    drone.SetActive(false);
    EXPECT_LT(PeakAfter(0.3F), kSilent);

    Post({"playAlienSound"});
    audio.OnSceneChange();
    EXPECT_LT(PeakAfter(0.3F), kSilent);

    // The parts above each end in silence, so what is heard here can only be the music.
    Post({"music"});
    audio.OnSceneChange();
    EXPECT_GT(PeakAfter(0.3F), kAudible);
}

TEST_F(AudioTest, WorldsSpeedAndLanguageChangeWhatIsHeard)
{
    // Each recording has the same length, 90 frames, so that two of them can be compared sample by
    // sample.
    const auto hear = [&](std::string_view event) {
        StartAfresh();
        Post({event});
        return Listen(1.5F);
    };
    // The sum of the squares. The start value 0.0 makes it add up in double rather than float.
    const auto energy = [](const std::vector<float>& samples) {
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    };
    double last = 0;
    Post({"gauge_go"});
    for (int level = 1; level <= 5; ++level) {
        audio.SetParameter("level", static_cast<float>(level));
        const double now = energy(hear("music"));
        // Each level must carry over 2% more energy than the one before, so a mere rounding
        // difference is not enough.
        EXPECT_GT(now, last * 1.02) << level;
        last = now;
    }

    // Takes the first recording by value because the difference is written over it. Both must be
    // equally long: the subtraction ends with the shorter one.
    const auto differ = [](std::vector<float> one, const std::vector<float>& other) {
        std::ranges::transform(one, other, one.begin(), std::minus());
        return Peak(one) > kAudible;
    };
    const std::vector<float> tune = hear("music");
    // The same event heard twice must give the same samples. Otherwise the difference found after
    // a change would prove nothing.
    EXPECT_FALSE(differ(tune, hear("music")));
    audio.SetParameter("musicSpeed", 1.03F);
    EXPECT_TRUE(differ(tune, hear("music")));

    // Each of these parameters changes what its event sounds like: the lamp's colour and number, the launch's score
    // and the swing's angle. The swing is compared after its latch, which varies its pitch at every post.
    const std::tuple<std::string_view, std::string, float, float, bool> heardParameters[] = {
        {"gauge_lights", "gaugeZone", 1, 3, false},
        {"gauge_lights", "gaugeLamp", 1, 3, false},
        {"launchEvent", "launchScore", 2, 8, false},
        {"dron_anchor_start", "droneAngle", 0, 90, true},
    };
    const auto heardFor = [&](std::string_view event, bool onlyTheEnd) {
        std::vector<float> samples = hear(event);
        // Drops the first two thirds where asked: of 1.5 s only the last 0.5 s remain.
        samples.erase(samples.begin(), samples.begin() + (onlyTheEnd ? std::ssize(samples) * 2 / 3 : 0));
        return samples;
    };
    audio.SetSwitch("Lights", "ON", node);
    for (const auto& [event, parameter, one, other, onlyTheEnd] : heardParameters) {
        audio.SetParameter(parameter, one);
        const std::vector<float> before = heardFor(event, onlyTheEnd);
        EXPECT_FALSE(differ(before, heardFor(event, onlyTheEnd))) << parameter;
        audio.SetParameter(parameter, other);
        EXPECT_TRUE(differ(before, heardFor(event, onlyTheEnd))) << parameter;
    }

    const std::vector<float> english = hear("launchEvent");
    Reload("Spanish");
    EXPECT_TRUE(differ(english, hear("launchEvent")));
}

TEST_F(AudioTest, TheMusicGoesRoundWithoutAGap)
{
    Post({"music"});
    audio.SetParameter("musicSpeed", 3);
    // Fifty stretches of half a second cover 25 s. The speed is raised so that the tune goes round
    // more often in that time.
    for (int stretch = 0; stretch < 50; ++stretch) {
        ASSERT_GT(PeakAfter(0), kAudible) << stretch;
    }
}

TEST_F(AudioTest, NamesThatDoNotResolveAreReportedWithTheirLine)
{
    SoundEvent event;
    EXPECT_THROW(Read(Data::Parse("butonEvent", "field"), event, node), ContentError);

    // Each step names something that does not exist or misspells a key. It lands on the fourth
    // line of the text below, after the name, the languages and the heading of the events.
    for (const char* step : {"{play: ui/nothing}", "{stop: nothing}", "{set: {nothing: 1}}", "{mute: all}",
                             "{play: ui/button, looop: true}", "{play: ui/button, when: {Nothing: 1}}"}) {
        try {
            Bank::Read(
                Data::Parse(fmt::format("name: B\nlanguages: {{English: en}}\nevents:\n  e: {}", step), "b.yaml"));
            ADD_FAILURE() << step;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("b.yaml:4")) << error.what();
        }
    }
}

/// A sound that cannot be read says why, apart from one that is read and is no sound.
TEST(SoundFiles, OneThatCannotBeReadSaysWhy)
{
    // The process id keeps test runs that share a temporary folder apart.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("hk-sound-{}", getpid());
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(folder / "text.ogg") << "not a sound";
    const struct {
        std::filesystem::path file;
        std::string told;
    } cases[] = {{folder / "gone.ogg", ": cannot be read: No such file or directory"},
                 {folder / "text.ogg", " is not a mono or stereo sound"}};
    for (const auto& [file, told] : cases) {
        try {
            const SoundFile sound(file);
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), file.string() + told);
        }
    }
    std::filesystem::remove_all(folder);
}

/// Every sound that the game plays whole is decoded, and one far longer than any of them is silence, said so in the
/// log, before it could hold up the game or fill its memory.
TEST(Clips, OneFarLongerThanAShortSoundIsSilence)
{
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("hk-clips-{}", getpid());
    std::filesystem::create_directories(folder / "audio");
    SF_INFO info{.samplerate = 48'000, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* written = sf_open((folder / "audio/long.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(written, nullptr);
    // One second of silence: 48,000 frames of two samples. sf_write_short counts samples, not
    // frames, so it is passed the whole size of 96,000.
    const std::vector<short> second(std::size_t{48'000} * 2);
    for (int seconds = 0; seconds < 31; ++seconds) {
        sf_write_short(written, second.data(), static_cast<sf_count_t>(second.size()));
    }
    // Must come before the file is read, since closing completes the header and writes out what is
    // buffered.
    sf_close(written);

    // Comes before the clips, which need its assets and its sound device, and so is destroyed
    // after them.
    const Engine engine{{.assetFolders = {folder, HOLLOWKITE_ASSETS}, .audio = AudioOutput::Loopback}};
    const Bank bank = Bank::Read(GetAssets().ReadYaml("audio/bank.yaml"));
    std::set<std::string> shipped = bank.ClipAssets("English(US)");
    shipped.merge(bank.ClipAssets("Spanish"));
    ClipLibrary clips(shipped);
    const auto bytesOf = [&clips](const std::string& asset) {
        ALint bytes = 0;
        alGetBufferi(clips.Buffer(asset), AL_SIZE, &bytes);
        return bytes;
    };
    for (const std::string& asset : shipped) {
        EXPECT_GT(bytesOf(asset), 2) << asset;
    }
    // Captures only this one call, so that the message found must come from the long clip.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bytesOf("audio/long.wav"), 2);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("long.wav: lasts 31 s, far longer than a short sound of the game; it plays as silence"),
              std::string::npos)
        << told;
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace hk
