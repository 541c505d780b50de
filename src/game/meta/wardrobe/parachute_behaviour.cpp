/*
 * Fills in the steps that the shared wardrobe card leaves to each kind: the catalogue row, the
 * purchase sound, the celebration and the preview's animation. The buy and equip actions go
 * straight to the base class.
 */
#include "game/meta/wardrobe/parachute_behaviour.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr float kOpenTime = 0.333F;
constexpr float kBillowTime = 0.666F;
} // namespace

HK_COMPONENT(ParachuteBehaviour);

void ParachuteBehaviour::Describe(Fields& fields)
{
    WardrobeCard::Describe(fields);
    HK_ACTIONS(fields, BuyParachute, EquipParachute);
}

void ParachuteBehaviour::OnDisable()
{
    // The card may have no buy button. Where there is one, hiding the card frees it, so it is not
    // still blocked when the card returns.
    if (buyButton) {
        buyButton->interactable = true;
    }
}

std::optional<std::string> ParachuteBehaviour::CatalogueRow(std::string_view id) const
{
    return DataBase::getParachuteData(fmt::format("Parachute_{}", id));
}

void ParachuteBehaviour::ShowPurchase(bool withAlienCoins)
{
    if (withAlienCoins) {
        Sfx().parachute_open.Post(GetNode());
    }
}

void ParachuteBehaviour::Celebrate()
{
    CelebrateEquip(*CardObject, equipButton->GetNode());
    Sfx().parachute_open.Post(GetNode());
}

void ParachuteBehaviour::ShowOff()
{
    // The first two clips play once, and the idle one loops until something else is played.
    preview->Play("Open-Full", /*loop=*/false);
    preview->Queue("Open-Plus", /*loop=*/false, kOpenTime);
    preview->Queue("Open-Idle", /*loop=*/true, kBillowTime);
}

} // namespace hk
