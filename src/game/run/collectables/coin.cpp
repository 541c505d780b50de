/*
 * Runs a coin in one of two modes, chosen by `followCharacter`: it either flies to its character
 * and ends on arrival, or waits for the player's touch. In both modes a monster coin is credited
 * to the level, while a normal coin counts only when touched during a minigame. Each ending goes
 * through `Hide`, which makes the coin inactive at once.
 */
#include "game/run/collectables/coin.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

// The flight covers a share of the remaining way each frame, so it needs a distance that counts as
// arrival.
constexpr float kArrivalDistance = 0.7F;

} // namespace

HK_COMPONENT(Coin);

void Coin::Describe(Fields& fields)
{
    HK_FIELDS(fields, typeCoin, followCharacter, acceleration, coinsToAdd, speed);
}

void Coin::OnStart()
{
    if (followCharacter && !characterToFollow) {
        characterToFollow = Level().currentMainCharacter;
    }
}

void Coin::OnFrame()
{
    if (followCharacter) {
        FollowCharacter();
    }
}

void Coin::FollowCharacter()
{
    if (!characterToFollow) {
        // The rival that it was flying to has left the race.
        Hide();
        return;
    }
    const Vec3 target = characterToFollow->GetNode().Position();
    // At a speed of 5 and 0.02 seconds a frame, the coin covers 10% of the remaining way.
    GetNode().SetPosition(Lerp(GetNode().Position(), target, speed * Time::Delta()));
    if (glm::distance(GetNode().Position(), target) < kArrivalDistance) {
        if (typeCoin == TypeCoin::Monster) {
            MonsterCoinCollected();
        } else {
            Hide();
        }
    }
    speed += acceleration * Time::Delta();
}

void Coin::OnContact(Collider& other)
{
    // A flying coin ignores contacts, because its arrival already counts it.
    if (followCharacter || !other.HasTag(tags::kPlayer)) {
        return;
    }
    if (typeCoin == TypeCoin::Monster) {
        MonsterCoinCollected();
    } else {
        NormalCoinCollected();
    }
}

void Coin::NormalCoinCollected()
{
    // Outside a minigame the touch has no effect, and the coin stays.
    if (!Hero().isRunningMinigame) {
        return;
    }
    if (Hero().spiderMinigameState->IsEnabled()) {
        Hero().spiderMinigameState->AddCollectedItems(coinsToAdd);
    } else if (Hero().wingsuitMinigameState->IsEnabled()) {
        Hero().wingsuitMinigameState->AddCollectedItems(coinsToAdd);
    }
    Sparkle();
    Hide();
}

void Coin::MonsterCoinCollected()
{
    Level().AddAlienCoins(coinsToAdd);
    // Gone before its sparkle, which may fail to load, so that the end of the game does not count it again.
    Hide();
    Sparkle();
    log::Note("Minigame alien coins: {}", coinsToAdd);
}

void Coin::HandOverIfFlyingTo(const PlayerController& character)
{
    // A coin that has not yet had its `OnStart` has no target, so the character it would be given
    // there stands in. The test for an active node below keeps a coin that is already hidden from
    // being counted twice.
    const PlayerController* target = characterToFollow ? characterToFollow.Get() : Level().currentMainCharacter.Get();
    if (typeCoin != TypeCoin::Monster || !followCharacter || target != &character || !GetNode().IsActive()) {
        return;
    }
    Level().AddAlienCoins(coinsToAdd);
    Hide();
}

void Coin::Sparkle()
{
    Vfx().Coin_CollectGold.Instantiate(GetNode().Position());
    Sfx().coin_collect.Post(GetNode());
}

void Coin::Hide()
{
    // Destruction waits for the end of the frame, and until then a second touch would count it again.
    GetNode().SetActive(false);
    GetNode().Destroy();
}

} // namespace hk
