/*
 * Boots small canvases written as scene text, sends them pointer and keyboard events, and checks
 * what the widgets do. Button, toggle and slider callbacks name methods of a Probe, which notes
 * them in the shared diary or adds up a number. Input is queued on the engine and handled by the
 * next frame, so a result is read after Frames has run. Geometry is given in canvas units, which
 * match screen pixels at the default 1920 by 1080.
 */
#include "engine/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fit_width.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace hk {
namespace {

class Widgets : public Stage {
protected:
    static constexpr Vec2 kCenter{960, 540};

    void BootCanvas(const std::string& children, Vec2 screenSize = {1920, 1080})
    {
        // The canvas is also the toggle group, which is why a toggle among the children can name
        // it as its group.
        BootScene("- {name: canvas, components: {Canvas: , ToggleGroup: }, children: [" + children + "]}", screenSize);
    }

    /// All inside one frame.
    Lines Tap(Vec2 down = kCenter, std::optional<Vec2> up = {})
    {
        // Empties the diary of whatever came before, such as the hooks that run at creation, so
        // that the result holds just this tap.
        Diary();
        engine->Send({InputEvent::Kind::Down, down});
        engine->Send({InputEvent::Kind::Up, up.value_or(down)});
        Frames();
        return Diary();
    }
};

TEST_F(Widgets, TheTopmostGraphicThatTakesInputWins)
{
    struct Case {
        std::string cover;
        Lines clicks;
    };
    const Lines under{"under ping"};
    const std::vector<Case> cases{
        {"components: {Probe: , Image: , Button: {onClick: Ping}}", {"cover ping"}},
        {"components: {Image: }", under},
        {"components: {Image: {takesInput: true, color: '#00000000'}}", {}},
        {"components: {Probe: , Image: , Button: {onClick: Ping, interactable: false}}", {}},
        {"components: {Probe: , Image: , Button: {onClick: Ping}, InputGroup: {interactable: false}}", {}},
        {"components: {Image: {takesInput: true}, InputGroup: {blocksInput: false}}", under},
        {"scale: 0, components: {Image: {takesInput: true}}", under},
        {"active: false, components: {Image: {takesInput: true}}", under},
        {"components: {Canvas: {sortingOrder: -1}, Image: {takesInput: true}}", under},
        {"components: {Canvas: {sortingOrder: -1, overrideSorting: false}, Image: {takesInput: true}}", {}},
    };
    for (const auto& [cover, clicks] : cases) {
        BootCanvas("{name: under, size: 200, components: {Probe: , Image: , Button: {onClick: Ping}}}, {name: cover, "
                   "size: 100, " +
                   cover + "}");
        EXPECT_EQ(Tap(), clicks) << cover;
        // Press and release both show although they fell in one frame. The pointer counts as over
        // a widget in each case, because the lower button lies there even when the cover lets
        // input through.
        EXPECT_TRUE(Input::Pressed() && Input::Released() && Input::IsPointerOverWidget());
    }
    // The last case is still loaded, with a cover that blocks the centre. It reaches 50 from there
    // and the button below it 100, so 80 hits the button alone and 120 misses both.
    EXPECT_EQ(Tap(kCenter + 80.0F), under);
    EXPECT_EQ(Tap(kCenter + 80.0F, kCenter + 120.0F), Lines{}) << "released elsewhere";
    Tap({10, 10});
    EXPECT_FALSE(Input::IsPointerOverWidget());
}

TEST_F(Widgets, AnchorsFollowTheScreenFromNarrowToWide)
{
    for (const Vec2 screen : {Vec2(1024, 768), Vec2(2520, 1080)}) {
        BootCanvas("{name: corner, size: 100, anchor: TopRight, pivot: TopRight, components: {Probe: , Image: , "
                   "Button: {onClick: Ping}}}",
                   screen);
        EXPECT_EQ(Tap(screen - 2.0F), Lines{"corner ping"});
        const Vec2 canvas = Node::Find("canvas")->LocalRect().Size();
        // The narrow screen is scaled to a width of 1920, which makes the height 768 * 1920 / 1024
        // = 1440. The wide one keeps its height of 1080 and gains width.
        EXPECT_LT(glm::distance(canvas, screen.x == 1024 ? Vec2(1920, 1440) : screen), 0.01);
    }
}

TEST_F(Widgets, AWindowClosesInAroundTheRowsItShows)
{
    // Two columns side by side, a badge off to the right, and a close button in the corner; the window grows in from
    // nothing, as windows open.
    BootCanvas("{name: window, size: [1500, 800], scale: 0, components: {FitWidth: {margin: 50}}, children: ["
               "{name: columns, components: {HorizontalLayout: {spacing: 40}}, children: ["
               "{name: left, size: [600, 700]}, {name: right, size: [400, 700]}]},"
               "{name: badge, size: 200, position: [300, -200]},"
               "{name: close, size: 100, anchor: TopRight, pivot: TopRight, position: [-900, 0]}]}");
    Node& window = *Node::Find("window");
    struct Case {
        bool right, badge;
        float width;
    };
    // The columns reach 520 on either side, the left one alone 300, and the badge 400 on its side. The close button
    // follows the corner, far out to the left, and would widen the window if it counted.
    for (const Case& shown :
         {Case{true, true, 1140}, Case{false, true, 900}, Case{false, false, 700}, Case{true, false, 1140}}) {
        window.FindChild("columns")->FindChild("right")->SetActive(shown.right);
        window.FindChild("badge")->SetActive(shown.badge);
        // The new width is worked out during a frame, not by SetActive.
        Frames();
        // The window stays centred, so the farther side counts twice, with its margin: 2 * (520 +
        // 50) = 1140, 2 * (400 + 50) = 900 and 2 * (300 + 50) = 700.
        EXPECT_FLOAT_EQ(window.LocalRect().Size().x, shown.width) << shown.right << shown.badge;
        EXPECT_FLOAT_EQ(window.LocalRect().Size().y, 800);
    }
}

TEST_F(Widgets, TogglesAndSlidersFireOnlyOnAChange)
{
    BootCanvas(R"(
    {name: old, components: {Probe: , Toggle: {isOn: true, group: canvas, onValueChanged: Switched}}},
    {name: new, size: 100, components: {Probe: , Image: , Toggle: {group: canvas, onValueChanged: Switched}}},
    {name: bar, size: [400, 50], position: [0, 200], components: {Probe: , Image: , Slider: {maxValue: 4, wholeNumbers: true, onValueChanged: Add}}})");
    Node::Find("old")->Get<Toggle>().SetOn(true);
    EXPECT_EQ(Diary(), Lines{});
    // The group turns the old toggle off before the new one reports on. A second tap then turns
    // that off too, so a group may have none on.
    EXPECT_EQ(Tap(), (Lines{"old off", "new on"}));
    EXPECT_EQ(Tap(), Lines{"new off"});

    Node& bar = *Node::Find("bar");
    // The bar spans 200 to either side, so this tap lies at (200 + 90) / 400 * 4 = 2.9, which
    // rounds to 3.
    Tap(kCenter + Vec2(90, 200));
    bar.Get<Slider>().SetValue(3.2F);
    // Probe adds up what it is sent. 3.2 rounds to the 3 already set and sends nothing, or the sum
    // would be 6.
    EXPECT_EQ(bar.Get<Probe>().number, 3);
    bar.Get<Slider>().SetValue(9);
    // 9 is held to the maximum of 4, and that is the value sent.
    EXPECT_EQ(bar.Get<Probe>().number, 3 + 4);
}

TEST_F(Widgets, AnInputFieldEditsWholeCharactersOnlyWhileItHasTheKeyboard)
{
    BootCanvas("{name: field, size: 100, components: {Image: , InputField: {characterLimit: 3}}}");
    const auto& field = Node::Find("field")->Get<InputField>();
    const auto type = [&](const InputEvent& event) {
        engine->Send(event);
        Frames();
        return field.GetText();
    };
    const InputEvent word{.kind = InputEvent::Kind::Text, .text = "abñd"};
    EXPECT_EQ(type(word), "");
    Tap();
    // The limit counts characters: ñ takes two bytes in UTF-8 but one of the three places. Erasing
    // then removes both of its bytes at once.
    EXPECT_EQ(type(word), "abñ");
    EXPECT_EQ(type({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::kEraseKey}), "ab");
    Tap({10, 10});
    EXPECT_EQ(type(word), "ab");
}

} // namespace
} // namespace hk
