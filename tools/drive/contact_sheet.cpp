/*
 * Builds one picture out of many screen captures of a template. A Studio puts a copy of the
 * template in front of the camera with the rest of the drawing switched off, then captures square
 * cells either by scrubbing a rig through its clips or by animating the drawables forward in time.
 * Tile shrinks the cells and lays them out in rows of kColumns. The Studio has to live until the
 * last capture, since its destructor brings the game's drawing back.
 */
#include "drive/contact_sheet.h"

#include "drive/rehearsal.h"
#include "engine/animation/rig.h"
#include "engine/content/template.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr int kColumns = 6;
constexpr Color kPaper = Color::FromBytes(0x8f, 0xcb, 0xf5);
// Must ascend, because ShootMoments only moves time forward. Twelve moments fill two whole rows of
// six.
constexpr std::array kMoments{0.03F, 0.07F, 0.12F, 0.18F, 0.25F, 0.35F, 0.5F, 0.7F, 1.0F, 1.5F, 2.0F, 3.0F};

/// Hides the running game, and lays paper behind the subject, for as long as it lives.
class Studio {
public:
    Studio(Rehearsal& game, const Template& subject)
        : display(game.App().GetEngine().GetDisplay()), stage(Node::Create("Studio"))
    {
        // The stage stays inactive until the game's drawables are hidden and the paper is in
        // place.
        stage.SetActive(false);
        subject.Instantiate(Vec3(), &stage).SetActive(true);
        for (Component* component : stage.AllInChildren<Component>()) {
            if (dynamic_cast<Drawable*>(component) == nullptr) {
                component->Remove();
            }
        }
        game.Step();

        for (Drawable* drawable : Node::AllOfType<Drawable>()) {
            if (drawable->IsLive()) {
                // Only drawables that were live are noted, so the destructor does not enable one
                // that was already off. The pointers are used again there, and the game is not
                // stepped in between.
                drawable->SetEnabled(false);
                hidden.push_back(drawable);
            }
        }
        auto& paper = stage.Add<SpriteRenderer>();
        paper.size = Camera::MainView().Visible().Size();
        paper.color = kPaper;
        paper.sortingLayer = SortingLayer::Sky;
        paper.sortingOrder = std::numeric_limits<int>::min();
        stage.SetPosition(Camera::MainView().position);
        stage.SetActive(true);
    }

    ~Studio()
    {
        stage.SetActive(false);
        stage.Destroy();
        for (Drawable* drawable : hidden) {
            drawable->SetEnabled(true);
        }
    }

    std::vector<Bitmap> ShootClips(Rig& rig) const
    {
        std::vector<Bitmap> cells;
        for (const Clip& clip : rig.Skeleton().clips) {
            for (int column = 0; column < kColumns; ++column) {
                // Dividing by kColumns - 1 makes the last column show the clip's end: a clip of 1
                // s is shot at 0, 0.2, 0.4, 0.6, 0.8 and 1.
                rig.Scrub(clip, clip.length * static_cast<float>(column) / (kColumns - 1));
                cells.push_back(Shoot(0.5F));
            }
        }
        return cells;
    }

    std::vector<Bitmap> ShootMoments() const
    {
        std::vector<Bitmap> cells;
        float time = 0;
        for (const float moment : kMoments) {
            // Time carries over from one moment to the next, and a shot falls on the first step at
            // or past its moment. With steps of 1/60 s, 0.03 takes two steps and 0.07 three more.
            // The step must be above zero for this to end.
            for (; time < moment; time += Time::UnscaledDelta()) {
                for (Drawable* drawable : stage.AllInChildren<Drawable>()) {
                    if (drawable->IsLive()) {
                        drawable->OnAnimate();
                    }
                }
            }
            cells.push_back(Shoot(1));
        }
        return cells;
    }

    const Node& Stage() const { return stage; }

private:
    /// The square at the centre that is this fraction of the screen's height.
    Bitmap Shoot(float fraction) const
    {
        const Vec2 half(std::floor(Screen::Size().y * fraction / 2));
        const Vec2 center = glm::floor(Screen::Size() / 2.0F);
        return display.Capture({center - half, center + half});
    }

    Display& display;
    Node& stage;
    std::vector<Drawable*> hidden;
};

/// Lays equal squares out in rows, at most 360 pixels each, with a gap between them.
Bitmap Tile(const std::vector<Bitmap>& cells)
{
    constexpr int kLargestCell = 360;
    // Rounds up, so a side never exceeds the limit: a cell 1080 wide gives stride 3 and side 360,
    // one 540 wide gives stride 2 and side 270. The list must not be empty.
    const int stride = (cells.front().width + kLargestCell - 1) / kLargestCell;
    const int side = cells.front().width / stride;
    Bitmap sheet(side * kColumns, side * static_cast<int>(cells.size()) / kColumns);
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Starting at 1 leaves the first row and column of each cell unpainted, which makes the
        // gap. Cell 8 goes to column 2, row 1, both counted from 0.
        for (int y = 1; y < side; ++y) {
            for (int x = 1; x < side; ++x) {
                sheet.At(index % kColumns * side + x, index / kColumns * side + y) =
                    cells[index].At(x * stride, y * stride);
            }
        }
    }
    return sheet;
}

} // namespace

Bitmap DrawContactSheet(Rehearsal& game, std::string_view templateName)
{
    const Template subject = Template::Find(templateName);
    if (!subject) {
        throw std::runtime_error(fmt::format("no template \"{}\"", templateName));
    }
    const Node& prototype = subject.Prototype();
    const Studio studio(game, subject);
    const bool hasOwnParticles = prototype.TryGet<ParticleSystem>() != nullptr;
    for (Rig* rig : studio.Stage().AllInChildren<Rig>()) {
        // A rig without bones or clips is passed over. This also means ShootClips returns at least
        // one row for Tile.
        if (!hasOwnParticles && !rig->Skeleton().bones.empty() && !rig->Skeleton().clips.empty()) {
            return Tile(studio.ShootClips(*rig));
        }
    }
    return Tile(studio.ShootMoments());
}

} // namespace hk
