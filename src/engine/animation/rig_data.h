#pragma once

#include "engine/render/picture.h"
#include "engine/tween/ease.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace hk {

template <class T>
struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
};

/// The keys of one value in a clip, in order of time.
template <class T>
using Keys = std::vector<Key<T>>;

/// The value of the last key at or before `time`, or of the first.
template <class T>
const T& Hold(const Keys<T>& keys, float time)
{
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) {
        ++index;
    }
    return keys[index].value;
}

/// A bone's place in its parent, in px with y up and angles counter-clockwise.
struct BonePose {
    static constexpr int kNoPart = -1;

    Vec2 position{};
    float angle = 0;
    Vec2 scale{1};
    float alpha = 1;
    int part = kNoPart;
};

struct Bone {
    std::string name;
    int parent = -1;
    BonePose rest;
    /// The child node that this bone carries, if any.
    std::string node;
    /// Every part that the bone may show, at rest or in any clip.
    std::vector<int> parts;
};

/// What one clip does to one bone.
struct BoneTrack {
    int bone = 0;
    Keys<float> x, y, angle, scale, scaleX, scaleY, alpha;
    Keys<int> part;

    void Apply(float time, BonePose& pose) const;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<BoneTrack> tracks;
    Keys<std::string> events;
    std::vector<std::pair<std::string, Keys<bool>>> shows;
};

struct Skin {
    std::string name;
    /// By part number.
    std::vector<Picture> pictures;
};

/// The contents of one rig file, shared by all who use it. docs/content.md describes the format.
struct RigData {
    /// Loads the rig on first use; null when there is none of that name.
    static const RigData* Find(std::string_view name);

    const Clip* FindClip(std::string_view name) const;
    const Skin& SkinOrDefault(std::string_view name) const;

    float scale = 1;
    float mix = 0;
    /// In drawing order.
    std::vector<Bone> bones;
    /// Bone numbers, each after its parent.
    std::vector<int> parentsFirst;
    bool carriesNodes = false;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
    std::map<std::string, std::string, std::less<>> triggers;
};

void Read(const Data& data, const RigData*& value, Node& owner);

} // namespace hk
