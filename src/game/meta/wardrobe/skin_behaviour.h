#pragma once

#include "game/meta/wardrobe/wardrobe_card.h"

namespace hk {

/// A card of the skin window. Its Dovrik stands like a shop dummy until a skin is put on from this card.
class SkinBehaviour : public WardrobeCard {
public:
    void BuySkin() { Buy(); }
    void EquipSkin() { Equip(); }

    void Describe(Fields& fields) override;

private:
    std::optional<std::string> CatalogueRow(std::string_view id) const override;
    bool FlipsAtOpening() const override { return true; }
    void ShowPurchase(bool withAlienCoins) override;
    void Celebrate() override;
    void ShowOff() override;
};

} // namespace hk
