#include "engine/content/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace hk {

Assets::Assets(const std::vector<std::filesystem::path>& folders)
{
    for (const std::filesystem::path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) {
            throw ContentError(folder.string() + ": no such asset folder");
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files[entry.path().lexically_relative(folder).generic_string()].path = entry.path();
            }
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
    const std::ifstream stream(PathOf(name), std::ios::binary);
    if (!stream) {
        throw ContentError(fmt::format("{}: cannot be read", name));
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
