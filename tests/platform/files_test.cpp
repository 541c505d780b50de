/*
 * Checks that ReplaceFile leaves the old file whole when the disk is full, and that FullDisk, with
 * which the tests simulate this, loses none of the output written meanwhile.
 */
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/full_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace hk {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFileTest, OnAFullDiskTheOldContentStaysAndNothingElseIsLeft)
{
    const TemporaryFolder folder;
    const fs::path kept = folder.Path() / "services" / "database.json";
    ReplaceFile(kept, "old");
    {
        const FullDisk full;
        EXPECT_THROW(ReplaceFile(kept, "new"), std::runtime_error);
        EXPECT_THROW(ReplaceFile(folder.Path() / "notifications.json", "new"), std::runtime_error);
    }
    EXPECT_EQ(ReadWholeFile(kept), "old");
    // The listing holds the folder and the old file alone, so neither a temporary file nor an
    // empty notifications.json was left.
    EXPECT_EQ(std::vector<fs::path>(fs::recursive_directory_iterator(folder.Path()), {}),
              (std::vector{kept.parent_path(), kept}));
}

TEST(FullDiskTest, KeepsWhatTheTestWritesToAFileMeanwhile)
{
    // The output goes to a file, as when a run's output is kept: a report written while the disk is full still lands.
    const TemporaryFolder folder;
    const fs::path output = folder.Path() / "output.txt";
    // Text still buffered belongs to the real output, so it goes out before the descriptor is
    // exchanged.
    std::fflush(stdout);
    const int terminal = dup(STDOUT_FILENO);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    close(file);
    std::printf("before\n");
    std::fflush(stdout);
    {
        // Built after the exchange, because it looks at construction whether standard output is a
        // regular file.
        const FullDisk full;
        std::printf("meanwhile\n");
        std::fflush(stdout);
        // Shows that the limit really holds while the output is being kept.
        EXPECT_THROW(ReplaceFile(folder.Path() / "other.json", "new"), std::runtime_error);
    }
    std::fflush(stdout);
    dup2(terminal, STDOUT_FILENO);
    close(terminal);
    EXPECT_EQ(ReadWholeFile(output), "before\nmeanwhile\n");
}

} // namespace
} // namespace hk
