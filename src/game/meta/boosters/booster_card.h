#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"

namespace hk {

class Button;
class Text;

/// One booster's card in the shop: the quantity that the player has picked, its price, and the free offer with which
/// the tutorial introduces it.
class BoosterCard : public Component {
public:
    Ref<Button> buttonLess, buttonAdd, buttonBuy;

    int Quantity() const { return quantity; }
    int Price() const;
    void SetQuantity(int value);

    /// Reads the price of one booster, and scales the card in after that many seconds.
    void Appear(ProfileNames::booster type, float delay);
    /// Back to one booster and out of sight, for the next time the shop opens.
    void Reset();
    /// The free booster lies over the buy button, and the card over the window's tutorial panel.
    void SetFreeOffer(bool offered);

    void Describe(Fields& fields) override;

private:
    Ref<Text> costText, quantityText;
    /// The row of buttons.
    Ref<Node> buttonCard;
    Ref<Node> disableLess, addDisable, discountImage, freeButton;
    int basePrice = 0;
    int quantity = 1;
};

} // namespace hk
