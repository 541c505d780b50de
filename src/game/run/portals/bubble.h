#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace hk {

class SpriteRenderer;

/// One cell of the gel. It is popped while its node is inactive.
class Bubble : public Component {
public:
    /// A bubble with an item pops only when the item is taken.
    bool HasItem() const { return hasItem; }
    void SetHasItem(bool value) { hasItem = value; }

    void ActivateGloss();
    void DesactivateGloss();
    /// Also hides the gloss.
    void SetBubbleColor(Color color);
    /// Pops it.
    void DesactiveBubble();

    void Describe(Fields& fields) override;

private:
    bool hasItem = false;
    Ref<SpriteRenderer> bubble;
    Ref<Node> gloss;
};

} // namespace hk
