/*
 * Activates the pack and button nodes when the component starts; a null reference is skipped, so
 * either may be unset.
 */
#include "game/services/ads/no_ads_ui_controller.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(NoAdsUIController);

void NoAdsUIController::Describe(Fields& fields)
{
    HK_FIELDS(fields, noAdsPack, noAdsButon);
}

void NoAdsUIController::turnOffNoAdsPackage()
{
    for (const Ref<Node>& node : {noAdsPack, noAdsButon}) {
        if (node) {
            node->SetActive(true);
        }
    }
}

} // namespace hk
