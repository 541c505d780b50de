/*
 * Reads and writes whole files, reporting failures as exceptions derived from
 * `std::runtime_error`. `WriteAnew` does the writing for both `WriteWholeFile` and `ReplaceFile`;
 * the latter writes a draft beside the target and then renames it over the old file. `StableId`
 * builds on reading and replacing, but logs failures instead of passing them on.
 */
#include "platform/files.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

namespace hk {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void Fail(std::string_view action, const fs::path& file)
{
    // Saved first, because formatting the message may change `errno`.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
}

/// Writes `file` as `WriteWholeFile` does, and names `named` when it fails.
void WriteAnew(const fs::path& file, std::string_view content, const fs::path& named)
{
    // The "x" mode below refuses an existing file, so the old one has to go first. If the path is
    // a symbolic link, the link is removed and its target is left alone.
    fs::remove(file);
    try {
        File output(std::fopen(file.c_str(), "wbxe"), &std::fclose);
        // The order matters: `fflush` hands the buffered bytes to the system before `fdatasync`
        // puts them on the disk. `release` gives up ownership, so the file is not closed a second
        // time.
        if (!output || std::fwrite(content.data(), 1, content.size(), output.get()) != content.size() ||
            std::fflush(output.get()) != 0 || fdatasync(fileno(output.get())) != 0 ||
            std::fclose(output.release()) != 0) {
            Fail("write", named);
        }
    } catch (const std::runtime_error&) {
        // Whatever failed, the file goes with it: a full disk leaves no empty files about.
        std::error_code ignored;
        fs::remove(file, ignored);
        throw;
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    const File input(std::fopen(file.c_str(), "rbe"), &std::fclose);
    if (!input) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("read", file);
    }
    std::string content;
    std::array<char, 16384> chunk{};
    while (const std::size_t size = std::fread(chunk.data(), 1, chunk.size(), input.get())) {
        content.append(chunk.data(), size);
    }
    // `fread` returns 0 both at the end and on an error, so only this check tells a complete file
    // from one cut short.
    if (std::ferror(input.get())) {
        Fail("read", file);
    }
    return content;
}

void WriteWholeFile(const fs::path& file, std::string_view content)
{
    WriteAnew(file, content, file);
}

void ReplaceFile(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    // In the same folder, and so normally on the same file system, where a rename replaces the
    // target in one step.
    const fs::path draft = file.string() + ".new";
    // The draft is on the disk before the rename, and errors in writing it name the real file.
    WriteAnew(draft, content, file);
    try {
        fs::rename(draft, file);
    } catch (const std::runtime_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

fs::path UnusedPath(const fs::path& folder, std::string_view stem, std::string_view extension)
{
    for (int number = 1;; ++number) {
        fs::path candidate = folder / fmt::format("{}-{}{}", stem, number, extension);
        // `symlink_status` does not follow links, so a link whose target is gone still counts as
        // taken.
        if (!fs::exists(fs::symlink_status(candidate))) {
            return candidate;
        }
    }
}

std::string StableId(const fs::path& file)
{
    std::random_device random;
    // Made before the file is read, so there is an id to return whatever fails below.
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    try {
        std::string stored = ReadWholeFile(file).value_or("");
        // Without any other character the search gives `npos`, and `npos` + 1 is 0, so a blank
        // file becomes empty and gets a new id. "abc\n" is cut at 3.
        stored.erase(stored.find_last_not_of(" \r\n") + 1);
        if (!stored.empty()) {
            return stored;
        }
        ReplaceFile(file, id + "\n");
    } catch (const std::runtime_error& error) {
        // A file that exists but cannot be read ends up here before `ReplaceFile`, so its id is
        // not overwritten.
        log::Warning("{}", error.what());
    }
    return id;
}

} // namespace hk
