/*
 * Turns a rig's YAML file into a `RigData` on the first `Find` and keeps it in the running
 * engine's shared store, so later lookups get the same object. `RigReader` works in a fixed order:
 * bones first, because clips refer to them by number, then clips, and skins last, because both
 * bones and clips hand out the part numbers that a skin needs a picture for. At play time
 * `BoneTrack::Apply` samples a track's keys at one moment and lays the result over the pose it is
 * given.
 */
#include "engine/animation/rig_data.h"

#include "engine/content/assets.h"
#include "engine/core/enum_names.h"
#include "engine/engine.h"

#include <fmt/format.h>

namespace hk {
namespace {

// `Find` hands out pointers to these values. A `std::map` never moves its entries, so the pointers
// stay good while more rigs are loaded.
struct LoadedRigs {
    std::map<std::string, RigData, std::less<>> byName;
};

// The id that means no picture, both where a bone or clip names a part and where a skin replaces
// one.
constexpr std::string_view kNone = "none";
constexpr float kDefaultMix = 0.08F;

const Data& OrNull(const Data& map, std::string_view key)
{
    // Static, so that the reference returned for a missing key outlives the call.
    static const Data kNull;
    const Data* entry = map.Find(key);
    return entry != nullptr ? *entry : kNull;
}

float FloatOr(const Data& map, std::string_view key, float fallback)
{
    const Data* entry = map.Find(key);
    return entry != nullptr ? entry->AsFloat() : fallback;
}

/// A constant, or a list of [time, value] and [time, value, ease].
template <class Convert>
auto ReadKeys(const Data& data, const Convert& convert)
{
    Keys<decltype(convert(data))> keys;
    // A lone value becomes one key at time 0. `x: 5` gives {0, 5}, which `Sample` returns for the
    // whole clip.
    if (data.IsScalar()) {
        keys.push_back({0, convert(data)});
        return keys;
    }
    for (const Data& key : data.AsList()) {
        const std::vector<Data>& items = key.AsList();
        // Two items take the default ease. With three, an unknown ease name leaves this empty and
        // fails the check below, which also makes sure that both items exist before they are read.
        const std::optional<Ease> ease = items.size() == 3 ? ParseEnum<Ease>(items[2].text) : Ease::InOutSine;
        if (items.size() < 2 || items.size() > 3 || !ease) {
            key.Fail("expected [time, value] or [time, value, ease]");
        }
        // Equal times are allowed and make a jump: with [1, 0] and [1, 5] the value heads for 0
        // just before second 1 and is 5 from then on.
        if (!keys.empty() && items[0].AsFloat() < keys.back().time) {
            key.Fail("keys must be in order of time");
        }
        keys.push_back({items[0].AsFloat(), convert(items[1]), *ease});
    }
    return keys;
}

// Eases between the two keys around `time`. Without keys it gives `rest`, the value that changes
// nothing for that channel.
float Sample(const Keys<float>& keys, float time, float rest)
{
    if (keys.empty()) {
        return rest;
    }
    // Strictly later, so the two keys blended below never share a time and the span between them
    // is above 0.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key<float>& key) { return key.time > time; });
    // Outside the keys the value is held: the first one before they start, the last one once they
    // are over.
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const Key<float>& last = *std::prev(next);
    // The ease belongs to the key being approached. From {0, 0} to {2, 10} with InOutSine, time 1
    // is halfway, eases to 0.5 and gives 5. Unclamped, so an ease that overshoots carries the
    // value past its key.
    return LerpUnclamped(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

/// Turns one file into a `RigData`, and the sheet's axes (y down, clockwise) into the world's.
class RigReader {
public:
    // Keeps a reference to `file`, and `parts` points into it, so the file's data must outlive the
    // reader. Without a `sheet` key the rig's own name picks the SVG.
    RigReader(std::string_view name, const Data& file) : file(file)
    {
        const Data* other = file.Find("sheet");
        sheet = fmt::format("rigs/{}.svg", other != nullptr ? other->AsString() : name);
    }

    // Moves the result out, so a reader is good for one call.
    RigData Read() &&
    {
        file.AllowKeys({"sheet", "scale", "mix", "bones", "skins", "clips", "triggers"});
        rig.scale = FloatOr(file, "scale", 1);
        rig.mix = FloatOr(file, "mix", kDefaultMix);
        ReadBones(OrNull(file, "bones").AsList());
        const std::vector<Data>& clips = OrNull(file, "clips").AsMap();
        for (const Data& clip : clips) {
            rig.clips.push_back(ReadClip(clip));
        }
        for (Bone& bone : rig.bones) {
            AddPart(bone, bone.rest.part);
        }
        for (const Clip& clip : rig.clips) {
            for (const BoneTrack& track : clip.tracks) {
                for (const Key<int>& key : track.part) {
                    AddPart(rig.bones[track.bone], key.value);
                }
            }
        }
        // Checked once all clips are read, so that a clip may be followed by one further down the
        // file.
        for (const Data& clip : clips) {
            if (const Data* next = clip.Find("next")) {
                RequireClip(*next);
            }
        }
        for (const Data& trigger : OrNull(file, "triggers").AsMap()) {
            rig.triggers[trigger.key] = RequireClip(trigger);
        }
        // `ReadSkin` makes one picture for each entry of `parts`, so no new part may be numbered
        // after this point.
        for (const Data& skin : OrNull(file, "skins").AsMap()) {
            rig.skins.push_back(ReadSkin(skin));
        }
        // There is at least one skin from here on, which `SkinOrDefault` relies on. This one shows
        // each part under its own id.
        if (rig.skins.empty()) {
            rig.skins.push_back(ReadSkin({}));
        }
        return std::move(rig);
    }

private:
    void ReadBones(const std::vector<Data>& bones)
    {
        for (const Data& data : bones) {
            data.AllowKeys({"name", "parent", "at", "angle", "scale", "alpha", "part", "node"});
            Bone bone{.name = data["name"].AsString(), .node = OrNull(data, "node").text};
            if (const Data* at = data.Find("at")) {
                // The sheet's y points down: [3, 5] becomes (3, -5). The angle below changes sign
                // for the same reason.
                bone.rest.position = at->AsVec2() * Vec2(1, -1);
            }
            if (const Data* scale = data.Find("scale")) {
                bone.rest.scale = scale->AsVec2();
            }
            if (const Data* part = data.Find("part")) {
                bone.rest.part = PartNumber(*part);
            }
            bone.rest.angle = -FloatOr(data, "angle", 0);
            bone.rest.alpha = FloatOr(data, "alpha", 1);
            rig.carriesNodes |= !bone.node.empty();
            rig.bones.push_back(std::move(bone));
        }
        // A second pass, so that a bone may name a parent listed after it.
        for (std::size_t index = 0; index < bones.size(); ++index) {
            if (const Data* parent = bones[index].Find("parent")) {
                rig.bones[index].parent = BoneNumber(parent->AsString(), *parent);
            }
        }

        // A bone's depth is the number of bones above it, at most one less than the number of
        // bones. A higher count means that the walk goes in a circle: two bones that are each
        // other's parent reach 3 and fail, where otherwise the loop would not end.
        std::vector<int> depths(bones.size());
        for (int index = 0; index < std::ssize(bones); ++index) {
            for (int above = rig.bones[index].parent; above >= 0; above = rig.bones[above].parent) {
                if (++depths[index] > std::ssize(bones)) {
                    bones[index].Fail("this bone hangs from itself");
                }
            }
            rig.parentsFirst.push_back(index);
        }
        // A parent's depth is one less than its child's, so sorting by depth puts it first. Only
        // the numbers are sorted, as `bones` itself must keep the drawing order. Bones of equal
        // depth may come in any order.
        std::sort(rig.parentsFirst.begin(), rig.parentsFirst.end(),
                  [&](int a, int b) { return depths[a] < depths[b]; });
    }

    Clip ReadClip(const Data& data)
    {
        data.AllowKeys({"length", "loop", "next", "bones", "events", "show"});
        Clip clip{.name = data.key, .length = data["length"].AsFloat(), .next = OrNull(data, "next").text};
        if (clip.length <= 0) {
            data["length"].Fail("a clip's length is above 0");
        }
        clip.loop = data.Find("loop") != nullptr && data["loop"].AsBool();
        for (const Data& track : OrNull(data, "bones").AsMap()) {
            clip.tracks.push_back(ReadTrack(track));
        }
        clip.events = ReadKeys(OrNull(data, "events"), [](const Data& value) { return value.AsString(); });
        for (const Data& show : OrNull(data, "show").AsMap()) {
            clip.shows.emplace_back(show.key, ReadKeys(show, [](const Data& value) { return value.AsBool(); }));
            // `Hold` reads the first key without looking whether there is one, so a list without
            // keys must not get into a clip.
            if (clip.shows.back().second.empty()) {
                show.Fail("expected keys");
            }
        }
        return clip;
    }

    BoneTrack ReadTrack(const Data& data)
    {
        data.AllowKeys({"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha", "part"});
        // A missing channel goes through `OrNull`. The sign turns y and angle into the world's
        // axes once, here, so that sampling need not know about the sheet.
        const auto numbers = [&data](std::string_view channel, float sign = 1) {
            return ReadKeys(OrNull(data, channel), [sign](const Data& value) { return sign * value.AsFloat(); });
        };
        // The values must stand in the order in which `BoneTrack` declares its fields. Most have
        // the same type, so a swap would still compile.
        return {BoneNumber(data.key, data),
                numbers("x"),
                numbers("y", -1),
                numbers("angle", -1),
                numbers("scale"),
                numbers("scaleX"),
                numbers("scaleY"),
                numbers("alpha"),
                ReadKeys(OrNull(data, "part"), [this](const Data& value) { return PartNumber(value); })};
    }

    // Builds the pictures in the order of `parts`, so that a part number is an index into them.
    Skin ReadSkin(const Data& data) const
    {
        data.AllowKeys({"colors", "parts"});
        ColorSwaps swaps;
        for (const Data& swap : OrNull(data, "colors").AsMap()) {
            swaps.emplace_back(swap.key, swap.AsString());
        }
        Skin skin{data.key};
        for (const Data* part : parts) {
            // A skin may swap a part for another id of the sheet, or for "none" to hide it. A
            // hidden part still takes up an empty picture, or the numbers after it would shift.
            const Data* replacement = OrNull(data, "parts").Find(part->text);
            const Data& id = replacement != nullptr ? *replacement : *part;
            const bool hidden = id.AsString() == kNone;
            skin.pictures.push_back(hidden ? Picture() : Picture::Part(sheet, id.text, swaps));
            if (!hidden && !skin.pictures.back()) {
                id.Fail(fmt::format("{} has no part \"{}\"", sheet, id.text));
            }
        }
        return skin;
    }

    static void AddPart(Bone& bone, int part)
    {
        if (part != BonePose::kNoPart && std::ranges::find(bone.parts, part) == bone.parts.end()) {
            bone.parts.push_back(part);
        }
    }

    // Numbers parts in the order in which they are first named: "arm" gets 0, "leg" gets 1, and
    // "arm" again gets 0. The entry itself is kept, so that `ReadSkin` can report a missing part
    // where it was named.
    int PartNumber(const Data& id)
    {
        if (id.AsString() == kNone) {
            return BonePose::kNoPart;
        }
        auto found = std::find_if(parts.begin(), parts.end(), [&](const Data* part) { return part->text == id.text; });
        if (found == parts.end()) {
            found = parts.insert(found, &id);
        }
        return static_cast<int>(found - parts.begin());
    }

    // If two bones share a name, the first one is found.
    int BoneNumber(const std::string& name, const Data& origin) const
    {
        const auto found =
            std::find_if(rig.bones.begin(), rig.bones.end(), [&](const Bone& bone) { return bone.name == name; });
        if (found == rig.bones.end()) {
            origin.Fail(fmt::format("no bone \"{}\"", name));
        }
        return static_cast<int>(found - rig.bones.begin());
    }

    const std::string& RequireClip(const Data& name) const
    {
        if (rig.FindClip(name.AsString()) == nullptr) {
            name.Fail(fmt::format("no clip \"{}\"", name.text));
        }
        return name.text;
    }

    const Data& file;
    std::string sheet;
    /// Where each part is first named.
    std::vector<const Data*> parts;
    RigData rig;
};

} // namespace

// Offsets and angles add to the pose, scales and alpha multiply it. A pose scale of 2 with `scale`
// 2 and `scaleX` 1.5 becomes 6 across and 4 up. A part cannot be blended, so it switches at its
// key, and a track without part keys leaves the pose's part alone.
void BoneTrack::Apply(float time, BonePose& pose) const
{
    pose.position += Vec2(Sample(x, time, 0), Sample(y, time, 0));
    pose.angle += Sample(angle, time, 0);
    pose.scale *= Vec2(Sample(scaleX, time, 1), Sample(scaleY, time, 1)) * Sample(scale, time, 1);
    pose.alpha *= Sample(alpha, time, 1);
    if (!part.empty()) {
        pose.part = Hold(part, time);
    }
}

const RigData* RigData::Find(std::string_view name)
{
    auto& rigs = Engine::Current().Shared<LoadedRigs>().byName;
    if (const auto found = rigs.find(name); found != rigs.end()) {
        return &found->second;
    }
    const std::string file = fmt::format("rigs/{}.yaml", name);
    if (!GetAssets().Has(file)) {
        return nullptr;
    }
    // The file is read before the entry is made, so one that throws leaves nothing behind and is
    // read again at the next call.
    return &rigs.emplace(name, RigReader(name, GetAssets().ReadYaml(file)).Read()).first->second;
}

// The pointer leads into `clips` and is good as long as that list is unchanged.
const Clip* RigData::FindClip(std::string_view name) const
{
    const auto found = std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
    return found != clips.end() ? &*found : nullptr;
}

const Skin& RigData::SkinOrDefault(std::string_view name) const
{
    const auto found = std::find_if(skins.begin(), skins.end(), [name](const Skin& skin) { return skin.name == name; });
    return found != skins.end() ? *found : skins.front();
}

void Read(const Data& data, const RigData*& value, Node& /*owner*/)
{
    value = RigData::Find(data.AsString());
    if (value == nullptr) {
        data.Fail(fmt::format("no rig \"{}\"", data.text));
    }
}

} // namespace hk
