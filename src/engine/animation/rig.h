#pragma once

#include "engine/animation/rig_data.h"
#include "engine/render/drawable.h"

#include <deque>
#include <optional>

namespace hk {

class SpriteMask;

/// One playing or queued clip of a rig.
struct TrackEntry {
    const Clip* clip = nullptr;
    bool loop = false;
    float timeScale = 1;
    /// Seconds into the clip, not wrapped.
    float time = 0;
    /// Seconds since it began, whatever its time scale.
    float age = 0;
    float delay = 0;
    /// Its clip's `next` plays when it ends.
    bool followsOn = false;
};

/// Draws a cut-out skeleton from assets/rigs and plays its clips on one track. It serves as a frame animator too:
/// clips can be started by triggers, call actions, and show or hide child nodes. An unknown clip throws.
class Rig : public Drawable {
public:
    float timeScale = 1;
    /// Off for a rig whose owner calls `Advance`.
    bool selfAdvancing = true;
    bool unscaledTime = false;
    /// Cuts the rig while that mask is enabled.
    Ref<SpriteMask> mask;

    /// Replaces whatever plays or is queued. The entry is good until the track next changes.
    TrackEntry& Play(std::string_view clip, bool loop);
    /// Plays the clip as its file says: looping or not, and followed by its `next`.
    TrackEntry& Play(std::string_view clip);
    /// Starts when the current pass of the clip before it ends or, given a delay, that long after that clip began.
    TrackEntry& Queue(std::string_view clip, bool loop, float delay = 0);
    void SetTrigger(std::string_view trigger);
    void Advance(float seconds);
    /// Holds the pose of that moment, without calling any of the clip's actions.
    void Scrub(const Clip& clip, float time);

    /// Empty when nothing has been played.
    std::string_view CurrentClip() const;
    /// A name that the rig does not have gives its first skin.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin; }
    const RigData& Skeleton() const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    const Clip& FindClip(std::string_view name) const;
    TrackEntry& Begin(const TrackEntry& entry);
    std::optional<float> SecondsUntilNextClip() const;
    void PassTime(float seconds);
    void ApplyToNodes();
    std::vector<BonePose> Pose() const;

    const RigData* rig = nullptr;
    std::string skin;
    /// The clip that plays by itself; `restart` plays it anew at each activation.
    std::string play;
    bool restart = true;
    /// Starts `play` at a point of its own, so that a crowd does not march in step.
    bool randomStart = false;

    std::optional<TrackEntry> current;
    std::deque<TrackEntry> queue;
    /// The clip being faded out, and the seconds of fade that are left.
    TrackEntry previous;
    float mixLeft = 0;
    /// Counts the clips begun, to notice an event that changes the track.
    int beginnings = 0;
    bool justBegun = false;
};

} // namespace hk
