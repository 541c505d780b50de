/*
 * Turns the parsed tree of a sound bank into a `Bank`, and fails at the entry where a name, file
 * or shape does not fit. `Bank::Read` fills the bank in a set order, since the readers below it
 * look names up in what is already there: languages before files, parameters before tunes, and
 * tunes, switches and all event names before steps. Each reader gets the half-built bank as const
 * and returns its part by value, so only `Bank::Read` changes the bank.
 */
#include "engine/audio/bank.h"
#include "engine/content/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace hk {
namespace {

// Callers go on as if the condition held, so they count on `Fail` not coming back.
void Require(bool holds, const Data& data, std::string_view complaint)
{
    if (!holds) {
        data.Fail(complaint);
    }
}

/// The items of a list, with inner lists spliced in. Anything else is a list of one.
std::vector<const Data*> Items(const Data& data)
{
    // The pointers lead into the tree, which has to outlive the result. `[a, [b, c]]` gives a, b,
    // c, and a lone `a` gives just a.
    if (!data.IsList()) {
        return {&data};
    }
    // Inner lists pass through here too, so an empty one fails at any depth. The result thus has
    // at least one item, and `ReadStep` can take its front and back unchecked.
    Require(!data.items.empty(), data, "the list is empty");
    std::vector<const Data*> items;
    for (const Data& item : data.items) {
        std::ranges::copy(Items(item), std::back_inserter(items));
    }
    return items;
}

// A missing key counts as an empty map, so loops over optional sections simply do not run.
std::span<const Data> Entries(const Data& map, std::string_view key)
{
    const Data* found = map.Find(key);
    return found ? std::span(found->AsMap()) : std::span<const Data>();
}

/// Passes `name` through if it is one of the `known` things of that kind.
const std::string& Known(const auto& known, std::string_view kind, const std::string& name, const Data& origin)
{
    Require(known.contains(name), origin, fmt::format("unknown {} \"{}\"", kind, name));
    return name;
}

float Number(const Data& map, std::string_view key, float fallback)
{
    const Data* found = map.Find(key);
    return found ? found->AsFloat() : fallback;
}

bool Flag(const Data& map, std::string_view key)
{
    const Data* found = map.Find(key);
    return found && found->AsBool();
}

// Turns decibels into a factor on the amplitude: no `volume` gives 1, -6 gives about 0.5 and 20
// gives 10.
float Gain(const Data& map)
{
    return std::pow(10.0F, Number(map, "volume", 0) / 20);
}

Bus ReadBus(const Data& data)
{
    Require(data.text == "sound" || data.text == "music", data, "expected sound or music");
    return data.text == "music" ? Bus::Music : Bus::Sound;
}

// The file must exist in every voice language, yet the name comes back as it was written:
// `AssetOf` needs it that way once a language is chosen.
std::string ReadFile(const Bank& bank, const Data& data)
{
    for (const auto& [language, folder] : bank.languageFolders) {
        const std::string asset = bank.AssetOf(data.AsString(), language);
        Require(GetAssets().Has(asset), data, fmt::format("there is no {}", asset));
    }
    return data.text;
}

ParameterValues ReadValues(const Bank& bank, std::span<const Data> entries)
{
    ParameterValues values;
    for (const Data& entry : entries) {
        values[Known(bank.parameters, "parameter", entry.key, entry)] = entry.AsFloat();
    }
    return values;
}

Bank::Curve ReadCurve(const Bank& bank, const Data& data)
{
    Require(data.AsMap().size() == 1, data, "a curve is one parameter and its points");
    // The map's single entry carries both parts: its key is the parameter and its list holds the
    // points.
    const Data& points = data.items.front();
    Bank::Curve curve{Known(bank.parameters, "parameter", points.key, data)};
    for (const Data& point : points.AsList()) {
        Require(point.AsList().size() == 2, point, "a point is [value, semitones]");
        curve.points.emplace_back(point.items[0].AsFloat(), point.items[1].AsFloat());
    }
    // Pairs compare by value and then by semitones, so two points at one value make a jump that
    // may only go up: [1, 0], [1, 2] passes and [1, 2], [1, 0] fails.
    Require(!curve.points.empty() && std::ranges::is_sorted(curve.points), data, "a curve's points must ascend");
    return curve;
}

Bank::Play ReadPlay(const Bank& bank, const Data& data)
{
    data.AllowKeys(
        {"when", "play", "bus", "volume", "vary", "pitch", "delay", "gap", "limit", "duck", "loop", "placed"});
    Bank::Play play{.gain = Gain(data), .loop = Flag(data, "loop"), .placed = Flag(data, "placed")};
    // The fallbacks are the defaults in `Bank::Play`, so a change there reaches the reader too.
    play.vary = Number(data, "vary", play.vary);
    play.delay = Number(data, "delay", play.delay);
    play.gap = Number(data, "gap", play.gap);
    play.duck = Number(data, "duck", play.duck);
    for (const Data* file : Items(data["play"])) {
        play.files.push_back(ReadFile(bank, *file));
    }
    if (const Data* limit = data.Find("limit")) {
        play.limit = limit->AsInt();
    }
    if (const Data* bus = data.Find("bus")) {
        play.bus = ReadBus(*bus);
    }
    if (const Data* pitch = data.Find("pitch")) {
        play.pitch = ReadCurve(bank, *pitch);
    }
    return play;
}

Bank::Stop ReadStop(const Bank& bank, const Data& data)
{
    data.AllowKeys({"when", "stop", "everywhere", "then"});
    Bank::Stop stop{.everywhere = Flag(data, "everywhere")};
    for (const Data* event : Items(data["stop"])) {
        // The name may belong to an event whose steps are not read yet; its key is enough.
        stop.events.push_back(Known(bank.events, "event", event->AsString(), *event));
    }
    if (const Data* then = data.Find("then")) {
        // `then` is only a file, so the sound takes the defaults for the rest: sound bus, gain 1,
        // no delay, four copies at most.
        stop.then = Bank::Play{.files = {ReadFile(bank, *then)}};
    }
    return stop;
}

Bank::Action ReadAction(const Bank& bank, const Data& data)
{
    Require(data.IsMap(), data, "expected a step");
    // These two kinds go first because they take further keys; each reader allows its own set.
    if (data.Find("play")) {
        return ReadPlay(bank, data);
    }
    if (data.Find("stop")) {
        return ReadStop(bank, data);
    }
    data.AllowKeys({"when", "set", "tune", "mute", "unmute"});
    // Besides `when`, exactly one key may stand here: `set` alone passes, `set` with `mute` fails,
    // and so does `when` alone.
    Require(data.items.size() == (data.Find("when") ? 2 : 1), data, "a step does one thing");
    if (const Data* values = data.Find("set")) {
        return Bank::Set{ReadValues(bank, values->AsMap())};
    }
    if (const Data* tune = data.Find("tune")) {
        return Bank::StartTune{Known(bank.tunes, "tune", tune->AsString(), *tune)};
    }
    // The checks above leave only `mute` or `unmute` as the key.
    const bool muted = data.Find("mute") != nullptr;
    return Bank::Mute{ReadBus(data[muted ? "mute" : "unmute"]), muted};
}

Bank::Step ReadStep(const Bank& bank, const Data& data)
{
    Bank::Step step{.action = ReadAction(bank, data)};
    for (const Data& entry : Entries(data, "when")) {
        // A name that is both a switch group and a parameter is taken as the switch.
        if (const auto group = bank.switches.find(entry.key); group != bank.switches.end()) {
            step.switches[entry.key] = Known(group->second, "switch value", entry.AsString(), entry);
        } else {
            // A single number is both ends of the range: 3 becomes 3 to 3, while [1, 5] becomes 1
            // to 5.
            const std::vector<const Data*> range = Items(entry);
            step.ranges[Known(bank.parameters, "switch or parameter", entry.key, entry)] = {range.front()->AsFloat(),
                                                                                            range.back()->AsFloat()};
        }
    }
    return step;
}

Bank::Tune ReadTune(const Bank& bank, const Data& data)
{
    data.AllowKeys({"volume", "speed", "layers"});
    Bank::Tune tune{.speedParameter = Known(bank.parameters, "parameter", data["speed"].AsString(), data),
                    .gain = Gain(data)};
    // One layer may stand without a list. Lengths and rates are compared later, when `TuneStream`
    // opens the files.
    for (const Data* layer : Items(data["layers"])) {
        layer->AllowKeys({"file", "needs"});
        tune.layers.push_back({ReadFile(bank, (*layer)["file"]), ReadValues(bank, Entries(*layer, "needs"))});
    }
    return tune;
}

} // namespace

