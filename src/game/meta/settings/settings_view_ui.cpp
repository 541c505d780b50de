/*
 * Fills the settings window from the profile, the consent flag and the sound state in `OnStart`,
 * and hands the player's changes on to `DataBase` and `Game()`. The ticket, the rating, the exit
 * and the social pages leave through `LeaveBy`, which punches a node, asks the window to close at
 * once and runs the rest when the punch ends. Signing in and the web pages first pass
 * `RequireConnection`, which itself leaves for a dialog on failure. `RateUsOpen` and `ExitGame`
 * tell `ButtonAnimation` through `activeNotification` that a dialog follows.
 */
#include "game/meta/settings/settings_view_ui.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/run/scene_names.h"
#include "game/screens/localized_text.h"
#include "game/screens/notifications_view.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/music_loop.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/social_manager.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr float kLanguageScaleTime = 0.1F;

Tween Nudge(Node& languageWindow)
{
    return tween::PunchScale(languageWindow, Vec3(0.08F), 0.05F, 8);
}

Tween PunchButton(Node& button)
{
    return PunchAndRewind(button, -0.15F, 0.3F, 8).SetEase(Ease::InCubic);
}

} // namespace

HK_COMPONENT(SettingsViewUI);

void SettingsViewUI::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleSettings, termText, rateUsText, connectionText, exitText, musicText, soundText, languajeText,
              shareText, commentsText, defaultLanguaje, languajeTitle, ticketTitle, codeTitle, placeHolderCode,
              resultCode);
    HK_FIELDS(fields, musicSlider, sfxSlider, inputCode, checkCodeButton, inputCodeObject, codeObject, connectionButton,
              shareObject, ticketContainer, languajeObjetc, languajeWindow, toogleSpanish, toogleEnglish, window,
              closeButton, panelWindow);
    HK_ACTIONS(fields, UpdateSlider, OnOffMusic, OnOffSounds, openLanguaje, CloseLanguaje, selectLanguaje, redeemCode,
               connectGameCenter, RateUsOpen, ExitGame, ShowTermsandConditions, showTicket, OpenFB, OpenIG);
}

void SettingsViewUI::OnEnable()
{
    WindowAnimation(*window, *closeButton, *panelWindow);
}

void SettingsViewUI::OnStart()
{
    checkAllowData();
    LocalizationText();
    // Any language but Spanish marks the English toggle. The marked one is then locked, so the
    // player cannot press the language already in use.
    Toggle& marker = DataBase::ReturnLanguage() == SystemLanguage::Spanish ? *toogleSpanish : *toogleEnglish;
    marker.SetOn(true);
    marker.interactable = false;
    UpdateSoundsSliderStatus();
}

void SettingsViewUI::OnDisable()
{
    closeButton->SetLocalScale(0);
    // Without this, the result of the last promo code would still be there at the next opening.
    resultCode->text.clear();
}

void SettingsViewUI::checkAllowData()
{
    for (const Ref<Node>& row : {codeObject, connectionButton, shareObject}) {
        row->SetActive(Game().allowDataCollection);
    }
    // The ticket depends on the rescue alone, not on the consent that governs the three rows
    // above.
    ticketContainer->SetActive(DataBase::isTobbinRescued());
}

void SettingsViewUI::LocalizationText()
{
    Localize({{titleSettings, "TI_Settings"},
              {termText, "BU_Terms"},
              {rateUsText, "BU_Rate"},
              {exitText, "BU_Exit"},
              {musicText, "TE_Music"},
              {soundText, "TE_Sound"},
              {languajeText, "TE_Languaje"},
              {shareText, "TE_FollowUs"},
              {commentsText, "TE_Comments"},
              {defaultLanguaje, "Te_LanguajeName"},
              {languajeTitle, "TE_Languaje"},
              {ticketTitle, "TE_Ticket"},
              {codeTitle, "TE_DE_WriteCodeDown"},
              {placeHolderCode, "TE_DE_WriteCode"}});
    // `connectionText` is missing from the list above because its key depends on whether the
    // player is signed in.
    ShowSignedIn(SocialManager::IsSignedIn());
}

void SettingsViewUI::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void SettingsViewUI::BackButtonPressed()
{
    // Back peels off one layer at a time: the language menu first, and the window itself only when
    // that menu is not active.
    if (languajeObjetc->IsActiveSelf()) {
        CloseLanguaje();
    } else {
        BaseView::BackButtonPressed();
    }
}

void SettingsViewUI::UpdateSoundsSliderStatus()
{
    // The game stores what is off and the sliders show what is on, so the flags are turned round:
    // music off gives 0.
    musicValue = GameControl::IsMusicOff() ? 0 : 1;
    soundValue = GameControl::IsSoundOff() ? 0 : 1;
    musicSlider->SetValue(musicValue);
    sfxSlider->SetValue(soundValue);
}

void SettingsViewUI::UpdateSlider(bool isMusic)
{
    // The flip works on the remembered value, not on the slider's own, so
    // `UpdateSoundsSliderStatus` has to set both together. From 1 it goes to 0, and from anything
    // else to 1.
    float& remembered = isMusic ? musicValue : soundValue;
    remembered = remembered == 1 ? 0 : 1;
    (isMusic ? musicSlider : sfxSlider)->SetValue(remembered);
}

