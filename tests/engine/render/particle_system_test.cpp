/*
 * Boots a scene with one effect node, runs a counted number of frames, then checks how many
 * particles are alive or whether the node still exists. Frames stand for time, 120 of them for two
 * seconds, so the lifetimes in each scene set how long its test must run.
 */
#include "engine/render/particle_system.h"
#include "engine/stage.h"

namespace hk {
namespace {

class ParticleSystemTest : public Stage {
protected:
    ParticleSystem& Make(const std::string& fields, const std::string& children = "[]")
    {
        // Doubled braces come out of fmt as single ones: "burst: 5" becomes {ParticleSystem:
        // {burst: 5}}.
        BootScene(fmt::format("  - {{name: Effect, components: {{ParticleSystem: {{{}}}}}, children: {}}}\n", fields,
                              children));
        return Node::Find("Effect")->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsBurstsAndRatesOnTime)
{
    // Looping bursts come at 0, 0.7 and 1.4 s, hence 15. A rate of 10 after a delay of 0.55 s has
    // 1.45 s left, hence 14. Of the layers, 2 + 3 live on while the 4 are gone after 1 s.
    const std::pair<const char*, int> afterTwoSeconds[] = {
        {"burst: 5", 5},
        {"burst: 5, delay: 3", 0},
        {"burst: 5, loop: true, duration: 0.7", 15},
        {"rate: 10.5, duration: 1", 10},
        {"rate: 10, loop: true, duration: 0.3, delay: 0.55", 14},
        {"burst: 2, layers: [{burst: 3, lifetime: 9}, {burst: 4, lifetime: 1}]", 5},
        {"burst: 5, emissionEnabled: false", 0},
    };
    for (const auto& [fields, count] : afterTwoSeconds) {
        const ParticleSystem& system = Make(std::string("lifetime: 9, ") + fields);
        Frames(119);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, DestroysItsNodeOnlyWhenEverythingBelowIsSpent)
{
    const Ref effect = &Make("burst: 1, lifetime: 0.1, destroyWhenDone: true",
                             "[{name: Trail, components: {ParticleSystem: {rate: 30, loop: true, lifetime: 0.5}}}]");
    Frames(120);
    ASSERT_TRUE(effect);
    effect->Stop();
    // The trail's last particles live 0.5 s, or 30 frames: some remain after 15, none after 35.
    Frames(15);
    EXPECT_TRUE(effect);
    Frames(20);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, WaitsToBePlayedAndCanBePlayedAgain)
{
    ParticleSystem& system = Make("burst: 3, autoPlay: false, destroyWhenDone: true");
    Frames(5);
    EXPECT_FALSE(system.IsPlaying());
    for (int time = 0; time < 2; ++time) {
        system.Clear();
        system.Play();
        Frames();
        EXPECT_EQ(system.ParticleCount(), 3);
    }
}

TEST_F(ParticleSystemTest, StandsStillWhenPausedUnlessUnscaled)
{
    ParticleSystem& system = Make("burst: 1, lifetime: 0.1");
    Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), 1);
    system.unscaledTime = true;
    Frames(30);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LeavesTheGamesGeneratorAlone)
{
    Make("rate: 100, lifetime: [1, 2]");
    // A copy: the two give the same next number only if the emission drew nothing from the shared
    // generator.
    Random untouched = Rng();
    Frames(30);
    EXPECT_EQ(Rng().Float(0, 1), untouched.Float(0, 1));
}

} // namespace
} // namespace hk
