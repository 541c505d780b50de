/*
 * Turns a description that refers to templates into one that stands alone. Expand works on a
 * node's children first, then builds the template named by its `from` and lays the node's own
 * entries over the result. ExpandTemplate fills in parameters before it calls Expand again, so
 * templates can be made from other templates. FindExpandedTemplate keeps its results in
 * engine-shared state, while a `from` inside a description reads and expands its template anew.
 */
#include "engine/content/expand.h"

#include "engine/content/assets.h"
#include "engine/engine.h"

#include <fmt/format.h>

namespace hk {
namespace {

// Counts `from` steps, not depth in the node tree: children are expanded at their parent's depth.
constexpr int kDeepestNesting = 32;

struct ExpandedTemplates {
    std::map<std::string, Data, std::less<>> byName;
};

Data Expand(Data node, int depth);

Data* Entry(Data& map, std::string_view key)
{
    return const_cast<Data*>(map.Find(key));
}

std::optional<Data> Take(Data& map, std::string_view key)
{
    Data* entry = Entry(map, key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    Data taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

/// Lays the map `over` onto `base`, joining the maps inside them down to `depth` levels.
void Overlay(Data& base, const Data& over, int depth)
{
    base.AsMap();
    // A template without `params` brings a default Data here, which must become a map before it
    // takes entries.
    base.kind = Data::Kind::Map;
    for (const Data& entry : over.AsMap()) {
        if (Data* old = Entry(base, entry.key); old == nullptr) {
            base.items.push_back(entry);
        } else if (depth > 0) {
            Overlay(*old, entry, depth - 1);
        } else {
            *old = entry;
        }
    }
}

void OverlayNode(Data& base, const Data& over);

void OverlayChildren(Data& base, const Data& over)
{
    base.kind = Data::Kind::List;
    const auto inherited = std::ssize(base.items);
    for (const Data& child : over.AsList()) {
        const Data* name = child.Find("name");
        // Worked out anew for each child, since push_back may move the items. Stopping at the
        // inherited ones keeps two new children of the same name apart.
        const auto end = base.items.begin() + inherited;
        const auto match = std::find_if(base.items.begin(), end, [name](const Data& old) {
            return name != nullptr && old.Find("name") != nullptr && old["name"].text == name->text;
        });
        if (match != end) {
            OverlayNode(*match, child);
        } else {
            base.items.push_back(child);
        }
    }
}

void OverlayNode(Data& base, const Data& over)
{
    for (const Data& entry : over.AsMap()) {
        if (Data* old = Entry(base, entry.key); old == nullptr) {
            base.items.push_back(entry);
        } else if (entry.key == "components") {
            // With depth 1, `Door: {speed: 3}` over `Door: {speed: 1, hinge: 2}` gives speed 3 and
            // keeps hinge 2; a field that is itself a map is replaced whole.
            Overlay(*old, entry, 1);
        } else if (entry.key == "children") {
            OverlayChildren(*old, entry);
        } else {
            *old = entry;
        }
    }
}

void Substitute(Data& data, const Data& params)
{
    if (data.text.starts_with('$')) {
        if (const Data* value = params.Find(std::string_view(data.text).substr(1))) {
            DataText key = std::move(data.key);
            data = *value;
            // The copy brought the parameter's key along, but `speed: $pace` must stay under
            // `speed`. Returning here leaves a `$` inside the value as it is.
            data.key = std::move(key);
            return;
        }
    }
    for (Data& item : data.items) {
        Substitute(item, params);
    }
}

Data ExpandTemplate(std::string_view name, const Data& arguments, int depth)
{
    Data node = GetAssets().ReadYaml(TemplateFile(name));
    Data params = Take(node, "params").value_or(Data());
    // Checked before Overlay, which would simply add an unknown key. A parameter therefore needs
    // an entry in `params`.
    for (const Data& argument : arguments.AsMap()) {
        if (params.Find(argument.key) == nullptr) {
            argument.Fail(fmt::format("{} has no parameter \"{}\"", name, argument.key));
        }
    }
    Overlay(params, arguments, 0);
    // Comes before Expand so that `from` and `with` inside the template may use parameters
    // themselves.
    Substitute(node, params);
    return Expand(std::move(node), depth);
}

Data Expand(Data node, int depth)
{
    if (Data* children = Entry(node, "children")) {
        children->AsList();
        for (Data& child : children->items) {
            child = Expand(std::move(child), depth);
        }
    }
    const std::optional<Data> from = Take(node, "from");
    if (!from) {
        return node;
    }
    if (!GetAssets().Has(TemplateFile(from->AsString()))) {
        from->Fail(fmt::format("no template \"{}\"", from->text));
    }
    if (depth > kDeepestNesting) {
        from->Fail(fmt::format("\"{}\" is made from itself", from->text));
    }
    Data base = ExpandTemplate(from->text, Take(node, "with").value_or(Data()), depth + 1);
    OverlayNode(base, node);
    return base;
}

} // namespace

std::string TemplateFile(std::string_view name)
{
    return fmt::format("templates/{}.yaml", name);
}

Data ExpandNode(const Data& node)
{
    return Expand(node, 0);
}

const Data* FindExpandedTemplate(std::string_view name)
{
    auto& templates = Engine::Current().Shared<ExpandedTemplates>().byName;
    if (const auto found = templates.find(name); found != templates.end()) {
        return &found->second;
    }
    if (!GetAssets().Has(TemplateFile(name))) {
        return nullptr;
    }
    // A std::map does not move its elements, so pointers handed out earlier outlast later
    // additions.
    return &templates.emplace(name, ExpandTemplate(name, {}, 0)).first->second;
}

} // namespace hk
