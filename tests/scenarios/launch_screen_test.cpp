/*
 * Scenarios for the screen between the menu and the run, with its gauge, boosters, lessons and
 * aircraft. Some tests tap the gauge by the angle of its arrow and read the score; others compare
 * drawn boxes at three screen shapes. World boxes are brought into interface coordinates before
 * they are compared with words or dialogues. The window size is changed after `Quit`, and the next
 * `Do` plays at the new size.
 */
#include "engine/core/enum_names.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/systems.h"
#include "engine/text/text_mesh.h"
#include "game/data/languages.h"
#include "game/player/aircraft.h"
#include "game/player/hero_bounds.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/effects/vfx_notification_text.h"
#include "game/screens/launch_view.h"
#include "scenarios/boxes.h"
#include "scenarios/run_screens.h"

namespace hk {
namespace {

class LaunchScreen : public RunScreens {
protected:
    void TapWhenArrowIsBetween(float low, float high)
    {
        const Node& arrow = *Node::Find("Arrow");
        // A failed assertion leaves just this helper, without the tap. The test itself goes on and
        // then fails on its score.
        ASSERT_TRUE(Play().WaitUntil([&] { return arrow.LocalAngles().z >= low && arrow.LocalAngles().z <= high; }, 5));
        Do("tap");
    }
};

TEST_F(LaunchScreen, EachZoneScoresItsPointsAndTheThirdTapJumps)
{
    Do("wait 1");
    const LaunchView& view = *Ui().launchView;
    // Angles 200 to 240 score 1, 116 to 128 score 2, and 90 to 97 score 3, so the total goes 1, 3,
    // 6. The gauge is finished by the third tap, not the second.
    TapWhenArrowIsBetween(200, 240);
    EXPECT_EQ(view.GetTotalGaugeScore(), 1);
    TapWhenArrowIsBetween(116, 128);
    EXPECT_EQ(view.GetTotalGaugeScore(), 1 + 2);
    EXPECT_FALSE(view.IsMiniGameFinished());
    TapWhenArrowIsBetween(90, 97);
    EXPECT_EQ(view.GetTotalGaugeScore(), 1 + 2 + 3);
    Do("until view GameView 5");
}

TEST_F(LaunchScreen, TheGaugeTutorialCountsOnlyTheTapsThatItAsksFor)
{
    Forget(Tutorials::Gauge);
    Do("wait 0.7\ntap");
    for (const char* lesson : {"Tap three times", "the second one", "we did it"}) {
        Do("until tutorial true 5\nback");
        EXPECT_TRUE(Shows(lesson));
        EXPECT_EQ(State("view"), "LaunchView");
        // Two taps per lesson, of which one may count: the final 9 is what three taps in the best
        // zone score. The `back` above must not leave the screen while a lesson is up.
        Do("tap\ntap");
    }
    EXPECT_EQ(Ui().launchView->GetTotalGaugeScore(), 9);
}

/// Where something drawn in the world lies on the interface.
Rect OnInterface(const Rect& world)
{
    // The way leads from the world through screen coordinates, because the world and the interface
    // are seen by different cameras.
    const auto onInterface = [](Vec2 point) {
        return Vec2(CameraView::Interface().ScreenToWorld(Camera::MainView().WorldToScreen(Vec3(point, 0))));
    };
    const Vec2 first = onInterface(world.min);
    const Vec2 second = onInterface(world.max);
    // Sorting each axis anew keeps `min` below `max` even if the conversion swaps the corners.
    return {glm::min(first, second), glm::max(first, second)};
}

TEST_F(LaunchScreen, EachLessonOfTheLaunchHidesNeitherTheSceneNorWhatItIsAbout)
{
    // Each lesson comes with the steps that bring it up on a fresh launch screen.
    const std::pair<Tutorials, const char*> lessons[] = {
        {Tutorials::Gauge, "wait 0.7\ntap"},
        {Tutorials::StayInAir, "set Char_Mechanic \"StayInAir\"\nwait 1"},
        {Tutorials::Booster_ActivateRaquet, "set raquetBoost 1\nwait 0.7"},
    };
    // The shapes are 16:9, 21:9 and 4:3, so both a wider and a narrower screen than the usual one
    // are covered.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        for (const auto& [tutorial, script] : lessons) {
            Quit();
            options.size = size;
            Forget(tutorial);
            Do(fmt::format("set GamesSessionsFullyCompleted 5\n{}\nuntil tutorial true 5\nwait 0.3", script));
            // The lesson stays on show for the checks below, but is stored as done. Otherwise it
            // would still be due in the next case, which forgets just its own lesson.
            DataBase::SetTutorialDone(tutorial);
            const std::string where = fmt::format("{} at {}x{}", EnumName(tutorial), size.x, size.y);
            const Rect screen = CameraView::Interface().Visible();
            const Rect lesson = BoxOf(*Node::Find("Dialogue"));
            for (const Drawable* drawn : DrawOrder::Collect().interface) {
                const Rect box = BoxOf(drawn->GetNode());
                // A box that holds two opposite corners of the screen holds all of it. Invisible
                // covers, with an alpha of 0, are let through.
                const bool coversTheScreen = box.Contains(screen.min) && box.Contains(screen.max);
                EXPECT_FALSE(coversTheScreen && drawn->color.a > 0 &&
                             drawn->GetNode().Path().find("/Tutorial/") != std::string::npos)
                    << drawn->GetNode().Path() << " tints the whole scene: " << where;
            }
            // What the lessons are about, and the dog pointer beside them, where they are on show.
            for (const char* name :
                 {"Gauge", "UI_BU_ButtonRaquet", "UI_BU_ButtonCamera", "UI_BU_ButtonSmash", "DogPointer"}) {
                const Node* shown = Node::Find(name);
                EXPECT_FALSE(shown != nullptr && Overlap(lesson, BoxOf(*shown))) << name << ": " << where;
            }
            // Each part of the plane, wheels and propeller too, and of the hero who stands on it.
            for (Drawable* drawable : DrawOrder::Of(Level().aircraft->GetNode()).world) {
                // A new painter for each part keeps the boxes tight. One box around the whole
                // plane would also take in the empty space between its parts, and a lesson may lie
                // there.
                BoundsPainter painter;
                drawable->Draw(painter);
                EXPECT_FALSE(painter.Drawn() && Overlap(lesson, OnInterface(*painter.Drawn())))
                    << drawable->GetNode().Path() << ": " << where;
            }
        }
    }
}

