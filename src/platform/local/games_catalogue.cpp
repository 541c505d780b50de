#include "platform/local/games_catalogue.h"

#include "engine/content/strict_yaml.h"
#include "engine/core/content_error.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <system_error>

namespace hk {
namespace {

YAML::Node Required(const YAML::Node& map, const char* key)
{
    if (!map[key]) {
        throw YAML::Exception(map.Mark(), fmt::format("'{}' is missing", key));
    }
    return map[key];
}

std::string RequiredText(const YAML::Node& map, const char* key)
{
    return Required(map, key).as<std::string>();
}

} // namespace

GamesCatalogue GamesCatalogue::Load(const std::filesystem::path& file)
{
    std::optional<std::string> text;
    try {
        text = ReadWholeFile(file);
    } catch (const std::system_error&) {
        // Said below, as for a missing one.
    }
    if (!text) {
        throw ContentError(fmt::format("{}: cannot be read", file.string()));
    }
    GamesCatalogue catalogue;
    try {
        const YAML::Node root = LoadYaml(*text);
        for (const YAML::Node& row : Required(root, "achievements")) {
            catalogue.achievements.push_back({RequiredText(row, "id"), RequiredText(row, "name"),
                                              RequiredText(row, "description"), RequiredText(row, "icon"),
                                              row["secret"].as<bool>(false)});
        }
        for (const YAML::Node& row : Required(root, "leaderboards")) {
            catalogue.leaderboards.push_back({RequiredText(row, "id"), RequiredText(row, "name")});
        }
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    return catalogue;
}

const GamesCatalogue::Entry* GamesCatalogue::Find(const std::vector<Entry>& entries, const std::string& id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace hk
