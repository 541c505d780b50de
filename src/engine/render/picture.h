#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hk {

class Node;
struct Data;
class PictureSource;

constexpr float kPixelsPerUnit = 100;

/// The borders that a stretched picture keeps, in px.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Pairs of "#rrggbb": a colour of a sheet, and what to draw in its place.
using ColorSwaps = std::vector<std::pair<std::string, std::string>>;

/// A cheap handle to a drawing. Content names one by its path under assets/art: `ui/coin`.
class Picture {
public:
    Picture() = default;
    /// Empty when there is no such picture.
    static Picture Find(std::string_view name);
    /// The top-level group `id` of the asset file `sheet`; empty when there is no such group.
    static Picture Part(std::string_view sheet, std::string_view id, const ColorSwaps& swaps);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The `viewBox` around the pivot, in px with y up. Not for a part.
    Rect Box() const;
    Slice Borders() const;

    const PictureSource* Source() const { return source; }

private:
    explicit Picture(const PictureSource* source) : source(source) {}

    const PictureSource* source = nullptr;
};

void Read(const Data& data, Picture& value, Node& owner);

} // namespace hk
