#include "platform/library_code.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#endif

namespace hk {

#ifdef __linux__
namespace {

/// What the system's page table tells of each page of a mapping, one word a page, in /proc/self/pagemap.
constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
constexpr std::uint64_t kSwapped = std::uint64_t{1} << 62;
/// The page is the file's, not a copy that this process made by writing to it.
constexpr std::uint64_t kFilePage = std::uint64_t{1} << 61;
/// Pages whose words are read at a time.
constexpr std::size_t kPagesARead = 4096;

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::filesystem::path file;
};

/// The process's mappings, from lines that read "start-end perms offset device inode [path]".
std::vector<Mapping> ReadMappings()
{
    std::vector<Mapping> mappings;
    std::ifstream list("/proc/self/maps");
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string range;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        Mapping mapping;
        words >> range >> mapping.permissions >> offset >> device >> inode;
        std::getline(words >> std::ws, path);
        const char* const end = range.data() + range.size();
        constexpr int kHex = 16;
        const auto [dash, error] = std::from_chars(range.data(), end, mapping.start, kHex);
        if (error != std::errc() || dash == end || *dash != '-' ||
            std::from_chars(dash + 1, end, mapping.end, kHex).ec != std::errc()) {
            continue;
        }
        mapping.file = path;
        mappings.push_back(std::move(mapping));
    }
    return mappings;
}

/// How many of the mapping's pages are in memory, all of them the file's; nothing when any page is the process's
/// own, in memory or in swap, or when the page table cannot be read.
std::optional<std::size_t> ResidentFilePages(int pageTable, const Mapping& mapping, std::size_t pageSize)
{
    std::array<std::uint64_t, kPagesARead> words{};
    std::size_t resident = 0;
    const std::size_t firstPage = mapping.start / pageSize;
    const std::size_t pages = (mapping.end - mapping.start) / pageSize;
    for (std::size_t done = 0; done < pages;) {
        const std::size_t count = std::min(kPagesARead, pages - done);
        const std::size_t bytes = count * sizeof(std::uint64_t);
        const auto at = static_cast<off_t>((firstPage + done) * sizeof(std::uint64_t));
        if (pread(pageTable, words.data(), bytes, at) != static_cast<ssize_t>(bytes)) {
            return std::nullopt;
        }
        for (std::size_t page = 0; page < count; ++page) {
            const std::uint64_t word = words[page];
            if ((word & kSwapped) != 0 || ((word & kPresent) != 0 && (word & kFilePage) == 0)) {
                return std::nullopt;
            }
            resident += (word & kPresent) != 0 ? 1 : 0;
        }
        done += count;
    }
    return resident;
}

} // namespace

std::size_t HandBackLibraryCode(std::string_view library)
{
    std::size_t handedBack = 0;
    if (library.empty()) {
        return handedBack;
    }
    const int pageTable = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pageTable < 0) {
        return handedBack;
    }
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (const Mapping& mapping : ReadMappings()) {
        if (mapping.permissions != "r-xp" || !mapping.file.filename().string().starts_with(library)) {
            continue;
        }
        const std::optional<std::size_t> resident = ResidentFilePages(pageTable, mapping, pageSize);
        // A page that was never written is the file's, and is read from it again when it is next run.
        if (resident.value_or(0) > 0 &&
            madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0) {
            handedBack += *resident * pageSize;
        }
    }
    close(pageTable);
    return handedBack;
}

#else

std::size_t HandBackLibraryCode(std::string_view /*library*/)
{
    return 0;
}

#endif

} // namespace hk
