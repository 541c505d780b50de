#pragma once

#include "game/screens/base_view.h"

#include <array>

namespace hk {

class BoosterCard;

/// The window that sells boosters for alien coins. Its cards are numbered racquet, camera, smash, which is not the
/// order of `DataBase::booster`.
class BoosterBuyView : public BaseView {
public:
    static constexpr std::size_t kCardCount = 3;

    /// The price of `multi` boosters at `cost` each.
    static int OperationCost(int multi, int cost);
    static bool HasBulkDiscount(int quantity);

    void AddAmount(int boosterType);
    void LessAmount(int boosterType);
    /// When the player is short of alien coins, the window makes way for the store.
    void buyBooster(int boosterType);
    void freeBooster(int BoosterType);

    void CloseView() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void payBooster(int boosterType);
    void CheckTutorial();

    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    std::array<Ref<BoosterCard>, kCardCount> boosterCard;
    Ref<Node> panelTutorial;
    std::array<Ref<Node>, kCardCount> freePosition;
    bool isOpenStore = false;
};

} // namespace hk
