#pragma once

#include "engine/render/picture_source.h"

#include <map>
#include <mutex>
#include <string>

namespace hk {

/// An SVG file. Its text is parsed only while something is being rasterised from it, because a parsed document is
/// many times larger than its pixels.
class SvgDocument {
public:
    /// Throws when the file cannot be read or has no `viewBox`.
    explicit SvgDocument(std::filesystem::path file, const ColorSwaps& swaps = {});

    /// In the SVG's own axes: px, y down.
    const Rect& ViewBox() const { return viewBox; }
    const Slice& Borders() const { return borders; }
    /// The origins of the groups directly under the root, by id.
    std::map<std::string, Vec2, std::less<>> FindGroups() const;

    /// These three may be called on any thread. An empty `group` stands for the whole document.
    Rect MeasureInk(const std::string& group) const;
    void Paint(const std::string& group, const Rect& area, Bitmap& bitmap) const;
    std::shared_ptr<void> Hold() const;

private:
    struct Parsed;

    std::string ReadText() const;
    std::shared_ptr<Parsed> Share() const;

    std::filesystem::path file;
    std::map<std::string, std::string> swaps;
    Rect viewBox;
    Slice borders;
    mutable std::mutex mutex;
    mutable std::weak_ptr<Parsed> parsed;
};

} // namespace hk
