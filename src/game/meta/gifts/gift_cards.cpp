/*
 * Draws a gift's rewards when the view is enabled, deals the cards with staggered delays, turns
 * them over one at a time and finally calls activeTap on the gift's view. All draws come before
 * any dealing, because an empty draw takes the last card out and lowers maxGift. Disabling resets
 * the cards and the reveal position for the next opening.
 */
#include "game/meta/gifts/gift_cards.h"

#include "engine/prelude.h"
#include "game/meta/gifts/reward_card_behaviour.h"
#include "game/run/game.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"

namespace hk {
namespace {

using Kind = ProfileNames::dunekindGift;

constexpr float kDealTime = 0.15F;
constexpr std::array<float, kGiftCardCount> kDealDelays{0.2F, 0.35F, 0.45F, 0.6F};
constexpr float kRevealInterval = 0.6F;

} // namespace

HK_COMPONENT(giftCards);

void giftCards::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, cards);
}

void giftCards::cardsAnimation()
{
    // Undoes an earlier Empty draw, which left the last card inactive and maxGift at 3.
    maxGift = kGiftCardCount;
    cards.back()->GetNode().SetActive(true);
    for (int position = 0; position < kGiftCardCount; ++position) {
        GetDataGift(position);
    }

    Tween lastDealt;
    for (int position = 0; position < maxGift; ++position) {
        lastDealt = PopIn(cards[position]->GetNode(), kDealTime, kDealDelays[position]);
    }
    // Delays rise with the position, so the last card dealt is also the last to finish: at 0.75 s
    // with four cards, at 0.6 s with three.
    lastDealt.OnComplete(this, [this] { StartRoutine(animtionInfo()); });
}

void giftCards::GetDataGift(int position)
{
    log::Note("Is videoSuricata: {}", isVideoSuricata);
    cards[position]->inGame = inGame;
    const int draw = GetRandomValue(GiftTable(isVideoSuricata, position));
    log::Note("Card {} drew {}", position, draw);
    cards[position]->setDataCard(getRandomGift(draw), position);
}

Kind giftCards::getRandomGift(int draw)
{
    // A negative draw means that the roll lay beyond the table's odds, and it counts as Empty.
    const Kind kind = draw < 0 ? Kind::Empty : static_cast<Kind>(draw);
    if (kind == Kind::Empty) {
        maxGift = kGiftCardCount - 1;
        cards.back()->GetNode().SetActive(false);
    }
    return kind;
}

// The wait also follows the last card, so the tap comes 2.4 s after the start with four cards and
// 1.8 s with three.
Routine giftCards::animtionInfo()
{
    while (countposition < maxGift) {
        cards[countposition++]->activeAnimation();
        co_await Seconds(kRevealInterval);
    }
    Ui().giftSuricata->activeTap();
}

void giftCards::OnDisable()
{
    countposition = 0;
    resetCards();
}

void giftCards::resetCards()
{
    for (const Ref<RewardCardBehaviour>& card : cards) {
        if (card) {
            card->ResetView();
            HideAtOnce(card->GetNode());
        }
    }
}

} // namespace hk
