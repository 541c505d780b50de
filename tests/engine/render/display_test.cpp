/*
 * Draws small scenes of SVG pictures and plain rectangles and compares pixels of the result with
 * exact colours. The fixture boots the scene, Sprite puts a renderer on a new node, and At
 * captures the one pixel at a point given in world units from the screen's centre. A capture shows
 * the scene as it stands, so a test can change a sprite and read again without running frames
 * between. Some tests look past the pixels, at OpenGL programs, the draw order or the heap.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/stage.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace hk {
namespace {

// Alpha, red, green and blue from the highest byte down, as a capture returns them. kNothing is
// the opaque black where nothing was drawn.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kBlue = 0xff0000ff;
constexpr std::uint32_t kNothing = 0xff000000;

/// Red above green, a world unit across.
constexpr const char* kFlag =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" data-slice="0 20 0 0">
  <rect x="-50" y="-50" width="100" height="100" fill="#00ff00"/><rect x="-50" y="-50" width="100" height="20" fill="#ff0000"/></svg>)";
/// Large enough for several textures, with a hole, an opaque pattern and a plain area.
constexpr const char* kLayer = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -300 2400 600">
  <path d="M0,-300 H2400 V300 H0Z M300,-200 V-100 H700 V-200Z" fill="#ff0000"/><path d="M0,300 L2400,0 V300Z" fill="#ff00ff"/></svg>)";
// The arm and the leg share one pivot, and the leg reaches past the arm on every side, so it would
// show as green around the arm if it were drawn too. The ghost stands in a comment and inner lies
// within the arm; neither can be had as a part.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <!-- <g id="ghost"> -->
  <g id="arm" transform="translate(400 300)"><g id="inner"><rect width="100" height="50" fill="#FF0000"/></g></g>
  <g id="leg" transform="translate(400 300)"><rect x="-100" y="-100" width="300" height="300" fill="#00ff00"/></g></svg>)svg";

/// A screen on which one world unit is 50 pixels.
class DisplayTest : public Stage {
protected:
    static constexpr Vec2 kScreen{960, 540};

    void SetUp() override
    {
        Boot({{"art/flag.svg", kFlag}, {"art/layer.svg", kLayer}, {"rigs/sheet.svg", kSheet}}, kScreen);
    }

    static SpriteRenderer& Sprite(Picture picture, Vec2 position = {})
    {
        auto& sprite = Node::Create("Sprite").Add<SpriteRenderer>();
        sprite.picture = picture;
        sprite.GetNode().SetPosition({position, 0});
        return sprite;
    }

    std::uint32_t At(float x, float y)
    {
        // The screen's centre is pixel (480, 270) and y grows upwards, so At(0, 0.4F) reads the
        // pixel at (480, 290).
        const Vec2 pixel = kScreen / 2.0F + Vec2(x, y) * 50.0F;
        return engine->GetDisplay().Capture({pixel, pixel + 1.0F}).At(0, 0);
    }
};

TEST_F(DisplayTest, ReadsBackFromTheBottomLeftAndClampsToTheScreen)
{
    Sprite(Picture::Find("flag"), {-9.1F, -4.9F});
    const Bitmap corner = engine->GetDisplay().Capture({{-30, -30}, {60, 50}});
    ASSERT_EQ(Vec2(corner.width, corner.height), Vec2(60, 50));
    // Clamping leaves pixels 0 to 60 by 0 to 50, of which the flag covers 0 to 50 both ways. The
    // bitmap's rows count from the top, so row 3 lies in the red strip and row 45 in the green.
    EXPECT_EQ(corner.At(25, 3), kRed);
    EXPECT_EQ(corner.At(25, 45), kGreen);
    EXPECT_EQ(corner.At(55, 45), kNothing);
    EXPECT_TRUE(engine->GetDisplay().Capture({{2000, 0}, {3000, 10}}).IsEmpty());
    EXPECT_THROW(corner.SaveJpeg("/no/such/folder/shot.jpg"), std::runtime_error);
}

TEST_F(DisplayTest, LetsTheShaderCompilerGoOnceItIsMadeAndStillDrawsAfter)
{
    engine->GetDisplay();
    // Were the compiler still held, letting it go now would give back its library of built-in functions, megabytes.
    using Release = void (*)();
    const auto release = reinterpret_cast<Release>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
    ASSERT_NE(release, nullptr);
    const auto before = static_cast<long>(mallinfo2().uordblks);
    release();
    EXPECT_LT(before - static_cast<long>(mallinfo2().uordblks), 256 << 10);
    Sprite(Picture::Find("flag"));
    EXPECT_EQ(At(0, 0.4F), kRed);
    EXPECT_EQ(At(0, -0.2F), kGreen);
}

TEST_F(DisplayTest, KeepsOnlyTheProgramsThatItDrawsWithAndStillDrawsEveryKind)
{
    engine->GetDisplay();
    using IsProgram = GLboolean (*)(GLuint);
    const auto isProgram = reinterpret_cast<IsProgram>(SDL_GL_GetProcAddress("glIsProgram"));
    ASSERT_NE(isProgram, nullptr);
    int programs = 0;
    // OpenGL has no call that lists its programs, so the low names are tried in turn; glIsProgram
    // answers false for a name that is no program.
    for (GLuint name = 1; name < 1024; ++name) {
        programs += isProgram(name) ? 1 : 0;
    }
    // One for plain colours and one for textures; the renderer made a dozen more.
    EXPECT_EQ(programs, 2);
    Sprite(Picture::Find("flag"));
    SpriteRenderer& veil = Sprite({});
    veil.size = {1, 1};
    veil.color = {0, 0, 1, 0.2F};
    SpriteRenderer& below = Sprite(Picture::Find("flag"), {3, 0});
    below.color = {1, 1, 1, 0.5F};
    // Blue at 0.2 over green keeps 0.8 of the green: 255 * 0.8 is 204, or cc, and 255 * 0.2 is 51,
    // or 33.
    EXPECT_EQ(At(0, 0), 0xff00cc33);
    EXPECT_EQ(At(0, 0.4F), 0xffcc0033);
    EXPECT_EQ(At(3, -0.2F), 0xff008000);
    below.additive = true;
    veil.additive = true;
    EXPECT_EQ(At(0, 0), 0xff00ff33);
    EXPECT_EQ(At(3, -0.2F), 0xff008000);
}

TEST_F(DisplayTest, ANodeThatIsOffGivesWhatItWouldDrawOnceSwitchedOn)
{
    Node& inside = Node::Create("Inside");
    SpriteRenderer& own = inside.Add<SpriteRenderer>();
    SpriteRenderer& shown = Sprite(Picture::Find("flag"));
    SpriteRenderer& off = Sprite(Picture::Find("flag"));
    SpriteRenderer& disabled = Sprite(Picture::Find("flag"));
    for (SpriteRenderer* sprite : {&shown, &off, &disabled}) {
        sprite->GetNode().SetParent(&inside);
    }
    off.GetNode().SetActive(false);
    disabled.SetEnabled(false);
    inside.SetActive(false);
    EXPECT_TRUE(DrawOrder::Collect().world.empty());
    // Only the node asked about is taken as on: below it, a node or renderer that is itself
    // switched off still stays out.
    EXPECT_EQ(DrawOrder::AsIfOn(inside).world, (std::vector<Drawable*>{&own, &shown}));
    // Asking for them ahead draws nothing, and the node shows whole once it is switched on.
    PaintAheadAsIfOn(inside, Camera::MainView());
    EXPECT_EQ(At(0, 0), kNothing);
    inside.SetActive(true);
    EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(DisplayTest, BlendsAndAddsLight)
{
    Sprite(Picture::Find("flag"));
    SpriteRenderer& veil = Sprite({});
    veil.size = {1, 1};
    veil.color = {0, 0, 1, 0.2F};
    EXPECT_EQ(At(0, 0), 0xff00cc33);
    veil.additive = true;
    EXPECT_EQ(At(0, 0), 0xff00ff33);
}

TEST_F(DisplayTest, LeavesNothingOfAFrameThatCoveredTheScreenInTheNext)
{
    // A frame that covers every pixel need not be cleared; the next, which does not, must be.
    SpriteRenderer& wall = Sprite({});
    wall.size = kScreen / 50.0F + 1.0F;
    wall.color = {1, 0, 0, 1};
    EXPECT_EQ(At(-9, -5), kRed);
    wall.size = {1, 1};
    EXPECT_EQ(At(-9, -5), kNothing);
    EXPECT_EQ(At(0, 0), kRed);
    wall.GetNode().SetActive(false);
    // A frame with nothing to draw has to be cleared as well.
    EXPECT_EQ(At(0, 0), kNothing);
}

TEST_F(DisplayTest, KeepsBordersWhenStretchedAndRepeatsWhenTiled)
{
    SpriteRenderer& sprite = Sprite(Picture::Find("flag"));
    sprite.size = {2, 4};
    EXPECT_EQ(At(0.9F, 1.9F), kRed);
    // The red border stays 0.2 high, from 1.8 to 2. Stretched with the rest it would be 0.8 high
    // and reach down to 1.2.
    EXPECT_EQ(At(0.9F, 1.7F), kGreen);
    sprite.tiled = true;
    sprite.textureOffset = {0, 0.5F};
    // A tile is one unit high, and the offset shifts the red strips by half a tile, to 0.3 to 0.5
    // instead of 0.8 to 1.
    EXPECT_EQ(At(0, 0.4F), kRed);
    EXPECT_EQ(At(0, 0.9F), kGreen);
    EXPECT_EQ(At(0, 2.1F), kNothing);
}

TEST_F(DisplayTest, StaysSharpWhenEnlarged)
{
    SpriteRenderer& sprite = Sprite(Picture::Find("flag"));
    sprite.flipY = true;
    EXPECT_EQ(At(0, -0.4F), kRed);
    sprite.GetNode().SetLocalScale(4);
    // Red now ends at -1.2. The two pixels read have their centres 1.5 pixels to either side of
    // that edge, where a picture painted at its own size and then enlarged four times would be
    // blurred.
    EXPECT_EQ(At(0, -1.18F), kGreen);
    EXPECT_EQ(At(0, -1.24F), kRed);
}

TEST_F(DisplayTest, BlendsTexelsOnlyOfAPictureOffThePixels)
{
    // At its own size, half a pixel up: the row where red meets green is a mix of both. On the pixels, it is not.
    SpriteRenderer& sprite = Sprite(Picture::Find("flag"), {0, 0.01F});
    const auto mixed = [this] {
        const Bitmap column = engine->GetDisplay().Capture({{480, 280}, {481, 291}});
        return std::ranges::count_if(column.pixels,
                                     [](std::uint32_t pixel) { return pixel != kRed && pixel != kGreen; });
    };
    // Half a pixel up, red meets green at 285.5, so row 285 is the mix; a whole pixel up, they
    // meet at 286.
    EXPECT_EQ(mixed(), 1);
    sprite.GetNode().SetPosition({0, 0.02F, 0});
    EXPECT_EQ(mixed(), 0);
}

TEST_F(DisplayTest, LeavesNoSeamWithinOrBetweenLargePictures)
{
    // The picture is 24 units wide with its pivot on its left edge, so the second starts exactly
    // where the first ends, at 2.487, which is not on a pixel's edge.
    for (const float x : {-21.513F, 2.487F}) {
        Sprite(Picture::Find("layer"), {x, 0});
    }
    const Bitmap band = engine->GetDisplay().Capture({{0, 125}, {960, 315}});
    EXPECT_TRUE(std::ranges::all_of(band.pixels, [](std::uint32_t pixel) { return (pixel & kRed) == kRed; }));
    EXPECT_EQ(At(7, 1.5F), kNothing);
}

TEST_F(DisplayTest, DrawsOnePartOfASheetAroundItsPivotInASkinsColours)
{
    EXPECT_FALSE(Picture::Part("rigs/sheet.svg", "inner", {}));
    EXPECT_FALSE(Picture::Part("rigs/sheet.svg", "ghost", {}));
    // A colour is replaced once: red becomes blue, and does not go on to white by the second
    // entry.
    Sprite(Picture::Part("rigs/sheet.svg", "arm", {{"#ff0000", "#0000ff"}, {"#0000ff", "#ffffff"}}));
    EXPECT_EQ(At(0.9F, -0.4F), kBlue);
    EXPECT_EQ(At(0.5F, 0.1F), kNothing);
    EXPECT_EQ(At(-0.1F, -0.2F), kNothing);
}

TEST_F(DisplayTest, AMaskCutsEitherSideAndOnlyWhileEnabled)
{
    SpriteRenderer& sprite = Sprite(Picture::Find("flag"));
    auto& mask = Node::Create("Mask").Add<SpriteMask>();
    // The mask reaches 0.2 from the centre and the flag 0.5, so a point at 0.4 is on the flag but
    // outside the mask.
    mask.size = {0.4F, 0.4F};
    sprite.mask = mask;
    const auto insideAndOutside = [&] { return std::pair(At(0, 0), At(0.4F, 0)); };
    EXPECT_EQ(insideAndOutside(), std::pair(kGreen, kNothing));
    mask.hidesInside = true;
    EXPECT_EQ(insideAndOutside(), std::pair(kNothing, kGreen));
    mask.SetEnabled(false);
    EXPECT_EQ(insideAndOutside(), std::pair(kGreen, kGreen));
}

TEST_F(DisplayTest, APictureThatCannotBePaintedEndsTheGameOnTheMainThread)
{
    Boot({{"art/flag.svg", kFlag}, {"art/broken.svg", R"(<svg viewBox="0 0 9 9">
<g></svg>)"}},
         kScreen);
    Sprite(Picture::Find("flag"));
    // This stands before the try, so an error thrown here would fail the test: it has to come with
    // the drawing.
    Sprite(Picture::Find("broken"));
    try {
        At(0, 0);
        ADD_FAILURE() << "the broken picture was drawn";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("art/broken.svg: "), std::string::npos) << message;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    }
}

/// The pages of the process that are resident.
long ResidentPages()
{
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

TEST(DisplayHeap, KeepsAFramesWorthOfTheRenderersBlocksOnceFreed)
{
    // As the renderer does for each draw of a frame: blocks of 64 KiB, all freed once the frame is drawn.
    constexpr std::size_t kBlocks = 200;
    constexpr std::size_t kBlockBytes = 64 << 10;
    Display::SetUpHeap();
    // Whatever earlier tests left free at the top would count towards what is kept.
    malloc_trim(0);
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlockBytes));
        // A page counts as resident only once it has been written to.
        std::memset(blocks.back(), 1, kBlockBytes);
    }
    const long before = ResidentPages();
    // Freed newest first, the blocks join the free space at the heap's top, which glibc gives back
    // to the system once it passes the trim threshold.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        std::free(*block);
    }
    // Given back to the system, their pages would be mapped and cleared again in the next frame.
    const long pageBytes = sysconf(_SC_PAGESIZE);
    // One block of slack is allowed, 16 pages where a page is 4 KiB, out of the 12.5 MiB freed.
    EXPECT_GE(ResidentPages(), before - static_cast<long>(kBlockBytes) / pageBytes);
}

} // namespace
} // namespace hk
