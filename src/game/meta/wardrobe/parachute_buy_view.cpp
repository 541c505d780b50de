/*
 * Supplies the parachute table as the stock that the shared wardrobe window works with.
 */
#include "game/meta/wardrobe/parachute_buy_view.h"

#include "engine/prelude.h"
#include "game/meta/wardrobe/cosmetics.h"

namespace hk {

HK_COMPONENT(ParachuteBuyView);

const Cosmetics& ParachuteBuyView::Stock() const
{
    return Cosmetics::Parachutes();
}

} // namespace hk
