/*
 * Turns one line of script into one action on the game and a JSON answer. Execute reads the first
 * word, looks it up in kCommands and hands the function a Call, which carries the game, the unread
 * rest of the line and the answer to fill. Commands report failure by throwing, and Execute turns
 * the exception into an answer with an error. An ordinary failure leaves the driver usable, while
 * a ContentError is remembered and makes it refuse all later lines.
 */
#include "drive/driver.h"

#include "drive/arguments.h"
#include "drive/contact_sheet.h"
#include "drive/game_state.h"
#include "drive/monkey.h"
#include "drive/player/campaign.h"
#include "drive/player/fair_player.h"
#include "engine/core/content_error.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "platform/desktop.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace hk {
namespace {

using nlohmann::json;

/// What one command works on. A command reads all of its line before it acts.
struct Call {
    Rehearsal& game;
    Arguments line;
    json answer = json::object();

    template <class T>
    T Last(T argument) const
    {
        // The argument has been read from the line by the time this body runs, so whatever is
        // still left is surplus and throws before the command acts.
        line.ExpectEnd();
        return argument;
    }
    Rehearsal& Bare() const
    {
        line.ExpectEnd();
        return game;
    }
};

void Set(Call& call)
{
    const std::string key = call.line.Word("KEY");
    // Rest keeps the double quotes that Word would strip, and JSON needs them to tell the text "3"
    // from the number 3. Malformed input yields a discarded value instead of an exception, fails
    // the tests below and ends in the error.
    const json value = json::parse(call.line.Rest("VALUE"), nullptr, /*allow_exceptions=*/false);
    // The JSON type picks the stored type: 3 is kept as an int and 3.0 as a float. An integer that
    // ToInt changes is refused, as is a float beyond the float range, such as 1e39.
    if (value.is_number_integer() && value.get<double>() == ToInt(value.get<double>())) {
        Prefs().SetInt(key, value.get<int>());
    } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
        Prefs().SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        Prefs().SetString(key, value.get<std::string>());
    } else {
        throw std::runtime_error("VALUE is a 32-bit whole number, a number with a point, or a text in double quotes");
    }
}

void Get(Call& call)
{
    const std::optional<PrefsValue> value = Prefs().Get(call.Last(call.line.Word("KEY")));
    // A key that is not set answers null, which is not an error.
    call.answer["value"] = value ? std::visit([](const auto& held) { return json(held); }, *value) : json();
}

void Until(Call& call)
{
    constexpr float kDefaultSeconds = 60;
    const std::string field = call.line.Word("FIELD");
    const std::string word = call.line.Word("VALUE");
    const float seconds = call.Last(call.line.Number("SECONDS", kDefaultSeconds));
    // A word that is valid JSON is compared as that value, so true matches a boolean and 3 a
    // number; other words, such as Menu, are compared as text.
    const json wanted = json::accept(word) ? json::parse(word) : json(word);
    // The field is read afresh at each check, and once more for the message if time runs out.
    if (!call.game.WaitUntil([&] { return StateField(call.game, field) == wanted; }, seconds)) {
        throw std::runtime_error(
            fmt::format("{} is still {} after {} s", field, StateField(call.game, field).dump(), seconds));
    }
}

void Press(Call& call)
{
    // The name is the whole rest of the line, so it may contain blanks without quotes.
    if (const std::string name = call.line.Rest("NAME"); !call.game.Press(name)) {
        throw std::runtime_error(fmt::format("no finger could press \"{}\" now", name));
    }
}

void Key(Call& call)
{
    const std::string letter = call.Last(call.line.Word("LETTER"));
    // The size is tested first, so letter[0] exists. The cast matters because isalpha is undefined
    // for negative char values.
    if (letter.size() != 1 || std::isalpha(static_cast<unsigned char>(letter[0])) == 0) {
        throw std::runtime_error("expected one letter");
    }
    call.game.Key(static_cast<char>(std::tolower(letter[0])));
}

void Play(Call& call, bool onlyLaunches)
{
    constexpr float kAnHour = 3600;
    FairPlayer player(call.game);
    player.onlyLaunches = onlyLaunches;
    player.PlayRun(call.Last(call.line.Number("SECONDS", kAnHour)));
}

