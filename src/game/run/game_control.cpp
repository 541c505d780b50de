// The controller's life: the hand-over between scenes, binding a scene, and starting its flow.
#include "game/run/game_control.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/run/camera_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/ui_controller.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"
#include "game/services/social/score_report_manager.h"
#include "game/services/social/social_manager.h"
#include "game/services/startup/quorvane_splash.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

constexpr char kAdsObjectName[] = "VideoAdManagerEvents";
constexpr char kSocialObjectName[] = "SocialServicesObject";
constexpr char kAchievementsKey[] = "achievesArray";
constexpr char kMinutesPlayedKey[] = "timeInGame";
constexpr float kMinute = 60;

// Finds a manager by its node's name. A scene without such a node leaves the reference as it was,
// so a renamed node goes unnoticed here.
template <class T>
void Bind(Ref<T>& manager, std::string_view nodeName)
{
    if (const Node* node = Node::Find(nodeName)) {
        manager = node->TryGet<T>();
    }
}

} // namespace

HK_COMPONENT(GameControl);

void GameControl::Describe(Fields& fields)
{
    HK_FIELDS(fields, typeScene, music_on, music_off, sfx_on, sfx_off, musicAudioSource, VideoaAdManagerPrefab,
              socialServicesPrefab);
}

void GameControl::OnCreate()
{
    GetNode().KeepAcrossScenes();
    checkMusic();
    // A later scene's copy only hands over. Its typeScene has to reach the instance before
    // InitGame, which chooses the flow by it, and the references must be bound before that flow
    // uses them.
    if (instance) {
        GetNode().Destroy();
        instance->ResetTime();
        instance->UpdateActualReferences();
        instance->typeScene = typeScene;
        instance->InitGame();
        return;
    }

    // Set before the binding, so that Game() and the shortcuts built on it already work for
    // whatever the calls below run.
    instance = this;
    UpdateActualReferences();
    // Read after the first binding, so that it makes the ads object for a player who has yet to be asked.
    allowDataCollection = Prefs().GetInt("allowDataCollection") != 0;
    DataBase::CreateTournament();
    InitGame();
    // Started by the first copy alone; one for each scene would count the same minute several
    // times.
    StartRoutine(CountPlayTime());
}

void GameControl::OnEnable()
{
    Scenes::Loaded().Subscribe(this, [this] {
        isLoadingScene = false;
        Prefs().CheckpointAtNextCommit();
    });
}

void GameControl::OnDisable()
{
    Scenes::Loaded().Unsubscribe(this);
}

void GameControl::OnStart()
{
    Services().ads.SetConsent(allowDataCollection);
    QuorvaneSplash::HideLogo();
}

void GameControl::OnFrame()
{
    if (Input::BackPressed()) {
        OnBackButtonPressed();
    }
}

void GameControl::OnBackButtonPressed()
{
    // A scene may have no UI controller, and the back button then does nothing.
    if (uIController) {
        uIController->BackButtonPressed();
    }
}

void GameControl::OnApplicationPause(bool paused)
{
    // Only the way out is handled: coming back does not resume the run here.
    if (paused) {
        PauseGame();
    }
}

void GameControl::UpdateActualReferences()
{
    internetConnection = Net().IsReachable();
    Prefs().SetInt("InternetReachable", internetConnection ? 1 : 0);
    log::Note("UpdateActualReferences()");

    Bind(cameraControl, "Main Camera");
    Bind(dataManager, "DataManager");
    Bind(levelManager, "LevelManager");
    Bind(uIController, "UIController");
    Bind(spawnManager, "SpawnManager");
    Bind(sfxManager, "SFXManager");
    Bind(vfxManager, "VFXManager");

    // The profile sits on the controller's own node, so it is not searched for by name.
    dataBase = GetNode().TryGet<DataBase>();
    if (dataBase) {
        dataBase->updateLang();
    }
    CreateAdsObject();
    CreateSocialServices();
    // The tournament knows the player's own row by his name, which may be in the language just picked.
    if (_socialManager) {
        _socialManager->TakeLocalUserName();
    }
}

void GameControl::CreateAdsObject()
{
    // Runs at every binding, so an existing object ends it. Without consent or a prefab there are
    // no ads, and _adManager stays as it was.
    if (Node::Find(kAdsObjectName) != nullptr || !allowDataCollection || !VideoaAdManagerPrefab) {
        return;
    }
    log::Note("Creating the ads object");
    Node& ads = VideoaAdManagerPrefab.Instantiate();
    // The name is what the search above looks for; without it each scene would add another object.
    ads.name = kAdsObjectName;
    _adManager = ads.TryGet<AdManager>();
    videoSuccess = false;
}

void GameControl::CreateSocialServices()
{
    // Made once and then found by name, like the ads object, so the three references are filled
    // only on creation.
    if (Node::Find(kSocialObjectName) != nullptr || !socialServicesPrefab) {
        return;
    }
    Node& social = socialServicesPrefab.Instantiate();
    social.name = kSocialObjectName;
    _achievesManager = social.TryGet<AchievesManager>();
    _socialManager = social.TryGet<SocialManager>();
    _scoreReportmanager = social.TryGet<ScoreReportManager>();
    LoadAchievementFlags();
}

void GameControl::LoadAchievementFlags()
{
    achievesArray = PrefsCodec::GetBoolArray(kAchievementsKey);
    const bool wasStored = !achievesArray.empty();
    // Grows a shorter stored array with false entries and keeps a longer one whole, so every index
    // below kFlagCount is valid. The result is written back only when nothing was stored.
    achievesArray.resize(std::max<std::size_t>(achievesArray.size(), AchievesManager::kFlagCount));
    if (!wasStored) {
        PrefsCodec::SetBoolArray(kAchievementsKey, achievesArray);
    }
}

void GameControl::InitGame()
{
    // A scene of type None starts no flow, though its managers have been bound.
    if (typeScene == TypeScene::Gameplay) {
        LoadData();
    } else if (typeScene == TypeScene::Upgrades) {
        uIController->Init();
    }
}

void GameControl::LoadData()
{
    // The tuning data is loaded before the level's first elements are created.
    dataManager->LoadData();
    LoadFirstLevel();
}

void GameControl::LoadFirstLevel()
{
    levelManager->CreateFirstLevelElements();
    uIController->FadeOn(false);
    LoadLaunchView();
}

void GameControl::LoadLaunchView()
{
    uIController->Init();
    // The controller outlives the scene, so a Paused or GameOver from the last run would otherwise
    // carry over into this one.
    status = GameStatus::BeforeGameStart;
}

float GameControl::MinutesPlayed()
{
    // A new profile reads 1, and the first full minute stores 2.
    return Prefs().GetFloat(kMinutesPlayedKey, 1);
}

Routine GameControl::CountPlayTime()
{
    while (true) {
        // Only whole minutes are stored: leaving after 59 seconds adds nothing.
        co_await Seconds(kMinute);
        Prefs().SetFloat(kMinutesPlayedKey, MinutesPlayed() + 1);
    }
}

} // namespace hk
