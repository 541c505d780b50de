/*
 * Plays clips on a skeleton of bones, draws the result and carries child nodes along with it.
 * Advance splits a step of time at each change of clip, PassTime moves the clock and calls the
 * actions of the events passed, and ApplyToNodes sets the nodes; Draw works out the pose afresh
 * from the same state. An action may start another clip or disable the rig in the middle of a
 * step, so each such change raises a counter, beginnings, which the stepping code compares before
 * it goes on.
 */
#include "engine/animation/rig.h"

#include "engine/content/action.h"
#include "engine/content/fields.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"
#include "engine/systems.h"

#include <fmt/format.h>

#include <cmath>

namespace hk {
namespace {

// A bone with the matrices and alphas of all its parents multiplied in.
struct PlacedBone {
    Affine matrix;
    float alpha = 1;
};

// For a clip of 2 seconds at time 5, a looped entry gives 1 and any other stays at the end, 2. The
// entry's own time is never wrapped, which PassTime relies on to count laps.
float ClipTime(const TrackEntry& entry)
{
    return entry.loop ? std::fmod(entry.time, entry.clip->length) : std::min(entry.time, entry.clip->length);
}

std::vector<BonePose> PoseOf(const RigData& rig, const TrackEntry* entry)
{
    // Starts from the rest pose, so a bone without a track, or a rig without a clip, stays at
    // rest.
    std::vector<BonePose> pose(rig.bones.size());
    std::transform(rig.bones.begin(), rig.bones.end(), pose.begin(), [](const Bone& bone) { return bone.rest; });
    if (entry != nullptr) {
        for (const BoneTrack& track : entry->clip->tracks) {
            track.Apply(ClipTime(*entry), pose[track.bone]);
        }
    }
    return pose;
}

std::vector<PlacedBone> Place(const RigData& rig, const std::vector<BonePose>& pose, const Affine& origin)
{
    std::vector<PlacedBone> placed(pose.size());
    // A parent has to be placed before its children, which read its finished matrix and alpha. A
    // parent and child at alpha 0.5 each leave the child at 0.25.
    for (const int index : rig.parentsFirst) {
        const int parent = rig.bones[index].parent;
        const PlacedBone above = parent >= 0 ? placed[parent] : PlacedBone{origin};
        const BonePose& own = pose[index];
        placed[index] = {above.matrix * Affine::From(own.position, own.angle, own.scale), above.alpha * own.alpha};
    }
    return placed;
}

} // namespace

HK_COMPONENT(Rig);

void Rig::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    HK_FIELDS(fields, rig, skin, play, restart, randomStart, timeScale, selfAdvancing, unscaledTime, mask);
}

void Rig::OnLoaded()
{
    // SkinOrDefault answers an unknown name with another skin, so only comparing the names shows
    // that this one is missing.
    if (!skin.empty() && Skeleton().SkinOrDefault(skin).name != skin) {
        throw std::logic_error(fmt::format("the rig has no skin \"{}\"", skin));
    }
    if (!play.empty()) {
        FindClip(play);
    }
    for (const Clip& clip : Skeleton().clips) {
        for (const auto& [child, keys] : clip.shows) {
            if (GetNode().FindChild(child) == nullptr) {
                throw std::logic_error(
                    fmt::format("the clip \"{}\" shows a child \"{}\" that is not there", clip.name, child));
            }
        }
    }
}

void Rig::OnEnable()
{
    // A clip kept through a disabling goes on where it was; only a rig without one starts afresh.
    if (!current && !play.empty()) {
        TrackEntry& entry = Play(play);
        if (randomStart) {
            entry.time = Sys().looks.Float(0, entry.clip->length);
        }
    }
}

void Rig::OnDisable()
{
    if (restart && !play.empty()) {
        current.reset();
        queue.clear();
        // Tells a step that is under way, if one of its actions led here, that its clip is gone.
        ++beginnings;
    }
    mixLeft = 0;
}

void Rig::OnAnimate()
{
    if (selfAdvancing) {
        Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale);
    }
}

TrackEntry& Rig::Play(std::string_view clip, bool loop)
{
    // Looked up before the queue is cleared, so an unknown name throws and leaves what is playing
    // untouched.
    const TrackEntry entry{&FindClip(clip), loop};
    queue.clear();
    return Begin(entry);
}

TrackEntry& Rig::Play(std::string_view clip)
{
    const Clip& found = FindClip(clip);
    TrackEntry& entry = Play(clip, found.loop);
    // Lets the clip's own next clip begin when this one ends, if nothing is queued.
    entry.followsOn = true;
    return entry;
}

