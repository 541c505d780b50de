/*
 * Finds pictures by name or as parts of a sheet, loading each on first use and keeping it in a
 * gallery shared through the engine. A Picture found by name is made from a bare pointer into that
 * gallery, so entries must stay there while pictures are in use.
 */
#include "engine/render/picture.h"

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/render/svg_picture.h"
#include "engine/render/svg_sheet.h"

#include <fmt/format.h>

namespace hk {
namespace {

/// Everything that a `Picture` has been made for.
struct Gallery {
    std::map<std::string, std::shared_ptr<SvgPicture>, std::less<>> pictures;
    std::map<std::pair<std::string, ColorSwaps>, SvgSheet> sheets;
};

} // namespace

Picture Picture::Find(std::string_view name)
{
    auto& pictures = Engine::Current().Shared<Gallery>().pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        const std::string file = fmt::format("art/{}.svg", name);
        // A missing file gives an empty picture and leaves no entry, so the next call looks for it
        // again.
        if (!GetAssets().Has(file)) {
            return {};
        }
        found = pictures.emplace(name, std::make_shared<SvgPicture>(GetAssets().PathOf(file))).first;
    }
    return Picture(found->second.get());
}

Picture Picture::Part(std::string_view sheet, std::string_view id, const ColorSwaps& swaps)
{
    auto& sheets = Engine::Current().Shared<Gallery>().sheets;
    // The swaps are part of the key: one sheet in two colourings makes two entries, each built
    // once.
    return Picture(
        sheets.try_emplace({std::string(sheet), swaps}, GetAssets().PathOf(sheet), swaps).first->second.Part(id));
}

Rect Picture::Box() const
{
    return source ? source->Bounds() : Rect{};
}

Slice Picture::Borders() const
{
    return source ? source->Borders() : Slice{};
}

void Read(const Data& data, Picture& value, Node& /*owner*/)
{
    // Null asks for no picture and is accepted, whereas a name that finds nothing is an error in
    // the content.
    value = data.IsNull() ? Picture() : Picture::Find(data.AsString());
    if (!value && !data.IsNull()) {
        data.Fail(fmt::format("there is no picture \"{}\"", data.text));
    }
}

} // namespace hk
