#include "platform/settings.h"

#include "engine/content/strict_yaml.h"
#include "engine/core/content_error.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <system_error>

namespace hk {
namespace {

const std::map<std::string, std::string Settings::*> kTexts{
    {"probe_url", &Settings::probeUrl},
    {"share_link", &Settings::shareLink},
    {"store_id", &Settings::storeId},
    {"store_web_prefix", &Settings::storeWebPrefix},
    {"store_app_prefix", &Settings::storeAppPrefix},
    {"database_endpoint", &Settings::databaseEndpoint},
    {"attribution_token", &Settings::attributionToken},
    {"player_name", &Settings::playerName},
};
const std::map<std::string, Settings::Table Settings::*> kTables{
    {"pages", &Settings::pages},
    {"ad_units", &Settings::adUnits},
};

/// The shipped file says which rows a table has; the user's can only change them.
enum class NewRows { Allowed, Refused };

[[noreturn]] void Refuse(const YAML::Node& key, std::string_view problem)
{
    throw YAML::Exception(key.Mark(), fmt::format("'{}' {}", key.Scalar(), problem));
}

std::string ReadText(const YAML::Node& key, const YAML::Node& value)
{
    if (!value.IsScalar() && !value.IsNull()) {
        Refuse(key, "must be a text");
    }
    return value.Scalar();
}

void ReadTable(const YAML::Node& key, const YAML::Node& rows, NewRows newRows, Settings::Table& table)
{
    if (!rows.IsMap() && !rows.IsNull()) {
        Refuse(key, "must be a table of names and texts");
    }
    for (const auto& row : rows) {
        if (newRows == NewRows::Refused && !table.contains(row.first.Scalar())) {
            Refuse(row.first, fmt::format("is not one of the {}", key.Scalar()));
        }
        table[row.first.Scalar()] = ReadText(row.first, row.second);
    }
}

void ReadSettings(const YAML::Node& root, NewRows newRows, Settings& settings)
{
    if (!root.IsMap() && !root.IsNull()) {
        throw YAML::Exception(root.Mark(), "expected lines of the form 'name: value'");
    }
    for (const auto& entry : root) {
        if (const auto text = kTexts.find(entry.first.Scalar()); text != kTexts.end()) {
            settings.*text->second = ReadText(entry.first, entry.second);
        } else if (const auto table = kTables.find(entry.first.Scalar()); table != kTables.end()) {
            ReadTable(entry.first, entry.second, newRows, settings.*table->second);
        } else {
            Refuse(entry.first, "is not a setting");
        }
    }
}

/// False when there is no such file. Throws `Error`, naming the file and the line.
template <class Error>
bool Overlay(const std::filesystem::path& file, NewRows newRows, Settings& settings)
{
    std::optional<std::string> content;
    try {
        content = ReadWholeFile(file);
    } catch (const std::system_error& error) {
        // A path that runs through a file names no file at all, like one that is not there. One that is there but
        // cannot be read is as much the file's fault as a mistake in it.
        if (error.code() != std::errc::not_a_directory) {
            throw Error(error.what());
        }
    }
    try {
        ReadSettings(LoadYaml(content.value_or("")), newRows, settings);
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
    return content.has_value();
}

} // namespace

Settings Settings::Load(const Folders& folders)
{
    Settings settings;
    const std::filesystem::path shipped = folders.assets / "services" / "settings.yaml";
    // The shipped file is part of the game, and the other one is the player's own.
    if (!Overlay<ContentError>(shipped, NewRows::Allowed, settings)) {
        throw ContentError(shipped.string() + " is missing");
    }
    Overlay<SettingsError>(folders.config / "settings.yaml", NewRows::Refused, settings);
    return settings;
}

} // namespace hk
