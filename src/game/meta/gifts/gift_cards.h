#pragma once

#include "game/meta/gifts/gift_tables.h"
#include "game/screens/base_view.h"

#include <array>

namespace hk {

class RewardCardBehaviour;

/// The row of cards inside a gift. Activating it draws and grants every reward at once; the cards are then dealt and
/// turned over one by one.
class giftCards : public BaseView {
public:
    /// The gift belongs to a run, whose results screen shows the cards too.
    bool inGame = false;

    void typeSuricata(bool isVideo) { isVideoSuricata = isVideo; }

    void Describe(Fields& fields) override;
    void OnEnable() override { cardsAnimation(); }
    void OnDisable() override;

private:
    void cardsAnimation();
    void GetDataGift(int position);
    ProfileNames::dunekindGift getRandomGift(int draw);
    Routine animtionInfo();
    void resetCards();

    std::array<Ref<RewardCardBehaviour>, kGiftCardCount> cards;

    bool isVideoSuricata = true;
    /// The next card to turn over.
    int countposition = 0;
    int maxGift = kGiftCardCount;
};

} // namespace hk
