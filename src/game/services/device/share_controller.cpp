/*
 * Shares a picture by writing it as a JPEG into the device's cache folder and handing that file's
 * path to the share sheet. The folder is emptied at the start of each share, not at the end, so
 * the file stays in place after the call. Store links are built from a configured prefix and the
 * store id.
 */
#include "game/services/device/share_controller.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "platform/settings.h"

namespace hk {
namespace {

constexpr const char* kScreenshotName = "Screenshot.jpg";
constexpr int kJpegQuality = 100;

std::shared_ptr<Bitmap> CaptureScreen()
{
    Display& display = Engine::Current().GetDisplay();
    return std::make_shared<Bitmap>(display.Capture({{0, 0}, display.ScreenSize()}));
}

std::string StoreAddress(const std::string& prefix)
{
    // Without a configured prefix the device supplies the store page, and storeId is not used.
    return prefix.empty() ? Device().AddressOf(WebPage::Store) : prefix + GameSettings().storeId;
}

} // namespace

Routine ShareController::TakeSSAndShare(std::string subjectContent, std::string text, bool includeURLStore,
                                        std::shared_ptr<Bitmap> overrideImageToShare,
                                        bool isOverrideImageFromResourcesFolder, bool* shared)
{
    if (shared != nullptr) {
        *shared = false;
    }
    try {
        // Inside the try, so a folder that cannot be cleared is logged like other runtime errors
        // and nothing is shared.
        ClearCache();
        if (includeURLStore) {
            text += "\n" + GameSettings().shareLink;
        }
        // Waits for the frame to finish, so that CaptureScreen reads a complete picture.
        co_await EndOfFrame();

        const std::shared_ptr<Bitmap> image = overrideImageToShare ? overrideImageToShare : CaptureScreen();
        const std::vector<std::uint8_t> jpeg = image->EncodeJpeg(kJpegQuality);
        ReplaceFile(GetScreenshotPath(), {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()});
        // Done only after encoding, because the bitmap is shared with the caller, whose copy of
        // the pointer sees it emptied too.
        if (!isOverrideImageFromResourcesFolder) {
            *image = {};
        }
        Services().shareSheet.Share(GetScreenshotPath(), subjectContent, text);
        if (shared != nullptr) {
            *shared = true;
        }
    } catch (const ContentError&) {
        // Caught ahead of the general handler so that content errors reach the caller and are not
        // just logged.
        throw;
    } catch (const std::runtime_error& error) {
        log::Error("The picture was not shared: {}", error.what());
    }
}

void ShareController::ClearCache()
{
    std::filesystem::remove_all(Device().CacheFolder());
    // remove_all deletes the folder itself, so it is made again for the screenshot to be written
    // into.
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
