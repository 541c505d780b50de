/*
 * Describes skins, parachutes and platforms as three tables of names and profile functions, so
 * that shop code can treat them alike. An item number is an index into `names`, and each question
 * or change turns it into a name before it reaches the profile. The file also plays the effects of
 * putting an item on.
 */
#include "game/meta/wardrobe/cosmetics.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/data/stored_values.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

// The order of the enum's members sets the item numbers, so moving a member changes the number
// that `ReportPurchase` sends.
template <class E>
std::vector<std::string_view> NamesOf()
{
    std::vector<std::string_view> names;
    for (const E member : CountedMembers<E>()) {
        names.push_back(EnumName(member));
    }
    return names;
}

Tween PunchFromRest(Node& node, float strength, float duration, int vibrato)
{
    // A punch that is still running would leave the node at an odd scale, and the next one would
    // take that for its rest. Going back to 1 first keeps quick presses from adding up.
    tween::Rewind(node);
    node.SetLocalScale(1);
    return tween::PunchScale(node, Vec3(strength), duration, vibrato);
}

} // namespace

const Cosmetics& Cosmetics::Skins()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Cosmetics kSkins{.names = NamesOf<DataBase::skins>(),
                                  .unlocked = DataBase::GetUnlockSkin,
                                  .unlock = DataBase::SetUnlockSkins,
                                  .equipped = DataBase::GetSelectedCharacterSkin,
                                  .equip = DataBase::SetSelectedCharacterSkin,
                                  .report = &AnalyticsWrappers::GA_getSkin};
    return kSkins;
}

const Cosmetics& Cosmetics::Parachutes()
{
    static const Cosmetics kParachutes{.names = NamesOf<DataBase::parachutes>(),
                                       .unlocked = DataBase::GetUnlockParachute,
                                       .unlock = DataBase::SetUnlockParachute,
                                       .equipped = DataBase::GetSelectedParachuteSkin,
                                       .equip = DataBase::SetSelectedParachuteSkin,
                                       .report = &AnalyticsWrappers::GA_getParachute};
    return kParachutes;
}

const Cosmetics& Cosmetics::Platforms()
{
    static const Cosmetics kPlatforms{.names = NamesOf<DataBase::Platforms>(),
                                      .unlocked = DataBase::GetUnlockPlatform,
                                      .unlock = DataBase::SetUnlockPlatform,
                                      .equipped = DataBase::GetSelectedCharacterPlatform,
                                      .equip = DataBase::SetSelectedCharacterPlatform,
                                      .report = &AnalyticsWrappers::GA_getPlatform};
    return kPlatforms;
}

bool Cosmetics::IsUnlocked(int item) const
{
    // `unlocked` returns the whole list as one string, which is searched for the item's name. An
    // item outside `names` makes `at` throw.
    return stored::ListHas(unlocked(), names.at(item));
}

void Cosmetics::ReportPurchase(int item, int price) const
{
    (Game().*report)(price, item, std::string(names.at(item)), DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
}

void CelebrateEquip(Node& card, Node& toggle, const EquipPunch& punch)
{
    // With the default timing the toggle jumps from 0 to 0.2 seconds and the card from 0.1 to 0.6,
    // so the two overlap.
    PunchFromRest(toggle, 0.2F, 0.2F, punch.toggleVibrato).SetDelay(punch.toggleDelay).SetEase(Ease::OutCubic);
    PunchFromRest(card, 0.05F, 0.5F, 5).SetDelay(punch.cardDelay).SetEase(Ease::InOutQuart);
    Sfx().buttonEvent.Post(card);
    Vfx().InstantiateParticle(Vfx().UI_Button_Equip, toggle.Position(), &toggle);
}

} // namespace hk
