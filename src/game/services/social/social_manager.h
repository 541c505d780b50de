#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace hk {

struct AchievementProgress;

/// The signed-in player's place in the tournament. Once that is over, the rank is the real one, or 0.
struct currentUser {
    std::string username;
    int ranking = 0;
    int score = 0;
};

/// Signs the player in to the games service and opens its screens. Every attempt ends by storing "finishedLogin",
/// which the splash waits for.
class SocialManager : public Component {
public:
    currentUser currentLocalUser;

    static bool IsSignedIn();
    /// Releases the splash.
    static void FinishLogin();

    /// The sign-in at start-up, unless the player has declined it before.
    void StartSocial();
    void LogIn();
    void LogToggle();
    /// Signs in instead when the player is signed out.
    void ShowAchieves();
    void Showleaderboard();
    void ShowleaderboardsAll();
    /// Returns a listing of them.
    std::string ProcessLoadedAchievements(const std::vector<AchievementProgress>& achievements);
    /// Asks the games service again what the signed-in player is called. Until he gives a name of his own, that is
    /// the service's word for a player, so it changes with the game's language.
    void TakeLocalUserName();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void LogInOnRequest();
    void ProcessAuthentication(bool success);
    void WelcomeUser();
    static Routine GameLoadRoutine();
    static Routine toggleLoginButton();

    /// Shown while the sign-in at start-up runs.
    Ref<Node> SyncLoader;
};

} // namespace hk
