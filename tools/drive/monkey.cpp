#include "drive/monkey.h"

#include "drive/rehearsal.h"

namespace hk {
namespace {

class Monkey {
public:
    explicit Monkey(Rehearsal& game) : game(game), random(game.Dice()) {}

    void Act()
    {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        constexpr std::array kHabits{Habit{60, &Monkey::Tap}, Habit{20, &Monkey::DoubleTap}, Habit{10, &Monkey::HoldAndDrag},
                                     Habit{5, &Monkey::GoBack}, Habit{3, &Monkey::Linger}, Habit{2, &Monkey::LookAway}};
        int roll = random.Int(0, 100);
        for (const Habit& habit : kHabits) {
            if ((roll -= habit.weight) < 0) {
                (this->*habit.act)();
                break;
            }
        }
        game.Wait(random.Float(0, 0.4F));
    }

private:
    /// A control half of the time, and anywhere at all otherwise.
    Vec2 Aim()
    {
        const std::vector<UsableControl> controls = random.Int(0, 2) == 0 ? Rehearsal::UsableControls() : std::vector<UsableControl>();
        return controls.empty() ? Vec2{random.Float(0, 1), random.Float(0, 1)} : controls[random.Int(0, static_cast<int>(controls.size()))].point;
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
