#include "engine/content/data.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_style.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "game/run/scene_names.h"
#include "game/screens/saving_notice_behaviour.h"
#include "platform/files.h"
#include "platform/full_disk.h"
#include "platform/prefs_store.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotice = "Your progress can't be saved right now.";
constexpr std::string_view kNoticeInGerman = "Dein Fortschritt kann gerade nicht gespeichert werden.";
constexpr int kGerman = 7;

bool IsWithin(const Node& node, const Node& ancestor)
{
    for (const Node* above = &node; above != nullptr; above = above->Parent()) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

/// The pictures and lettering of the interface that the notice lies over. A picture that fills most of the screen
/// is a backdrop or a window's dimming, and stands for nothing that the player has to see.
std::vector<std::string> CoveredByTheNotice()
{
    const Node& notice = SavingNoticeBehaviour::instance->GetNode();
    const Rect screen = notice.WorldMatrix().Enclose(notice.LocalRect());
    const Node& pill = *notice.FindChild("Notice");
    const Rect covered = pill.WorldMatrix().Enclose(pill.Get<Image>().DrawnRect());
    std::vector<std::string> found;
    for (const Drawable* drawn : DrawOrder::Collect().interface) {
        const Node& node = drawn->GetNode();
        if (IsWithin(node, notice) || drawn->color.a <= 0 || node.WorldMatrix().Determinant() == 0) {
            continue;
        }
        std::optional<Rect> shape;
        if (const auto* image = dynamic_cast<const Image*>(drawn)) {
            shape = node.WorldMatrix().Enclose(image->DrawnRect());
        } else if (const auto* label = dynamic_cast<const Text*>(drawn); label != nullptr && !label->text.empty()) {
            const TextMetrics metrics = label->Measure();
            const Vec2 center = node.LocalRect().Center();
            shape = node.WorldMatrix().Enclose({metrics.ink.min + center, metrics.ink.max + center});
        }
        const bool backdrop = shape && shape->Size().x * shape->Size().y > 0.5F * screen.Size().x * screen.Size().y;
        if (shape && !backdrop && shape->Overlaps(covered)) {
            found.push_back(node.Path());
        }
    }
    return found;
}

class Saving : public Scenario {
protected:
    fs::path Profile() const { return options.dataDir / "profile.db"; }
};

// It is seen over the menu, a window and the run, and nothing that the finger could use before is taken from it.
TEST_F(Saving, WhileProgressCannotBeSavedEveryScreenSaysSoAndPlayGoesOn)
{
    options.scene = "SceneUIGame";
    SkipTutorials();
    Do("until view DefaultView\nwait 1");
    const nlohmann::json menuButtons = State("buttons");
    EXPECT_FALSE(Shows(kNotice));
    {
        const FullDisk full;
        Do("set coins 321\nwait 0.1");
        EXPECT_TRUE(Shows(kNotice)) << "the menu";
        EXPECT_EQ(State("buttons"), menuButtons);
        Do("press Settings\nwait 1");
        EXPECT_TRUE(Shows(kNotice)) << "a window";
        Do("back\nwait 1\npress Play\nuntil view LaunchView 10\nwait 1");
        EXPECT_TRUE(Shows(kNotice)) << "the launch";
        // The language menu picks German and starts again from the splash screen.
        DataBase::SelectLanguage(kGerman);
        Scenes::Load(scenes::kSplash);
        Do("wait 1");
        EXPECT_TRUE(Shows(kNoticeInGerman)) << "in a new language";
    }
    Do("wait 0.1");
    EXPECT_FALSE(Shows(kNoticeInGerman)) << "a write that works again";
    Quit();
    EXPECT_EQ(Stored("coins"), 321);
}

// The menu, the launch and the run are laid out to the edges; the notice finds room on each at every shape.
TEST_F(Saving, TheNoticeCoversNothingOfTheMenuTheLaunchOrTheRun)
{
    SkipTutorials();
    for (const Vec2 shape : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}}) {
        Quit();
        options.size = shape;
        options.scene = "SceneUIGame";
        Do("until view DefaultView\nwait 1");
        const FullDisk full;
        const auto expectClear = [&](std::string_view screen) {
            ASSERT_TRUE(Shows(kNotice));
            EXPECT_EQ(CoveredByTheNotice(), std::vector<std::string>())
                << screen << " " << State("view") << " " << shape.x << "x" << shape.y;
        };
        Do(fmt::format("set coins {}\nwait 0.1", 300 + static_cast<int>(shape.x)));
        expectClear("the menu");
        Do("press Play\nuntil view LaunchView 10\nwait 1");
        expectClear("the launch");
        Do("play 5\nuntil view GameView 10\nwait 2");
        expectClear("the run");
    }
}

