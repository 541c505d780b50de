// The odds of each reward on a gift's cards.
#pragma once

#include "game/data/profile_names.h"
#include "game/data/random_selection.h"

#include <span>

namespace hk {

constexpr int kGiftCardCount = 4;

std::span<const RandomSelection> GiftTable(bool isVideoGift, int position);

/// The value of the entry on which `roll`, from 0 to 1, falls; -1 when it lies beyond them all.
int GetRandomValue(std::span<const RandomSelection> selections, float roll);
int GetRandomValue(std::span<const RandomSelection> selections);

} // namespace hk
