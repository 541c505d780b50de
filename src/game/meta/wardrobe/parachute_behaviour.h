#pragma once

#include "game/meta/wardrobe/wardrobe_card.h"

namespace hk {

/// A card of the parachute window. The canopy bursts open when it is chosen.
class ParachuteBehaviour : public WardrobeCard {
public:
    void BuyParachute() { Buy(); }
    void EquipParachute() { Equip(); }

    void Describe(Fields& fields) override;
    void OnDisable() override;

private:
    std::optional<std::string> CatalogueRow(std::string_view id) const override;
    bool FlipsAtOpening() const override { return false; }
    void ShowPurchase(bool withAlienCoins) override;
    void Celebrate() override;
    void ShowOff() override;
};

} // namespace hk
