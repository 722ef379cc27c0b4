#pragma once

#include <SDL.h>

#include <memory>

#include "app/Letterbox.h"
#include "app/SdlRenderer.h"

namespace gb {

class Engine;

// The window: turns SDL events into engine input and application events, and runs the frame loop with real
// time (each frame's time capped at kMaxFrameTime).
class SdlApp {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kMaxFrameTime = 0.1f;

    // Opens the window; null (logged) when there is no display.
    static std::unique_ptr<SdlApp> open();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs frames until the window closes, the game quits or `frames` frames have passed (0: no limit).
    void run(Engine& engine, long frames);
    // Shows the frame another driver just stepped, at most one per 1/60 s of real time; false once the window
    // was closed.
    bool showFrame(Engine& engine);

private:
    SdlApp(SDL_Window* window, SDL_Renderer* renderer);
    // False once the window was closed.
    bool handleEvents(Engine& engine);
    // Draws the engine's picture; the art is rasterised first at start-up, after a scene load and when the
    // output size changed.
    void drawFrame(Engine& engine, DrawList& list);
    void handleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void setPaused(Engine& engine, bool paused);
    // Window coordinates to the game's logical screen pixels.
    Vec2 toLogical(int x, int y, const Engine& engine) const;
    Letterbox letterbox(const Engine& engine) const;

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    std::unique_ptr<SdlRenderer> mPainter;
    bool mPointerDown = false;
    int mPreparedLoads = -1;  // scene loads when the art was last rasterised
    SDL_Point mPreparedSize{};
    bool mPaused = false;
    Uint64 mLastShown = 0;
};

}  // namespace gb
