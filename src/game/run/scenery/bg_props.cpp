/*
 * Switches one randomly drawn prop on when enabled and the same one off when disabled.
 */
#include "game/run/scenery/bg_props.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(BGProps);

void BGProps::Describe(Fields& fields)
{
    HK_FIELDS(fields, props);
}

int BGProps::IndexFor(float draw)
{
    constexpr std::array kUpperEnds{0.2F, 0.5F, 0.8F};
    // Finds the first end not below the draw: 0.2 gives 0, 0.35 gives 1, and 0.95 passes them all
    // and gives 3.
    return static_cast<int>(std::ranges::lower_bound(kUpperEnds, draw) - kUpperEnds.begin());
}

void BGProps::OnEnable()
{
    currentProp = props[IndexFor(Rng().Float(0, 1))];
    if (currentProp) {
        currentProp->SetActive(true);
    }
}

void BGProps::OnDisable()
{
    if (currentProp) {
        currentProp->SetActive(false);
    }
}

} // namespace hk
