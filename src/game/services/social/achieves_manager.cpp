/*
 * Turns an achievement flag into a stored unlock and, when possible, a report to the games
 * service. The rule methods end in `Unlock`, which sets the flag in the game controller's array,
 * saves the whole array and then looks up the service id through `IdOf`. A successful report is
 * followed by a fresh load of the achievements, which goes to `SocialManager`.
 */
#include "game/services/social/achieves_manager.h"

#include "engine/prelude.h"
#include "game/data/prefs_codec.h"
#include "game/run/game_control.h"
#include "game/services/social/social_manager.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

// The ids of `multipleAchievements` follow its flags, except that this one came later and has the last slot.
constexpr int kFirstMultipleFlag = 64;
constexpr int kLastMultipleFlag = 79;
constexpr int kSpeed150Flag = 72;

/// Where a flag's id stands if all groups are laid end to end.
int IdPosition(int flag)
{
    // Flag 72 takes position 79, and 73 to 79 each move down one to 72 to 78. Other flags keep
    // their own number.
    if (flag == kSpeed150Flag) {
        return kLastMultipleFlag;
    }
    return flag > kSpeed150Flag && flag <= kLastMultipleFlag ? flag - 1 : flag;
}

} // namespace

HK_COMPONENT(AchievesManager);

void AchievesManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, enemiesAchievements, minigamesAchievements, smashPowerAchievements, multipleAchievements,
              deathsAchievements, upgradesAchievements, socialAchievements, skinsAchievements, dunekindAchievements,
              boostersAchievements);
}

std::string AchievesManager::IdOf(int flag) const
{
    // Must stay in descending order, because the first entry not above the flag is taken as its
    // group. Flag 100 passes 118 to 102 and stops at 94.
    const std::pair<int, const Ids&> groupsByFirstFlag[] = {
        {118, boostersAchievements},
        {113, dunekindAchievements},
        {107, skinsAchievements},
        {102, socialAchievements},
        {94, upgradesAchievements},
        {80, deathsAchievements},
        {kFirstMultipleFlag, multipleAchievements},
        {61, smashPowerAchievements},
        {31, minigamesAchievements},
        {0, enemiesAchievements},
    };
    for (const auto& [firstFlag, ids] : groupsByFirstFlag) {
        if (flag >= firstFlag) {
            // The added 1 skips the unused slot 0. Flag 72 stands at 79, so its slot is 79 - 64 +
            // 1 = 16, while flag 73 gets slot 9.
            const std::size_t slot = IdPosition(flag) - firstFlag + 1;
            // A list too short for the slot gives an empty id, and `Unlock` then stores the flag
            // without a report.
            return slot < ids.size() ? ids[slot] : "";
        }
    }
    return {};
}

std::vector<bool>& AchievesManager::achArray()
{
    std::vector<bool>& flags = Game().achievesArray;
    // A shorter array is padded with locked flags, so that indices up to 121 are valid in
    // `Unlock`.
    if (flags.size() < kFlagCount) {
        flags.resize(kFlagCount, false);
    }
    return flags;
}

void AchievesManager::Unlock(int flag)
{
    std::vector<bool>& flags = achArray();
    if (flags[flag]) {
        return;
    }
    flags[flag] = true;
    PrefsCodec::SetBoolArray("achievesArray", flags);

    const std::string id = IdOf(flag);
    if (!id.empty() && SocialManager::IsSignedIn() && Game().internetConnection) {
        log::Note(" avhieveID que se mandara = {}", id);
        ReportAchieve(id);
    }
}

void AchievesManager::ReportAchieve(const std::string& achieveSended)
{
    Services().games.ReportProgress(achieveSended, AchievementProgress::kComplete,
                                    WhileAlive(this, &AchievesManager::OnReported));
}

void AchievesManager::OnReported(bool success)
{
    if (success) {
        Services().games.LoadAchievements(
            WhileAlive(&GetNode().Get<SocialManager>(), &SocialManager::ProcessLoadedAchievements));
    }
}

} // namespace hk
