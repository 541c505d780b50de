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

    /// The service's own words on its screens.
    struct Words {
        /// Takes `{unlocked}` and `{total}`.
        std::string achievements;
        std::string leaderboards;
        /// Stands in an empty list.
        std::string noScores;
        /// What the player is called on the boards while he has given no name of his own.
        std::string player;
    };

    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;
    Words words;

    /// Throws a `ContentError` that names the file and the line of a mistake.
    static GamesCatalogue Load(const std::filesystem::path& file);

    /// Puts the texts of another language in place of these: every name, description and word, for exactly the ids
    /// that this catalogue has. Throws a `ContentError` that names the file and what is missing, unknown or wrong.
    void Translate(const std::filesystem::path& file);

    /// Null for an unknown id.
    static const Entry* Find(const std::vector<Entry>& entries, const std::string& id);
};

} // namespace hk
