/*
 * Watches one ring from its activation until it is disabled, comparing its position with the
 * hero's and with the spawn point. Passing the last ring asks for the reward, while passing an
 * earlier one that was not taken ends the minigame. `SetPlayer` must come before the first
 * `OnFrame`, which uses both references unchecked. Coins and the last-ring mark must be set after
 * activation, because `OnEnable` clears them.
 */
#include "game/run/collectables/ring_beheavior.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/run/collectables/coin.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

/// How far behind the hero a ring is when it counts as passed.
constexpr float kPassDistance = 1;
constexpr float kTakenShrinkSeconds = 0.4F;
constexpr float kDisabledShrinkSeconds = 0.2F;
constexpr float kCoolDownSeconds = 0.1F;

} // namespace

HK_COMPONENT(RingBeheavior);

void RingBeheavior::Describe(Fields& fields)
{
    HK_FIELDS(fields, myCollider, ring);
}

void RingBeheavior::SetPlayer(Node& _player)
{
    playerGO = _player;
    player = _player.Get<WingsuitMinigameState>();
}

void RingBeheavior::OnEnable()
{
    // The shrinking outlasts the cool-down, and would carry on into the ring's next use.
    tween::Kill(*ring);
    ring->SetLocalScale(1);
    taken = false;
    DestroyCoins();
    isLastRing = false;
    activateNextRing = false;
    myCollider->SetEnabled(true);
    activeRing = true;
}

void RingBeheavior::OnFrame()
{
    const Vec2 position = GetNode().Position();
    // With the hero at x = 2, the ring counts as passed once it is left of x = 1. `activeRing`
    // then keeps this to one verdict per activation.
    if (activeRing && playerGO->Position().x > position.x + kPassDistance) {
        if (isLastRing) {
            player->CalculateRewardForce();
            isLastRing = false;
        } else if (!taken) {
            player->EndGame(/*enablePhysics=*/true);
        }
        activeRing = false;
    }
    // There is room for another ring once this one is farther than `ringsDistance` from the spawn
    // point. The flag limits it to one request per activation.
    if (!isLastRing && !activateNextRing &&
        glm::distance(position, Vec2(player->spawnRingPos)) > player->ringsDistance) {
        player->ActivateRing();
        activateNextRing = true;
    }
}

void RingBeheavior::AddCoin(Coin& _coin)
{
    coins.emplace_back(_coin);
}

Coin& RingBeheavior::SetAlienCoin(int coinValue, float xOffset)
{
    alienCoin = BasePlayerState::InstantiateAlienCoin(GetNode().Position() + Vec3(xOffset, 0, 0), &GetNode(), coinValue,
                                                      /*followCharacter=*/false);
    return *alienCoin;
}

void RingBeheavior::GoodRing()
{
    taken = true;
    Vfx().WingSuit_CrossRing.Instantiate(GetNode().Position());
    Shrink(kTakenShrinkSeconds);
}

void RingBeheavior::DisableRing()
{
    Shrink(kDisabledShrinkSeconds);
    if (alienCoin) {
        alienCoin->Hide();
    }
    // The cool-down is started only on an active node; it ends by destroying the coins and
    // switching the node off.
    if (GetNode().IsActive()) {
        StartRoutine(CoolDown());
    }
}

void RingBeheavior::Shrink(float seconds)
{
    // The collider goes off at once, so the ring cannot be touched while it shrinks.
    myCollider->SetEnabled(false);
    tween::Scale(*ring, 0, seconds);
}

Routine RingBeheavior::CoolDown()
{
    co_await Seconds(kCoolDownSeconds);
    DestroyCoins();
    GetNode().SetActive(false);
}

void RingBeheavior::DestroyCoins()
{
    for (const Ref<Coin>& coin : std::exchange(coins, {})) {
        // Coins that were collected have destroyed themselves, so their references may be empty.
        if (coin) {
            coin->GetNode().Destroy();
        }
    }
}

} // namespace hk