// With no clip playing, this one starts at once and the delay is not used. A queued entry is
// copied when it begins, so changes through the returned reference count only until then.
TrackEntry& Rig::Queue(std::string_view clip, bool loop, float delay)
{
    return current ? queue.emplace_back(TrackEntry{.clip = &FindClip(clip), .loop = loop, .delay = delay})
                   : Play(clip, loop);
}

// A trigger without a row of its own is taken as the name of a clip.
void Rig::SetTrigger(std::string_view trigger)
{
    const auto row = Skeleton().triggers.find(trigger);
    Play(row != Skeleton().triggers.end() ? row->second : trigger);
}

TrackEntry& Rig::Begin(const TrackEntry& entry)
{
    // A clip that is replaced before it was ever shown leaves the fade to the one before it.
    if (!justBegun || mixLeft <= 0) {
        // A fade needs a clip to come from and a live rig. So while mixLeft is above zero,
        // previous has a clip, which Pose depends on.
        mixLeft = current && IsLive() ? Skeleton().mix : 0;
        previous = current.value_or(TrackEntry());
    }
    current = entry;
    justBegun = true;
    ++beginnings;
    return *current;
}

// With 0.25 seconds of a clip left and a step of 0.5, the clip is played to its end, the next one
// begins, and the loop gives it the other 0.25.
void Rig::Advance(float seconds)
{
    while (current) {
        const std::optional<float> untilNext = SecondsUntilNextClip();
        if (!untilNext || *untilNext > seconds) {
            PassTime(seconds);
            break;
        }
        const int beginningsBefore = beginnings;
        PassTime(*untilNext);
        seconds -= *untilNext;
        ApplyToNodes();
        // An action chose another clip, so the rest of the step is dropped and the queue is left
        // alone.
        if (beginnings != beginningsBefore) {
            break;
        }
        if (queue.empty()) {
            // With an empty queue, a time until the next clip was given only because this clip
            // follows on and names a next one.
            Play(current->clip->next);
        } else {
            Begin(queue.front());
            queue.pop_front();
        }
    }
    ApplyToNodes();
}

void Rig::Scrub(const Clip& clip, float time)
{
    // With a time scale of 0 the clip holds at this time, and no event is called on the way there.
    Play(clip.name, /*loop=*/false) = {.clip = &clip, .timeScale = 0, .time = time};
    mixLeft = 0;
    ApplyToNodes();
}

std::optional<float> Rig::SecondsUntilNextClip() const
{
    const TrackEntry& entry = *current;
    // A delay counts from the entry's age, in seconds that its time scale does not touch: with a
    // delay of 2 and an age of 0.5, 1.5 are left. It therefore ends even a clip that stands still.
    if (!queue.empty() && queue.front().delay > 0) {
        return std::max(queue.front().delay - entry.age, 0.0F);
    }
    if ((queue.empty() && (!entry.followsOn || entry.clip->next.empty())) || entry.timeScale <= 0) {
        return std::nullopt;
    }
    // What is left of the current lap: a looped clip of 2 seconds at time 5 has 1 left, or 0.5 at
    // double speed.
    return (entry.clip->length - ClipTime(entry)) / entry.timeScale;
}

void Rig::PassTime(float seconds)
{
    // A copy, since an action below may replace or clear the current entry.
    const TrackEntry before = *current;
    const bool includesStart = std::exchange(justBegun, false);
    current->time += seconds * current->timeScale;
    current->age += seconds;
    mixLeft = std::max(mixLeft - seconds, 0.0F);

    const float length = before.clip->length;
    const float after = current->time;
    const int beginningsBefore = beginnings;
    for (const Key<std::string>& event : before.clip->events) {
        // The last lap in which the event can have come up. For an event at 0.5 in a loop of 2
        // seconds and a step from 4.25 to 4.75 it is lap 2, so the event falls at 4.5 and is
        // called. A step over several laps calls it once.
        const float lap = before.loop ? std::floor((after - event.time) / length) : 0;
        const float time = event.time + lap * length;
        // An event right at the start of the step was called by the step before, unless the clip
        // has only just begun.
        if (lap < 0 || time > after || time < before.time || (time == before.time && !includesStart)) {
            continue;
        }
        Component* target = FindAction(GetNode(), event.value);
        if (target == nullptr) {
            throw std::logic_error(
                fmt::format("no component has the action \"{}\" of the clip \"{}\"", event.value, before.clip->name));
        }
        CallAction(*target, event.value);
        if (beginnings != beginningsBefore) {
            return;
        }
    }
}