void SettingsViewUI::OnOffMusic(Slider& music)
{
    // The slider serves as a switch: 0 is off, and any other value is on.
    music.Value() != 0 ? Game().enableMusic() : Game().disableMusic();
}

void SettingsViewUI::OnOffSounds(Slider& sound)
{
    sound.Value() != 0 ? Game().enableSound() : Game().disableSound();
}

void SettingsViewUI::openLanguaje()
{
    // The node has to be active before its window grows, and it stays so until `CloseLanguaje` has
    // finished shrinking it.
    languajeObjetc->SetActive(true);
    Sfx().windowOpenEvent.Post(GetNode());
    tween::Scale(*languajeWindow, 1, kLanguageScaleTime).OnComplete(this, [this] { Nudge(*languajeWindow); });
}

void SettingsViewUI::CloseLanguaje()
{
    Sfx().windowCloseEvent.Post(GetNode());
    // A quick close can come while the opening scale still runs. Left alive, that tween would pull
    // against the punch and the shrinking that follow.
    tween::Kill(*languajeWindow);
    Nudge(*languajeWindow).OnComplete(this, [this] {
        tween::Scale(*languajeWindow, 0, kLanguageScaleTime).OnComplete(this, [this] {
            // Hidden only once the scale is at 0; hiding it sooner would cut the animation off.
            // Until then `BackButtonPressed` still takes the menu as open.
            languajeObjetc->SetActive(false);
        });
    });
}

void SettingsViewUI::selectLanguaje(int selectedLanguaje)
{
    // The choice is stored before the audio is updated and the splash is loaded, since both are to
    // find the new language. `MusicLoop` may have no instance, and then its step is skipped.
    DataBase::SelectLanguage(selectedLanguaje);
    if (MusicLoop::instance) {
        MusicLoop::instance->UpdateAudioLanguage();
    }
    Scenes::Load(scenes::kSplash);
}

void SettingsViewUI::connectGameCenter()
{
    // The connection is checked first, so an offline player gets the dialog even when there is no
    // social manager. With a connection but no manager, nothing happens.
    if (RequireConnection() && Game()._socialManager) {
        Game()._socialManager->LogToggle();
    }
}

void SettingsViewUI::ShowSignedIn(bool signedIn)
{
    connectionText->text = InGameText(signedIn ? "BU_Disconnect" : "BU_Connect");
}

void SettingsViewUI::RateUsOpen(Button& btn)
{
    // Set before `ButtonAnimation`, which reads it to choose between leaving for the dialog and a
    // mere punch. The dialog's type is also chosen now, before the delayed callback opens it.
    activeNotification = true;
    Ui().notifications->SelectTypeNotificacion("rateUs");
    ButtonAnimation(btn);
}

void SettingsViewUI::ExitGame(Button& btn)
{
    activeNotification = true;
    Ui().notifications->SelectTypeNotificacion("exit");
    ButtonAnimation(btn);
}

void SettingsViewUI::ButtonAnimation(Button& btn)
{
    if (activeNotification) {
        LeaveBy(btn.GetNode(), [] { Ui().openNotification(); });
    } else {
        PunchButton(btn.GetNode());
    }
}

void SettingsViewUI::ShowTermsandConditions(Button& btn)
{
    if (RequireConnection()) {
        // An earlier press on rating or exit may have left this true, and `ButtonAnimation` would
        // then open the message dialog as well.
        activeNotification = false;
        ButtonAnimation(btn);
        BackButtonPressed();
        if (!Device().OpenWebPage(WebPage::Terms)) {
            Ui().ShowPageFailed();
        }
    }
}

void SettingsViewUI::showTicket(Button& btn)
{
    // The window goes while the ticket shows, but the player opened the ticket from here: its back and close buttons
    // bring him back to this window, which then leads home as before. Had he gone on from the home while the button
    // punched (a quick back opens the exit dialog), the ticket leads back to where he went.
    BaseView* home = LastView();
    // `home` is read before the window starts to close and captured by value, because the callback
    // runs only after the punch, when the current view may be another.
    LeaveBy(btn.GetNode(), [this, home] {
        const bool stillHome = Ui().GetCurrentView() == home;
        Ui().openTicket();
        if (stillHome) {
            // Two links make the way back: from the ticket to this window, and from this window to
            // `home`. The second is written again after the ticket has opened, so that it is
            // `home` whatever the opening did to it.
            Ui().tiketView->SetLastView(this);
            SetLastView(home);
        }
    });
}

void SettingsViewUI::OpenSocialPage(WebPage page)
{
    if (RequireConnection()) {
        // No button is passed in here, so the window's own node takes the punch. The page opens
        // when that ends, and a failure to open it brings up a dialog.
        LeaveBy(GetNode(), [page] {
            if (!Device().OpenWebPage(page)) {
                Ui().ShowPageFailed();
            }
        });
    }
}

bool SettingsViewUI::RequireConnection()
{
    if (CanReachServices()) {
        return true;
    }
    // The window is told to go before the dialog is shown. Callers must stop on false, since the
    // leaving has already been dealt with.
    BackButtonPressed();
    Ui().ShowNoConnection();
    return false;
}

void SettingsViewUI::LeaveBy(Node& pressed, std::function<void()> then)
{
    // The callback is attached to the punch before the window is asked to close, and is bound to
    // this view. `then` must therefore not count on the window still being open.
    PunchButton(pressed).OnComplete(this, std::move(then));
    BackButtonPressed();
}

} // namespace hk
