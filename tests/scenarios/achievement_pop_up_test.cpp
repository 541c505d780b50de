// The games service's card of an unlocked achievement keeps clear of what the player reads: over a run, everything
// the display shows, and in the menu its top bar.
#include "engine/render/bounds_painter.h"
#include "engine/render/drawable.h"
#include "game/data/languages.h"
#include "game/meta/header_behaviour.h"
#include "game/screens/game_view.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "scenarios/boxes.h"
#include "scenarios/menu_scenario.h"
#include "scenarios/run_screens.h"

namespace hk {
namespace {

/// The shapes of window that every screen is laid out for: 16:9, 4:3 and 21:9.
constexpr Vec2 kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}};
/// Those whose words run longest on the display and the top bar.
constexpr const char* kLongestLanguages[] = {"de", "th"};

int MenuEntryOf(std::string_view tag)
{
    return static_cast<int>(std::ranges::find(kLanguages, tag, &Language::tag) - kLanguages.begin());
}

/// Around all that a part of a screen draws.
std::optional<Rect> Drawn(const Node& part)
{
    BoundsPainter painter;
    for (Drawable* drawable : DrawOrder::Of(part).interface) {
        drawable->Draw(painter);
    }
    return painter.Drawn();
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// Each part of `parts` that the card covers, one line each.
std::vector<std::string> Covered(const Node& card, const std::vector<const Node*>& parts, const std::string& where)
{
    const Rect box = BoxOf(card);
    std::vector<std::string> faults;
    if (!Inside(box, CameraView::Interface().Visible())) {
        faults.push_back(where + ": the card runs off the screen");
    }
    for (const Node* part : parts) {
        if (const std::optional<Rect> drawn = Drawn(*part); drawn && Overlap(box, *drawn)) {
            faults.push_back(fmt::format("{}: the card covers {}", where, part->Path()));
        }
    }
    return faults;
}

template <class Base>
struct WithPopUps : Base {
    /// Signs in as the start-up does and unlocks an achievement afresh; answers the card once it has slid into its
    /// place.
    const Node& CardOfAnUnlock(const char* achievement)
    {
        ReplaceFile(Platform::Current().GetFolders().Services() / "games.json", "{}");
        Services().games.SignIn([](bool) {});
        Services().games.SetPopUpPosition(PopUpPosition::Top);
        this->Do("wait 0.1");
        Services().games.ReportProgress(achievement, AchievementProgress::kComplete, [](bool) {});
        this->Do("wait 0.8");
        const Node* card = Node::Find("AchievementPopUp")->FindChild("Card");
        EXPECT_TRUE(card != nullptr && card->IsActive()) << achievement;
        return *card;
    }
};

struct AchievementPopUpInARun : WithPopUps<RunScreens> {};

TEST_F(AchievementPopUpInARun, CoversNothingOfTheDisplay)
{
    for (const Vec2 shape : kShapes) {
        for (const char* language : kLongestLanguages) {
            // With what the display shows now and then out too: the boss's bar, the offer of a video and the bar of
            // a hold.
            for (const bool everything : {false, true}) {
                const std::string where = fmt::format("{}x{} {}{}", shape.x, shape.y, language,
                                                      everything ? " with every bar and the offer" : "");
                Quit();
                options.size = shape;
                Play();
                DataBase::SelectLanguage(MenuEntryOf(language));
                Launch();
                GameView& display = *Ui().gameView;
                if (everything) {
                    display.ShowBossBar();
                    display.ShowStayInAirBar();
                    ASSERT_TRUE(display.CanActiveButtonView()) << where;
                    Do("wait 1");
                }
                const Node& card = CardOfAnUnlock("clouds");
                std::vector<const Node*> parts;
                for (const Node* part : display.GetNode().Children()) {
                    if (part->IsActive()) {
                        parts.push_back(part);
                    }
                }
                ASSERT_GE(parts.size(), everything ? 8U : 5U) << where;
                for (const std::string& fault : Covered(card, parts, where)) {
                    ADD_FAILURE() << fault;
                }
            }
        }
    }
}

struct AchievementPopUpInTheMenu : WithPopUps<MenuScenario> {};

TEST_F(AchievementPopUpInTheMenu, LeavesTheTopBarInSight)
{
    for (const Vec2 shape : kShapes) {
        for (const char* language : kLongestLanguages) {
            const std::string where = fmt::format("{}x{} {}", shape.x, shape.y, language);
            Quit();
            options.size = shape;
            Play();
            DataBase::SelectLanguage(MenuEntryOf(language));
            Do("wait 1");
            const Node& card = CardOfAnUnlock("clouds");
            std::vector<const Node*> parts;
            for (const Node* part : Ui().headerBar->GetNode().Children()) {
                if (part->IsActive()) {
                    parts.push_back(part);
                }
            }
            ASSERT_GE(parts.size(), 4U) << where;
            for (const std::string& fault : Covered(card, parts, where)) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

} // namespace
} // namespace hk
