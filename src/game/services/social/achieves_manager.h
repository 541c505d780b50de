#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace hk {

/// The rules that unlock achievements. Each achievement has a stored flag, so it is unlocked once; it is reported to
/// the games service at that moment if the player is signed in and online, and never later. Callers pass their own
/// lifetime counters, and words that name the enemy, minigame or circumstance.
class AchievesManager : public Component {
public:
    static constexpr int kFlagCount = 122;

    /// `explosion` names what killed the enemy.
    void killEnemies(int kills, std::string_view type, std::string_view explosion);
    /// Counts minigames started or, for a type that ends in "Game", completed.
    void minigamesFunction(int times, std::string_view type);
    void smashPower(int count, bool booster, bool mordelon);
    void portal(int portalnumber, bool minigame, int speed, std::string_view height, int voladores, bool rainbow);
    void deaths(int times, int world, bool portal, int sharpteeth, std::string_view hit, int played);
    void boostersFunction(int kills, int points, bool portal, std::string_view potenciador, bool all);
    void upgrades(int level, bool player, bool specials, int times, std::string_view skilltype);
    void socialAchives(bool connect, std::string_view platform, bool sharegame, bool sharescore);
    void skins(std::string_view quantity, std::string_view type);
    void dunekindAchieves(int q, std::string_view type, std::string_view dunekind, bool descuento);

    void ReportAchieve(const std::string& achieveSended);
    /// The games service's id for a flag; empty when it has none.
    std::string IdOf(int flag) const;

    void Describe(Fields& fields) override;

private:
    using Ids = std::vector<std::string>;

    struct Rule {
        bool holds;
        int flag;
    };
    struct Tiers;

    /// The game controller's flags.
    static std::vector<bool>& achArray();
    void Apply(std::initializer_list<Rule> rules);
    void ApplyTiers(const Tiers& tiers, int count);
    void Unlock(int flag);
    void OnReported(bool success);

    /// Slot 0 of each is not used.
    Ids enemiesAchievements;
    Ids minigamesAchievements;
    Ids smashPowerAchievements;
    Ids multipleAchievements;
    Ids deathsAchievements;
    Ids upgradesAchievements;
    Ids socialAchievements;
    Ids skinsAchievements;
    Ids dunekindAchievements;
    Ids boostersAchievements;

    /// The type of the last kill.
    std::string consecutive;
    std::string samedunekind;
    bool same = false;
};

} // namespace hk