// On the consent window the notice is the only way to hear that a page did not open. That answer to his tap comes even
// while progress cannot be saved, and the lasting notice comes back once it has been read.
TEST_F(Saving, APageThatDoesNotOpenIsToldOverTheNoticeThatProgressCannotBeSaved)
{
    constexpr std::string_view kPageFailed = "The page couldn't be opened.";
    options.scene = scenes::kSplash;
    Do("wait 1.5");
    ASSERT_TRUE(CanPress("Privacy"));
    const FullDisk full;
    Do("set coins 5\nwait 0.1");
    ASSERT_TRUE(Shows(kNotice));
    Do("noprograms\npress Privacy\nwait 0.5");
    EXPECT_TRUE(Shows(kPageFailed));
    EXPECT_FALSE(Shows(kNotice));
    Do("wait 4");
    EXPECT_FALSE(Shows(kPageFailed));
    EXPECT_TRUE(Shows(kNotice));
}

// Damage to the log anywhere, even at its start, costs no more than what came after the run and the scene change.
TEST_F(Saving, AKillWithTheLogDamagedKeepsTheLastRunAndSoDoesTheBackup)
{
    SkipTutorials();
    Do("campaign 1\npress Play\nuntil view LaunchView 10\nwait 1");
    const nlohmann::json finished = Stored("GamesSessionsFullyCompleted");
    const nlohmann::json record = Stored("MaxDistance");
    // Paid by the run, and spent in the menu on what the campaign bought before the next launch.
    const nlohmann::json coins = Stored("coins");
    ASSERT_EQ(finished, 1);

    const fs::path killed = folder.Path() / "killed" / "profile.db";
    fs::create_directories(killed.parent_path());
    fs::copy_file(Profile(), killed);

    if (std::string log = ReadWholeFile(Profile().string() + "-wal").value_or(""); !log.empty()) {
        constexpr std::size_t kFirstFrame = 32;
        log.replace(kFirstFrame, 300, 300, '\x5a');
        ReplaceFile(killed.string() + "-wal", log);
    }
    const PrefsStore afterTheKill(killed);
    EXPECT_EQ(afterTheKill.GetInt("GamesSessionsFullyCompleted"), finished);
    EXPECT_EQ(afterTheKill.GetInt("MaxDistance"), record);
    EXPECT_EQ(afterTheKill.GetInt("coins"), coins);

    const fs::path backup = folder.Path() / "backup" / "profile.db";
    fs::create_directories(backup.parent_path());
    fs::copy_file(options.dataDir / "profile.bak", backup);
    EXPECT_EQ(PrefsStore(backup).GetInt("GamesSessionsFullyCompleted"), finished);
}

// Each of the notice's messages fits its box in every language, at no less than the smallest size of lettering.
TEST_F(Saving, EveryMessageOfTheNoticeFitsInEveryLanguage)
{
    options.scene = "SceneUIGame";
    Do("wait 0.1");
    const Node& message = *SavingNoticeBehaviour::instance->GetNode().FindChild("Notice")->FindChild("Message");
    const TextStyle& style = message.Get<Text>().style;
    for (const Language& language : kLanguages) {
        SetTextLanguage(std::string(language.tag));
        for (const char* key : {"TE_CannotSave", "TE_ProfileDamagedFromBackup", "TE_ProfileMissingFromBackup",
                                "TE_ProfileStartsAfresh", "TE_PageFailed"}) {
            const std::string& text = language.Texts().Find(key)->AsString();
            const TextMetrics metrics = MeasureText(text, style, message.LocalRect().Size());
            EXPECT_TRUE(!metrics.overflows && metrics.fontSize >= std::min(style.fontSize, kSmallestFontSize))
                << language.tag << " " << key << " \"" << text << "\" at " << metrics.fontSize;
        }
    }
    SetTextLanguage(std::string(kLanguages.front().tag));
}

