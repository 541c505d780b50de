#include "platform/files.h"
#include "platform/folders.h"
#include "platform/full_disk.h"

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
    EXPECT_EQ(std::vector<fs::path>(fs::recursive_directory_iterator(folder.Path()), {}),
              (std::vector{kept.parent_path(), kept}));
}

} // namespace
} // namespace hk
