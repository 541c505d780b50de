#pragma once

#include "drive/player/fair_player.h"
#include "engine/ui/text.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "scenarios/run_scenario.h"

#include <fmt/format.h>

namespace hk {

/// A run through five very short worlds whose portals cost nothing, and in which no enemy or ground changes the speed
/// by much. A test tunes in the one obstacle that it is about.
class Journey : public RunScenario {
protected:
    static constexpr float kWorldLength = 60;

    void SetUp() override
    {
        for (int world = 0; world < 5; ++world) {
            Tune(fmt::format(R"(portalsDistancesPosition\[{}\])", world), kWorldLength * static_cast<float>(world + 2));
        }
        Tune("maxSpeed", 200);
        Tune("difficultyMultiplicatorPerMap", 1);
        Tune(R"(portalShield_\w+|bubbleSpeedCharReduction|speedGroundPenalty|\w+EnemyPenaltySpeed)", 0);
        NewPlayer(20);
    }

    /// Sets the rows of the tuning whose names match.
    void Tune(const std::string& rows, float value)
    {
        PatchAsset(grid, fmt::format("\n({}),[^,]*", rows), fmt::format("\n$1,{}", value));
    }

    void PackRacquet()
    {
        Do("set raquetBoost 1");
        PressWhenReady("UI_BU_ButtonRaquet");
    }

    /// Launches, and then lets him fly by himself. Throws when the results come first.
    void FlyUntil(const std::function<bool()>& condition, double seconds = 90)
    {
        FairPlayer player(Play());
        player.onlyLaunches = true;
        if (!player.PlayUntil(condition, seconds)) {
            throw std::runtime_error("the flight ended early: " + Do("state").dump());
        }
    }

    void FlyUntil(std::string_view field, const nlohmann::json& value)
    {
        FlyUntil([&] { return State(field) == value; });
    }

    TypeNPCDie FlyToDeath()
    {
        FlyUntil([] { return Hero().GetCharacterTypeDie() != TypeNPCDie::None; });
        return Hero().GetCharacterTypeDie();
    }

    static bool IsInPortal() { return Level().worldPortal->IsWorldPortalOpen; }

    /// The run's speed readout, as the player reads it.
    struct SpeedReadout {
        int speed = 0;
        int limit = 0;
        bool isInLimitColour = false;
    };

    static SpeedReadout ReadSpeed()
    {
        const Text& text = Ui().gameView->GetNode().FindChild("Speed")->FindChild("Value")->Get<Text>();
        const auto number = [](std::string figures) {
            std::erase_if(figures, [](char c) { return c != '-' && (c < '0' || c > '9'); });
            return std::stoi(figures);
        };
        const size_t slash = text.text.find('/');
        return {number(text.text.substr(0, slash)), number(text.text.substr(slash + 1)), text.color != kWhite};
    }

    std::string grid = "CSV/DVHData.csv";
};

} // namespace hk
