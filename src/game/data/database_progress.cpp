/*
 * Records how far the player has come: tutorial steps, encounters, counters for each enemy and
 * world, and the run at which the revive offer is next due. Many keys are built from a prefix and
 * a name or number, and the reader and writer of such an entry share one helper so that their keys
 * agree. Finishing a tutorial step also sends analytics, with the distance and games played taken
 * from the records.
 */
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/data/profile_analytics.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr std::string_view kTutorialPending = "TutorialPendingFromGameplay";
constexpr std::string_view kPortalCrashes = "CrashOnPortalCounter";
constexpr std::string_view kNextReviveOffer = "NumSessionReviveViewWillBeCalled";

// Serves as the default while no run number has been stored for the offer.
constexpr int kRunsBeforeFirstRevive = 5;
constexpr int kRunsBetweenRevives = 3;

// needsRun is the value that the pending flag takes when this step is the first one still open.
struct ForcedStep {
    DataBase::Tutorials step;
    bool needsRun;
};

// The order matters, because CheckMandatoryTutorialsAreDone stops at the first step that is not
// done.
constexpr ForcedStep kForcedSteps[] = {
    {DataBase::Tutorials::FirstUpg_Description, true},     {DataBase::Tutorials::FirstPlay, false},
    {DataBase::Tutorials::SecondUpg_Description, true},    {DataBase::Tutorials::SecondPlay, false},
    {DataBase::Tutorials::Notif_Booster_SmashReady, true}, {DataBase::Tutorials::PlayBooster, false},
    {DataBase::Tutorials::Notif_Special_Upgrade, true},
};

// The step's enumerator name becomes part of the key, so renaming an enumerator makes a finished
// step read as not done.
std::string TutorialKey(std::string_view step)
{
    return fmt::format("Tutorial_{}", step);
}

std::string HitsKey(std::string_view enemy)
{
    return fmt::format("Stats_EnemyHitCounter_{}", enemy);
}

std::string StartsKey(std::string_view enemy)
{
    return fmt::format("Stats_MinigameStartedCounter_{}", enemy);
}

std::string CompletionsKey(std::string_view enemy)
{
    return fmt::format("Stats_MinigameFullyCompletedCounter_{}", enemy);
}

// World 2 gives "Stats_DeathsCounter_World_2". The number is not checked, so each value passed in
// gets an entry of its own.
std::string DeathsKey(int world)
{
    return fmt::format("Stats_DeathsCounter_World_{}", world);
}

} // namespace

bool DataBase::IsTutorialDone(StoredName nameTutorial)
{
    return PrefsCodec::GetBool(TutorialKey(nameTutorial));
}

void DataBase::SetTutorialDone(Tutorials nameTutorial)
{
    // A step is learnt once, and reported once, however often the way to it is taken again.
    if (IsTutorialDone(nameTutorial)) {
        return;
    }
    PrefsCodec::SetBool(TutorialKey(EnumName(nameTutorial)), true);
    // The step is reported by its position in the enum but stored by its name, so reordering
    // Tutorials leaves the saved steps alone and changes the reported numbers.
    ProfileAnalytics().GA_tutorial(static_cast<int>(nameTutorial), GetMaxDistance(), GetGamesPlayed());
    if (nameTutorial == Tutorials::SkySurf) {
        ProfileAnalytics().GA_UA_Tutorial_Conditional();
    } else if (nameTutorial == GetLastMandatoryTutorial()) {
        ProfileAnalytics().GA_UA_Tutorial_Forced();
    }
}

bool DataBase::IsTutorialPendingFromGameplay()
{
    return PrefsCodec::GetBool(kTutorialPending);
}

void DataBase::SetTutorialPendingFromGamePlay(bool pending)
{
    PrefsCodec::SetBool(kTutorialPending, pending);
}

// Sets the pending flag from the first forced step still open. If FirstUpg_Description is done and
// FirstPlay is not, false is stored and the later steps are not looked at. Once all of them are
// done the flag is left as it was.
void DataBase::CheckMandatoryTutorialsAreDone()
{
    for (const auto& [step, needsRun] : kForcedSteps) {
        if (!IsTutorialDone(step)) {
            SetTutorialPendingFromGamePlay(needsRun);
            return;
        }
    }
}

int DataBase::GetEncounter(encounters type)
{
    return Prefs().GetInt(EnumName(type));
}

void DataBase::SetEncounter(encounters type, int amount)
{
    Prefs().SetInt(EnumName(type), amount);
}

// Writes a zero only where there is no entry, so an amount already stored is kept.
void DataBase::ValidateEncounters(encounters type)
{
    if (!Prefs().HasKey(EnumName(type))) {
        SetEncounter(type, 0);
    }
}

int DataBase::GetEnemyHitCounter(StoredName enemyName)
{
    return stored::Count(HitsKey(enemyName));
}

// Takes the new total and not a step, so a caller that counts one more hit has to read the old
// value first.
void DataBase::SetEnemyHitCounter(StoredName enemyName, int newValue)
{
    Prefs().SetInt(HitsKey(enemyName), newValue);
}

int DataBase::GetMinigameStartedCounter(StoredName enemyName)
{
    return stored::Count(StartsKey(enemyName));
}

void DataBase::SetMinigameStartedCounter(StoredName enemyName, int newValue)
{
    Prefs().SetInt(StartsKey(enemyName), newValue);
}

int DataBase::GetMinigameFullyCompletedCounter(StoredName enemyName)
{
    return stored::Count(CompletionsKey(enemyName));
}

void DataBase::SetMinigameFullyCompletedCounter(StoredName enemyName, int newValue)
{
    Prefs().SetInt(CompletionsKey(enemyName), newValue);
}

int DataBase::GetWorldDeathsCounter(int numWorld)
{
    return stored::Count(DeathsKey(numWorld));
}

// Does its own reading and adding, unlike the enemy counters, whose setters take a finished total.
void DataBase::IncreaseWorldDeathsCounter(int numWorld)
{
    stored::Increase(DeathsKey(numWorld));
}

int DataBase::GetCrashOnPortalCounter()
{
    return stored::Count(kPortalCrashes);
}

void DataBase::IncreaseCrashOnPortalCounter()
{
    stored::Increase(kPortalCrashes);
}

int DataBase::GetNumSessionReviveViewWillBeCalled()
{
    return stored::Count(kNextReviveOffer, kRunsBeforeFirstRevive);
}

// Counts on from the runs finished so far and not from the number stored before: after 7 finished
// runs it stores 10, whatever stood there.
void DataBase::IncreaseNumSessionReviveViewWillBeCalled()
{
    Prefs().SetInt(kNextReviveOffer, GetGamesSessionsFullyCompleted() + kRunsBetweenRevives);
}

// Tells a stored run number from the default, which GetNumSessionReviveViewWillBeCalled alone
// cannot do when it returns 5.
bool DataBase::KeyExist_SessionReviveViewWillBeCalled()
{
    return Prefs().HasKey(kNextReviveOffer);
}

} // namespace hk
