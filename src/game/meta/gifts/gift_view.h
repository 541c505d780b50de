#pragma once

#include "game/screens/base_view.h"

#include <string>

namespace hk {

class ButtonBeats;
class Text;

/// The window that sells a Dunekind: a plain one for a video, every few hours, and a golden one for alien coins.
/// The menu's tutorial gives one away here.
class GiftView : public BaseView {
public:
    void OpenGiftVideo(Button& btn);
    void OpenVideoBuy(Button& btn);
    void OpenFreeSuricata(Button& btn);
    /// Hands over a gift that has been paid for.
    void OpenSuricata(bool isVideoSuricata, const std::string& itemName);
    /// Counts the wait for the next video down from here.
    void idleTimer(int seconds);

    void CloseView() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void LocalizationText();
    void getInformation();
    void ActivateTutorial();
    void animationCards();
    void restCards();
    void LeaveForGift(bool isVideoSuricata, bool isGolden);

    /// Shows the cooldown if it runs. Otherwise starts it, unless `isOnlyCheck`.
    void ActiveTimeforWait(bool isOnlyCheck);
    Routine GifTimer(int timeInSeconds);
    void SetVideoReady(bool isReady);

    Ref<Text> titleGift, nameCard1, descriptionCard1, nameCard2, descriptionCard2, watchVideo, freetext;
    Ref<Text> priceDunekindGift, timeToWait;
    Ref<Node> videoCard, cardVideo, videoButton, buyCard, buyButton;
    Ref<Node> timer, videoIcon, disableButton;
    Ref<Button> buttonVideo;
    Ref<ButtonBeats> videoBeat;
    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    Ref<Node> freeDunekind, panelTutorial, handPosition;
    int priceDunekind = 299;
    /// The wait between two videos.
    int totalMinutes = 360;

    RoutineHandle countdown;
    /// The home screen's badge stays hidden when the window closes.
    bool isclaimGiftVideo = false;
};

} // namespace hk
