/*
 * Holds a loaded scene back for two seconds and animates the loading text meanwhile. The two
 * routines are independent, and a loading screen starts both.
 */
#include "game/services/startup/loading_screen.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/database.h"

namespace hk {
namespace {

constexpr float kHoldSeconds = 2;
constexpr float kDotInterval = 0.25F;
constexpr int kDotCycle = 4;

} // namespace

Routine LoadSceneAfterHold(std::string name, LoadMode mode)
{
    const std::shared_ptr<SceneLoad> load = Scenes::Load(std::move(name), mode);
    // Set before the first wait, so the new scene cannot take over early.
    load->allowActivation = false;
    co_await Seconds(kHoldSeconds);
    load->allowActivation = true;
}

void LoadingScreen::Describe(Fields& fields)
{
    HK_FIELDS(fields, loadingText);
}

std::string LoadingScreen::TextOf(std::string_view key) const
{
    return GetNode().Get<DataBase>().getInGameText(key);
}

Routine LoadingScreen::loadingTxtCoroutine()
{
    loadingText->GetNode().SetActive(true);
    while (true) {
        co_await Seconds(kDotInterval);
        // The remainder gives 0, 1, 2, 3 and then 0 dots again, one cycle per second.
        loadingText->text = TextOf("TE_Loading") + ' ' + std::string(counter++ % kDotCycle, '.');
    }
}

} // namespace hk
