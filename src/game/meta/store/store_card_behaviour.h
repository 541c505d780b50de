#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"

#include <array>

namespace hk {

class PackageBehaviour;

/// A card of the store. On the lite page it shows one package; in the complete store, a bundle or up to two packs.
class StoreCardBehaviour : public Component {
public:
    /// What turns when the page changes. On the lite page it carries the card's one display.
    Ref<Node> packageContainer;

    void setLiteDataCard(ProfileNames::PackageStore package);
    /// Fills the displays that `instanceCard` has shown.
    void setDataCard(ProfileNames::PackageStore package_1, ProfileNames::PackageStore package_2);
    /// Makes this a bundle's card, or one for `amount` packs.
    void instanceCard(bool isBundle, int amount);
    void activeSmallPlacerHolder();
    void activeBigPlacerHolder();

    void Describe(Fields& fields) override;

private:
    /// The frames for packs and for a bundle.
    Ref<Node> smallPlaceHolder, bigPlaceHolder;
    /// The bundle's display, then the two packs'.
    std::array<Ref<PackageBehaviour>, 3> packageInCard;
};

} // namespace hk
