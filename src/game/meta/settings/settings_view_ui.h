#pragma once

#include "engine/tween/tween.h"
#include "game/screens/base_view.h"
#include "platform/device.h"

#include <string_view>

namespace hk {

class InputField;
class Slider;
class Text;
class Toggle;

/// The menu's settings window: sound, music, language, promo codes, signing in, and the ways out of the game. What
/// needs the player's consent is hidden without it.
class SettingsViewUI : public BaseView {
public:
    /// Flips one of the two switches.
    void UpdateSlider(bool isMusic);
    void OnOffMusic(Slider& music);
    void OnOffSounds(Slider& sound);

    void openLanguaje();
    void CloseLanguaje();
    /// Starts the game again from its splash, in that entry of the language menu.
    void selectLanguaje(int selectedLanguaje);

    void redeemCode();
    /// `textResult` is a text key after a success, and the name of a `ResultApplyCode` after a failure.
    void StatusRedeem(bool isSucess, std::string_view textResult);

    void connectGameCenter();
    void ShowSignedIn(bool signedIn);
    void RateUsOpen(Button& btn);
    void ExitGame(Button& btn);
    void ShowTermsandConditions(Button& btn);
    void showTicket(Button& btn);
    void OpenFB() { OpenSocialPage(WebPage::News); }
    void OpenIG() { OpenSocialPage(WebPage::Gallery); }

    void CloseView() override;
    void ButtonAnimation(Button& btn) override;
    void BackButtonPressed() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void checkAllowData();
    void LocalizationText();
    void UpdateSoundsSliderStatus();
    void ShakeOffCodeInput();
    void ShowCodeResult(std::string_view key, Color color);
    /// Leaves for the no-connection dialog, and answers false, when the services cannot be reached.
    bool RequireConnection();
    void OpenSocialPage(WebPage page);
    /// Punches `pressed` and closes the window; `then` runs when the punch is over.
    void LeaveBy(Node& pressed, std::function<void()> then);

    Ref<Text> titleSettings, termText, rateUsText, connectionText, exitText, musicText, soundText, languajeText;
    Ref<Text> shareText, commentsText, defaultLanguaje, languajeTitle, ticketTitle, codeTitle, placeHolderCode;
    Ref<Text> resultCode;
    Ref<Slider> musicSlider, sfxSlider;
    float musicValue = 1;
    float soundValue = 1;

    Ref<InputField> inputCode;
    Ref<Button> checkCodeButton;
    Ref<Node> inputCodeObject, codeObject;
    Ref<Node> connectionButton, shareObject, ticketContainer;
    Ref<Node> languajeObjetc, languajeWindow;
    Ref<Toggle> toogleSpanish, toogleEnglish;
    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    /// The button being pressed hands over to the message dialog.
    bool activeNotification = false;
};

} // namespace hk
