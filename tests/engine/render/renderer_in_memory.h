#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>

namespace hk {

/// The index of SDL's software renderer. Asked for by its index: a driver named in SDL's hint, as the game's window
/// names OpenGL for the rest of the process, comes before the flags.
inline int SoftwareDriver()
{
    SDL_RendererInfo info{};
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name != nullptr &&
            std::string_view(info.name) == "software") {
            return index;
        }
    }
    return -1;
}

/// A test with a renderer that draws into memory, with no display.
class RendererInMemory : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 64, 64, 0);
        renderer = SDL_CreateRenderer(window, SoftwareDriver(), SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }

    void TearDown() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace hk
