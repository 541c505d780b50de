#include "engine/content/assets.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace hk {
namespace {

/// Many times the largest file that the game ships.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

/// Where the files are that content names by a path of their own, as `enemies/bomb`.
constexpr std::array kNamedFolders{"templates", "rigs", "particles"};

void ForEachScalar(const Data& data, const std::function<void(const std::string&)>& visit)
{
    if (data.IsScalar()) {
        visit(data.text);
    }
    for (const Data& item : data.items) {
        ForEachScalar(item, visit);
    }
}

} // namespace

Assets::Assets(const std::vector<std::filesystem::path>& folders)
{
    namespace fs = std::filesystem;
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            throw ContentError(error && error != std::errc::no_such_file_or_directory
                                   ? fmt::format("{}: cannot be read: {}", folder.string(), error.message())
                                   : folder.string() + ": no such asset folder");
        }
        // A folder of them that cannot be read is as broken an install as one that is missing. The walk stops at the
        // first, which is the last folder it went into, or the one that holds the last file it saw.
        fs::path reached = folder;
        for (fs::recursive_directory_iterator entry(folder, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            // The kind that the walk read with the name, where it could; the file's own status otherwise.
            const bool isFolder = entry->is_directory(error);
            const bool isFile = !error && entry->is_regular_file(error);
            if (error == std::errc::no_such_file_or_directory) {
                // A link to nothing, or a file that went as the walk passed, names no asset.
                error.clear();
                continue;
            }
            if (error) {
                reached = entry->path();
                break;
            }
            reached = isFolder ? entry->path() : entry->path().parent_path();
            if (isFile) {
                files[entry->path().lexically_relative(folder).generic_string()].path = entry->path();
            }
        }
        if (error) {
            throw ContentError(fmt::format("{}: cannot be read: {}", reached.string(), error.message()));
        }
    }
}

bool Assets::Has(std::string_view name) const
{
    return files.contains(name);
}

const std::filesystem::path& Assets::PathOf(std::string_view name) const
{
    return Lookup(name).second.path;
}

std::string Assets::ReadText(std::string_view name) const
{
    return ReadInstalledFile(PathOf(name), name);
}

std::string ReadInstalledFile(const std::filesystem::path& file, std::string_view name)
{
    const std::ifstream stream(file, std::ios::binary);
    // A folder opens as a file, and has no size.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!stream || error) {
        throw ContentError(fmt::format("{}: cannot be read", name));
    }
    if (size > kLargestFile) {
        throw ContentError(fmt::format("{}: holds {} MiB, far more than a file of the game", name, size >> 20));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

const Data& Assets::ReadYaml(std::string_view name) const
{
    const auto& [lastingName, file] = Lookup(name);
    const std::scoped_lock lock(file.parsing);
    if (!file.data) {
        file.data = std::make_unique<Data>(Data::Parse(ReadText(name), lastingName));
    }
    return *file.data;
}

std::vector<std::string> Assets::ReadYamlAhead(std::string_view name, const std::stop_token& stop) const
{
    std::set<std::string, std::less<>> seen{std::string(name)};
    std::vector<std::string> due{std::string(name)};
    std::vector<std::string> pictures;
    while (!due.empty() && !stop.stop_requested()) {
        const std::string file = std::move(due.back());
        due.pop_back();
        const Data* data = nullptr;
        try {
            data = &ReadYaml(file);
        } catch (const std::exception&) {
            // Its first use parses it again, and reports the fault where it can be handled.
            continue;
        }
        // A rig names the parts of its sheet, and a particle effect pictures drawn at sizes of its own.
        const bool shows = !file.starts_with("rigs/") && !file.starts_with("particles/");
        ForEachScalar(*data, [&](const std::string& text) {
            bool namesAFile = false;
            for (const char* folder : kNamedFolders) {
                std::string named = fmt::format("{}/{}.yaml", folder, text);
                if (Has(named)) {
                    namesAFile = true;
                    if (seen.insert(named).second) {
                        due.push_back(std::move(named));
                    }
                }
            }
            // A name that is a rig's is not taken for the sheet of the same name.
            if (std::string picture = fmt::format("art/{}.svg", text);
                shows && !namesAFile && !seen.contains(picture) && Has(picture)) {
                seen.insert(std::move(picture));
                pictures.push_back(text);
            }
        });
    }
    return pictures;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const
{
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
        if (const std::string& name = file->first; name.ends_with(extension)) {
            names.push_back(name.substr(prefix.size(), name.size() - prefix.size() - extension.size()));
        }
    }
    return names;
}

const std::pair<const std::string, Assets::File>& Assets::Lookup(std::string_view name) const
{
    const auto found = files.find(name);
    if (found == files.end()) {
        throw ContentError(fmt::format("{}: no such asset", name));
    }
    return *found;
}

} // namespace hk
