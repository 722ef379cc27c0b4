#include "autoplay/AutoPlayHands.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScreenSpace.h"
#include "engine/Time.h"

namespace gb {

Engine& AutoPlayHands::engine() {
    return mDriver.engine();
}

double AutoPlayHands::minutes() {
    return engine().time().unscaledTime() / 60.0;
}

std::optional<Vec2> AutoPlayHands::centre(const GameObject* object) {
    if (!object || !object->activeInHierarchy() || object->isDestroyed()) return std::nullopt;
    const RectTransform* rect = object->rectTransform();
    return ScreenSpace::worldToScreen(rect ? ScreenSpace::worldBounds(*rect).center() : object->transform().position());
}

bool AutoPlayHands::tap(const GameObject* object) {
    const std::optional<Vec2> point = centre(object);
    if (!point) return false;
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

void AutoPlayHands::show() {
    if (mFrameShown && !mFrameShown()) mClosed = true;
}

}  // namespace gb
