#include "drive/monkey.h"

#include "drive/player/fair_player.h"
#include "drive/player/shopper.h"
#include "drive/player/tutorial_follower.h"
#include "drive/rehearsal.h"
#include "engine/core/parse.h"
#include "game/data/database.h"
#include "platform/platform.h"

#include <fmt/format.h>

#include <numeric>
#include <set>

namespace hk {
namespace {

/// What the player owns, as the profile tells it.
struct Belongings {
    static constexpr std::array kBalances{"coins",       "alienCoins", "cameraBoost",
                                          "raquetBoost", "smashBoost", "raquetBoostRevive"};
    static constexpr std::array kLists{"UnlockSkin",  "UnlockParachute", "UnlockPlatform", "Char_Mechanic_Unlocked",
                                       "UnlockStats", "UnlockSpecial"};

    Belongings()
    {
        for (std::size_t index = 0; index < kBalances.size(); ++index) {
            balances.at(index) = Prefs().GetInt(kBalances.at(index));
        }
        for (std::size_t index = 0; index < kLists.size(); ++index) {
            lists.at(index) = Prefs().GetString(kLists.at(index));
        }
        const std::map<std::string, int> made = PaymentsMade();
        payments = std::accumulate(made.begin(), made.end(), std::int64_t{0},
                                   [](std::int64_t sum, const auto& item) { return sum + item.second; });
    }

    static std::string Repeated(std::string_view list)
    {
        std::set<std::string_view> seen;
        for (const std::string_view name : Split(list, ',')) {
            if (!name.empty() && !seen.insert(name).second) {
                return std::string(name);
            }
        }
        return {};
    }

    /// Why the change from `before` to this cannot be right; empty when it can.
    std::string Wrong(const Belongings& before) const
    {
        for (std::size_t index = 0; index < kBalances.size(); ++index) {
            if (before.balances.at(index) >= 0 && balances.at(index) < 0) {
                return fmt::format("{} went from {} to {}", kBalances.at(index), before.balances.at(index),
                                   balances.at(index));
            }
        }
        bool gotMore = payments > before.payments;
        for (std::size_t index = 0; index < kLists.size(); ++index) {
            const std::string twice = Repeated(lists.at(index));
            if (!twice.empty() && Repeated(before.lists.at(index)).empty()) {
                return fmt::format("{} has {} twice: \"{}\"", kLists.at(index), twice, lists.at(index));
            }
            gotMore = gotMore || lists.at(index).size() > before.lists.at(index).size();
        }
        // Coins buy upgrades and wardrobe items, and only a reset takes payments back.
        if (balances[0] < before.balances[0] && !gotMore && payments == before.payments) {
            return fmt::format("{} coins were paid for nothing", before.balances[0] - balances[0]);
        }
        return {};
    }

    std::array<int, kBalances.size()> balances{};
    std::array<std::string, kLists.size()> lists;
    std::int64_t payments = 0;
};

class Monkey {
public:
    explicit Monkey(Rehearsal& game) : game(game), random(game.Dice()) {}

    void Act()
    {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        constexpr std::array kHabits{Habit{56, &Monkey::Tap},         Habit{20, &Monkey::DoubleTap},
                                     Habit{10, &Monkey::HoldAndDrag}, Habit{5, &Monkey::GoBack},
                                     Habit{3, &Monkey::Linger},       Habit{2, &Monkey::LookAway},
                                     Habit{4, &Monkey::GoOn}};
        const Belongings before;
        int roll = random.Int(0, 100);
        for (const Habit& habit : kHabits) {
            if ((roll -= habit.weight) < 0) {
                (this->*habit.act)();
                break;
            }
        }
        game.Wait(random.Float(0, 0.4F));
        if (const std::string wrong = Belongings().Wrong(before); !wrong.empty()) {
            throw std::runtime_error(fmt::format("after {:.1f} s: {}", game.Elapsed(), wrong));
        }
    }

private:
    /// A control half of the time, and anywhere at all otherwise. Where there are fewer than four, it picks one less
    /// often: in a run the only control is Pause.
    Vec2 Aim()
    {
        constexpr int kFew = 4;
        const std::vector<UsableControl> controls = Rehearsal::UsableControls();
        const int count = static_cast<int>(controls.size());
        if (random.Int(0, 2 * kFew) >= std::min(count, kFew)) {
            return {random.Float(0, 1), random.Float(0, 1)};
        }
        return controls[random.Int(0, count)].point;
    }

    void Tap() { game.Tap(Aim()); }

    void DoubleTap()
    {
        const Vec2 point = Aim();
        game.Tap(point);
        game.Wait(random.Float(0, 0.2F));
        game.Tap(point);
    }

    void HoldAndDrag()
    {
        const Vec2 point = Aim();
        game.Down(point);
        game.Wait(random.Float(0.1F, 1.5F));
        game.Down(random.Int(0, 2) == 0 ? point : Aim());
        game.Up();
    }

    void GoBack() { game.Key(InputEvent::kBackKey); }

    /// Long enough for a countdown or a video to run out.
    void Linger() { game.Wait(random.Float(1, 7)); }

    void LookAway()
    {
        game.Send({InputEvent::Kind::FocusLost});
        game.Wait(random.Float(0, 1));
        game.Send({InputEvent::Kind::FocusGained});
    }

    /// Does what the game asks for a while, so that the mashing reaches the later worlds, the minigames and the
    /// results too: a lesson's step or Play in the menu, and fair play in a run.
    void GoOn()
    {
        if (!TakeTutorialStep(game) && !game.Press("Play")) {
            FairPlayer(game).PlayUntil([] { return false; }, random.Float(2, 20));
        }
    }

    Rehearsal& game;
    Random& random;
};

} // namespace

void RunMonkey(Rehearsal& game, double seconds)
{
    Monkey monkey(game);
    for (const double end = game.Elapsed() + seconds; game.Elapsed() < end;) {
        monkey.Act();
    }
}

} // namespace hk
