#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hk {

/// The achievements and leaderboards that the bundled games service knows, in the order in which it lists them.
struct GamesCatalogue {
    struct Entry {
        std::string id;
        std::string name;
        std::string description;
        std::string icon;
        bool secret = false;
    };

    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;

    /// Throws a `ContentError` that names the file and the line of a mistake.
    static GamesCatalogue Load(const std::filesystem::path& file);

    /// Null for an unknown id.
    static const Entry* Find(const std::vector<Entry>& entries, const std::string& id);
};

} // namespace hk
