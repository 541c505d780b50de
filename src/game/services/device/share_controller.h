#pragma once

#include "engine/scene/routine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace hk {

struct Bitmap;

/// Shares a picture through the platform's share sheet, and knows the game's page in the store.
class ShareController {
public:
    /// Shares the given image or, without one, the screen at the end of this frame. A given image is emptied
    /// afterwards unless it comes from the resources. A failure is logged and ends the routine; `shared`, when given,
    /// says at the end whether the picture reached the player, so that the caller can tell him when it did not.
    static Routine TakeSSAndShare(std::string subjectContent, std::string text, bool includeURLStore,
                                  std::shared_ptr<Bitmap> overrideImageToShare = nullptr,
                                  bool isOverrideImageFromResourcesFolder = false, bool* shared = nullptr);

    /// Empties the share cache without following links. Throws when it cannot.
    static void ClearCache();
    static std::filesystem::path GetScreenshotPath();

    static std::string GetURLStore();
    /// Opens the game's page in the store. False when it did not open.
    [[nodiscard]] static bool Rate();
};

} // namespace hk
