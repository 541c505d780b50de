/*
 * Gives the hero's states their shared tools: spinning, bouncing or gliding, returning to an x
 * position, and paying out coins. OnStartState() has to run before the helpers that reach the
 * controller, as it looks up mainCharacter for them. Payouts first add to the level's coins and
 * then show an effect, and the two steps can be called apart.
 */
#include "game/player/states/base_player_state.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/data/tuning_records.h"
#include "game/player/player_controller.h"
#include "game/run/collectables/coin.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/tutorials/special_tutorial.h"
#include "game/screens/ui_controller.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kReturnSeconds = 0.6F;
constexpr float kGlideSeconds = 1;
constexpr Vec3 kPayoutOffset{0, -3, 0};
constexpr float kPrizeCoinScale = 1.8F;

} // namespace

void BasePlayerState::OnStartState()
{
    mainCharacter = GetNode().Get<PlayerController>();
}

void BasePlayerState::StartRotation()
{
    // Forces a negative sign whatever it was, so starting twice does not flip the spin.
    mainCharacter->speedRotation = -std::abs(mainCharacter->speedRotation);
    mainCharacter->isRotating = true;
}

void BasePlayerState::StopRotation()
{
    mainCharacter->ResetRotation();
}

void BasePlayerState::Impulse(float bounceForce, bool usePhysics)
{
    if (usePhysics) {
        mainCharacter->EnablePhysics(false);
        mainCharacter->Bounce(bounceForce);
    } else {
        // Here bounceForce is a target y, reached in one second, and EnablePhysics() waits until
        // then.
        tween::MoveY(GetNode(), bounceForce, kGlideSeconds).OnComplete(this, [this] {
            mainCharacter->EnablePhysics(false);
        });
        StartRotation();
    }
}

bool BasePlayerState::ClimbTowards(float y, float speed)
{
    const bool isBelow = GetNode().Position().y < y;
    if (isBelow) {
        // The last step may pass y: from 9.9 towards 10, at speed 20 and 0.02 seconds a frame, he
        // ends at 10.3, and the next call returns false.
        GetNode().Translate({0, speed * Time::Delta(), 0});
    }
    return isBelow;
}

void BasePlayerState::ResetPosition(bool useTransition)
{
    resetPositon = true;
    if (useTransition) {
        // Moves x alone, so his height stays free to change during the return.
        tween::MoveX(GetNode(), initialPosition.x, kReturnSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] {
            resetPositon = false;
        });
    } else {
        GetNode().SetX(initialPosition.x);
    }
}

void BasePlayerState::GetSC(const MinigameData& minigameData, float percentageItemsCollected)
{
    GetSC(minigameData.sc_Obtained_BaseValue, minigameData.sc_Obtained_Exponent, minigameData.sc_Obtained_Multiplicator,
          percentageItemsCollected);
}

void BasePlayerState::GetSC(float baseValue, float exponent, float multiplicator, float percentageItemsCollected)
{
    ShowSC(PaySC(baseValue, exponent, multiplicator, percentageItemsCollected));
}

int BasePlayerState::PaySC(const MinigameData& minigameData, float percentageItemsCollected)
{
    return PaySC(minigameData.sc_Obtained_BaseValue, minigameData.sc_Obtained_Exponent,
                 minigameData.sc_Obtained_Multiplicator, percentageItemsCollected);
}

int BasePlayerState::PaySC(float baseValue, float exponent, float multiplicator, float percentageItemsCollected)
{
    // A geometric series of `multiplicator` terms, from the one for the number of upgrades owned.
    const double owned = DataBase::GetUpgradesOwner();
    // With base 10, exponent 2, 3 upgrades and multiplicator 2 this is 10 * (8 + 16) = 240, and
    // collecting half pays 120. The exponent must not be 1, which would divide by zero.
    const double sum =
        (std::pow(exponent, owned) - std::pow(exponent, owned + multiplicator)) / (1 - exponent) * baseValue;
    const int coins = ToInt(static_cast<float>(std::ceil(sum)) * percentageItemsCollected);
    // Less than one coin is neither added to the level nor logged.
    if (coins < 1) {
        return 0;
    }
    Level().AddCoins(coins);
    log::Note("Minigame coins: {}", coins);
    return coins;
}

void BasePlayerState::ShowSC(int coins)
{
    if (coins >= 1) {
        Vfx().InstantiateParticle(Vfx().Coin_Gold, GetNode().Position() + kPayoutOffset);
    }
}

int BasePlayerState::GetHC(const MinigameData& minigameData)
{
    return GetHC(minigameData.hc_Obtained, minigameData.hc_Probability);
}

int BasePlayerState::GetHC(float coinsToObtain, float probability)
{
    // All or nothing: a probability of 0.25 pays the full amount on about a quarter of the calls.
    return Rng().Float(0, 1) <= probability ? ToInt(coinsToObtain) : 0;
}

Coin& BasePlayerState::InstantiateAlienCoin(Vec3 pos, Node* parent, int coinValue, bool followCharacter)
{
    Node& node = Vfx().InstantiateParticle(Vfx().Coin_Monster, pos);
    node.SetLocalScale(kPrizeCoinScale);
    node.SetParent(parent);
    auto& coin = node.Get<Coin>();
    // Set on the new coin after it has been spawned, replacing whatever the effect came with.
    coin.coinsToAdd = coinValue;
    coin.followCharacter = followCharacter;
    return coin;
}

bool BasePlayerState::ActivateTutorial(ProfileNames::Tutorials typeEnemy)
{
    // Reads the record without changing it: until the tutorial is stored as done, another call
    // opens the card again.
    if (DataBase::IsTutorialDone(typeEnemy)) {
        return false;
    }
    SpecialTutorial& card = *Ui().specialTutorial;
    card.SetInformation(typeEnemy);
    Ui().OpenTutorial(card, /*pauseGameplay=*/true, /*stopSFX=*/true);
    return true;
}

} // namespace hk
