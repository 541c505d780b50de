/*
 * Reads an SVG file in two ways: a light scan of its text finds the view box, the slice borders
 * and the origins of the top groups, while librsvg parses it to measure and paint. Both start from
 * `ReadText`, which applies the colour swaps once the constructor has filled them. Measuring and
 * painting reach a shared `Parsed` through a weak pointer, borrow a handle from it as a `Lease`
 * and give it back on return. A handle is reused only while such a call or a result of `Hold`
 * keeps that `Parsed` alive.
 */
#include "engine/render/svg_document.h"

#include "engine/content/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/cairo_canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <charconv>

namespace hk {
namespace {

// A `#` and six digits.
constexpr std::size_t kColorLength = 7;

/// Finds the next tag at or after `position`, passing over comments and declarations, and moves past it.
std::string_view NextTag(std::string_view text, std::size_t& position)
{
    while ((position = text.find('<', position)) != text.npos) {
        const std::size_t start = position;
        // A comment ends at its `-->` and not at the first `>`, or tags written inside it would be
        // taken for real ones.
        position = text.find(text.substr(start).starts_with("<!--") ? "-->" : ">", start);
        if (position != text.npos && text[start + 1] != '!' && text[start + 1] != '?') {
            return text.substr(start, ++position - start);
        }
    }
    return {};
}

std::string_view Attribute(std::string_view tag, std::string_view name)
{
    // The name counts only after white space and before `=`, so a search for `id` passes over
    // `data-id`. A tag starts with `<`, so a match is never at 0 and `at - 1` stays in range.
    for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        const std::size_t quote = at + name.size() + 1;
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && quote < tag.size() && tag[quote - 1] == '=') {
            return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
        }
    }
    return {};
}

// Skips a character wherever no number starts, so `translate(10, -5)` gives 10 and -5, and a
// missing attribute gives an empty list.
std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0;
        if (const auto [next, error] = std::from_chars(at, end, number); error == std::errc()) {
            numbers.push_back(number);
            at = next;
        } else {
            ++at;
        }
    }
    return numbers;
}

std::string Lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// Takes over `error`, which may be null, and frees it before throwing, once its text has been
// copied into the message.
[[noreturn]] void Fail(const std::filesystem::path& file, GError* error)
{
    std::string message = fmt::format("{}: {}", file.string(), error ? error->message : "cannot be drawn");
    message.erase(message.find_last_not_of(" \n") + 1);
    g_clear_error(&error);
    throw ContentError(message);
}

} // namespace

/// The document's parses. Each is used by one thread at a time, so that workers can paint parts of one sheet side by
/// side; a thread that finds none free parses another, which goes once it is done.
struct SvgDocument::Parsed {
    /// A parse lent to one thread.
    class Lease {
    public:
        // Keeps a reference to `owner`, which therefore has to outlive the lease: callers declare
        // their shared pointer first, so that it is destroyed last.
        Lease(Parsed& owner, RsvgHandle* handle) : owner(owner), handle(handle) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        /// One parse is kept for the next thread; those made while it was in use go.
        ~Lease()
        {
            std::unique_lock lock(owner.mutex);
            if (owner.idle.empty()) {
                owner.idle.push_back(handle);
                return;
            }
            // Freeing a large document can take a while and needs no lock, so other threads are
            // not kept waiting for it.
            lock.unlock();
            g_object_unref(handle);
        }

        RsvgHandle* Handle() const { return handle; }

    private:
        Parsed& owner;
        RsvgHandle* handle;
    };

    std::mutex mutex;
    /// At most one.
    std::vector<RsvgHandle*> idle;

    Parsed() = default;
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
    ~Parsed()
    {
        for (RsvgHandle*& handle : idle) {
            g_clear_object(&handle);
        }
    }

    Lease Open(const SvgDocument& document)
    {
        {
            // The lock covers only the taking of an idle handle. Reading and parsing happen
            // outside it, so several threads can parse at once.
            const std::scoped_lock lock(mutex);
            if (!idle.empty()) {
                RsvgHandle* const handle = idle.back();
                idle.pop_back();
                return {*this, handle};
            }
        }
        const std::string text = document.ReadText();
        GError* error = nullptr;
        RsvgHandle* const handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
        if (!handle) {
            Fail(document.file, error);
        }
        return {*this, handle};
    }
};

// `swaps` is still empty at this first read, so the root's attributes come from the text as it is
// in the file.
SvgDocument::SvgDocument(std::filesystem::path svgFile, const ColorSwaps& colorSwaps) : file(std::move(svgFile))
{
    const std::string text = ReadText();
    std::size_t position = 0;
    const std::string_view root = NextTag(text, position);
    const std::vector<float> box = Numbers(Attribute(root, "viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        throw ContentError(fmt::format("{}: the root needs a viewBox of four numbers", file.string()));
    }
    // The attribute holds a corner and a size: `10 20 100 50` becomes the corners (10, 20) and
    // (110, 70).
    viewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};

    // Without the attribute the list is empty and the borders keep their defaults; any other count
    // than four throws.
    if (const std::vector<float> slice = Numbers(Attribute(root, "data-slice")); slice.size() == 4) {
        borders = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
        throw ContentError(fmt::format("{}: data-slice needs four numbers", file.string()));
    }
    for (const auto& [from, to] : colorSwaps) {
        // Lowered here and again at look-up, so `#FFAA00` and `#ffaa00` match the same swap.
        swaps[Lowered(from)] = to;
    }
}

