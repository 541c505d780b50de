#pragma once

#include "engine/scene/component.h"

namespace hk {

class PlayerController;

/// A coin that flies to a character, or waits to be touched. One that bursts from an enemy is only a picture; those
/// that the minigames lay out count for the minigame, and an alien coin counts for the run.
class Coin : public Component {
public:
    enum class TypeCoin { Normal, Monster };

    TypeCoin typeCoin = TypeCoin::Normal;
    bool followCharacter = true;
    float acceleration = 0.15F;
    int coinsToAdd = 1;
    /// The hero, unless it is set before the first frame.
    Ref<PlayerController> characterToFollow;
    /// The fraction of the remaining way that it covers in a second.
    float speed = 5;

    void Hide();
    /// An alien coin on its way to `character` is counted for him at once, for a game that ends before it arrives.
    void HandOverIfFlyingTo(const PlayerController& character);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    void FollowCharacter();
    void NormalCoinCollected();
    void MonsterCoinCollected();
    void Sparkle();
};

} // namespace hk
