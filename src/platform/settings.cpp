#include "platform/settings.h"

#include "engine/content/assets.h"
#include "engine/content/strict_yaml.h"
#include "engine/core/content_error.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/network.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace hk {
namespace {

/// What a setting must hold.
enum class Kind {
    /// Anything at all: it is only ever shown or shared as it stands.
    Free,
    /// One line without control characters.
    Text,
    /// An address that the desktop opens: it starts with its scheme, such as https://, file:// or mailto:, or it is
    /// empty.
    Address,
    /// What an address starts with, the store's id following it: a scheme and perhaps more, or nothing.
    AddressPrefix,
    /// An address that the game fetches itself: a web page, or nothing.
    WebAddress,
    /// A file of the services folder: a name alone, never a path.
    FileName,
};

struct Text {
    std::string Settings::*field;
    Kind kind;
};

const std::map<std::string, Text> kTexts{
    {"probe_url", {&Settings::probeUrl, Kind::WebAddress}},
    {"share_link", {&Settings::shareLink, Kind::Free}},
    {"store_id", {&Settings::storeId, Kind::Text}},
    {"store_web_prefix", {&Settings::storeWebPrefix, Kind::AddressPrefix}},
    {"store_app_prefix", {&Settings::storeAppPrefix, Kind::AddressPrefix}},
    {"database_endpoint", {&Settings::databaseEndpoint, Kind::FileName}},
    {"attribution_token", {&Settings::attributionToken, Kind::Text}},
    {"player_name", {&Settings::playerName, Kind::Text}},
};

struct Table {
    Settings::Table Settings::*field;
    Kind kind;
};

const std::map<std::string, Table> kTables{
    {"pages", {&Settings::pages, Kind::Address}},
    {"ad_units", {&Settings::adUnits, Kind::Text}},
};

/// The shipped file says which rows a table has; the user's can only change them.
enum class NewRows { Allowed, Refused };

[[noreturn]] void Refuse(const YAML::Node& key, std::string_view problem)
{
    throw YAML::Exception(key.Mark(), fmt::format("'{}' {}", key.Scalar(), problem));
}

/// The scheme of an address, lower-cased, or nothing when it has none.
std::optional<std::string> SchemeOf(std::string_view address)
{
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(address[0]))) {
        return std::nullopt;
    }
    std::string scheme;
    for (const char letter : address.substr(0, colon)) {
        const auto code = static_cast<unsigned char>(letter);
        if (!std::isalnum(code) && letter != '+' && letter != '-' && letter != '.') {
            return std::nullopt;
        }
        scheme += static_cast<char>(std::tolower(code));
    }
    return scheme;
}

/// A character that moves the cursor or stands for none, of the ASCII ones or of the 32 that follow them, or that
/// ends a line or a paragraph.
bool HasControl(std::string_view value)
{
    constexpr std::string_view kLineSeparator = "\u2028";
    constexpr std::string_view kParagraphSeparator = "\u2029";
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto code = static_cast<unsigned char>(value[at]);
        const auto next = at + 1 < value.size() ? static_cast<unsigned char>(value[at + 1]) : 0U;
        if (code < 0x20 || code == 0x7f || (code == 0xc2 && next >= 0x80 && next <= 0x9f) ||
            value.substr(at).starts_with(kLineSeparator) || value.substr(at).starts_with(kParagraphSeparator)) {
            return true;
        }
    }
    return false;
}

