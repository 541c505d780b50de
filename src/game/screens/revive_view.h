#pragma once

#include "engine/core/color.h"
#include "game/screens/base_view.h"

namespace hk {

class Text;

/// The offer at death: five seconds in which alien coins buy a return by racquet. Going back declines it.
class ReviveView : public BaseView {
public:
    void CloseView() override;
    void BackButtonPressed() override;
    void alienPay();
    void Localizacion();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    static constexpr int kOfferSeconds = 5;

    Routine count();
    void changeTimer();
    bool CanPay() const;

    Ref<Text> titleView;
    /// The ring's colours, by the seconds that remain.
    Color five, fourth, three, two, one;
    Ref<Node> disableButton;
    Ref<Button> alienButton;
    Ref<Text> alienCostText;
    Ref<Image> contadorImage;
    Ref<Text> timeText;
    Ref<Node> window;
    Ref<Node> closeButton;
    Ref<Image> panelWindow;
    int time = kOfferSeconds;
    float stepFill = 0.2F;
    int secondsCount = kOfferSeconds;
    bool payforContinue = false;
    int alienCost = 299;
};

} // namespace hk
