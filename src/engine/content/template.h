#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

struct Data;

/// A node tree under assets/templates, to make copies of. Content names one by its path: `enemies/bomb`.
///
/// A copy's `OnCreate` and `OnEnable` hooks run inside `Instantiate`, after it has been placed. Using an empty
/// template throws: a `ContentError` when it was asked for by a name that has no file, since the game cannot go on
/// without a template that it makes by name.
class Template {
public:
    Template() = default;
    /// Empty when there is no such template.
    static Template Find(std::string_view name);
    /// Parses the file of one that is due soon, and those that it names, on another thread, so that its first use
    /// does not. Nothing happens when there is no such template.
    static void ReadAhead(std::string_view name);
    /// Has the pictures that it names painted ahead, so that its first copy does not wait for them. Nothing happens
    /// when there is no such template.
    static void PaintAhead(std::string_view name);

    explicit operator bool() const { return description != nullptr; }

    /// Keeps the template's own local pose.
    Node& Instantiate(Node* parent = nullptr) const;
    /// At a world position and, when they are given, world angles.
    Node& Instantiate(Vec3 position, Node* parent = nullptr, std::optional<Vec3> angles = {}) const;

    /// A copy that stands outside the scene and never runs, for reading the template's values.
    const Node& Prototype() const;
    /// Each picture that it names, or that a template that it names does, once.
    std::vector<Picture> Pictures() const;

private:
    const Data& Description() const;

    const Data* description = nullptr;
    std::string name; ///< What it was asked for by, when that was a name.
};

/// Copies a live node and its children, with the current values of their described fields, under the same parent.
/// References in those fields go on pointing where they did.
Node& CopyNode(const Node& original, Vec3 position);

void Read(const Data& data, Template& value, Node& owner);

} // namespace hk
