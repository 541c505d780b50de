#pragma once

#include "game/run/portals/item_portal_base.h"

namespace hk {

/// A piggy bank in the gel, which gives coins.
class PigItem : public ItemPortalBase {
public:
    void DoFunctionality() override;

    void Describe(Fields& fields) override;

private:
    int coinsReward = 0;
};

} // namespace hk
