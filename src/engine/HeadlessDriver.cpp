/*
 * Drives the engine from code by feeding pointer, text and key events to its input and stepping a
 * frame after each, so that the engine handles them in its normal loop. Objects are named by path
 * and turned into screen points, which the gestures then use. The waiting methods step until a
 * condition holds, limited either by a number of frames or by real time.
 */
#include "engine/HeadlessDriver.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScreenSpace.h"
#include "engine/Text.h"

namespace gb {

StoredSettings& HeadlessDriver::settings() {
    return mEngine.settings();
}

bool HeadlessDriver::loadScene(std::string_view name) {
    if (!mEngine.scenes().loadSceneNow(name)) return false;
    step();
    return true;
}

void HeadlessDriver::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) mEngine.step(dt);
}

bool HeadlessDriver::stepUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        mEngine.step(dt);
    }
    // The last frame may have made the condition true; with maxFrames 0 this is the only check.
    return pred();
}

bool HeadlessDriver::settle(const std::function<bool()>& pred, double wallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        // Frames advance game time by a fixed step, however fast they run; the pause lets real
        // time pass for work on other threads.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void HeadlessDriver::tap(Vec2 screen) {
    mEngine.input().pointerDown(0, screen);
    step();
    mEngine.input().pointerUp(0, screen);
    step();
}

std::optional<Vec2> HeadlessDriver::screenPoint(std::string_view path) const {
    GameObject* object = mEngine.scenes().find(path);
    // An object marked for destruction can still be active until it is freed, so both are checked.
    if (!object || !object->activeInHierarchy() || object->isDestroyed()) {
        Log::warning("HeadlessDriver: no active object '" + std::string(path) + "'");
        return std::nullopt;
    }
    RectTransform* rt = object->rectTransform();
    // An interface object's position need not be the middle of its rectangle, so the centre of its
    // bounds is used.
    Vec2 world = rt ? ScreenSpace::worldBounds(*rt).center() : object->transform().position();
    return ScreenSpace::worldToScreen(world);
}

bool HeadlessDriver::tapObject(std::string_view path) {
    std::optional<Vec2> p = screenPoint(path);
    if (p) tap(*p);
    return p.has_value();
}

void HeadlessDriver::drag(Vec2 fromScreen, Vec2 toScreen, int steps) {
    Input& input = mEngine.input();
    input.pointerDown(0, fromScreen);
    step();
    // At least one step avoids a division by zero below. With 4 steps the finger moves to 25, 50,
    // 75 and 100 percent of the way, so it is at the target a frame before it lifts.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        input.pointerMove(0, Vec2::lerp(fromScreen, toScreen, static_cast<float>(i) / static_cast<float>(steps)));
        step();
    }
    input.pointerUp(0, toScreen);
    step();
}

bool HeadlessDriver::dragObject(std::string_view path, Vec2 toScreen, int steps) {
    std::optional<Vec2> p = screenPoint(path);
    if (p) drag(*p, toScreen, steps);
    return p.has_value();
}

std::optional<std::string> HeadlessDriver::text(std::string_view path) const {
    // Unlike screenPoint(), this does not ask whether the object is active, so a hidden label can
    // be read too.
    GameObject* object = mEngine.scenes().find(path);
    Text* label = object ? object->getComponent<Text>() : nullptr;
    if (!label) return std::nullopt;
    return label->text();
}

void HeadlessDriver::typeText(std::string_view utf8) {
    mEngine.input().textInput(utf8);
    step();
}

bool HeadlessDriver::typeText(std::string_view path, std::string_view utf8) {
    // The tap comes first to give the field the keyboard, since typed text carries no target of
    // its own.
    if (!tapObject(path)) return false;
    typeText(utf8);
    return true;
}

void HeadlessDriver::pressKey(Key key) {
    mEngine.input().keyDown(key);
    step();
}

void HeadlessDriver::setNow(DateTime now) {
    // A manual clock already in place is kept and only set; another kind is replaced by a manual
    // one that starts at the given time.
    if (auto* manual = dynamic_cast<ManualClock*>(&mEngine.clock())) {
        manual->setNow(now);
        return;
    }
    mEngine.setClock(std::make_unique<ManualClock>(now));
}

}  // namespace gb
