#include "game/services/device/share_controller.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/scene/component.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "platform/settings.h"

namespace hk {
namespace {

constexpr const char* kScreenshotName = "Screenshot.jpg";
constexpr int kJpegQuality = 100;
/// A desktop's usual double-click time. The picture comes up in a program of its own a moment after it was handed
/// over, and a press that follows that soon is the rest of the same double tap, not a second share.
constexpr float kSameGestureSeconds = 0.4F;

std::shared_ptr<Bitmap> CaptureScreen()
{
    Display& display = Engine::Current().GetDisplay();
    return std::make_shared<Bitmap>(display.Capture({{0, 0}, display.ScreenSize()}));
}

/// Shares that have started and not yet ended, whichever screen started them.
int sharesUnderWay = 0;

/// Counts a share from its first step to its end, also when its screen goes first and takes it down.
class ShareUnderWay {
public:
    ShareUnderWay() { ++sharesUnderWay; }
    ~ShareUnderWay() { --sharesUnderWay; }
    ShareUnderWay(const ShareUnderWay&) = delete;
    ShareUnderWay& operator=(const ShareUnderWay&) = delete;
};

Routine Counted(Routine share)
{
    const ShareUnderWay underWay;
    co_await std::move(share);
    co_await RealSeconds(kSameGestureSeconds);
}

std::string StoreAddress(const std::string& prefix)
{
    return prefix.empty() ? Device().AddressOf(WebPage::Store) : prefix + GameSettings().storeId;
}

} // namespace

void ShareController::Start(Component& owner, Routine share)
{
    if (sharesUnderWay == 0) {
        owner.StartRoutine(Counted(std::move(share)));
    }
}

Routine ShareController::TakeSSAndShare(std::string subjectContent, std::string text, bool includeURLStore,
                                        std::shared_ptr<Bitmap> overrideImageToShare,
                                        bool isOverrideImageFromResourcesFolder, bool* shared)
{
    if (shared != nullptr) {
        *shared = false;
    }
    try {
        ClearCache();
        if (includeURLStore) {
            text += "\n" + GameSettings().shareLink;
        }
        co_await EndOfFrame();

        const std::shared_ptr<Bitmap> image = overrideImageToShare ? overrideImageToShare : CaptureScreen();
        const std::vector<std::uint8_t> jpeg = image->EncodeJpeg(kJpegQuality);
        ReplaceFile(GetScreenshotPath(), {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()});
        if (!isOverrideImageFromResourcesFolder) {
            *image = {};
        }
        Services().shareSheet.Share(GetScreenshotPath(), subjectContent, text);
        if (shared != nullptr) {
            *shared = true;
        }
    } catch (const ContentError&) {
        throw;
    } catch (const std::runtime_error& error) {
        log::Error("The picture was not shared: {}", error.what());
    }
}

void ShareController::ClearCache()
{
    std::filesystem::remove_all(Device().CacheFolder());
    std::filesystem::create_directories(Device().CacheFolder());
}

std::filesystem::path ShareController::GetScreenshotPath()
{
    return Device().CacheFolder() / kScreenshotName;
}

std::string ShareController::GetURLStore()
{
    return StoreAddress(GameSettings().storeWebPrefix);
}

bool ShareController::Rate()
{
    return Device().OpenAddress(StoreAddress(GameSettings().storeAppPrefix));
}

} // namespace hk
