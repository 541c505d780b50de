#pragma once

#include "engine/render/picture.h"
#include "game/run/collectables/scrolling_pickup.h"

#include <vector>

namespace hk {

class SpriteRenderer;

/// The tournament's collectable, in three tiers.
class Candy : public ScrollingPickup {
public:
    enum class TypeCandyTier { Low, Mid, High };

    TypeCandyTier tier = TypeCandyTier::Low;

    int Points() const;
    void CandyCollected();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnTouched() override { CandyCollected(); }

    /// It shows one of `pictures`, drawn anew at each activation.
    Ref<SpriteRenderer> sprite;
    std::vector<Picture> pictures;
};

} // namespace hk
