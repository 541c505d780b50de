#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace hk {

class Coin;
class WingsuitMinigameState;

/// One ring of the wingsuit course. It tells the minigame when the hero has passed or missed it and when there is room
/// for the next, and carries the trail of coins that leads there.
class RingBeheavior : public Component {
public:
    void SetIsLastRing(bool value) { isLastRing = value; }
    /// `_player` is the node of the hero.
    void SetPlayer(Node& _player);
    void AddCoin(Coin& _coin);
    /// The hero has flown through it.
    void GoodRing();
    /// Shrinks it away, and its coins with it.
    void DisableRing();
    /// Places the reward of the course behind this ring.
    Coin& SetAlienCoin(int coinValue, float xOffset);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Shrink(float seconds);
    void DestroyCoins();
    Routine CoolDown();

    bool isLastRing = false;
    /// It has asked for the next ring.
    bool activateNextRing = false;
    Ref<WingsuitMinigameState> player;
    Ref<Node> playerGO;
    Ref<Collider> myCollider;
    std::vector<Ref<Coin>> coins;
    /// The visible part.
    Ref<Node> ring;
    Ref<Coin> alienCoin;
    bool taken = false;
    /// The hero has yet to pass it.
    bool activeRing = true;
};

} // namespace hk
