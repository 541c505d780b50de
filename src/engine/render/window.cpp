#include "engine/render/window.h"

#include "engine/render/display_connection.h"
#include "engine/render/picture_source.h"
#include "engine/render/texture_store.h"
#include "engine/render/window_error.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace hk {
namespace {

using Kind = InputEvent::Kind;

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

void SetIcon(SDL_Window* window, Picture picture)
{
    constexpr int kSide = 128;
    constexpr int kPitch = kSide * sizeof(Uint32);
    Bitmap icon(kSide, kSide);
    picture.Source()->Paint(icon);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kSide, kSide, 0, kPitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// SDL's opengl renderer compiles and links every shader that it may use as it is made, and none later. Mesa's
/// compiler keeps the library of its built-in functions, several megabytes, until it is told that no more shaders are
/// coming; were one to come after all, the library would be loaded again. SDL's OpenGL ES renderer, which it may fall
/// back on, links its programs as they are first drawn with, so it is left alone. The call is OpenGL 4.1's or
/// ARB_ES2_compatibility's, and a driver may give an address even for what its context lacks, so that is asked first.
void ReleaseShaderCompiler(SDL_Renderer* renderer)
{
    using Release = void (*)();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::string_view(info.name) != "opengl" ||
        SDL_GL_GetCurrentContext() == nullptr || !SDL_GL_ExtensionSupported("GL_ARB_ES2_compatibility")) {
        return;
    }
    if (const auto release = reinterpret_cast<Release>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"))) {
        release();
    }
}

/// The program that the renderer binds to draw what `draw` queues: drawn with nothing seen, and sent to OpenGL at once.
GLint ProgramDrawnWith(SDL_Renderer* renderer, const std::function<void()>& draw)
{
    using GetIntegerv = void (*)(GLenum, GLint*);
    const auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (getIntegerv == nullptr) {
        return 0;
    }
    draw();
    SDL_RenderFlush(renderer);
    GLint program = 0;
    getIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
}

/// SDL's opengl renderer links a program for every kind of texture that it can draw, planar video among them, and
/// Mesa keeps each one linked, about a megabyte of the heap, for as long as it lives. The game draws plain colours and
/// textures of one format only (`MakeTexture`), and the renderer chooses its program by the texture's format alone,
/// whatever the blending, the filter or the shape drawn: so the two programs that it binds for those are found by
/// drawing each once, where nothing shows, and every other program is deleted with its shaders. Should either not be
/// found, nothing is deleted. When the renderer goes, it deletes the same names again; OpenGL turns those down as
/// unknown names, an error that SDL does not check.
void LetUnusedProgramsGo(SDL_Renderer* renderer)
{
    using IsProgram = GLboolean (*)(GLuint);
    using GetAttachedShaders = void (*)(GLuint, GLsizei, GLsizei*, GLuint*);
    using Delete = void (*)(GLuint);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::string_view(info.name) != "opengl" ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return;
    }
    const auto isProgram = reinterpret_cast<IsProgram>(SDL_GL_GetProcAddress("glIsProgram"));
    const auto attached = reinterpret_cast<GetAttachedShaders>(SDL_GL_GetProcAddress("glGetAttachedShaders"));
    const auto deleteShader = reinterpret_cast<Delete>(SDL_GL_GetProcAddress("glDeleteShader"));
    const auto deleteProgram = reinterpret_cast<Delete>(SDL_GL_GetProcAddress("glDeleteProgram"));
    SDL_Texture* const texel = MakeTexture(renderer, /*width=*/1, /*height=*/1);
    if (isProgram == nullptr || attached == nullptr || deleteShader == nullptr || deleteProgram == nullptr ||
        texel == nullptr) {
        SDL_DestroyTexture(texel);
        return;
    }
    // Blended at no opacity, neither draw changes a pixel.
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    const GLint plain = ProgramDrawnWith(renderer, [&] { SDL_RenderFillRect(renderer, &corner); });
    SDL_SetTextureBlendMode(texel, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texel, 0);
    const GLint textured = ProgramDrawnWith(renderer, [&] { SDL_RenderCopy(renderer, texel, nullptr, &corner); });
    SDL_DestroyTexture(texel);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (plain <= 0 || textured <= 0) {
        return;
    }
    // Programs and shaders share their names, handed out from 1 up; SDL's few dozen come first.
    constexpr GLuint kNamesSought = 1024;
    for (GLuint name = 1; name < kNamesSought; ++name) {
        if (std::cmp_equal(name, plain) || std::cmp_equal(name, textured) || !isProgram(name)) {
            continue;
        }
        std::array<GLuint, 4> shaders{};
        GLsizei count = 0;
        attached(name, static_cast<GLsizei>(shaders.size()), &count, shaders.data());
        for (GLsizei i = 0; i < count; ++i) {
            deleteShader(shaders[static_cast<std::size_t>(i)]);
        }
        deleteProgram(name);
    }
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    if (key > SDLK_z || (event.repeat && key != SDLK_BACKSPACE)) {
        return std::nullopt;
    }
    if (down && key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        return InputEvent{.kind = Kind::Text, .text = pasted.get()};
    }
    return InputEvent{.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = static_cast<char>(key)};
}

} // namespace

Window::Window(const Display::Options& options) : offscreen(options.offscreen)
{
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    }
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        Fail("cannot open a window");
    }
    if (!options.offscreen) {
        WatchConnection(window);
        SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    }
    if (const Picture icon = Picture::Find(options.icon)) {
        SetIcon(window, icon);
    }
    renderer = SDL_CreateRenderer(window, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Fail("cannot draw with OpenGL");
    }
    ReleaseShaderCompiler(renderer);
    LetUnusedProgramsGo(renderer);
    ThrowIfLost();
}

Window::~Window()
{
    // A lost display is left alone: SDL would wait for it forever to take the window down.
    if (ConnectionLost()) {
        return;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const char* what)
{
    ThrowIfLost();
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw WindowError(message);
}

Vec2 Window::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return glm::max(Vec2(width, height), 1.0F);
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present()
{
    if (offscreen) {
        // With nothing to swap, frames would pile up unfinished. Reading a pixel waits for this one.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
    }
    SDL_RenderPresent(renderer);
    ThrowIfLost();
}

void Window::ThrowIfLost()
{
    if (ConnectionLost()) {
        throw DisplayLost("the connection to the display was lost");
    }
}

Vec2 Window::ToPixels(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(x, height - y) / Vec2(width, height) * Size();
}

std::vector<InputEvent> Window::PollEvents()
{
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                  ToPixels(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            events.push_back({Kind::Move, ToPixels(event.motion.x, event.motion.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (std::optional<InputEvent> key = FromKey(event.key)) {
                events.push_back(std::move(*key));
            }
            break;
        case SDL_TEXTINPUT:
            events.push_back({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                events.push_back({Kind::FocusLost});
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                events.push_back({Kind::FocusGained});
            }
            break;
        case SDL_QUIT:
            events.push_back({Kind::Quit});
            break;
        default:
            break;
        }
    }
    ThrowIfLost();
    return events;
}

} // namespace hk
