#include "engine/content/assets.h"
#include "engine/core/content_error.h"
#include "engine/render/svg_document.h"

#include <fmt/format.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace hk {
namespace {

class ReadingAhead : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        // A scene that names a template by `from` and another by a field; they name a rig, a particle effect, a
        // broken template and themselves. Nothing names `templates/unused`. Pictures are named by the scene, by the
        // templates (one of them twice), by the rig and the particle effect, and by what nothing names.
        Write(
            {{"scenes/Menu.yaml", "nodes: [{name: Top, from: hud}, {components: {Spawner: {what: enemies/bomb}}}, "
                                  "{components: {Image: {picture: sky}}}]"},
             {"templates/hud.yaml", "name: Hud\ncomponents: {Rig: {rig: hero}, Particles: {from: sparks}, "
                                    "Image: {picture: ui/coin}}"},
             {"templates/enemies/bomb.yaml",
              "name: Bomb\ncomponents: {Image: {picture: ui/coin}}\nchildren: [{from: enemies/bomb}, {from: broken}]"},
             {"templates/broken.yaml", "name: [unclosed"},
             {"templates/unused.yaml", "name: Unused\npicture: unseen"},
             {"rigs/hero.yaml", "name: Hero\nsheet: hero"},
             {"particles/sparks.yaml", "name: Sparks\npictures: [spark]"},
             {"art/sky.svg", ""},
             {"art/ui/coin.svg", ""},
             {"art/hero.svg", ""},
             {"art/spark.svg", ""},
             {"art/unseen.svg", ""}});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::map<std::string, std::string>& files) const
    {
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << text;
        }
    }

    /// Writes every readable file anew, so that only what was parsed before still reads as it was.
    void ChangeEveryFile() const
    {
        for (const char* name : {"scenes/Menu.yaml", "templates/hud.yaml", "templates/enemies/bomb.yaml",
                                 "templates/unused.yaml", "rigs/hero.yaml", "particles/sparks.yaml"}) {
            Write({{name, "name: Changed"}});
        }
    }

    std::string NameIn(const Assets& assets, std::string_view file) const
    {
        const Data& data = assets.ReadYaml(file);
        return data.Find("name") != nullptr ? data["name"].text : "(a scene)";
    }

    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("hollowkite-reading-ahead-{}", getpid());
};

TEST_F(ReadingAhead, ParsesWhatTheFileNamesInTurnAndLeavesFaultsToTheFirstUse)
{
    const Assets assets({folder});
    std::vector<std::string> pictures = assets.ReadYamlAhead("scenes/Menu.yaml", {});
    ChangeEveryFile();
    // What the scene's screen may show: not the rig's sheet, nor what a particle effect draws at sizes of its own.
    std::ranges::sort(pictures);
    EXPECT_EQ(pictures, (std::vector<std::string>{"sky", "ui/coin"}));

    EXPECT_EQ(NameIn(assets, "scenes/Menu.yaml"), "(a scene)");
    EXPECT_EQ(NameIn(assets, "templates/hud.yaml"), "Hud");
    EXPECT_EQ(NameIn(assets, "templates/enemies/bomb.yaml"), "Bomb");
    EXPECT_EQ(NameIn(assets, "rigs/hero.yaml"), "Hero");
    EXPECT_EQ(NameIn(assets, "particles/sparks.yaml"), "Sparks");
    // Not named by a path that content gives to a file of its kind, so read only on first use.
    EXPECT_EQ(NameIn(assets, "templates/unused.yaml"), "Changed");
    // The broken file is not kept as if it were empty: its use still fails, and names it.
    try {
        assets.ReadYaml("templates/broken.yaml");
        ADD_FAILURE() << "a broken file was read";
    } catch (const ContentError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("templates/broken.yaml:")) << error.what();
    }
}

TEST_F(ReadingAhead, StopsOnceAsked)
{
    const Assets assets({folder});
    std::stop_source stop;
    stop.request_stop();
    assets.ReadYamlAhead("scenes/Menu.yaml", stop.get_token());
    ChangeEveryFile();
    EXPECT_EQ(NameIn(assets, "templates/hud.yaml"), "Changed");
}

