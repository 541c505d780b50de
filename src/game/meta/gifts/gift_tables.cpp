/*
 * Holds the odds of the rewards on a gift's cards and picks an entry by weight. GiftTable chooses
 * among four tables by the kind of gift and by whether the card is the last; GetRandomValue then
 * adds up probabilities until the sum reaches the roll. A table may add up to less than 1, and a
 * roll in the remainder yields -1.
 */
#include "game/meta/gifts/gift_tables.h"

#include <array>

namespace hk {
namespace {

using enum ProfileNames::dunekindGift;

constexpr RandomSelection Odds(ProfileNames::dunekindGift kind, float probability)
{
    return {static_cast<int>(kind), static_cast<int>(kind), probability};
}

constexpr std::array SimpleCard{
    Odds(RaquetBooster, 0.03F),   Odds(SmashBooster, 0.05F),    Odds(StreamingBooster, 0.05F),
    Odds(SoftCurrencyLow, 0.30F), Odds(SoftCurrencyMid, 0.20F), Odds(SoftCurremcyHigh, 0.15F),
    Odds(Discount, 0.07F),        Odds(HardCurrency, 0.15F),
};
constexpr std::array buyCards{
    Odds(RaquetBooster, 0.10F),   Odds(SmashBooster, 0.15F),    Odds(StreamingBooster, 0.15F),
    Odds(SoftCurrencyLow, 0.05F), Odds(SoftCurrencyMid, 0.10F), Odds(SoftCurremcyHigh, 0.15F),
    Odds(Discount, 0.15F),        Odds(HardCurrency, 0.15F),
};
// These add up to 0.98. The remaining 0.02 gives -1, which giftCards also takes as Empty, so the
// card is empty in about 82 of 100 draws.
constexpr std::array fourthCard{
    Odds(RaquetBooster, 0.02F), Odds(SmashBooster, 0.04F), Odds(StreamingBooster, 0.04F),
    Odds(Discount, 0.04F),      Odds(HardCurrency, 0.04F), Odds(Empty, 0.80F),
};
constexpr std::array fourthBuyCard{
    Odds(RaquetBooster, 0.10F),    Odds(SmashBooster, 0.15F), Odds(StreamingBooster, 0.15F),
    Odds(SoftCurremcyHigh, 0.20F), Odds(Discount, 0.20F),     Odds(HardCurrency, 0.20F),
};

} // namespace

std::span<const RandomSelection> GiftTable(bool isVideoGift, int position)
{
    if (position == kGiftCardCount - 1) {
        return isVideoGift ? fourthCard : fourthBuyCard;
    }
    return isVideoGift ? SimpleCard : buyCards;
}

int GetRandomValue(std::span<const RandomSelection> selections, float roll)
{
    // With SimpleCard and a roll of 0.10 the sum goes 0.03, 0.08, 0.13, so the third entry,
    // StreamingBooster, is returned.
    float sum = 0;
    for (const RandomSelection& selection : selections) {
        sum += selection.probability;
        if (roll <= sum) {
            return selection.GetValue();
        }
    }
    return -1;
}

int GetRandomValue(std::span<const RandomSelection> selections)
{
    return GetRandomValue(selections, Rng().Float(0, 1));
}

} // namespace hk
