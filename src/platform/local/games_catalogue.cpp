/*
 * Reads the games service's achievements, leaderboards and screen words from YAML, and lays
 * another language's texts over them. Load builds the base catalogue, whose ids then are the list
 * that Translate holds a translation to. The helpers report a mistake as a YAML::Exception with
 * its place, and Load and Translate turn that into a ContentError with file and line.
 */
#include "platform/local/games_catalogue.h"

#include "engine/content/assets.h"
#include "engine/content/strict_yaml.h"
#include "engine/core/content_error.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace hk {
namespace {

// The map is const, so looking up an absent key does not add it. The exception carries the mark of
// the whole map, since an absent key has no place of its own.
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

GamesCatalogue::Words WordsOf(const YAML::Node& root)
{
    const YAML::Node words = Required(root, "words");
    GamesCatalogue::Words taken{RequiredText(words, "achievements"), RequiredText(words, "leaderboards"),
                                RequiredText(words, "no_scores"), RequiredText(words, "player")};
    // A trial run with zeros finds a wrong placeholder now and not at a later use: "{unlocked} of
    // {total}" gives "0 of 0", while "{count}" throws. A format_error is no YAML::Exception, so it
    // is turned into one that the callers catch.
    try {
        (void)fmt::format(fmt::runtime(taken.achievements), fmt::arg("unlocked", 0), fmt::arg("total", 0));
    } catch (const fmt::format_error& error) {
        throw YAML::Exception(words["achievements"].Mark(),
                              fmt::format("'achievements' takes {{unlocked}} and {{total}}: {}", error.what()));
    }
    return taken;
}

/// Each id of `entries` in the map `node`, and nothing else: a language that lacks a text would show another's.
template <class Take>
void ForEachId(const YAML::Node& node, const std::vector<GamesCatalogue::Entry>& entries, Take take)
{
    for (const auto& item : node) {
        const auto id = item.first.as<std::string>();
        if (GamesCatalogue::Find(entries, id) == nullptr) {
            throw YAML::Exception(item.first.Mark(), fmt::format("'{}' is not in the catalogue", id));
        }
    }
    // Some ids may already have been taken when a later one proves missing, so the caller must be
    // able to throw a partial result away.
    for (const GamesCatalogue::Entry& entry : entries) {
        if (!node[entry.id]) {
            throw YAML::Exception(node.Mark(), fmt::format("'{}' is missing", entry.id));
        }
        take(entry.id, node[entry.id]);
    }
}

YAML::Node Parsed(const std::filesystem::path& file)
{
    const std::string text = ReadInstalledFile(file, file.string());
    try {
        return LoadYaml(text);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

} // namespace

GamesCatalogue GamesCatalogue::Load(const std::filesystem::path& file)
{
    const YAML::Node root = Parsed(file);
    GamesCatalogue catalogue;
    try {
        for (const YAML::Node& row : Required(root, "achievements")) {
            // Only `secret` may be left out, and then it is false; a missing text ends the load.
            catalogue.achievements.push_back({RequiredText(row, "id"), RequiredText(row, "name"),
                                              RequiredText(row, "description"), RequiredText(row, "icon"),
                                              row["secret"].as<bool>(false)});
        }
        for (const YAML::Node& row : Required(root, "leaderboards")) {
            catalogue.leaderboards.push_back({RequiredText(row, "id"), RequiredText(row, "name")});
        }
        catalogue.words = WordsOf(root);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    return catalogue;
}

void GamesCatalogue::Translate(const std::filesystem::path& file)
{
    const YAML::Node root = Parsed(file);
    // The texts go into a copy that replaces this object only at the end, so a mistake anywhere
    // leaves the old language whole.
    GamesCatalogue translated = *this;
    try {
        ForEachId(Required(root, "achievements"), achievements, [&](const std::string& id, const YAML::Node& texts) {
            if (!texts.IsSequence() || texts.size() != 2) {
                throw YAML::Exception(texts.Mark(), fmt::format("'{}' takes a name and a description", id));
            }
            // This search cannot miss: the id comes from `achievements`, of which `translated`
            // began as a copy. The icon and the secret flag stay as they were.
            auto& entry = *std::ranges::find(translated.achievements, id, &Entry::id);
            entry.name = texts[0].as<std::string>();
            entry.description = texts[1].as<std::string>();
        });
        ForEachId(Required(root, "leaderboards"), leaderboards, [&](const std::string& id, const YAML::Node& name) {
            std::ranges::find(translated.leaderboards, id, &Entry::id)->name = name.as<std::string>();
        });
        translated.words = WordsOf(root);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    *this = std::move(translated);
}

// The pointer leads into `entries` and holds only until that vector changes. Of two entries with
// one id, the first is found.
const GamesCatalogue::Entry* GamesCatalogue::Find(const std::vector<Entry>& entries, const std::string& id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace hk
