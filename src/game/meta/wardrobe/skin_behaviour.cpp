/*
 * Fits the general wardrobe card to skins by supplying the catalogue lookup and the preview's
 * animations. WardrobeCard decides when these hooks run.
 */
#include "game/meta/wardrobe/skin_behaviour.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/meta/wardrobe/skins_buy_view.h"

namespace hk {
namespace {
constexpr float kSkinClipLength = 1.133F;
}

HK_COMPONENT(SkinBehaviour);

void SkinBehaviour::Describe(Fields& fields)
{
    WardrobeCard::Describe(fields);
    HK_ACTIONS(fields, BuySkin, EquipSkin);
}

std::optional<std::string> SkinBehaviour::CatalogueRow(std::string_view id) const
{
    return DataBase::getSkinData(fmt::format("Skin_{}", id));
}

void SkinBehaviour::ShowPurchase(bool /*withAlienCoins*/)
{
    preview->Play("UI_Upgrade", /*loop=*/false);
}

void SkinBehaviour::Celebrate()
{
    CelebrateEquip(*CardObject, equipButton->GetNode(), {.toggleVibrato = 8, .toggleDelay = 0.1F, .cardDelay = 0});
}

void SkinBehaviour::ShowOff()
{
    // Leaves a mark on the window, which tells the home screen about the new skin when it resets.
    GetNode().FindInParents<SkinsBuyView>()->ChangeSkin(true);
    preview->timeScale = 1;
    preview->Play("UI_Skin", /*loop=*/false);
    // The idle loop is queued behind the single clip, so that the figure keeps moving afterwards.
    preview->Queue("UI_Idle", /*loop=*/true, kSkinClipLength);
}

} // namespace hk
