#pragma once

#include "game/screens/base_view.h"

#include <string_view>

namespace hk {

class Text;

/// The message dialog. A caller selects one of its six panels, then opens it with `UIController::openNotification`.
class NotificationsView : public BaseView {
public:
    /// "expireCupponView", "rateUs", "exit", "shareFailed" or "pageFailed"; any other name, such as "noConnection",
    /// selects that panel.
    void SelectTypeNotificacion(std::string_view nameType);
    /// Hides every panel.
    void ResteView();
    void Localization();

    void NoConnection();
    void ExpireCupon();
    void ShareFailed();
    void PageFailed();
    void RateUS(bool isOk);
    void Exit(bool yes);

    void OpenView() override;
    void WindowAnimation(Node& body, Node& button, Image& panel) override;
    void CloseView() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Dismiss();

    Ref<Node> noConnectionView, expireCuponView, rateUsview, exitView, shareFailedView, pageFailedView;
    Ref<Text> noconnectionText, acceptButton;
    Ref<Text> expireCuponText, acceptButtonExpire;
    Ref<Text> shareFailedText, acceptButtonShareFailed;
    Ref<Text> pageFailedText, acceptButtonPageFailed;
    Ref<Text> rateUsTitle, rateUsDescription, yesText, notText;
    Ref<Text> exitTitle, exitDescription, yesExit, noExit;
    Ref<Node> window;
    Ref<Image> panelWindow;
    Ref<Node> closeButton;
    Ref<Node> selectedPanel;
};

} // namespace hk
