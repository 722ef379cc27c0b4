/*
 * Opens an SDL window with a renderer, feeds its events to the engine and shows the engine's
 * picture. run() keeps the clock: it drains the events, steps the engine by real time and draws.
 * showFrame() serves a caller that has stepped the engine itself, so it drains the events, waits
 * and draws. Both end in drawFrame(), which has the painter make its textures before it paints,
 * and remembers the output size and the scene load count to tell when they must be made anew.
 */
#include "app/SdlApp.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/ArtPreload.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Goes by keycode, so the letters follow the keyboard layout. A key without an entry gives nullopt
// and handleEvents() drops it.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_p:
            return Key::P;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Each step that fails undoes the ones before it in reverse order, so a null result leaves neither
// a window nor the video subsystem held.
std::unique_ptr<SdlApp> SdlApp::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::warning(std::string("SdlApp: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("Gearbrawl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                          kDefaultHeight, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::warning(std::string("SdlApp: cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // With vsync SDL_RenderPresent waits for the display, and this is what paces run(), which
    // sleeps by itself only while minimised.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::info(std::string("SdlApp: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::warning(std::string("SdlApp: no renderer (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlApp>(new SdlApp(window, renderer));
}

SdlApp::SdlApp(SDL_Window* window, SDL_Renderer* renderer)
    : mWindow(window), mRenderer(renderer), mPainter(std::make_unique<SdlRenderer>(renderer)) {
    SDL_StartTextInput();
}

SdlApp::~SdlApp() {
    SDL_StopTextInput();
    // The painter's textures belong to the renderer, so it goes first; left to the member
    // destructors, it would outlive the renderer.
    mPainter.reset();
    SDL_DestroyRenderer(mRenderer);
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox SdlApp::letterbox(const Engine& engine) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(mRenderer, &w, &h);
    return Letterbox(engine.screenSize(), {static_cast<float>(w), static_cast<float>(h)});
}

// Mouse events count in window units while the letterbox counts in output pixels, and the two can
// differ. With a window 540 wide and an output of 1080, x = 100 becomes 200 before the letterbox
// is undone. A window side of 0 skips the division.
Vec2 SdlApp::toLogical(int x, int y, const Engine& engine) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(mWindow, &ww, &wh);
    SDL_GetRendererOutputSize(mRenderer, &ow, &oh);
    const Vec2 output{ww > 0 ? x * static_cast<float>(ow) / ww : x * 1.0f,
                      wh > 0 ? y * static_cast<float>(oh) / wh : y * 1.0f};
    return letterbox(engine).toLogical(output);
}

// Passes on changes alone: minimising can report both a lost focus and a minimised window, and the
// engine is paused once.
void SdlApp::setPaused(Engine& engine, bool paused) {
    if (paused == mPaused) return;
    mPaused = paused;
    engine.setApplicationPaused(paused);
}

void SdlApp::handleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.setApplicationFocused(false);
            setPaused(engine, true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            setPaused(engine, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.setApplicationFocused(true);
            setPaused(engine, false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            setPaused(engine, false);
            break;
        default:
            break;
    }
}

bool SdlApp::handleEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Input& input = engine.input();
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window, engine);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                mPointerDown = true;
                input.pointerDown(0, toLogical(event.button.x, event.button.y, engine));
                break;
            case SDL_MOUSEMOTION:
                if (mPointerDown) input.pointerMove(0, toLogical(event.motion.x, event.motion.y, engine));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a press seen here is dropped, so each pointerUp has its
                // pointerDown.
                if (event.button.button != SDL_BUTTON_LEFT || !mPointerDown) break;
                mPointerDown = false;
                input.pointerUp(0, toLogical(event.button.x, event.button.y, engine));
                break;
            case SDL_TEXTINPUT:
                input.textInput(event.text.text);
                break;
            case SDL_KEYDOWN:
                if (auto key = keyOf(event.key.keysym.sym)) input.keyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = keyOf(event.key.keysym.sym)) input.keyUp(*key);
                break;
            default:
                break;
        }
    }
    return true;
}

void SdlApp::run(Engine& engine, long frames) {
    DrawList list;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long frame = 0; frames <= 0 || frame < frames; ++frame) {
        if (!handleEvents(engine)) {
            engine.quit();
            return;
        }
        // Checked after the events and before the step, so a quit asked for by the input or by the
        // last step ends the loop without another step.
        if (engine.quitRequested()) return;
        const Uint64 now = SDL_GetPerformanceCounter();
        // After a stall of 2 s the engine steps 0.1 s; as `last` still moves to now, the other 1.9
        // s are dropped, not caught up later.
        const float dt = std::min(kMaxFrameTime, static_cast<float>((now - last) / frequency));
        last = now;
        engine.step(dt);
        drawFrame(engine, list);
        if (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED) SDL_Delay(50);
    }
}

bool SdlApp::showFrame(Engine& engine) {
    if (!handleEvents(engine)) return false;
    const Uint64 frame = SDL_GetPerformanceFrequency() / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    // With 10,000,000 ticks a second a frame is 166,666 ticks; if 66,666 have passed, the
    // remaining 100,000 make a sleep of 10 ms.
    if (now - mLastShown < frame)
        SDL_Delay(static_cast<Uint32>((frame - (now - mLastShown)) * 1000 / SDL_GetPerformanceFrequency()));
    mLastShown = SDL_GetPerformanceCounter();
    DrawList list;
    drawFrame(engine, list);
    return true;
}

void SdlApp::drawFrame(Engine& engine, DrawList& list) {
    engine.buildDrawList(list);
    const Letterbox box = letterbox(engine);
    SDL_Point size{};
    SDL_GetRendererOutputSize(mRenderer, &size.x, &size.y);
    const bool resized = size.x != mPreparedSize.x || size.y != mPreparedSize.y;
    // mPreparedSize starts at 0 x 0, so the first frame takes this branch too. preload() empties
    // the art cache, so it has to come before prepare(), whose textures it would otherwise throw
    // away.
    if (resized) {
        const Uint64 start = SDL_GetPerformanceCounter();
        mPainter->preload(ArtPreload::sprites(engine.resources()), box.scale(), std::max(size.x, size.y));
        Log::info("SdlApp: art rasterised for " + std::to_string(size.x) + "x" + std::to_string(size.y) + " in " +
                  std::to_string((SDL_GetPerformanceCounter() - start) * 1000 / SDL_GetPerformanceFrequency()) + " ms");
    }
    // A load makes each picture's own size; any other frame only sizes first seen (a panel opened), before they show.
    const bool loaded = resized || engine.scenes().loadCount() != mPreparedLoads;
    if (loaded) mPainter->setResources(engine.resources().root());
    // Exact makes a texture for each size in the list, Close accepts one of nearly the same size.
    // It runs before draw(), which would otherwise rasterise what it misses in the middle of the
    // picture.
    mPainter->prepare(list, box, loaded ? SdlRenderer::Sizes::Exact : SdlRenderer::Sizes::Close);
    mPreparedSize = size;
    mPreparedLoads = engine.scenes().loadCount();
    mPainter->draw(list, box);
    SDL_RenderPresent(mRenderer);
}

}  // namespace gb
