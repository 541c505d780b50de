/*
 * Checks by the kernel's own figures that HandBackLibraryCode gives up the resident pages of the
 * library it is told, and that the code still works afterwards. One test maps small files of known
 * content under library names, the other uses the loaded SQLite. FiguresOf reads /proc/self/smaps
 * before and after. A page counts as resident once it is touched, so the order of reads and
 * measurements matters.
 */
#include "platform/folders.h"
#include "platform/library_code.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace hk {
namespace {

namespace fs = std::filesystem;

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

/// What the system's list of mappings says of the one that holds `address`.
struct MappingFigures {
    fs::path file;
    std::size_t residentBytes = 0;
};

// Walks the list line by line. A header gives a range of addresses, and the fields below it belong
// to that range until the next header. An address in no mapping gives an empty path and 0 bytes.
MappingFigures FiguresOf(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream list("/proc/self/smaps");
    bool inside = false;
    MappingFigures figures;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // A header starts with a range such as 7f10-7f20. The names of fields end in a colon,
        // which keeps one with a dash from being taken for a range.
        if (const std::size_t dash = first.find('-'); dash != std::string::npos && !first.ends_with(':')) {
            // The end of a range lies just outside it, so an address equal to the end belongs to
            // the next mapping.
            inside = std::stoull(first.substr(0, dash), nullptr, 16) <= at &&
                     at < std::stoull(first.substr(dash + 1), nullptr, 16);
            if (inside) {
                std::string skipped;
                std::string path;
                // Skips the permissions, offset, device and inode. The rest of the line is the
                // path, taken whole because it may contain spaces.
                words >> skipped >> skipped >> skipped >> skipped;
                std::getline(words >> std::ws, path);
                figures.file = path;
            }
        } else if (inside && first == "Rss:") {
            std::size_t kibibytes = 0;
            words >> kibibytes;
            // The kernel writes "kB" but counts in units of 1024 bytes.
            figures.residentBytes = kibibytes * 1024;
        }
    }
    return figures;
}

/// Whether a file in `folder` can be mapped executable, which a file system mounted without that refuses.
bool CanRunFilesIn(const fs::path& folder)
{
    const fs::path file = folder / "runnable";
    std::ofstream(file, std::ios::binary) << std::string(kPage, '\0');
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    void* const mapped = mmap(nullptr, kPage, PROT_READ | PROT_EXEC, MAP_PRIVATE, descriptor, 0);
    // A mapping outlives its descriptor and the file's name, so both can go before the result is
    // examined, and neither is left behind on failure.
    close(descriptor);
    fs::remove(file);
    if (mapped == MAP_FAILED) {
        return false;
    }
    munmap(mapped, kPage);
    return true;
}

