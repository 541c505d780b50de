// What a run earns, and what its end writes into the profile.
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/achieves_manager.h"
#include "game/services/social/score_report_manager.h"

namespace hk {
namespace {

// Adds up what a run earns and, at its end, writes the result to the profile and to the
// achievements. The Add methods feed saturating counters, and CalculateFinalCoinsOnSession derives
// the final figure from normalCoins, so it belongs after the last coin.
// SaveStatsDataForAchievements stores candies and counters, and goes on to the death only when it
// counts. SaveNextCharacterMechanic stands apart: it unlocks mechanics by the world reached and
// picks the one for next time.
constexpr int kStayInAirWorld = 3;
constexpr int kSkySurfWorld = 4;

} // namespace

void LevelManager::AddCoins(int coinsToAdd)
{
    normalCoins = SaturatingAdd(normalCoins, coinsToAdd);
    Ui().gameView->ShowCoins(normalCoins);
}

void LevelManager::AddAlienCoins(int coinsToAdd)
{
    alienCoins = SaturatingAdd(alienCoins, coinsToAdd);
}

void LevelManager::AddCandies(int candiesToAdd)
{
    candiesCounter = SaturatingAdd(candiesCounter, candiesToAdd);
}

void LevelManager::CalculateFinalCoinsOnSession()
{
    // Derived from normalCoins anew on each call, so a repeated call does not multiply twice: 120
    // coins at a multiplier of 1.5 give 180 both times.
    normalCoinsMultiplication =
        isCameraBoosterUsed ? ToInt(static_cast<float>(normalCoins) * Tuning().cameraBoosterCoinsMulti) : normalCoins;
}

void LevelManager::SaveStatsDataForAchievements(bool countDeath)
{
    SaveTournamentCandies();
    SaveCounters();
    if (!countDeath) {
        return;
    }
    // Raised before ReportDeath reads the same counter back, so that the report includes this
    // death.
    DataBase::IncreaseWorldDeathsCounter(level);
    if (Game()._achievesManager) {
        ReportDeath();
    }
}

void LevelManager::SaveTournamentCandies() const
{
    // The count of finished runs has this one in it by now.
    if (candiesCounter <= 0 || !DataManager::IsTournamentOpenToPlayer()) {
        return;
    }
    DataBase::AddCollectableItems(candiesCounter);
    if (Tuning().isTournamentEventActive && Game()._scoreReportmanager) {
        Game()._scoreReportmanager->ReportScore(DataBase::GetTotalCollectableItems());
    }
}

void LevelManager::ReportDeath() const
{
    const PlayerController& hero = *currentMainCharacter;
    const TypeNPCDie death = hero.GetCharacterTypeDie();
    std::string_view hit;
    int bites = 0;
    if (death == TypeNPCDie::IntoWorldPortal) {
        DataBase::CheckPassEntryPortal(level);
        hit = "burbujas";
    } else if (death == TypeNPCDie::OnPortal && worldPortal->IsWorldPortalOpen) {
        // An open portal means that the entry is behind him, so the shield he hit is the exit's.
        hit = "salida";
    } else if (death == TypeNPCDie::OnPortal) {
        DataBase::CheckHitEntryPortal(level);
        hit = "portal";
    } else if (death == TypeNPCDie::OnGround && hero.npcDiedBySharpTeethEnemy) {
        // A counter of 0 still reports one bite, and a counter of 5 reports two.
        bites = Clamp(hero.challengeAttackedBySharpTeethEnemyCounter, 1, 2);
    }

    AchievesManager& achievements = *Game()._achievesManager;
    if (level == 1) {
        // Deaths in world 1 are numbered in a row: after 2 this sends 3. A reported death in
        // another world starts the row again.
        achievements.deaths(++Game().deathsCounterWorld_1, 0, true, 0, "", 0);
    } else {
        Game().deathsCounterWorld_1 = 0;
    }
    achievements.deaths(DataBase::GetWorldDeathsCounter(level), level, false, bites, hit,
                        DataBase::GetGamesSessionsFullyCompleted());
}

void LevelManager::SaveNextCharacterMechanic() const
{
    using enum CharacterMechanic;
    // One call unlocks at most one mechanic. A player in world 4 who has neither gains StayInAir
    // now and SkySurf on a later call.
    if (!DataBase::IsCharacterMechanicUnlocked(StayInAir)) {
        if (level >= kStayInAirWorld) {
            DataBase::AddUnlockedCharacterMechanic(StayInAir);
        }
    } else if (level >= kSkySurfWorld && !DataBase::IsCharacterMechanicUnlocked(SkySurf)) {
        DataBase::AddUnlockedCharacterMechanic(SkySurf);
    }

    const CharacterMechanic current = currentMainCharacter->GetCurrentCharacterMechanic();
    // The cycle runs Default, StayInAir, SkySurf and back. A step that is still locked also leads
    // back to Default.
    const CharacterMechanic next = current == Default ? StayInAir : SkySurf;
    const bool canAdvance = current != SkySurf && DataBase::IsCharacterMechanicUnlocked(next);
    DataBase::SetCurrentCharacterMechanic(canAdvance ? next : Default);
}

} // namespace hk
