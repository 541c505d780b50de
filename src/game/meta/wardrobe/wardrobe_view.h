#pragma once

#include "game/screens/base_view.h"

#include <array>

namespace hk {

class Toggle;
class WardrobeCard;
struct Cosmetics;

/// A window that leafs through one kind of cosmetic, three cards to a page. It always opens on the first.
class WardrobeView : public BaseView {
public:
    virtual const Cosmetics& Stock() const = 0;

    /// Takes a request as `RequestedPage` does.
    void ChangeCardInfo(int page);
    void EnableCanvasGroup(bool value);

    void CloseView() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void resetWindow();

private:
    static constexpr int kPageCount = 3;
    static constexpr int kCardCount = 3;

    void ShowPage(int page, bool isFirstTime);

    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    std::array<Ref<WardrobeCard>, kCardCount> cardComplete;
    std::array<Ref<Toggle>, kPageCount> dots;
    Ref<Node> backbutton, nextButton;
    int numberPage = 1;
};

} // namespace hk
