#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace hk {

/// The settings.yaml in the user's config folder cannot be used. The message starts with the file and its line.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Folders;

/// The addresses, ids and tokens: those shipped in assets/services/settings.yaml, overlaid with the settings.yaml in
/// the user's config folder. The shipped file names and explains every setting.
struct Settings {
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string probeUrl;
    std::string shareLink;
    std::string storeId;
    std::string storeWebPrefix;
    std::string storeAppPrefix;
    std::string databaseEndpoint;
    std::string attributionToken;
    std::string playerName;
    Table pages;
    Table adUnits;

    /// Throws a `std::runtime_error` that names the file and the line of a mistake.
    static Settings Load(const Folders& folders);
};

} // namespace hk
