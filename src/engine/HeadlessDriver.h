#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Input.h"
#include "engine/Vec2.h"

namespace gb {

class Engine;
class StoredSettings;

// Plays the engine like a player, without a window: loads scenes, steps frames, taps and drags with
// finger 0, types, reads labels and moves the clock. Every gesture runs through the real Engine::step.
class HeadlessDriver {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit HeadlessDriver(Engine& engine) : mEngine(engine) {}

    Engine& engine() { return mEngine; }
    StoredSettings& settings();

    // Loads the scene at once and runs one frame; false for an unknown scene.
    bool loadScene(std::string_view name);
    void step(int frames = 1, float dt = kFrame);
    // Steps until pred holds (checked before each frame and after the last); false when it never did.
    bool stepUntil(const std::function<bool()>& pred, int maxFrames, float dt = kFrame);
    // Steps frames, giving other threads (service replies) a millisecond between them, until pred holds or
    // wallSeconds of real time passed; false when it never did.
    bool settle(const std::function<bool()>& pred, double wallSeconds = 5);

    // Down, one frame, up, one frame.
    void tap(Vec2 screen);
    // Taps the centre of the object's rectangle; false (and a log line) when it is missing or inactive.
    bool tapObject(std::string_view path);
    // Down, the move in steps frames, up.
    void drag(Vec2 fromScreen, Vec2 toScreen, int steps = 10);
    bool dragObject(std::string_view path, Vec2 toScreen, int steps = 10);
    // Screen point of the centre of an active object (its rectangle's for interface objects).
    std::optional<Vec2> screenPoint(std::string_view path) const;

    // The text of the Text on the object, or nothing.
    std::optional<std::string> text(std::string_view path) const;
    // Types into whatever has the keyboard and runs one frame.
    void typeText(std::string_view utf8);
    // Taps the input field first; false when it is missing or inactive.
    bool typeText(std::string_view path, std::string_view utf8);
    void pressKey(Key key);

    // Sets the engine's clock, installing a manual clock when it has another one.
    void setNow(DateTime now);

private:
    Engine& mEngine;
};

}  // namespace gb
