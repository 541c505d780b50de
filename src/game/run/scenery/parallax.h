#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/run/scrolling/bounds_source.h"

#include <vector>

namespace hk {

/// An endless strip of one tile. It lays copies of its node end to end, scrolls them all, and jumps them back by a tile
/// whenever they have gone that far.
class Parallax : public Component {
public:
    enum class PossibleDirections { Left, Right, Up, Down, Forwards, Backwards };

    BoundsSource BoundsBasedOn = BoundsSource::Collider;
    /// Units a second or, with `useLevelBaseSpeed`, tenths of the level's speed.
    float ParallaxSpeed = 0;
    bool useLevelBaseSpeed = false;
    PossibleDirections ParallaxDirection = PossibleDirections::Left;
    int numClones = 0;

    /// Of one tile. Throws when the node lacks what `BoundsBasedOn` names.
    virtual Bounds GetBounds() const;
    virtual bool ShouldResetPosition() const;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Shift(Vec3 delta);

    std::vector<Ref<Node>> _clones;
    Vec3 _initialPosition{};
    Vec3 _direction{};
    float _width = 0;
};

} // namespace hk
