/*
 * Reads the running game and turns what it finds into JSON for the driver. One table pairs each
 * field name with a small reader function. StateField looks up and runs one reader, while
 * WholeState runs them all. The readers ask the presence checks first, so a state can be taken on
 * a screen without a level, hero or interface, and such fields come out null. Nothing is cached,
 * so each call shows the game as it is at that moment.
 */
#include "drive/game_state.h"

#include "drive/rehearsal.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/player/hero_bounds.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/base_view.h"
#include "game/screens/ui_controller.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hk {
namespace {

using nlohmann::json;

bool HasInterface()
{
    return GameControl::instance && Game().uIController;
}
bool HasLevel()
{
    return GameControl::instance && Game().levelManager;
}
// The checks build on one another: && stops at the first thing that is missing, so Level() is
// reached only once a level manager exists.
bool HasHero()
{
    return HasLevel() && Level().currentMainCharacter;
}

json Buttons()
{
    json buttons = json::array();
    for (const UsableControl& control : Rehearsal::UsableControls()) {
        // Three decimals keep the answers short: 0.48765 becomes 0.488.
        const auto rounded = [](double fraction) { return std::round(fraction * 1000) / 1000; };
        buttons.push_back(
            {{"name", control.node->name}, {"x", rounded(control.point.x)}, {"y", rounded(control.point.y)}});
    }
    return buttons;
}

/// Where the hero is drawn, as [left, top, right, bottom] in fractions of the screen from the top left; null when
/// none of him is.
json HeroBox()
{
    const std::optional<Rect> drawn = HeroDrawnBounds(Hero());
    if (!drawn) {
        // Empty braces make a null json here, not an empty array.
        return {};
    }
    const Rect view = Camera::MainView().Visible();
    // Still measured from the bottom left, with y growing upwards, as in the world. Nothing is
    // clamped here.
    const Vec2 low = (drawn->min - view.min) / view.Size();
    const Vec2 high = (drawn->max - view.min) / view.Size();
    const auto rounded = [](double fraction) { return std::round(fraction * 1000) / 1000; };
    // Turning y over swaps the two edges: with a view from -5 to 5 and a hero from 0 to 1, low.y
    // is 0.5 and high.y is 0.6, so the top is 0.4 and the bottom 0.5.
    return {rounded(low.x), rounded(1 - high.y), rounded(high.x), rounded(1 - low.y)};
}

json Texts()
{
    json texts = json::array();
    for (const Text* text : TextsOnScreen()) {
        texts.push_back(text->text);
    }
    return texts;
}

// A new field needs only a new entry here. Guard it with the matching check, since WholeState runs
// every reader on whatever screen the game is on. Coins are the one guarded field that is not null
// without a level: it then gives the saved balance instead of the run's coins.
const std::map<std::string_view, json (*)(const Rehearsal&)> kFields{
    {"scene", [](const Rehearsal&) -> json { return Scenes::Current(); }},
    {"view", [](const Rehearsal&) { return CurrentViewName().empty() ? json() : json(CurrentViewName()); }},
    {"tutorial", [](const Rehearsal&) { return HasInterface() ? json(Ui().IsTutorialActivated()) : json(); }},
    {"status", [](const Rehearsal&) { return HasLevel() ? json(EnumName(Game().Status())) : json(); }},
    {"hero", [](const Rehearsal&) { return HasHero() ? json(EnumName(Hero().CurrentState())) : json(); }},
    {"heroY", [](const Rehearsal&) { return HasHero() ? json(Hero().GetNode().Position().y) : json(); }},
    {"heroBox", [](const Rehearsal&) { return HasHero() ? HeroBox() : json(); }},
    {"world", [](const Rehearsal&) { return HasLevel() ? json(Level().level) : json(); }},
    {"distance", [](const Rehearsal&) { return HasLevel() ? json(Level().GetCharacterDistance()) : json(); }},
    {"speed", [](const Rehearsal&) { return HasLevel() ? json(Level().currentSpeed) : json(); }},
    {"coins", [](const Rehearsal&) { return json(HasLevel() ? Level().normalCoins : DataBase::GetCoins()); }},
    {"timeScale", [](const Rehearsal&) -> json { return Time::Scale(); }},
    {"nodes", [](const Rehearsal&) -> json { return Node::Count(); }},
    {"faults", [](const Rehearsal& game) -> json { return game.Faults(); }},
    {"buttons", [](const Rehearsal&) { return Buttons(); }},
    {"texts", [](const Rehearsal&) { return Texts(); }},
};

} // namespace

json StateField(const Rehearsal& game, std::string_view name)
{
    const auto field = kFields.find(name);
    // A misspelt name must not look like a field that is merely null now, so it is an error.
    if (field == kFields.end()) {
        throw std::runtime_error(fmt::format("the state has no field \"{}\"", name));
    }
    return field->second(game);
}

json WholeState(const Rehearsal& game)
{
    json state;
    for (const auto& [name, read] : kFields) {
        state[std::string(name)] = read(game);
    }
    return state;
}

std::string CurrentViewName()
{
    const BaseView* view = HasInterface() ? Ui().GetCurrentView() : nullptr;
    // The null check has to come first, because typeid on a dereferenced null pointer throws.
    // Given an object, it names the actual class and not BaseView.
    return view != nullptr ? TypeName(typeid(*view)) : std::string();
}

std::vector<const Text*> TextsOnScreen()
{
    // Texts are measured against the interface camera, unlike the hero's box, which uses the main
    // view.
    const Rect screen = CameraView::Interface().Visible();
    std::vector<const Text*> texts;
    for (const Text* text : Node::AllOfType<Text>()) {
        const Affine matrix = text->GetNode().WorldMatrix();
        // A determinant of 0 means that the text is scaled flat and covers no area. Only the
        // centre has to be on the screen, so a text that is cut off by an edge still counts while
        // its middle shows.
        if (text->IsLive() && !text->text.empty() && text->color.a > 0 && matrix.Determinant() != 0 &&
            screen.Contains(matrix.Apply(text->GetNode().LocalRect().Center()))) {
            texts.push_back(text);
        }
    }
    return texts;
}

} // namespace hk
