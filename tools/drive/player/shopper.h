// Spending the coins on the home screen, by finger.
#pragma once

#include "drive/rehearsal.h"

#include <map>
#include <string>

namespace hk {

/// How many payments each upgrade has had, those towards its next level included.
std::map<std::string, int> PaymentsMade();

/// Pays for whatever is the best value, until that is something to save up for. He never leaves empty-handed while he
/// can afford anything. False when a button that he needs cannot be pressed.
bool BuyUpgrades(Rehearsal& game);

} // namespace hk
