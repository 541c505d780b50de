/*
 * Offers the groups of one SVG file as separate pictures that share a single document. The groups'
 * pivots are looked up when the sheet is built, a part is made the first time it is asked for, and
 * its area is measured only once its bounds are needed.
 */
#include "engine/render/svg_sheet.h"

namespace hk {
namespace {

/// Clear px around a part, so that its edge stays smooth when it turns.
constexpr float kMargin = 4;
/// No part reaches further than this from its pivot, in px.
constexpr float kReach = 800;
/// Sheets are drawn at up to twice game size.
constexpr float kUsualScale = 0.5F;

} // namespace

struct SvgSheet::Source {
    Source(std::filesystem::path file, const ColorSwaps& swaps) : document(std::move(file), swaps) {}

    SvgDocument document;
    // Weak, because each part owns this source: owning pointers here would form a cycle that is
    // never freed.
    std::vector<std::weak_ptr<const PictureSource>> parts;
};

class SvgSheet::PartPicture : public PictureSource {
public:
    PartPicture(std::shared_ptr<Source> source, std::string group, Vec2 pivot)
        : source(std::move(source)), group(std::move(group)), pivot(pivot)
    {
    }

    Rect Bounds() const override { return FlipY({Area().min - pivot, Area().max - pivot}); }
    Rect Ink() const override
    {
        const Rect bounds = Bounds();
        return {bounds.min + kMargin, bounds.max - kMargin};
    }
    // Does not set off the measuring: until that is done, the answer is the box from -800 to 800
    // round the pivot.
    Rect Reach() const override { return measured ? Bounds() : Rect{Vec2(-kReach), Vec2(kReach)}; }
    float UsualScale() const override { return kUsualScale; }
    void Paint(Bitmap& bitmap) const override { source->document.Paint(group, Area(), bitmap); }
    std::shared_ptr<void> HoldSource() const override { return source->document.Hold(); }

    // The part itself is among them, since `Part` lists every part it makes.
    std::vector<std::shared_ptr<const PictureSource>> Companions() const override
    {
        std::vector<std::shared_ptr<const PictureSource>> companions;
        for (const std::weak_ptr<const PictureSource>& part : source->parts) {
            if (auto companion = part.lock()) {
                companions.push_back(std::move(companion));
            }
        }
        return companions;
    }

private:
    /// Where the part lies on the sheet.
    const Rect& Area() const
    {
        if (!measured) {
            const std::scoped_lock lock(mutex);
            // Another thread may have measured while this one waited for the lock.
            if (!measured) {
                const Rect ink = source->document.MeasureInk(group);
                // Ink from 10 to 50 gives an area from 6 to 54; `Ink` takes the margin off again.
                area = {ink.min - kMargin, ink.max + kMargin};
                // Set last, so that whoever sees it without the lock finds `area` complete.
                measured = true;
            }
        }
        return area;
    }

    std::shared_ptr<Source> source;
    std::string group;
    Vec2 pivot;
    mutable std::mutex mutex;
    mutable std::atomic<bool> measured = false;
    mutable Rect area;
};

SvgSheet::SvgSheet(std::filesystem::path file, const ColorSwaps& swaps)
    : source(std::make_shared<Source>(std::move(file), swaps)), pivots(source->document.FindGroups())
{
}

const PictureSource* SvgSheet::Part(std::string_view id)
{
    if (const auto known = parts.find(id); known != parts.end()) {
        return known->second.get();
    }
    const auto pivot = pivots.find(id);
    if (pivot == pivots.end()) {
        return nullptr;
    }
    const auto part = std::make_shared<PartPicture>(source, pivot->first, pivot->second);
    source->parts.push_back(part);
    // This pointer keeps the part alive after the return.
    parts.emplace(id, part);
    return part.get();
}

} // namespace hk
