#pragma once

#include "game/screens/base_view.h"

#include <array>

namespace hk {

class StoreCardBehaviour;
class Toggle;

/// The store. It opens on its lite page, a window with three cards over the home screen. "View More" leads to the
/// complete store, which takes the home screen's place under the top bar: a page of bundles and a page of packs.
class StoreCompleteView : public BaseView {
public:
    void showCompleteStore();
    /// Takes a request as `RequestedPage` does.
    void ChangeCardInfo(int page);

    void CloseView() override;
    void BackButtonPressed() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kPageCount = 2;

    void SetDataLiteView();
    void SetDataCardsComplete();
    void RotateCard();
    void ChangePagination();
    void DisableEnableButtons();
    void CloseCompleteStore();

    Ref<Node> liteStore, window, closeButton;
    Ref<Image> panelWindow;
    /// The last two share a place: a pack, or the video pack.
    std::array<Ref<StoreCardBehaviour>, 4> liteCards;
    Ref<Node> completeStore;
    std::array<Ref<StoreCardBehaviour>, 4> completeCards;
    std::array<Ref<Toggle>, kPageCount> dots;
    Ref<Button> backbutton, nextButton;
    int numberPage = 1;
};

} // namespace hk
