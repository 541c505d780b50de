#pragma once

#include "game/run/portals/item_portal_base.h"

namespace hk {

/// A bomb in the gel, which gives speed.
class BombItem : public ItemPortalBase {
public:
    void DoFunctionality() override;

    void Describe(Fields& fields) override;

private:
    float boost = 0;
};

} // namespace hk
