#pragma once

#include "engine/core/color.h"
#include "game/screens/base_view.h"

#include <array>

namespace hk {

class Text;
class Toggle;

/// The window of the aircraft that Dovrik jumps from: a fixed card for each of `DataBase::Platforms`, at one price.
class PlatformsView : public BaseView {
public:
    /// When the player is short of alien coins, the window makes way for the store.
    void buyPlatform(int type);
    void equipPlatform(int type);
    /// Labels a card's toggle by its state.
    void changeValueEquip(int id);

    void CloseView() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kCardCount = 3;
    template <class T>
    using PerCard = std::array<Ref<T>, kCardCount>;

    /// Brings every card up to date with the profile.
    void getPlatformsInformation();

    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    PerCard<Node> platformsCards, buyButton;
    PerCard<Image> cardBackground;
    PerCard<Toggle> equipButton;
    PerCard<Text> equipText, costText;
    Color selectedColor, defaultColor;
    int costPlatform = 1799;
    bool isOpenStore = false;
};

} // namespace hk