// Whatever the start made of a profile that was not as last saved, the player hears of it once, over the first screen,
// and goes on undisturbed: the notice goes by itself and is not told again in a later scene or at the next start.
TEST_F(Saving, AStartThatDidNotFindTheProfileAsSavedTellsThePlayerOnce)
{
    constexpr std::string_view kDamaged = "Your save was damaged and kept aside. You carry on from the backup.";
    constexpr std::string_view kMissing = "Your save was missing. You carry on from the backup.";
    constexpr std::string_view kAfresh = "Your save couldn't be read and was kept aside. You start afresh.";
    struct Case {
        const char* name;
        std::function<void(const fs::path& profile, const fs::path& backup)> spoil;
        std::optional<std::string_view> told;
        bool progressKept;
    };
    const auto remove = [](const fs::path& profile) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(profile.string() + suffix);
        }
    };
    const std::vector<Case> cases{
        {"sound", [](const fs::path&, const fs::path&) {}, std::nullopt, true},
        {"damaged, with a sound backup", [](const fs::path& profile, const fs::path&) { ReplaceFile(profile, "junk"); },
         kDamaged, true},
        {"missing, with a sound backup", [&](const fs::path& profile, const fs::path&) { remove(profile); }, kMissing,
         true},
        // As a kill would leave it once the backup was in place and before the game had stored anything.
        {"damaged, and restored by a start that stopped at once",
         [](const fs::path& profile, const fs::path&) {
             ReplaceFile(profile, "junk");
             const PrefsStore stopped(profile);
         },
         kDamaged, true},
        {"damaged, the backup too",
         [](const fs::path& profile, const fs::path& backup) {
             ReplaceFile(profile, "junk");
             ReplaceFile(backup, "junk");
         },
         kAfresh, false},
        {"missing, the backup damaged",
         [&](const fs::path& profile, const fs::path& backup) {
             remove(profile);
             ReplaceFile(backup, "junk");
         },
         kAfresh, false},
        {"damaged, and no backup",
         [](const fs::path& profile, const fs::path& backup) {
             ReplaceFile(profile, "junk");
             fs::remove(backup);
         },
         kAfresh, false},
    };
    const auto showsAny = [&] { return Shows(kDamaged) || Shows(kMissing) || Shows(kAfresh); };
    SkipTutorials();
    options.scene = "SceneUIGame";
    Do("until view DefaultView\nset coins 321\nwait 0.1");
    Quit();
    // The next start makes the backup from what the first one stored.
    ASSERT_EQ(Stored("coins"), 321);
    Quit();
    const fs::path saved = folder.Path() / "saved";
    fs::copy(options.dataDir, saved);
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.name);
        fs::remove_all(options.dataDir);
        fs::copy(saved, options.dataDir);
        spoilt.spoil(Profile(), options.dataDir / "profile.bak");
        Do("until view DefaultView 10");
        if (spoilt.told) {
            EXPECT_TRUE(Shows(*spoilt.told));
        }
        EXPECT_EQ(showsAny(), spoilt.told.has_value());
        EXPECT_EQ(Stored("coins") == 321, spoilt.progressKept);
        const nlohmann::json buttons = State("buttons");
        Do("wait 10");
        EXPECT_EQ(State("buttons"), buttons) << "nothing taken from the finger";
        EXPECT_FALSE(showsAny()) << "gone by itself";
        Scenes::Load(scenes::kSplash);
        Do("wait 1");
        EXPECT_FALSE(showsAny()) << "told again in another scene";
        Quit();
        Do("until view DefaultView 10");
        EXPECT_FALSE(showsAny()) << "told again at the next start";
        Quit();
    }
}

// The opening, the comic and the loading title go by on their own and may take the whole of a few seconds: the
// notice stays until the player has had a screen that waits for him, in front, long enough to read it, even if that
// is only at the next start.
TEST_F(Saving, TheStartNoticeLastsUntilThePlayerHasHadTimeToReadIt)
{
    constexpr std::string_view kDamaged = "Your save was damaged and kept aside. You carry on from the backup.";
    SkipTutorials();
    options.scene = "SceneUIGame";
    Do("until view DefaultView\nwait 0.1");
    Quit();
    // The next start makes the backup.
    Do("wait 0.1");
    Quit();
    ReplaceFile(Profile(), "junk");
    options.scene.clear();
    Do("wait 1");
    ASSERT_TRUE(Shows(kDamaged));
    // The player leaves over the opening: the next start, which finds the profile sound, still owes him the news.
    Quit();
    Do("wait 0.1");
    for (int tries = 0; tries < 120; ++tries) {
        const std::string scene = State("scene");
        if (scene != scenes::kOpening && scene != scenes::kComic && scene != scenes::kSplash) {
            break;
        }
        Do("wait 0.5");
    }
    ASSERT_NE(State("scene"), scenes::kSplash);
    EXPECT_TRUE(Shows(kDamaged)) << "still up when the first screen that waits for the player comes";
    Do("wait 4\nbackground\nwait 20\nforeground\nwait 2");
    EXPECT_TRUE(Shows(kDamaged)) << "ran out while the window was behind another";
    Do("wait 4");
    EXPECT_FALSE(Shows(kDamaged)) << "gone by itself";
}

} // namespace
} // namespace hk
