#include "drive/player/campaign.h"

#include "drive/game_state.h"
#include "drive/player/fair_player.h"
#include "drive/player/shopper.h"
#include "drive/player/tutorial_follower.h"
#include "engine/core/enum_names.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/ui_controller.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hk {
namespace {

constexpr double kLongestRun = 3600;
/// Longer than any way from one run to the next, with its comic, ads and tutorials.
constexpr double kLongestWay = 180;
/// Long enough for a window to open, and for Play to have left the menu.
constexpr double kSettlingTime = 1.2;

bool IsRunAhead()
{
    return GameControl::instance && Game().levelManager && !Game().isLoadingScene && !Level().isFullyGameOver;
}

bool IsAtHome()
{
    return CurrentViewName() == "DefaultView" && !Ui().IsTutorialActivated() && Rehearsal::FindUsable("Play");
}

[[noreturn]] void GiveUp(const Rehearsal& game, std::string_view why)
{
    throw std::runtime_error(fmt::format("{}: {}", why, WholeState(game).dump()));
}

/// What the record needs from the frames before.
struct Watch {
    float speed = 0;
    bool inMinigame = false;
    float speedBeforeMinigame = 0;
    int minigamesLeft = 0;
};

void Observe(RunRecord& run, Watch& watch)
{
    if (!IsRunAhead() || !Level().currentMainCharacter) {
        return;
    }
    run.mechanic = Hero().GetCurrentCharacterMechanic();
    const bool inMinigame = PlayerController::IsMinigame(Hero().CurrentState());
    if (inMinigame) {
        run.minigames.insert(Hero().CurrentState());
    }
    if (Hero().GetCharacterTypeDie() != TypeNPCDie::None || Hero().fightBoss) {
        return;
    }
    const float speed = Level().currentSpeed;
    run.lastSpeed = speed;
    run.topSpeed = std::max(run.topSpeed, speed);
    // Some minigames take the speed away as they begin, so the frame before them counts.
    if (inMinigame && !watch.inMinigame) {
        watch.speedBeforeMinigame = watch.speed;
    }
    if (inMinigame) {
        run.bestMinigamePeak = std::max(run.bestMinigamePeak, speed - watch.speedBeforeMinigame);
    } else if (watch.inMinigame) {
        const float gain = speed - watch.speedBeforeMinigame;
        run.bestMinigameGain = watch.minigamesLeft++ == 0 ? gain : std::max(run.bestMinigameGain, gain);
    }
    watch.speed = speed;
    watch.inMinigame = inMinigame;
}

} // namespace

void to_json(nlohmann::json& json, const RunRecord& run)
{
    json = {{"world", run.world},
            {"distance", run.distance},
            {"seconds", run.seconds},
            {"coins", run.coins},
            {"bought", run.bought},
            {"bossDefeated", run.bossDefeated},
            {"mechanic", EnumName(run.mechanic)},
            {"minigames", nlohmann::json::array()},
            {"metBoss", run.metBoss},
            {"ending", EnumName(run.ending)},
            {"topSpeed", run.topSpeed},
            {"bestMinigameGain", run.bestMinigameGain},
            {"bestMinigamePeak", run.bestMinigamePeak},
            {"lastSpeed", run.lastSpeed}};
    for (const auto minigame : run.minigames) {
        json["minigames"].push_back(EnumName(minigame));
    }
}

RunRecord Campaign::PlayRun()
{
    game.Start();
    GoOnUntil(IsRunAhead);
    RunRecord run = Fly();
    run.bought = Shop();
    return run;
}

RunRecord Campaign::Fly()
{
    RunRecord run;
    Watch watch;
    const double start = game.Elapsed();
    FairPlayer(game).PlayUntil(
        [&run, &watch] {
            Observe(run, watch);
            return GameControl::instance && Game().levelManager && Level().isFullyGameOver;
        },
        kLongestRun);
    if (IsRunAhead()) {
        GiveUp(game, "the run did not end");
    }
    run.seconds = game.Elapsed() - start;
    run.world = Level().level;
    run.distance = Level().GetCharacterDistance();
    run.coins = Level().normalCoinsMultiplication;
    run.metBoss = Hero().fightBoss;
    run.ending = Hero().GetCharacterTypeDie();
    run.bossDefeated = DataBase::IsBossDefeated();
    return run;
}

std::vector<std::string> Campaign::Shop()
{
    const std::map<std::string, int> before = PaymentsMade();
    // A tutorial may lead through the menu and straight into the next run.
    GoOnUntil([] { return IsAtHome() || IsRunAhead(); });
    // A lesson may open while he shops, and then he follows it on the way to the next run.
    if (IsAtHome() && !BuyUpgrades(game) && !Ui().IsTutorialActivated()) {
        GiveUp(game, "an upgrade could not be paid for");
    }
    std::vector<std::string> bought;
    for (const auto& [id, payments] : PaymentsMade()) {
        bought.insert(bought.end(), std::max(payments - before.at(id), 0), id);
    }
    return bought;
}

void Campaign::GoOnUntil(const std::function<bool()>& arrived)
{
    const double end = game.Elapsed() + kLongestWay;
    for (game.WaitUntil(IsRunAhead, kSettlingTime); !arrived(); game.WaitUntil(IsRunAhead, kSettlingTime)) {
        if (game.Elapsed() > end) {
            GiveUp(game, "a dead end");
        }
        GoOn();
    }
}

void Campaign::GoOn()
{
    if (game.Press("CloseAd") || game.Press("CloseComic") || game.Press("Agree") || game.Press("CloseList") ||
        TakeTutorialStep(game)) {
        return;
    }
    if (CurrentViewName() == "DefaultView") {
        game.Press("Play");
    } else if (!CurrentViewName().empty()) {
        // Back declines any offer and leaves any window, but a free gift has to be tapped open first.
        game.Press("TapDunekind");
        game.Key(InputEvent::kBackKey);
    }
}

} // namespace hk
