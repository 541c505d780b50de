#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace hk {

/// A test with a renderer that draws into memory, with no display.
class RendererInMemory : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 64, 64, 0);
        // Asked for by its index: a driver named in SDL's hint, as the game's window names OpenGL for the rest of the
        // process, comes before the flags.
        renderer = SDL_CreateRenderer(window, SoftwareDriver(), SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }

    void TearDown() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static int SoftwareDriver()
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

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

/// A test with an OpenGL renderer, drawn by whatever OpenGL there is, with no display.
class RendererOnOpenGL : public testing::Test {
protected:
    static constexpr int kWindow = 256;

    void SetUp() override
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        window = SDL_CreateWindow("", 0, 0, kWindow, kWindow, SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, 0);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }

    void TearDown() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The texels of an area of a texture, as drawn from it unblended.
    std::vector<std::uint32_t> Read(SDL_Texture* texture, const SDL_Rect& area)
    {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        const SDL_Rect to{0, 0, area.w, area.h};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        EXPECT_EQ(SDL_RenderCopy(renderer, texture, &area, &to), 0) << SDL_GetError();
        std::vector<std::uint32_t> drawn(static_cast<std::size_t>(area.w) * area.h);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &to, SDL_PIXELFORMAT_ARGB8888, drawn.data(),
                                       area.w * static_cast<int>(sizeof(std::uint32_t))),
                  0);
        return drawn;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace hk