/// A file of `pages` pages, each filled with its own number from 1 up, mapped private and executable, every page read.
class MappedFile {
public:
    MappedFile(const fs::path& file, std::size_t pages, bool writeFirstPage) : size(pages * kPage)
    {
        // A second mapping uses the file as it stands. Writing it again would truncate it beneath
        // the first one.
        if (!fs::exists(file)) {
            std::string content;
            for (std::size_t page = 0; page < pages; ++page) {
                // Counting from 1 leaves no page of zeros, so a page that came back blank instead
                // of from the file would change the sum.
                content.append(kPage, static_cast<char>(page + 1));
            }
            std::ofstream(file, std::ios::binary) << content;
        }
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        // Written before it is made executable, as a relocated page or a debugger's breakpoint would be.
        const int protection = writeFirstPage ? PROT_READ | PROT_WRITE : PROT_READ | PROT_EXEC;
        void* const mapped = mmap(nullptr, size, protection, MAP_PRIVATE, descriptor, 0);
        close(descriptor);
        if (mapped == MAP_FAILED) {
            throw std::runtime_error("cannot map " + file.string());
        }
        // Volatile makes the compiler carry out each read, even in the constructor, where the sum
        // is thrown away.
        bytes = static_cast<volatile char*>(mapped);
        if (writeFirstPage) {
            // The mapping is private, so this write gives the process its own copy of the first
            // page and leaves the file alone.
            bytes[0] = 'w';
            mprotect(mapped, size, PROT_READ | PROT_EXEC);
        }
        // Touches each page, so that the whole mapping is resident when it is first measured.
        Sum();
    }
    ~MappedFile() { munmap(const_cast<char*>(bytes), size); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Reads every page, and adds up what it holds.
    std::size_t Sum() const
    {
        std::size_t sum = 0;
        for (std::size_t at = 0; at < size; ++at) {
            sum += static_cast<unsigned char>(bytes[at]);
        }
        return sum;
    }
    char First() const { return bytes[0]; }
    std::size_t Resident() const { return FiguresOf(const_cast<char*>(bytes)).residentBytes; }

private:
    std::size_t size;
    volatile char* bytes = nullptr;
};

TEST(HandBackLibraryCodeTest, HandsBackOnlyTheNamedLibrarysPagesThatAreTheFilesOwn)
{
    constexpr std::size_t kPages = 4;
    const TemporaryFolder folder;
    if (!CanRunFilesIn(folder.Path())) {
        GTEST_SKIP() << "files in " << folder.Path() << " cannot be mapped executable";
    }
    // The first two map the same file and differ only in the written page; the third has the same
    // content under another name.
    const MappedFile untouched(folder.Path() / "libcode-fixture.so.1", kPages, false);
    const MappedFile written(folder.Path() / "libcode-fixture.so.1", kPages, true);
    const MappedFile other(folder.Path() / "libother-fixture.so.1", kPages, false);
    // Pages filled with 1 to 4 add up to 10 times the page size, which is 40960 for pages of 4096
    // bytes.
    const std::size_t sum = untouched.Sum();
    // Without this starting point, the 0 measured later would prove nothing.
    ASSERT_EQ(untouched.Resident(), kPages * kPage);
    ASSERT_EQ(written.Resident(), kPages * kPage);

    // The result counts the untouched mapping alone, which is 16384 bytes for pages of 4096.
    EXPECT_EQ(HandBackLibraryCode("libcode-fixture"), kPages * kPage);
    // Measured before the next Sum, which would bring the pages back.
    EXPECT_EQ(untouched.Resident(), 0);
    // A mapping that holds a page of the process's own keeps all of its pages, and the written one as written.
    EXPECT_EQ(written.Resident(), kPages * kPage);
    EXPECT_EQ(written.First(), 'w');
    EXPECT_EQ(other.Resident(), kPages * kPage);
    // What was handed back is read from the file again.
    EXPECT_EQ(untouched.Sum(), sum);
    EXPECT_EQ(untouched.Resident(), kPages * kPage);

    EXPECT_EQ(HandBackLibraryCode(""), 0);
    EXPECT_EQ(other.Resident(), kPages * kPage);
}

TEST(HandBackLibraryCodeTest, ALibraryRunsAgainOnceItsCodeIsHandedBack)
{
    // Opens a new database in memory each time, so each call runs the library from opening to
    // closing. A step that fails gives 0 and not 42.
    const auto answer = [] {
        sqlite3* connection = nullptr;
        sqlite3_open(":memory:", &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "SELECT 6 * 7", -1, &statement, nullptr);
        const int result = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return result;
    };
    ASSERT_EQ(answer(), 42);
    // The address of a function of the library leads to the mapping that holds its code.
    const void* const code = reinterpret_cast<const void*>(&sqlite3_prepare_v2);
    const MappingFigures before = FiguresOf(code);
    // If SQLite were linked into the test itself, the address would lie in the program's own file
    // and the figures would describe the wrong mapping.
    ASSERT_TRUE(before.file.filename().string().starts_with("libsqlite3")) << before.file;
    ASSERT_GT(before.residentBytes, 0);

    // No call to SQLite may come between the measurement and this line, or more pages could have
    // become resident.
    EXPECT_EQ(HandBackLibraryCode("libsqlite3"), before.residentBytes);
    EXPECT_EQ(FiguresOf(code).residentBytes, 0);
    // Running the same query brings the needed pages in again, which the figure below confirms.
    EXPECT_EQ(answer(), 42);
    EXPECT_GT(FiguresOf(code).residentBytes, 0);
}

} // namespace
} // namespace hk
