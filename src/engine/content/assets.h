#pragma once

#include "engine/content/data.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

namespace hk {

/// The index of the asset folders. A file is named by its path inside them, as in "rigs/hero/dovrik.yaml", and is
/// only ever looked up here, so that no stored name can reach outside. Safe to use from any thread.
class Assets {
public:
    /// Files in a later folder replace those of the same name in an earlier one.
    explicit Assets(const std::vector<std::filesystem::path>& folders);

    bool Has(std::string_view name) const;
    /// These three throw a `ContentError` for a file that is unknown or cannot be read.
    const std::filesystem::path& PathOf(std::string_view name) const;
    std::string ReadText(std::string_view name) const;
    /// Parses the file on first use, and keeps it.
    const Data& ReadYaml(std::string_view name) const;
    /// Parses the YAML file `name` and every one that it names, and those that they name in turn: a template, a rig
    /// or a particle effect, by the name that content gives it. For reading a scene's files on another thread before
    /// it is built; a file that cannot be read is left for its first use to report. Ends early once `stop` is asked.
    /// Tells, once each, the pictures that the file and the templates among those name: what its screen may show.
    std::vector<std::string> ReadYamlAhead(std::string_view name, const std::stop_token& stop) const;

    /// The files under `folder` with that extension, sorted, without either: List("rigs", ".yaml") has "hero/dovrik".
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    struct File {
        std::filesystem::path path;
        mutable std::mutex parsing;
        mutable std::unique_ptr<Data> data;
    };

    const std::pair<const std::string, File>& Lookup(std::string_view name) const;

    std::map<std::string, File, std::less<>> files;
};

/// The whole of a file of the install, named as `name` in what is thrown: a `ContentError` when it cannot be read, or
/// when it is far larger than any file that the game ships, which would hold the game up and fill the memory before it
/// failed to read as what it should be.
std::string ReadInstalledFile(const std::filesystem::path& file, std::string_view name);

/// The running engine's assets.
const Assets& GetAssets();

} // namespace hk