/// What a walk of `folder` told ("" for nothing), made in a child process that file modes apply to: as root, which
/// reads any folder, the child becomes user and group 65534 and is given all of `top`. Nothing where it cannot.
std::optional<std::string> WalkAsNobody(const std::filesystem::path& top, const std::filesystem::path& folder)
{
    constexpr int kCannotChangeUser = 99;
    std::array<int, 2> told{};
    if (pipe(told.data()) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0) {
            int refused = lchown(top.c_str(), kNobody, kNobody);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
                refused |= lchown(entry.path().c_str(), kNobody, kNobody);
            }
            if (refused != 0 || setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
                _exit(kCannotChangeUser);
            }
        }
        std::string message;
        try {
            const Assets assets({folder});
        } catch (const ContentError& error) {
            message = error.what();
        } catch (const std::exception& error) {
            message = std::string("unforeseen: ") + error.what();
        }
        const bool written = write(told[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(written ? 0 : 1);
    }
    close(told[1]);
    std::string message;
    std::array<char, 512> chunk{};
    for (ssize_t size = 0; (size = read(told[0], chunk.data(), chunk.size())) > 0;) {
        message.append(chunk.data(), static_cast<std::size_t>(size));
    }
    close(told[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotChangeUser) {
        return std::nullopt;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return message;
}

/// A folder of the install that cannot be read is told as a broken install, named, and not as something unforeseen.
TEST(AssetFolders, OneThatCannotBeReadIsNamed)
{
    const std::filesystem::path top =
        std::filesystem::path(testing::TempDir()) / fmt::format("hollowkite-unreadable-{}", getpid());
    const std::filesystem::path folder = top / "assets";
    const struct {
        std::filesystem::path locked;
        std::filesystem::path named;
    } cases[] = {{folder / "art/title", folder / "art/title"}, {folder, folder}, {top, folder}};
    for (const auto& [locked, named] : cases) {
        SCOPED_TRACE(locked);
        std::filesystem::remove_all(top);
        std::filesystem::create_directories(folder / "art/title");
        std::ofstream(folder / "art/title/emblem.svg") << "<svg/>";
        std::ofstream(folder / "art/sky.svg") << "<svg/>";
        // A link to nothing names no asset, and does not stop the walk.
        std::filesystem::create_symlink(folder / "art/gone.svg", folder / "art/link.svg");
        EXPECT_TRUE(Assets({folder}).Has("art/title/emblem.svg"));
        EXPECT_FALSE(Assets({folder}).Has("art/link.svg"));
        const std::optional<std::string> unlocked = WalkAsNobody(top, folder);
        if (!unlocked || !unlocked->empty()) {
            std::filesystem::remove_all(top);
            GTEST_SKIP() << "file modes cannot be made to apply here: " << unlocked.value_or("no other user");
        }

        std::filesystem::permissions(locked, std::filesystem::perms::none);
        const std::string told = WalkAsNobody(top, folder).value_or("");
        EXPECT_TRUE(told.starts_with(named.string() + ": cannot be read: ")) << told;
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
    std::filesystem::remove_all(top);
}

/// A file far larger than any that the game ships is not one of its files: it is told as broken before it is read,
/// which would take the memory and hold the game up for a long while before it failed to parse.
TEST(AssetFiles, OneFarLargerThanAnyOfTheGameIsToldUnread)
{
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("hollowkite-large-{}", getpid());
    std::filesystem::remove_all(folder);
    for (const char* name : {"scenes/Large.yaml", "art/large.svg"}) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << "name: Large\n";
        // A sparse file: it takes no room on the disk.
        std::filesystem::resize_file(folder / name, std::uintmax_t{200} << 20);
    }
    const Assets assets({folder});
    const std::pair<const char*, std::function<void()>> readers[] = {
        {"scenes/Large.yaml", [&] { assets.ReadYaml("scenes/Large.yaml"); }},
        {"art/large.svg", [&] { SvgDocument(assets.PathOf("art/large.svg")); }},
    };
    for (const auto& [name, read] : readers) {
        std::string told = "nothing";
        try {
            read();
        } catch (const ContentError& error) {
            told = error.what();
        }
        EXPECT_NE(told.find(fmt::format("{}: holds 200 MiB, far more than a file of the game", name)),
                  std::string::npos)
            << told;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace hk
