// The display's strip of worlds, with the record's flag and the rivals' bars.
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/run/level_manager.h"
#include "game/screens/game_view.h"

namespace hk {

void GameView::UpdateDistanceBar(float newDistance)
{
    distanceBar->SetValue(newDistance);
}

// The argument only marks the launch; the icons follow Level().level. With no record stored, both
// flags are hidden and the index keeps its -1, so UpdateMapIcons places none.
void GameView::UpdateLevelCheckPoints(int level)
{
    if (Level().isChallengeModeEnable) {
        return;
    }
    if (level == -1) {
        if (Level().maxDistanceStored > 0) {
            indexFlagMaxDistanceWorld = Level().indexPortalLocked;
        } else {
            maxDistanceCheckPoint->SetActive(false);
            maxDistanceCheckPoint_betweenWorlds->SetActive(false);
        }
    }
    UpdateMapIcons();
}

// Relies on the bar and the icons being siblings, in the order of the worlds. Going from level 1
// to 2, the order is bar, W0, W1, W2; W1 at place 2 is current, and the bar then moves to place 1,
// between W0 and W1.
void GameView::UpdateMapIcons()
{
    const int level = Level().level;
    if (bar->SiblingIndex() == level - 1) {
        return;
    }
    // The bar starts behind all the icons. Once it stands before the current world's, that one is a place further on.
    const int currentPlace = level == 1 ? 0 : level;
    // The last world is left out, having the crown instead, so worldInSlider needs one entry fewer
    // than worlds.
    for (std::size_t world = 0; world + 1 < worlds.size(); ++world) {
        const bool isCurrent = worlds[world]->SiblingIndex() == currentPlace;
        worlds[world]->SetActive(!isCurrent);
        worldInSlider[world]->SetActive(isCurrent);
    }
    // Moved only after the loop, which reckons with the bar's old place.
    bar->SetSiblingIndex(level - 1);
    if (indexFlagMaxDistanceWorld >= 0) {
        PlaceRecordFlag();
    }
    if (level == std::ssize(worlds)) {
        worlds.back()->SetActive(false);
        crownTobbin->SetActive(true);
    }
}

// Needs an index of 0 or more, which the caller checks. Just one of the two flags is left showing.
void GameView::PlaceRecordFlag()
{
    const LevelManager& level = Level();
    const bool isInThisWorld = level.level - 1 == indexFlagMaxDistanceWorld;
    if (isInThisWorld) {
        const float share = InverseLerp(0, level.currentWorldTotalDistance,
                                        level.maxDistanceStored - level.currentWorldInitialDistance);
        // Measured from the middle of the bar: a record a quarter of the way through the world, on
        // a bar 400 wide, gives 400 * (0.25 - 0.5) = -100.
        maxDistanceCheckPoint->SetLocalPosition({distanceBar_BG->LocalRect().Size().x * (share - 0.5F), 0, 0});
    } else {
        const std::size_t world = std::min<std::size_t>(indexFlagMaxDistanceWorld, worlds.size() - 1);
        maxDistanceCheckPoint_betweenWorlds->SetParent(worlds[world].Get(), /*keepWorldPose=*/false);
    }
    maxDistanceCheckPoint->SetActive(isInThisWorld);
    maxDistanceCheckPoint_betweenWorlds->SetActive(!isInThisWorld);
}

void GameView::CreateBotSliders(int numBots)
{
    botSliders.clear();
    Node& first = botSlider->GetNode();
    // Copied before the loop renames the first bar; otherwise the second would be named after "_0"
    // as well.
    const std::string name = first.name;
    for (int id = 0; id < numBots; ++id) {
        Node& botBar = id == 0 ? first : botSliderPrefab.Instantiate(&first);
        botBar.name = fmt::format("{}_{}", name, id);
        botBar.SetActive(true);
        botSliders.emplace_back(botBar.Get<Slider>());
    }
    for (const Ref<Node>& world : worlds) {
        world->SetActive(false);
    }
    // With no worlds to join, the strip's track would only stick out behind the bar.
    bar->Parent()->Get<Image>().SetEnabled(false);
    maxDistanceCheckPoint->SetActive(false);
}

// Rivals are numbered from 0 in the order CreateBotSliders made them; an id beyond its count
// throws.
void GameView::UpdateDistanceBarBot(int idBot, float newDistance)
{
    botSliders.at(idBot)->SetValue(newDistance);
}

void GameView::SetDeadIcon(int idBot)
{
    // The icon is found by place alone, as the first child three levels down, so the scene's bar
    // and the template must both keep that layout.
    botSliders.at(idBot)->GetNode().Child(0).Child(0).Child(0).SetActive(true);
}

} // namespace hk
