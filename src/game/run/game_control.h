#pragma once

#include "engine/audio/sound_event.h"
#include "engine/content/template.h"
#include "game/run/game.h"
#include "game/services/ads/ad_inventory.h"
#include "game/services/analytics/analytics_wrappers.h"
#include "game/services/cloud/remote_switches.h"

#include <string>
#include <vector>

namespace hk {

class AchievesManager;
class AudioSource;
class ScoreReportManager;
class SocialManager;

/// The game's controller: it knows the managers of the loaded scene, and owns the run's status, game time and the
/// audio switches.
///
/// Every scene carries a copy. The first becomes `instance` and outlives scene loads; each later one has the instance
/// bind the new scene and start its flow, and then destroys itself.
class GameControl : public Component, public AnalyticsWrappers, public AdInventory, public RemoteSwitches {
public:
    enum class TypeScene { None, Upgrades, Gameplay };
    /// A run stays in `BeforeGameStart` until it is resumed from a pause or revived.
    enum class GameStatus { BeforeGameStart, GameInProgress, Paused, GameOver };

    static inline Ref<GameControl> instance;

    Ref<DataManager> dataManager;
    Ref<LevelManager> levelManager;
    Ref<SpawnManager> spawnManager;
    Ref<UIController> uIController;
    Ref<SFXManager> sfxManager;
    Ref<VFXManager> vfxManager;
    Ref<CameraControl> cameraControl;
    Ref<DataBase> dataBase;
    TypeScene typeScene = TypeScene::None;

    Ref<ScoreReportManager> _scoreReportmanager;
    Ref<SocialManager> _socialManager;
    /// Empty for good once a challenge-mode run has been built.
    Ref<AchievesManager> _achievesManager;
    std::vector<bool> achievesArray;
    /// The ids of the boards that the score reporter works with.
    std::string TournamentLeaderboard;
    std::string RankingLeaderboard;
    /// Whether the network was reachable when the scene was bound.
    bool internetConnection = true;

    /// Game overs in a row in world 1.
    int deathsCounterWorld_1 = 0;
    bool activateRateUsNotification = false;
    /// When the first level of this process was built; -1 until then.
    float generalGameTime_Start = -1;
    bool isBossTestingActivated = false;
    bool isLoadingScene = false;
    bool isInterstitialLockedByTime = false;
    float interstitialLockedProgressTime = 0;
    bool isTheFirstInterstitialAdBlocking = true;
    bool inSlowMotion = false;

    GameStatus Status() const { return status; }
    void SetGameStatusToInProgress() { status = GameStatus::GameInProgress; }
    void OnBackButtonPressed();

    void PauseGame();
    void UnpauseGame();
    /// Shows the developer panel.
    void OpenResetViewAndPauseGame();
    void UnpauseGameFromResetView();
    void PauseTimeScale(bool pauseMusic, bool pauseSFX);
    void ResumeTimeScale();
    /// After `delay`, holds the time scale at `slowdownFactor` for `keepTime` real seconds, and then lets it grow
    /// back by `desaceleration` for each scaled second.
    void SetSlowMotion(float desaceleration, float slowdownFactor, float delay, float keepTime);
    /// Stops the slow motion started last, and leaves the time scale where it is.
    void StopSlowMotion();

    /// Revives the hero, offers to, or pays the run out and opens the results after that many scaled seconds.
    void GameOver(float gameOverViewDelay);
    void RestartGame();
    void LoadUpgradesScene();

    /// Minutes of game time over the profile's life, counted from 1.
    static float MinutesPlayed();

    static bool IsSoundOff();
    static bool IsMusicOff();
    /// Applies the player's stored sound and music switches.
    void checkMusic();
    void disableMusic();
    void enableMusic();
    void disableSound();
    void enableSound();
    void PauseAudio(bool includeMusic);
    void ResumeAudio(bool includeMusic);
    void PauseAudioOnVideo() { PauseAudio(true); }
    void RestoreAudioAfterVideo() { ResumeAudio(true); }

    void Describe(Fields& fields) override;
    bool CreatesFirst() const override { return true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationCutShort() override;

private:
    void UpdateActualReferences();
    void CreateAdsObject();
    void CreateSocialServices();
    void LoadAchievementFlags();
    void InitGame();
    void LoadData();
    void LoadFirstLevel();
    void LoadLaunchView();
    static Routine CountPlayTime();
    void StoreAudioSwitch(const char* key, bool off);

    /// The hero has died, and the racquet booster is bringing him back.
    bool IsRacquetReviving() const;
    void SetStatusUnlessReviving(GameStatus value);
    void StopEverySlowMotion();
    void ResetTime();
    Routine SlowMotion(float desaceleration, float slowdownFactor, float delay, float keepTime);
    void RequestScene(std::string sceneName);
    Routine LoadScene(std::string sceneName);

    bool OfferRevive();
    /// Pays the run into the profile, once.
    void StoreRun(bool heroDied);
    /// Ends the minigame under way as a cut from outside ends it, and hands the hero the alien coins flying to him.
    void SettleMinigame();
    void PayOutRun();
    void StoreRunRecords(bool heroDied);

    SoundEvent music_on;
    SoundEvent music_off;
    SoundEvent sfx_on;
    SoundEvent sfx_off;
    Ref<AudioSource> musicAudioSource;
    Template VideoaAdManagerPrefab;
    Template socialServicesPrefab;

    GameStatus status = GameStatus::BeforeGameStart;
    /// Several may run at once; the latest is last.
    std::vector<RoutineHandle> slowMotions;
};

} // namespace hk
