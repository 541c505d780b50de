/*
 * Runs the player's sign-in to the games service and remembers its outcome between launches.
 * `StartSocial` and the requests from the buttons both lead to `LogIn`, whose result arrives in
 * `ProcessAuthentication`. From there the splash is released, either directly or by
 * `ScoreReportManager` once the tournament rank has loaded. The stored memory decides whether the
 * next start tries again, and a request by the player resets it.
 */
#include "game/services/social/social_manager.h"

#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/run/scene_names.h"
#include "game/services/settings_window.h"
#include "game/services/social/score_report_manager.h"
#include "game/services/startup/loading_screen.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

constexpr float kResumeCheckDelay = 1.5F;

/// How the last sign-in went, as it is stored.
enum class LoginMemory { MayTry, SignedIn, Declined };
constexpr std::string_view kLoginMemoryKey = "isLogged";

bool Remembers(LoginMemory memory)
{
    return Prefs().GetInt(kLoginMemoryKey) == static_cast<int>(memory);
}

void Remember(LoginMemory memory)
{
    Prefs().SetInt(kLoginMemoryKey, static_cast<int>(memory));
}

bool MayContactService()
{
    return Game().internetConnection && Game().allowDataCollection;
}

/// During the tournament, and afterwards for as long as its prize is unclaimed. The sign-in at start-up comes before
/// any run has read its tuning, and the menu shows the rank as soon as it opens.
bool NeedsTournamentRank()
{
    // The second part keeps the rank available for handing out the prize after the closing date,
    // until it has been claimed.
    return DataManager::IsTournamentOpenToPlayer() ||
           (DataBase::IsTournamentFinished() && !DataBase::IsTournamentRewardClaimed());
}

} // namespace

HK_COMPONENT(SocialManager);

void SocialManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, SyncLoader);
}

void SocialManager::OnCreate()
{
    GetNode().KeepAcrossScenes();
}

void SocialManager::OnApplicationPause(bool paused)
{
    if (!paused) {
        // Coming back to the foreground only starts a delayed check of the sign-in; it does not
        // sign in again.
        StartRoutine(toggleLoginButton());
    }
}

bool SocialManager::IsSignedIn()
{
    return Services().games.IsSignedIn();
}

void SocialManager::FinishLogin()
{
    Prefs().SetInt("finishedLogin", 1);
}

void SocialManager::StartSocial()
{
    if ((Remembers(LoginMemory::MayTry) || !IsSignedIn()) && Game().allowDataCollection) {
        // Comes before the early return and before `SignIn`, and needs permission to collect data
        // but no connection.
        Services().games.Activate();
    }
    // Offline, without permission, already signed in or declined: no attempt is made, so the
    // splash has to be released here.
    if (!MayContactService() || IsSignedIn() || Remembers(LoginMemory::Declined)) {
        FinishLogin();
        return;
    }
    if (SyncLoader) {
        SyncLoader->SetActive(true);
    }
    LogIn();
}

void SocialManager::LogIn()
{
    Services().games.SignIn(WhileAlive(this, &SocialManager::ProcessAuthentication));
}

void SocialManager::LogInOnRequest()
{
    // Clears an earlier refusal. `WelcomeUser` moves only from `MayTry` to `SignedIn`, so without
    // this a success after `Declined` would not be remembered.
    Remember(LoginMemory::MayTry);
    LogIn();
}

void SocialManager::ProcessAuthentication(bool success)
{
    if (success) {
        WelcomeUser();
    } else {
        // The next `StartSocial` then goes straight to `FinishLogin` instead of asking again.
        Remember(LoginMemory::Declined);
    }
    if (SyncLoader) {
        // Only `StartSocial` shows the loader; after a sign-in on request this changes nothing the
        // player saw.
        SyncLoader->SetActive(false);
    } else if (success) {
        log::Note("There is no sync loader to hide");
    }
    // Exactly one branch releases the splash: `GetTournamentScore` does it when its answer
    // arrives, so that the rank is there before the menu opens.
    if (success && NeedsTournamentRank()) {
        GetNode().Get<ScoreReportManager>().GetTournamentScore();
    } else {
        FinishLogin();
    }
    // A settings window means that the player is already in the menu, which is loaded anew. At
    // start-up there is no window, and the scene is left alone.
    if (settings_window::ShowSignedIn(success)) {
        StartRoutine(GameLoadRoutine());
    }
}

void SocialManager::WelcomeUser()
{
    Services().games.SetPopUpPosition(PopUpPosition::Top);
    const UserProfile user = Services().games.LocalUser();
    currentLocalUser.username = user.name;
    log::Note("Signed in as {} (id {}, underage {})", user.name, user.id, user.underage);
    if (Remembers(LoginMemory::MayTry)) {
        Remember(LoginMemory::SignedIn);
    }
}

void SocialManager::TakeLocalUserName()
{
    if (IsSignedIn()) {
        currentLocalUser.username = Services().games.LocalUser().name;
    }
}

Routine SocialManager::GameLoadRoutine()
{
    return LoadSceneAfterHold(scenes::kMenu);
}

void SocialManager::LogToggle()
{
    // Without permission to collect data, the button neither signs in nor out.
    if (!Game().allowDataCollection) {
        log::Note("no permite datacollection");
    } else if (IsSignedIn()) {
        Services().games.SignOut();
        settings_window::ShowSignedIn(false);
    } else {
        LogInOnRequest();
    }
}

void SocialManager::ShowAchieves()
{
    if (!MayContactService()) {
        return;
    }
    if (IsSignedIn()) {
        Services().games.ShowAchievements();
    } else {
        // Only starts the sign-in; the achievements are not opened when it succeeds, so the player
        // has to ask again.
        LogInOnRequest();
    }
}

void SocialManager::Showleaderboard()
{
    if (MayContactService() && !IsSignedIn()) {
        LogInOnRequest();
    }
}

void SocialManager::ShowleaderboardsAll()
{
    Services().games.ShowAllLeaderboards();
}

/// A player who is found signed out on coming back is not asked again at the next start.
Routine SocialManager::toggleLoginButton()
{
    // The state is read after 1.5 seconds rather than at the moment of return.
    co_await Seconds(kResumeCheckDelay);
    // `MayTry` is left alone, so coming back during a requested sign-in does not turn it into a
    // refusal.
    if (!IsSignedIn() && Remembers(LoginMemory::SignedIn)) {
        Remember(LoginMemory::Declined);
    }
}

// Gives one line for each achievement, and an empty string for an empty list.
std::string SocialManager::ProcessLoadedAchievements(const std::vector<AchievementProgress>& achievements)
{
    std::string listing;
    for (const AchievementProgress& achievement : achievements) {
        listing += fmt::format("{}: {}%, completed {}, reported {}\n", achievement.id, achievement.percentCompleted,
                               achievement.completed, achievement.lastReported.ToString());
    }
    return listing;
}

} // namespace hk