void PlayCampaign(Call& call)
{
    const float count = call.Last(call.line.Number("RUNS"));
    // 2.5 is refused rather than rounded; 0 is accepted and answers an empty list.
    if (count != std::floor(count)) {
        throw std::runtime_error(fmt::format("expected RUNS, a whole number, not {}", count));
    }
    json& runs = call.answer["runs"] = json::array();
    for (int left = ToInt(count); left > 0; --left) {
        // Each run gets a new Campaign. If one throws, Execute answers with the error alone and
        // the finished runs are not reported.
        runs.push_back(Campaign(call.game).PlayRun());
    }
}

void Shot(Call& call)
{
    call.game.App().GetEngine().GetDisplay().Capture({{}, Screen::Size()}).SavePng(call.line.Rest("FILE.png"));
}

void Sheet(Call& call)
{
    const std::string name = call.line.Word("TEMPLATE");
    // The template is a single word or quoted, while the file name takes the rest, blanks
    // included.
    const std::string file = call.line.Rest("FILE.png");
    DrawContactSheet(call.game, name).SavePng(file);
}

// Entries without arguments go through Bare, which rejects trailing words before the action.
const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"set", Set},
    {"get", Get},
    {"wait", [](Call& call) { call.game.Wait(call.Last(call.line.Number("SECONDS"))); }},
    {"until", Until},
    {"tap", [](Call& call) { call.game.Tap(call.Last(call.line.Point())); }},
    {"down", [](Call& call) { call.game.Down(call.Last(call.line.Point())); }},
    {"up", [](Call& call) { call.Bare().Up(); }},
    {"press", Press},
    {"type", [](Call& call) { call.game.Send({.kind = InputEvent::Kind::Text, .text = call.line.Rest("TEXT")}); }},
    {"key", Key},
    {"back", [](Call& call) { call.Bare().Key(InputEvent::kBackKey); }},
    {"background", [](Call& call) { call.Bare().Send({InputEvent::Kind::FocusLost}); }},
    {"foreground", [](Call& call) { call.Bare().Send({InputEvent::Kind::FocusGained}); }},
    {"offline", [](Call& call) { call.Bare().App().GetPlatform().SetOffline(true); }},
    {"online", [](Call& call) { call.Bare().App().GetPlatform().SetOffline(false); }},
    {"noprograms", [](Call& call) { call.Bare().App().GetPlatform().GetDesktop().SetWithoutPrograms(true); }},
    {"programs", [](Call& call) { call.Bare().App().GetPlatform().GetDesktop().SetWithoutPrograms(false); }},
    {"skip", [](Call& call) { call.game.Clock().Advance(call.Last(call.line.Number("SECONDS"))); }},
    {"play", [](Call& call) { Play(call, /*onlyLaunches=*/false); }},
    {"coast", [](Call& call) { Play(call, /*onlyLaunches=*/true); }},
    {"campaign", PlayCampaign},
    {"monkey", [](Call& call) { RunMonkey(call.game, call.Last(call.line.Number("SECONDS"))); }},
    {"state", [](Call& call) { call.answer = WholeState(call.Bare()); }},
    {"shot", Shot},
    {"sheet", Sheet},
};

} // namespace

json Driver::Execute(std::string_view line)
{
    // Checked before the line is read, so after a broken asset even get and set are refused.
    if (!brokenAsset.empty()) {
        return {{"ok", false}, {"error", "the game has ended: " + brokenAsset}};
    }
    try {
        Call call{game, Arguments(line)};
        const std::string name = call.line.Word("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) {
            throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        }
        // Preferences can be set before the game starts. An unknown command has already thrown by
        // now and does not start it either.
        if (name != "set" && name != "get") {
            game.Start();
        }
        command->second(call);
        // Set after the command has run, because state replaces the whole answer.
        call.answer["ok"] = true;
        // The answer is a member of call, so it would be copied without the explicit move.
        return std::move(call.answer);
    } catch (const ContentError& error) {
        // Nothing sets this back to true, so one failed command makes Succeeded false for good.
        allOk = false;
        brokenAsset = error.what();
        return {{"ok", false}, {"error", brokenAsset}};
    } catch (const std::exception& error) {
        allOk = false;
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace hk
