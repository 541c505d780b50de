/*
 * Switches a store card between a bundle's layout and a layout for packs, and hands package types
 * on to the displays inside it. `instanceCard` has to run before `setDataCard`, because the active
 * flags it sets on the display nodes are what `setDataCard` reads to decide which displays to
 * fill.
 */
#include "game/meta/store/store_card_behaviour.h"

#include "engine/prelude.h"
#include "game/meta/store/package_behaviour.h"

namespace hk {

HK_COMPONENT(StoreCardBehaviour);

void StoreCardBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, smallPlaceHolder, bigPlaceHolder, packageInCard, packageContainer);
}

void StoreCardBehaviour::setLiteDataCard(ProfileNames::PackageStore package)
{
    packageContainer->Get<PackageBehaviour>().SetInformation(package);
}

void StoreCardBehaviour::setDataCard(ProfileNames::PackageStore package_1, ProfileNames::PackageStore package_2)
{
    const auto& [bundle, firstPack, secondPack] = packageInCard;
    if (bundle->GetNode().IsActiveSelf()) {
        bundle->SetInformation(package_1);
        return;
    }
    firstPack->SetInformation(package_1);
    if (secondPack->GetNode().IsActiveSelf()) {
        secondPack->SetInformation(package_2);
    }
}

void StoreCardBehaviour::instanceCard(bool isBundle, int amount)
{
    const auto& [bundle, firstPack, secondPack] = packageInCard;
    isBundle ? activeBigPlacerHolder() : activeSmallPlacerHolder();
    bundle->GetNode().SetActive(isBundle);
    firstPack->GetNode().SetActive(!isBundle);
    // An `amount` of 1 leaves the second display as it was. Coming from a bundle that means
    // hidden, since the bundle's call has turned it off.
    if (isBundle || amount == 2) {
        secondPack->GetNode().SetActive(!isBundle);
    }
}

void StoreCardBehaviour::activeSmallPlacerHolder()
{
    smallPlaceHolder->SetActive(true);
    bigPlaceHolder->SetActive(false);
}

void StoreCardBehaviour::activeBigPlacerHolder()
{
    smallPlaceHolder->SetActive(false);
    bigPlaceHolder->SetActive(true);
}

} // namespace hk
