#pragma once

#include "engine/render/svg_document.h"

namespace hk {

/// A rig's sheet in the colours of one skin. Each group directly under the root is a picture of its own, with its
/// pivot at the group's origin. Once one part is shown, all that have been asked for are rasterised with it.
class SvgSheet {
public:
    /// Throws when the file cannot be read.
    explicit SvgSheet(std::filesystem::path file, const ColorSwaps& swaps);

    /// Null when the sheet has no such part. The picture lives as long as the sheet.
    const PictureSource* Part(std::string_view id);

private:
    struct Source;
    class PartPicture;

    std::shared_ptr<Source> source;
    std::map<std::string, Vec2, std::less<>> pivots;
    std::map<std::string, std::shared_ptr<const PictureSource>, std::less<>> parts;
};

} // namespace hk