void Rig::ApplyToNodes()
{
    const RigData& data = Skeleton();
    if (current) {
        const TrackEntry entry = *current;
        for (const auto& [child, keys] : entry.clip->shows) {
            if (Node* node = GetNode().FindChild(child)) {
                node->SetActive(Hold(keys, ClipTime(entry)));
            }
        }
    }
    if (!data.carriesNodes) {
        return;
    }
    const float units = data.scale / PixelsPerLocalUnit(GetNode());
    const std::vector<PlacedBone> placed = Place(data, Pose(), {});
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const std::string& name = data.bones[index].node;
        if (Node* node = name.empty() ? nullptr : GetNode().FindChild(name)) {
            const Affine& matrix = placed[index].matrix;
            const float width = glm::length(matrix.x);
            node->SetLocalPosition(Vec3(matrix.origin * units, node->LocalPosition().z));
            node->SetLocalAngles({0, 0, Degrees(std::atan2(matrix.x.y, matrix.x.x))});
            // Dividing the determinant by the width keeps a mirrored bone mirrored: axes (2, 0)
            // and (0, -3) give -6 / 2 = -3. A width of zero would divide by zero, so the height is
            // then zero too.
            node->SetLocalScale({width, width > 0 ? matrix.Determinant() / width : 0, 1});
        }
    }
}

std::vector<BonePose> Rig::Pose() const
{
    std::vector<BonePose> pose = PoseOf(Skeleton(), current ? &*current : nullptr);
    // A rig that is stepped by hand would be caught half way through a fade, so it cuts instead.
    if (mixLeft > 0 && selfAdvancing) {
        const std::vector<BonePose> old = PoseOf(Skeleton(), &previous);
        // Falls from 1, all old pose, to 0. PassTime does not move the previous entry, so the fade
        // starts from a still pose. The part is not blended and changes at once.
        const float weight = mixLeft / Skeleton().mix;
        for (std::size_t index = 0; index < pose.size(); ++index) {
            BonePose& bone = pose[index];
            bone.position = Lerp(bone.position, old[index].position, weight);
            bone.angle += DeltaAngle(bone.angle, old[index].angle) * weight;
            bone.scale = Lerp(bone.scale, old[index].scale, weight);
            bone.alpha = Lerp(bone.alpha, old[index].alpha, weight);
        }
    }
    return pose;
}

void Rig::Draw(Painter& painter)
{
    const RigData& data = Skeleton();
    const std::vector<BonePose> pose = Pose();
    const std::vector<PlacedBone> placed =
        Place(data, pose, GetNode().DrawnMatrix().Scaled(data.scale / PixelsPerLocalUnit(GetNode())));
    const Skin& look = data.SkinOrDefault(skin);
    // Asked once, so that the push and the pop below always match.
    const bool masked = mask && mask->IsLive();
    if (masked) {
        mask->PushOnto(painter);
    }
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const float alpha = color.a * Clamp01(placed[index].alpha);
        const int part = pose[index].part;
        const bool drawn = part != BonePose::kNoPart && look.pictures[part] && alpha > 0;
        if (drawn) {
            painter.Draw(look.pictures[part], placed[index].matrix, color.WithAlpha(alpha));
        }
        // A clip swaps a part in, or shows a hidden one, at a moment's notice: a face on a hit, too soon to paint it
        // then.
        for (const int other : data.bones[index].parts) {
            if ((other != part || !drawn) && look.pictures[other]) {
                painter.Expect(look.pictures[other], placed[index].matrix);
            }
        }
    }
    if (masked) {
        painter.PopClip();
    }
}

std::string_view Rig::CurrentClip() const
{
    return current ? std::string_view(current->clip->name) : std::string_view();
}

// Unlike at loading, an unknown name is no error here: the skin used in its place is stored.
void Rig::SetSkin(std::string_view name)
{
    skin = Skeleton().SkinOrDefault(name).name;
}

const RigData& Rig::Skeleton() const
{
    if (rig == nullptr) {
        throw std::logic_error("no rig is set");
    }
    return *rig;
}

const Clip& Rig::FindClip(std::string_view name) const
{
    const Clip* clip = Skeleton().FindClip(name);
    if (clip == nullptr) {
        throw std::logic_error(fmt::format("the rig of {} has no clip \"{}\"", GetNode().Path(), name));
    }
    return *clip;
}

} // namespace hk