Bank Bank::Read(const Data& data)
{
    data.AllowKeys({"name", "languages", "switches", "parameters", "tunes", "events"});
    const std::span<const Data> languages = Entries(data, "languages");
    Require(!languages.empty(), data, "a bank needs a voice language");

    // The first language in the list is the default. It is taken from the entries because the map
    // below sorts by name and loses that order.
    Bank bank{.name = data["name"].AsString(), .defaultLanguage = languages.front().key};
    for (const Data& entry : languages) {
        bank.languageFolders[entry.key] = entry.AsString();
    }
    for (const Data& entry : Entries(data, "switches")) {
        for (const Data* value : Items(entry)) {
            bank.switches[entry.key].insert(value->AsString());
        }
    }
    for (const Data& entry : Entries(data, "parameters")) {
        bank.parameters[entry.key] = entry.AsFloat();
    }
    for (const Data& entry : Entries(data, "tunes")) {
        bank.tunes[entry.key] = ReadTune(bank, entry);
    }
    // All the names come first, since a step may stop an event further down.
    for (const Data& entry : Entries(data, "events")) {
        // This leaves an empty list of steps under each name, which the next loop fills in the
        // order of the content.
        Require(bank.events.try_emplace(entry.key).second, entry, "the event is defined twice");
    }
    for (const Data& entry : Entries(data, "events")) {
        for (const Data* step : Items(entry)) {
            bank.events[entry.key].push_back(ReadStep(bank, *step));
        }
    }
    return bank;
}

} // namespace hk
