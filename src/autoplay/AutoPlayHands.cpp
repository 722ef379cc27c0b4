/*
 * Turns scripted taps, drags and waits into pointer input and frame steps on the driver's engine.
 * A target object is reduced to a screen point, a held finger is lifted, the driver acts and the
 * frame is shown. Once the viewer closes the window, mClosed stays set and every later wait ends
 * without stepping.
 */
#include "autoplay/AutoPlayHands.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScreenSpace.h"
#include "engine/Time.h"

namespace gb {

Engine& AutoPlayHands::engine() {
    return mDriver.engine();
}

bool AutoPlayHands::inScene(std::string_view name) {
    return engine().scenes().activeScene().name() == name;
}

double AutoPlayHands::minutes() {
    return engine().time().unscaledTime() / 60.0;
}

std::optional<Vec2> AutoPlayHands::centre(const GameObject* object) {
    if (!object || !object->activeInHierarchy() || object->isDestroyed()) return std::nullopt;
    const RectTransform* rect = object->rectTransform();
    // Objects without a rectangle are aimed at by their position.
    return ScreenSpace::worldToScreen(rect ? ScreenSpace::worldBounds(*rect).center() : object->transform().position());
}

bool AutoPlayHands::tap(const GameObject* object) {
    const std::optional<Vec2> point = centre(object);
    if (!point) return false;
    // Done only once the target is known, so a tap that fails leaves a held finger down.
    lift();
    mDriver.tap(*point);
    show();
    return true;
}

bool AutoPlayHands::tap(std::string_view path) {
    return tap(engine().scenes().find(path));
}

bool AutoPlayHands::drag(const GameObject* from, const GameObject* to) {
    const std::optional<Vec2> target = centre(to);
    return target && drag(from, *target);
}

bool AutoPlayHands::drag(const GameObject* from, Vec2 toScreen) {
    const std::optional<Vec2> start = centre(from);
    if (!start) return false;
    lift();
    mDriver.drag(*start, toScreen);
    show();
    return true;
}

void AutoPlayHands::wait(int frames) {
    for (int i = 0; i < frames && !mClosed; ++i) {
        mDriver.step();
        show();
    }
}

bool AutoPlayHands::waitUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames && !mClosed; ++i) {
        if (pred()) return true;
        wait(1);
    }
    // Catches a condition that the last step made true; with maxFrames at 0 this is the only test.
    return pred();
}

void AutoPlayHands::press(Vec2 screen) {
    // Pointer 0 must come up before it goes down again elsewhere.
    lift();
    engine().input().pointerDown(0, screen);
    mFinger = screen;
}

void AutoPlayHands::moveFinger(Vec2 screen) {
    if (!mFinger) return press(screen);
    engine().input().pointerMove(0, screen);
    mFinger = screen;
}

void AutoPlayHands::lift() {
    if (!mFinger) return;
    engine().input().pointerUp(0, *mFinger);
    mFinger.reset();
}

void AutoPlayHands::show() {
    if (mFrameShown && !mFrameShown()) mClosed = true;
}

}  // namespace gb
