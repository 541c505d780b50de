#pragma once

#include "engine/content/template.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/scenario.h"

namespace hk {

/// A run just after its launch, with the spawners stopped and the hero held in the air, for a test to fill by hand.
class Arena : public Scenario {
protected:
    static constexpr Vec3 kHero{-7.6F, 2, 0};

    void SetUp() override
    {
        options.scene = "MainScene";
        SkipTutorials();
        for (int taps = 0; taps < 60 && State("hero") != "NormalState"; ++taps) {
            Do("tap\nwait 0.5");
        }
        ASSERT_EQ(State("hero"), "NormalState");
        Spawns().StopSpawning();
        while (const BaseEnemy* enemy = Node::FindOfType<BaseEnemy>()) {
            enemy->GetNode().SetActive(false);
        }
        HoldHero();
        // Penalties apply only once the launch is behind him.
        Hero().isFirstLaunchFromAircraft = false;
        Level().currentSpeed = 10;
    }

    static void HoldHero()
    {
        Hero().DisablePhysics();
        Hero().GetNode().SetPosition(kHero);
    }

    /// A copy with a name of its own, as a pool would give it.
    template <class T = BaseEnemy>
    T& Place(std::string_view name, Vec3 position)
    {
        Node& copy = Template::Find(name).Instantiate(position);
        copy.name += "-placed-" + std::to_string(++placed);
        return copy.Get<T>();
    }

private:
    int placed = 0;
};

} // namespace hk
