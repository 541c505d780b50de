/*
 * Carries out the sound bank's events. A post looks up the event's steps and takes, in order,
 * those whose switches and parameter ranges match. Setting and muting change the state kept here
 * and work without a device, while playing, stopping and music go to the mixer and need both a
 * device and a loaded bank. Answers to `LoadBank` wait in a list until the next `Update`.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace hk {
namespace {

constexpr std::string_view kBankAsset = "audio/bank.yaml";
constexpr std::string_view kSceneChangedEvent = "sceneChanged";

void RequireKnown(bool known, std::string_view kind, std::string_view name)
{
    if (!known) {
        throw std::invalid_argument(fmt::format("the sound bank has no {} \"{}\"", kind, name));
    }
}

} // namespace

// The parameters and the language start from the bank, so `bank` must stay declared before them in
// the class.
Audio::Audio(AudioOutput output)
    : bank(GetAssets().Has(kBankAsset) ? Bank::Read(GetAssets().ReadYaml(kBankAsset)) : Bank()),
      parameters(bank.parameters), language(bank.defaultLanguage)
{
    if (output != AudioOutput::None) {
        if (auto device = AudioDevice::Open(output == AudioOutput::Loopback)) {
            mixer = std::make_unique<Mixer>(std::move(device), bank, parameters, mutedBuses);
        } else {
            log::Warning("There is no audio device; the game runs silent.");
        }
    }
    // Comes after the mixer is made, as it is the mixer that loads the clips.
    LoadBank(bank.name, [](BankResult) {});
}

// Defined here because destroying the `unique_ptr` needs the whole `Mixer` type, which the header
// only declares.
Audio::~Audio() = default;

void Audio::Post(std::string_view event, Node& node)
{
    RequireKnown(bank.events.contains(event), "event", event);
    // Counted before any step is taken, so a post counts even if no step matches.
    ++postCounts[std::string(event)];
    TakeSteps(event, &node);
}

// The event must be in the bank, as the result of `find` is used unchecked. `node` is null for a
// scene change.
void Audio::TakeSteps(std::string_view event, Node* node)
{
    const auto& [name, steps] = *bank.events.find(event);
    for (const Bank::Step& step : steps) {
        // Tested step by step, so a parameter set by one step already decides whether the later
        // ones match.
        if (!Matches(step, node)) {
            continue;
        }
        if (const auto* set = std::get_if<Bank::Set>(&step.action)) {
            for (const auto& [parameter, value] : set->values) {
                parameters[parameter] = value;
            }
        } else if (const auto* mute = std::get_if<Bank::Mute>(&step.action)) {
            if (mute->muted) {
                mutedBuses.insert(mute->bus);
            } else {
                mutedBuses.erase(mute->bus);
            }
        } else if (!mixer || !bankLoaded) {
            // Goes on to the next step, as a later one may still mute or set parameters.
            continue;
        } else if (const auto* play = std::get_if<Bank::Play>(&step.action)) {
            mixer->Play(*play, name, node);
        } else if (const auto* stop = std::get_if<Bank::Stop>(&step.action)) {
            // The follow-up plays only if the mixer's `Stop` returns true.
            if (mixer->Stop(*stop, node) && stop->then) {
                mixer->Play(*stop->then, name, node);
            }
        } else {
            mixer->StartTune(bank.tunes.at(std::get<Bank::StartTune>(step.action).tune));
        }
    }
}

// All conditions must hold, and a step without any matches. Without a node, a step that asks for a
// switch never does.
bool Audio::Matches(const Bank::Step& step, const Node* node) const
{
    const auto isSet = [&](const auto& wanted) {
        return std::ranges::any_of(switches, [&](const NodeSwitches& entry) {
            return node && entry.node.Get() == node && std::ranges::count(entry.values, wanted) > 0;
        });
    };
    const auto isInRange = [&](const auto& range) {
        const float value = parameters.at(range.first);
        // Both ends belong to the range: 0 to 10 matches 0 and 10.
        return value >= range.second.first && value <= range.second.second;
    };
    return std::ranges::all_of(step.switches, isSet) && std::ranges::all_of(step.ranges, isInRange);
}

void Audio::SetSwitch(const std::string& group, const std::string& value, Node& node)
{
    RequireKnown(bank.switches.contains(group), "switch", group);
    RequireKnown(bank.switches.at(group).contains(value), "switch value", value);
    // Entries whose node is gone are dropped here, which keeps the list from growing with every
    // node that ever had a switch.
    std::erase_if(switches, [](const NodeSwitches& entry) { return !entry.node; });
    const auto found = std::ranges::find(switches, &node, [](const NodeSwitches& entry) { return entry.node.Get(); });
    (found != switches.end() ? *found : switches.emplace_back(NodeSwitches{&node})).values[group] = value;
}

void Audio::SetParameter(const std::string& name, float value)
{
    RequireKnown(parameters.contains(name), "parameter", name);
    parameters[name] = value;
}

void Audio::SetPaused(Node& node, bool paused)
{
    if (mixer) {
        mixer->SetPaused(node, paused);
    }
}

void Audio::StopAll()
{
    if (mixer) {
        mixer->StopAll();
    }
}

void Audio::SetLanguage(const std::string& name)
{
    RequireKnown(bank.languageFolders.contains(name), "voice language", name);
    language = name;
}

void Audio::UnloadBank(std::string_view name)
{
    if (name != bank.name) {
        return;
    }
    bankLoaded = false;
    if (mixer) {
        mixer->UnloadClips();
    }
}

void Audio::LoadBank(std::string_view name, std::function<void(BankResult)> done)
{
    BankResult result = BankResult::Loaded;
    if (name != bank.name) {
        result = BankResult::Failed;
    } else if (std::exchange(bankLoaded, true)) {
        result = BankResult::AlreadyLoaded;
    } else if (mixer) {
        mixer->LoadClips(language);
    }
    // Failures are answered this way too, so `done` never runs inside this call.
    answers.push_back([done = std::move(done), result] { done(result); });
}

void Audio::Update(float realSeconds)
{
    // The list is emptied before the calls, so an answer that calls `LoadBank` adds to a fresh
    // list and is answered by the next `Update`.
    for (const auto& answer : std::exchange(answers, {})) {
        Guarded(nullptr, answer);
    }
    if (mixer) {
        mixer->Update(realSeconds);
    }
}

void Audio::OnSceneChange()
{
    if (mixer) {
        mixer->StopLoops();
    }
    if (bank.events.contains(kSceneChangedEvent)) {
        // Bypasses `Post`, so scene changes do not show up in `PostCount`.
        TakeSteps(kSceneChangedEvent, nullptr);
    }
}

int Audio::PostCount(std::string_view event) const
{
    RequireKnown(bank.events.contains(event), "event", event);
    const auto found = postCounts.find(event);
    return found == postCounts.end() ? 0 : found->second;
}

std::vector<float> Audio::Render(float seconds)
{
    // Seconds become frames: 0.5 gives 22050, which is 44100 samples for the two sides.
    return mixer ? mixer->Device().Render(static_cast<int>(std::lround(seconds * AudioDevice::kRate)))
                 : std::vector<float>();
}

} // namespace hk
