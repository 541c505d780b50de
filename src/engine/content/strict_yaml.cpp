#include "engine/content/strict_yaml.h"

#include <yaml-cpp/yaml.h>

namespace hk {
namespace {

/// The tag of a scalar that is written quoted or as a block.
constexpr std::string_view kNonPlain = "!";

struct Scalar {
    YAML::Mark mark = YAML::Mark::null_mark();
    bool isPlain = true;
};

/// The scalar written last, which is where a quote that is never closed would have taken the rest of the text.
void FindLastScalar(const YAML::Node& node, Scalar& last)
{
    if (node.IsScalar()) {
        if (last.mark.is_null() || node.Mark().pos > last.mark.pos) {
            last = {node.Mark(), node.Tag() != kNonPlain};
        }
    } else if (node.IsMap()) {
        for (const auto& entry : node) {
            FindLastScalar(entry.first, last);
            FindLastScalar(entry.second, last);
        }
    } else if (node.IsSequence()) {
        for (const YAML::Node& item : node) {
            FindLastScalar(item, last);
        }
    }
}

/// Whether the quote at `open` has its closing quote, past the escapes of its kind: \" in double quotes, '' in single.
bool IsClosed(std::string_view text, std::size_t open)
{
    const char quote = text[open];
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (quote == '"' && text[at] == '\\') {
            ++at;
        } else if (text[at] == quote && quote == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
            ++at;
        } else if (text[at] == quote) {
            return true;
        }
    }
    return false;
}

} // namespace

YAML::Node LoadYaml(const std::string& text)
{
    YAML::Node root = YAML::Load(text);
    Scalar last;
    FindLastScalar(root, last);
    if (!last.mark.is_null() && !last.isPlain) {
        // The mark is at the scalar's anchor, if it has one; its quote or the sign of a block comes after that.
        const std::size_t start = text.find_first_of("\"'|>", static_cast<std::size_t>(last.mark.pos));
        if (start != std::string::npos && (text[start] == '"' || text[start] == '\'') && !IsClosed(text, start)) {
            throw YAML::ParserException(last.mark, "this quote is never closed");
        }
    }
    return root;
}

} // namespace hk
