#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/profile_names.h"

namespace hk {

class Coin;
class PlayerController;
struct MinigameData;

/// Something that takes the hero over for a while: the launch, a ride or a minigame. Each is a component beside the
/// `PlayerController`, which starts it. A state enables itself while it needs frames, and ends by itself.
class BasePlayerState : public Component {
public:
    enum class PlayerStateFinishType : std::uint8_t {
        None,
        Complete,
        /// The hero touched the ground.
        Incomplete_Ground,
        /// Cut short by an enemy of higher rank, a portal or death.
        Incomplete_Fast,
    };

    /// Runs while the controller's `currentState` is still the previous one.
    virtual void OnStartState();
    virtual void OnRunningState() {}
    virtual void OnFinishState(PlayerStateFinishType /*finishType*/) {}
    /// Spins the hero counter-clockwise.
    virtual void StartRotation();
    virtual void StopRotation();
    /// With physics, a bounce of that height; without, a spinning glide to that y.
    virtual void Impulse(float bounceForce, bool usePhysics);

    /// Brings the hero back to the x of `initialPosition`.
    void ResetPosition(bool useTransition);

    /// Pays soft coins, which grow with the number of upgrades owned, and shows them flying to him.
    void GetSC(const MinigameData& minigameData, float percentageItemsCollected);
    void GetSC(float baseValue, float exponent, float multiplicator, float percentageItemsCollected);
    /// The same in two steps, for an end that counts the coins before it shows anything and shows them where it
    /// always has: adds them to the run and returns how many, then shows that many.
    int PaySC(const MinigameData& minigameData, float percentageItemsCollected);
    int PaySC(float baseValue, float exponent, float multiplicator, float percentageItemsCollected);
    void ShowSC(int coins);
    /// Draws for a prize of alien coins: its size, or 0.
    static int GetHC(const MinigameData& minigameData);
    static int GetHC(float coinsToObtain, float probability);
    static Coin& InstantiateAlienCoin(Vec3 pos, Node* parent, int coinValue, bool followCharacter);

    /// Opens a minigame's introduction card unless it has been seen, and tells whether it did.
    static bool ActivateTutorial(ProfileNames::Tutorials typeEnemy);

    void OnFrame() override { OnRunningState(); }

protected:
    /// The height of the bounce at the top of a ride.
    static constexpr float kRideEndBounce = 4.58F;

    /// Lifts the hero by one frame's worth. False once he is at or above that y.
    bool ClimbTowards(float y, float speed);

    Ref<PlayerController> mainCharacter;
    Vec3 initialPosition{};
    bool resetPositon = false;
    int hcCoinsReward = 0;
    bool minigameCompleted = false;
};

} // namespace hk
