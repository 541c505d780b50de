#pragma once

#include "engine/content/template.h"
#include "game/services/startup/loading_screen.h"
#include "platform/device.h"

namespace hk {

/// The title screen. It asks once for the player's consent to data collection, waits for the sign-in if that was given,
/// and leads on to the menu, or straight into a run while the tutorial needs one.
class SplashControl : public LoadingScreen {
public:
    void AgreePolicy() { AnswerPolicy(true); }
    void NoAgreePolicy() { AnswerPolicy(false); }
    void policityLink();
    void termLink();
    void loadGame();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void setText();
    void showPolicy();
    void AnswerPolicy(bool agreed);
    void hidePolicy();
    /// Opens one of the consent window's pages, or tells the player that it could not be opened. Run by `HandOver`,
    /// since the window stays under the page and would take the rest of a double tap.
    Routine OpenPage(WebPage page);
    Routine waitLoadingGame();
    Routine GameLoadRoutine();

    Ref<Text> titleWindow, description1, description2, description3, description4, politicText, termsText;
    Ref<Text> buttonNoText, buttonNoPlayText, buttonYesText, buttonYesPlayText;
    Ref<Text> overallProgressText;
    Ref<Node> policyWindow;
    /// Started as soon as there is consent, so that the remote configuration is in before the menu asks for it.
    Template cloudServices;
};

} // namespace hk