std::map<std::string, Vec2, std::less<>> SvgDocument::FindGroups() const
{
    const std::string text = ReadText();
    std::map<std::string, Vec2, std::less<>> groups;
    std::size_t position = 0;
    int depth = 0;
    // `depth` counts the open elements. The root raises it from 0 to 1, so its direct children are
    // met at 1, and a tag that closes itself leaves it unchanged.
    for (std::string_view tag; !(tag = NextTag(text, position)).empty();) {
        if (tag.starts_with("</")) {
            --depth;
            continue;
        }
        if (const std::string_view id = Attribute(tag, "id"); depth == 1 && tag.starts_with("<g") && !id.empty()) {
            const std::string_view transform = Attribute(tag, "transform");
            std::vector<float> origin = Numbers(transform.starts_with("translate") ? transform : "");
            // Fills up with zeros: `translate(5)` gives (5, 0), and a group with no transform, or
            // one that starts otherwise, gives (0, 0).
            origin.resize(2);
            // `emplace` keeps the first group when an id comes twice.
            groups.emplace(id, Vec2(origin[0], origin[1]));
        }
        depth += tag.ends_with("/>") ? 0 : 1;
    }
    return groups;
}

Rect SvgDocument::MeasureInk(const std::string& group) const
{
    const std::shared_ptr<Parsed> source = Share();
    const Parsed::Lease parse = source->Open(*this);
    // What librsvg composites on its own, such as a group with an opacity, it measures on scratch surfaces as large
    // as the viewport: for a sheet, several of tens of megabytes. A document of a fixed size in pixels is laid out at
    // that size whatever the viewport, so a viewport of one pixel measures the same ink without them.
    double width = 0;
    double height = 0;
    const bool fixedSize = rsvg_handle_get_intrinsic_size_in_pixels(parse.Handle(), &width, &height);
    const Vec2 viewportSize = fixedSize ? Vec2(1) : viewBox.Size();
    const RsvgRectangle viewport{viewBox.min.x, viewBox.min.y, viewportSize.x, viewportSize.y};
    const std::string id = "#" + group;
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(parse.Handle(), group.empty() ? nullptr : id.c_str(), &viewport, &ink,
                                            nullptr, &error)) {
        Fail(file, error);
    }
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

void SvgDocument::Paint(const std::string& group, const Rect& area, Bitmap& bitmap) const
{
    const std::shared_ptr<Parsed> source = Share();
    const Parsed::Lease parse = source->Open(*this);
    const CairoCanvas canvas(bitmap);
    // Maps `area` onto the whole bitmap. Cairo applies the later call to the points first: with an
    // area from 10 to 60 and a bitmap 100 wide, x = 35 moves to 25 and is then scaled by 2 to 50.
    cairo_scale(canvas.context, bitmap.width / double{area.Size().x}, bitmap.height / double{area.Size().y});
    cairo_translate(canvas.context, -area.min.x, -area.min.y);

    // The viewport equals the view box, so the document is laid out in its own units, which `area`
    // is given in too.
    const RsvgRectangle viewport{viewBox.min.x, viewBox.min.y, viewBox.Size().x, viewBox.Size().y};
    const std::string id = "#" + group;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(parse.Handle(), canvas.context, group.empty() ? nullptr : id.c_str(), &viewport,
                                  &error)) {
        Fail(file, error);
    }
}

// While the caller keeps the result, calls on any thread find the same `Parsed` and its idle
// handle. With no holder and no other call running, it goes when the call returns, and the next
// one parses the file again.
std::shared_ptr<void> SvgDocument::Hold() const
{
    return Share();
}

std::shared_ptr<SvgDocument::Parsed> SvgDocument::Share() const
{
    // Guards `parsed`, so that two threads coming at once do not each make a `Parsed`.
    const std::scoped_lock lock(mutex);
    std::shared_ptr<Parsed> source = parsed.lock();
    if (!source) {
        parsed = source = std::make_shared<Parsed>();
    }
    return source;
}

std::string SvgDocument::ReadText() const
{
    std::string text = ReadInstalledFile(file, file.string());

    // Goes on after the `#` it has just handled, so a colour swapped in is not swapped again, and
    // two colours can trade places.
    for (std::size_t at = 0; !swaps.empty() && (at = text.find('#', at)) != text.npos; ++at) {
        if (const auto swap = swaps.find(Lowered(text.substr(at, kColorLength))); swap != swaps.end()) {
            text.replace(at, kColorLength, swap->second);
        }
    }
    return text;
}

} // namespace hk