TEST_F(LaunchScreen, EachPlatformIsWholeOnTheScreenThroughItsBob)
{
    using Platforms = ProfileNames::Platforms;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        for (const Platforms platform : {Platforms::LightAircraft, Platforms::HotAirBalloon, Platforms::Helicopter}) {
            Quit();
            options.size = size;
            Do(fmt::format(R"(set Char_Platform "{}")", EnumName(platform)));
            Do("wait 0.5");
            // The bob goes up and back in 1.6 s.
            for (int look = 0; look < 16; ++look) {
                // One painter collects all the parts here, since the aircraft as a whole has to
                // fit. Sixteen looks 0.1 s apart follow one full bob.
                BoundsPainter painter;
                for (Drawable* drawable : DrawOrder::Of(Level().aircraft->GetNode()).world) {
                    drawable->Draw(painter);
                }
                // The box is dereferenced below, so an aircraft that drew nothing has to end the
                // test here.
                ASSERT_TRUE(painter.Drawn());
                const Rect view = Camera::MainView().Visible();
                EXPECT_TRUE(view.Contains(painter.Drawn()->min) && view.Contains(painter.Drawn()->max))
                    << EnumName(platform) << " at " << size.x << "x" << size.y << ": " << painter.Drawn()->min.x << ", "
                    << painter.Drawn()->max.y << " past " << view.min.x << ", " << view.max.y;
                Do("wait 0.1");
            }
        }
    }
}

