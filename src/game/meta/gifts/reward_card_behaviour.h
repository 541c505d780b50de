#pragma once

#include "engine/render/picture.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"

#include <string>

namespace hk {

class Text;

/// One card of a gift. It grants its reward when it is filled, and shows it when it is turned over.
class RewardCardBehaviour : public BaseView {
public:
    /// The results screen gets a copy of the card.
    bool inGame = false;

    void setDataCard(ProfileNames::dunekindGift typeGift, int position);
    /// Turns the card over.
    void activeAnimation();
    /// Lays it face down again.
    void ResetView();

    /// What a card of one of the three kinds of coins pays a player who has bought that many upgrades.
    static int SoftCurrencyAmount(ProfileNames::dunekindGift kind, int upgradesOwned);

    void Describe(Fields& fields) override;
    void OnDisable() override { ResetView(); }

private:
    // Each grants a reward, writes the texts, and answers the icon.
    Picture GrantBooster(ProfileNames::dunekindGift kind);
    Picture GrantAlienCoins();
    Picture GrantCoins(ProfileNames::dunekindGift kind);

    /// Adds the coins too.
    static int CalculateSoftCurrency(ProfileNames::dunekindGift kind);
    /// Grants a discount, and answers the path of its upgrade's icon.
    std::string getrandomUpgrade();
    void showInformation();

    Ref<Node> placeHolder, shine, tagDiscount;
    Ref<Image> ImageGifts;
    Ref<Text> nameGift, amountGift, discountText;
    /// The heights between which the discount's tag slides.
    Ref<Node> initPosition, endPosition;
    Picture goldCoins, alienCoins;
};

} // namespace hk
