// What the three cosmetic shops have in common.
#pragma once

#include "game/data/profile_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace hk {

class AnalyticsWrappers;
class Node;

/// One kind of cosmetic, and where the profile keeps it. An item is its place in `names`.
struct Cosmetics {
    static const Cosmetics& Skins();
    static const Cosmetics& Parachutes();
    static const Cosmetics& Platforms();

    int Count() const { return static_cast<int>(names.size()); }
    bool IsUnlocked(int item) const;
    bool IsEquipped(int item) const { return equipped() == names.at(item); }
    void Unlock(int item) const { unlock(names.at(item)); }
    void Equip(int item) const { equip(names.at(item)); }
    void ReportPurchase(int item, int price) const;

    std::vector<std::string_view> names;
    std::string (*unlocked)();
    void (*unlock)(StoredName);
    std::string (*equipped)();
    void (*equip)(StoredName);
    void (AnalyticsWrappers::*report)(int, int, const std::string&, int, int);
};

/// How a card and its toggle jump when their item is put on.
struct EquipPunch {
    int toggleVibrato = 10;
    float toggleDelay = 0;
    float cardDelay = 0.1F;
};

/// The punches, the sound and the sparkle. Both nodes rest at scale 1.
void CelebrateEquip(Node& card, Node& toggle, const EquipPunch& punch = {});

} // namespace hk