TEST_F(LaunchScreen, TheRatingInEveryLanguageLeavesTheHeroAndHisAircraftInView)
{
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        Quit();
        options.size = size;
        Do("wait 1");
        for (int lamp = 0; lamp < 3; ++lamp) {
            TapWhenArrowIsBetween(90, 97);
        }
        // Collected anew at each call, so the list holds the pop-ups that exist at that moment,
        // both the launch's own and those added below.
        const auto popUps = [] { return Sys().scene.Root().AllInChildren<VFXNotificationText>(); };
        ASSERT_TRUE(Play().WaitUntil([&] { return !popUps().empty(); }, 3));
        // Beside the launch's own, each word that it can show, as it shows it.
        const Vec3 place = Node::Find("RatingPlace")->Position();
        for (const Language& language : kLanguages) {
            for (int rating = 1; rating <= 3; ++rating) {
                const std::string& text = language.Texts().Find(fmt::format("IG_TE_Launch{}", rating))->AsString();
                // All the words are placed on one spot at once, three for each language. They
                // overlap one another, which does not matter, as each is compared with the hero
                // and the aircraft alone.
                Vfx().InstantiatePunchOutTextUINotification(place, text, /*delay=*/0.2F, /*lifetime=*/2, 1);
            }
        }
        // From the end of the punch to the start of the shrink: the while that the words stand still.
        Do("wait 0.8");
        // The looks run from about 0.8 s to 2.2 s after the words were made, and 2.2 s is also
        // their delay of 0.2 s plus their lifetime of 2 s.
        for (int look = 0; look < 15; ++look) {
            const Rect hero = OnInterface(HeroDrawnBounds(Hero()).value());
            BoundsPainter painter;
            for (Drawable* drawable : DrawOrder::Of(Level().aircraft->GetNode()).world) {
                drawable->Draw(painter);
            }
            // Empty when no part of the aircraft drew anything. The hero must have bounds, or
            // `value()` above throws.
            const std::optional<Rect> aircraft =
                painter.Drawn() ? std::optional(OnInterface(*painter.Drawn())) : std::nullopt;
            for (const VFXNotificationText* popUp : popUps()) {
                const Node& node = popUp->GetNode();
                // The text size is in the node's own units, so it is scaled first. The box then
                // reaches half of it to either side of the node's position.
                const Vec2 half = node.Get<TextMesh>().TextSize() * node.LocalScale().x / 2.0F;
                const Rect words{Vec2(node.Position()) - half, Vec2(node.Position()) + half};
                const std::string& text = node.Get<TextMesh>().text;
                EXPECT_FALSE(Overlap(words, hero)) << text << " covers the hero at " << size.x << "x" << size.y;
                EXPECT_FALSE(aircraft && Overlap(words, *aircraft))
                    << text << " covers the aircraft at " << size.x << "x" << size.y;
            }
            Do("wait 0.1");
        }
    }
}

TEST_F(LaunchScreen, APauseInTheFrameOfTheJumpResumesIntoTheRun)
{
    Do("wait 1");
    // No step of the game lies between the pause and the jump, so both fall into one frame, which
    // input through `Do` could not promise.
    Game().PauseGame();
    Ui().launchView->OpenGameView();
    Do("press Continue");
    EXPECT_EQ(State("view"), "GameView");
    EXPECT_EQ(State("timeScale"), 1);
    EXPECT_FALSE(CanPress("Continue"));
}

TEST_F(LaunchScreen, ABoosterIsOnlySpentByJumping)
{
    Do("set cameraBoost 2\nset raquetBoost 0\nwait 1");
    EXPECT_FALSE(CanPress("UI_BU_ButtonRaquet"));
    // The presses switch the booster on, off and on again, so one is taken from the two and not
    // three. They must not count as taps on the gauge either.
    Do("press UI_BU_ButtonCamera\npress UI_BU_ButtonCamera\npress UI_BU_ButtonCamera");
    EXPECT_EQ(Stored("cameraBoost"), 1);
    EXPECT_EQ(Ui().launchView->GetTotalGaugeScore(), 0);
    Do("press Pause\npress Restart\nwait 2");
    // A restart before the jump gives the booster back. After the launch below, the same restart
    // leaves it spent.
    EXPECT_EQ(Stored("cameraBoost"), 2);

    Do("press UI_BU_ButtonCamera");
    Launch();
    Do("press Pause\npress Restart");
    EXPECT_EQ(Stored("cameraBoost"), 1);
}

TEST_F(LaunchScreen, ABoosterTutorialWaitsUntilThereIsABoosterToSwitchOn)
{
    Forget(Tutorials::Booster_ActivateSmash);
    Do("set smashBoost 0");
    // With no booster in stock the launch goes through without the lesson, which stays due for the
    // next start.
    Launch();

    Quit();
    Do("set smashBoost 1\nuntil tutorial true 3\ntap");
    // While the lesson waits for its button, the tap does not dismiss it and the pause is out of
    // reach.
    EXPECT_FALSE(CanPress("Pause"));
    Do("press UI_BU_ButtonSmash");
    EXPECT_TRUE(DataBase::IsTutorialDone(Tutorials::Booster_ActivateSmash));
    EXPECT_TRUE(Level().isSmashBoosterUsed);
    EXPECT_FALSE(CanPress("UI_BU_ButtonSmash"));
    Launch();
}

} // namespace
} // namespace hk
