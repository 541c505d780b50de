/*
 * Takes the player from the title to the menu or a run, through an optional consent window.
 * `OnStart` goes straight to `loadGame` if the question was answered before; otherwise either
 * answer stores the choice, closes the window and calls `loadGame` itself. The steps share their
 * state through the saved preferences, so each value has to be written before the step that reads
 * it. With consent, the online services start first and loading waits for the login flag; without
 * it, loading starts at once.
 */
#include "game/services/startup/splash_control.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/data/text_format.h"
#include "game/run/game_control.h"
#include "game/run/scene_names.h"
#include "game/screens/localized_text.h"
#include "game/screens/saving_notice_behaviour.h"
#include "game/services/device/hand_over.h"
#include "game/services/social/social_manager.h"
#include "game/services/startup/quorvane_splash.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr char kPolicyShown[] = "policyShown";
constexpr char kConsent[] = "allowDataCollection";
constexpr char kFinishedLogin[] = "finishedLogin";
constexpr char kFirstTime[] = "FirstTime";

void StartQuest()
{
    // One reading of the clock serves both the quest's start and the install date, so the two
    // cannot differ.
    const DateTime now = WallClock().Now();
    ItemsByTime::registerTimeForItem(ItemsByTime::kTobbinRescue, 0);
    Prefs().SetString("QuestStarted", QuestDateText(now));
    DataBase::SetDateGameInstalled(now.Ticks());
}

} // namespace

HK_COMPONENT(SplashControl);

void SplashControl::Describe(Fields& fields)
{
    // This override replaces the base class's `Describe`, so the inherited fields have to be added
    // by hand.
    LoadingScreen::Describe(fields);
    HK_FIELDS(fields, titleWindow, description1, description2, description3, description4, politicText, termsText,
              buttonNoText, buttonNoPlayText, buttonYesText, buttonYesPlayText, overallProgressText, policyWindow,
              cloudServices);
    HK_ACTIONS(fields, AgreePolicy, NoAgreePolicy, policityLink, termLink, loadGame);
}

void SplashControl::OnStart()
{
    DataBase::IncreaseUserSessions();
    // Does nothing when this scene was reached without the logo's node still being there.
    QuorvaneSplash::HideLogo();
    setText();
    if (Prefs().GetInt(kPolicyShown) == 1) {
        loadGame();
    } else {
        showPolicy();
    }
}

void SplashControl::setText()
{
    Localize({{titleWindow, "TI_DE_PolicyWelcome"},
              {description1, "TI_PolicyWelcome"},
              {description2, "TE_DE_Description1"},
              {description3, "TE_DE_Description2"},
              {description4, "TE_DE_Description3"},
              {politicText, "TE_NA_Policy"},
              {termsText, "TE_NA_Terms"},
              {buttonNoText, "BU_TE_NoThanx"},
              {buttonNoPlayText, "BU_TE_NoThanxPlay"},
              {buttonYesText, "BU_TE_YesAgree"},
              {buttonYesPlayText, "BU_TE_YesAgreePlay"}});
}

void SplashControl::showPolicy()
{
    policyWindow->SetActive(true);
}

void SplashControl::AnswerPolicy(bool agreed)
{
    // Stored before `hidePolicy`, which goes on to `loadGame`, where `waitLoadingGame` reads this
    // value to decide whether the services start.
    Prefs().SetInt(kConsent, agreed ? 1 : 0);
    Game().allowDataCollection = agreed;
    hidePolicy();
}

void SplashControl::hidePolicy()
{
    policyWindow->SetActive(false);
    // Set after a refusal as well, so the question is not put again at the next start.
    Prefs().SetInt(kPolicyShown, 1);
    loadGame();
}

void SplashControl::policityLink()
{
    HandOver(*this, OpenPage(WebPage::Privacy));
}

void SplashControl::termLink()
{
    HandOver(*this, OpenPage(WebPage::Terms));
}

Routine SplashControl::OpenPage(WebPage page)
{
    // The consent window has no message dialog over it: the notice over every screen tells the player instead.
    if (!Device().OpenWebPage(page) && SavingNoticeBehaviour::instance) {
        SavingNoticeBehaviour::instance->TellPageFailed();
    }
    // Nothing is awaited here; `co_return` is what makes this a coroutine that can be passed on as
    // a `Routine`.
    co_return;
}

void SplashControl::loadGame()
{
    StartRoutine(waitLoadingGame());
}

Routine SplashControl::waitLoadingGame()
{
    if (Prefs().GetInt(kConsent) == 1) {
        cloudServices.Instantiate();
        // Cleared before the sign-in starts: a 1 left from an earlier session would end the wait
        // below at once.
        Prefs().SetInt(kFinishedLogin, 0);
        Game()._socialManager->StartSocial();
        Game().InitAds();
        // This class only clears the flag, so the sign-in has to set it to 1 before loading can go
        // on.
        co_await Until([] { return Prefs().GetInt(kFinishedLogin) == 1; });
    }
    StartRoutine(GameLoadRoutine());
    StartRoutine(loadingTxtCoroutine());
}

Routine SplashControl::GameLoadRoutine()
{
    DataBase::CheckMandatoryTutorialsAreDone();
    // A profile without this value counts as a first start, through the default of 1.
    if (Prefs().GetInt(kFirstTime, 1) == 1) {
        StartQuest();
    } else {
        overallProgressText->text = fmt::format("{} {}%", TextOf("TE_OveralProgress"), DataBase::overalProgress());
    }
    const bool needsRun = DataBase::IsTutorialPendingFromGameplay();
    if (needsRun) {
        // Cleared only after the check above has read it, so the start that sets up the quest
        // still sees 1.
        Prefs().SetInt(kFirstTime, 0);
    }
    co_await LoadSceneAfterHold(needsRun ? scenes::kRun : scenes::kMenu);
}

} // namespace hk