/// What is wrong with `value` for a setting of its kind, or nothing.
std::optional<std::string_view> ProblemWith(const std::string& value, Kind kind)
{
    if (kind == Kind::Free) {
        return std::nullopt;
    }
    if (HasControl(value)) {
        return "must be one line, without control characters";
    }
    const std::optional<std::string> scheme = SchemeOf(value);
    // What follows the scheme.
    const std::string_view rest = scheme ? std::string_view(value).substr(scheme->size() + 1) : value;
    switch (kind) {
    case Kind::Free:
    case Kind::Text:
        break;
    case Kind::Address:
        if (!value.empty() && (!scheme || rest.empty())) {
            return "must be an address that starts with its scheme, such as https://, or be empty";
        }
        break;
    case Kind::AddressPrefix:
        if (!value.empty() && !scheme) {
            return "must start with the scheme of an address, such as https://, or be empty";
        }
        break;
    case Kind::WebAddress:
        if (!value.empty() && !Network::CanFetch(value)) {
            return "must be the address of a web page, such as https://example.org/, or be empty";
        }
        break;
    case Kind::FileName:
        if (value.empty() || value == "." || value == ".." || value.find('/') != std::string::npos) {
            return "must be the name of a file, without a folder";
        }
        break;
    }
    return std::nullopt;
}

std::string ReadText(const YAML::Node& key, const YAML::Node& value, Kind kind)
{
    if (!value.IsScalar() && !value.IsNull()) {
        Refuse(key, "must be a text");
    }
    if (const auto problem = ProblemWith(value.Scalar(), kind)) {
        Refuse(key, *problem);
    }
    return value.Scalar();
}

void ReadTable(const YAML::Node& key, const YAML::Node& rows, NewRows newRows, const Table& kind, Settings& settings)
{
    if (!rows.IsMap() && !rows.IsNull()) {
        Refuse(key, "must be a table of names and texts");
    }
    Settings::Table& table = settings.*kind.field;
    for (const auto& row : rows) {
        if (newRows == NewRows::Refused && !table.contains(row.first.Scalar())) {
            Refuse(row.first, fmt::format("is not one of the {}", key.Scalar()));
        }
        table[row.first.Scalar()] = ReadText(row.first, row.second, kind.kind);
    }
}

void ReadSettings(const YAML::Node& root, NewRows newRows, Settings& settings)
{
    if (!root.IsMap() && !root.IsNull()) {
        throw YAML::Exception(root.Mark(), "expected lines of the form 'name: value'");
    }
    for (const auto& entry : root) {
        if (const auto text = kTexts.find(entry.first.Scalar()); text != kTexts.end()) {
            settings.*text->second.field = ReadText(entry.first, entry.second, text->second.kind);
        } else if (const auto table = kTables.find(entry.first.Scalar()); table != kTables.end()) {
            ReadTable(entry.first, entry.second, newRows, table->second, settings);
        } else {
            Refuse(entry.first, "is not a setting");
        }
    }
}

/// Throws `Error`, naming the file and the line.
template <class Error>
void Overlay(const std::filesystem::path& file, const std::string& content, NewRows newRows, Settings& settings)
{
    try {
        ReadSettings(LoadYaml(content), newRows, settings);
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

/// Nothing when there is no such file. Throws a `SettingsError` when it is there and cannot be read.
std::optional<std::string> PlayersOwn(const std::filesystem::path& file)
{
    try {
        return ReadWholeFile(file);
    } catch (const std::system_error& error) {
        // A path that runs through a file names no file at all, like one that is not there. One that is there but
        // cannot be read is as much the file's fault as a mistake in it.
        if (error.code() != std::errc::not_a_directory) {
            throw SettingsError(error.what());
        }
    }
    return std::nullopt;
}

} // namespace

Settings Settings::Load(const Folders& folders)
{
    Settings settings;
    const std::filesystem::path shipped = folders.assets / "services" / "settings.yaml";
    // The shipped file is part of the game, and the other one is the player's own.
    if (std::error_code error; !std::filesystem::exists(shipped, error)) {
        throw ContentError(shipped.string() + " is missing");
    }
    Overlay<ContentError>(shipped, ReadInstalledFile(shipped, shipped.string()), NewRows::Allowed, settings);
    const std::filesystem::path own = folders.config / "settings.yaml";
    Overlay<SettingsError>(own, PlayersOwn(own).value_or(""), NewRows::Refused, settings);
    return settings;
}

} // namespace hk
