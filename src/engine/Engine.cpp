/*
 * Builds the services, keeps the pointer behind Engine::current(), and drives each frame through
 * them. A frame runs in step(), which alternates between the frame systems and the component
 * registry in a fixed order; buildDrawList() then walks the scene objects and records what they
 * show. Application events go straight to the enabled components through the registry.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/AnimationSystem.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/Physics2D.h"
#include "engine/Platform.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/SystemClock.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace gb {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineOptions options) : mScreenSize(options.screenSize) {
    // Thrown before gCurrent is touched, so the engine that already exists stays current.
    if (gCurrent) throw std::logic_error("an engine already exists");
    gCurrent = this;
    mSettings = options.settings ? std::move(options.settings) : StoredSettings::inMemory();
    mClock = options.clock ? std::move(options.clock) : std::make_unique<SystemClock>();
    // The test is for presence, not value, so a seed of 0 is used like any other.
    mRandom = options.seed ? std::make_unique<Random>(*options.seed) : std::make_unique<Random>();
    mAudio = options.audio ? std::move(options.audio) : std::make_unique<NullAudioBackend>();
    mPlatform = options.platform ? std::move(options.platform) : std::make_unique<Platform>();
    mInput = std::make_unique<Input>();
    mTweens = std::make_unique<TweenManager>();
    mAnimation = std::make_unique<AnimationSystem>();
    mPhysics = std::make_unique<Physics2D>();
    mPools = std::make_unique<PoolManager>();
    mScenes = std::make_unique<SceneManager>();
    std::filesystem::path resourceDir = options.resourceDir.empty() ? Resources::defaultRoot() : options.resourceDir;
    // Resources takes a reference to the scene manager, so mScenes must be created first.
    mResources = std::make_unique<Resources>(resourceDir, *mScenes);
}

Engine::~Engine() {
    // Scenes go while gCurrent is still set and the other services are alive, so that component
    // teardown can still reach them through Engine::current().
    mScenes.reset();
    gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine exists");
    return *gCurrent;
}

bool Engine::exists() {
    return gCurrent != nullptr;
}

// A null clock leaves the present one in place, so clock() has an object to return. Replacing it
// destroys the old clock, and references taken from clock() earlier must not be used afterwards.
void Engine::setClock(std::unique_ptr<Clock> clock) {
    if (clock) mClock = std::move(clock);
}

Camera* Engine::mainCamera() {
    return mScenes->findObjectOfType<Camera>();
}

// Visits input, tweens, animation and physics in that order. As a template defined here, it can
// only be used from this source file.
void Engine::forEachSystem(const auto& fn) {
    for (FrameSystem* s :
         std::initializer_list<FrameSystem*>{mInput.get(), mTweens.get(), mAnimation.get(), mPhysics.get()})
        fn(*s);
}

// Each forEachSystem() call finishes one phase for all four systems before the next phase begins.
// Animation and simulation therefore see what the updates changed, and late updates see the
// results of both. Pausing passes 0 to the clock but skips no phase.
void Engine::step(float dt) {
    mTime.advance(mApplicationPaused ? 0.0f : dt);
    const float scaled = mTime.deltaTime();
    ComponentRegistry& registry = mScenes->registry();

    refreshCanvases();
    forEachSystem([&](FrameSystem& s) { s.beginFrame(scaled); });
    registry.runStarts();
    registry.runUpdates(scaled);
    forEachSystem([&](FrameSystem& s) { s.animate(scaled); });
    forEachSystem([&](FrameSystem& s) { s.simulate(scaled); });
    registry.runLateUpdates(scaled);
    forEachSystem([](FrameSystem& s) { s.endFrame(); });
    mScenes->endFrame();
    mAudio->update(mTime.unscaledDeltaTime());
    retryStoredWrites(mTime.unscaledDeltaTime());
}

// Does nothing while the settings report no problem. Otherwise dt is added up and one retry is
// made when kSettingsRetrySeconds is reached; the timer then restarts from 0, so a long frame
// causes one retry and not several.
void Engine::retryStoredWrites(float dt) {
    if (mSettings->problem() == StoredSettings::Problem::None) return;
    mSettingsRetryTimer += dt;
    if (mSettingsRetryTimer < kSettingsRetrySeconds) return;
    mSettingsRetryTimer = 0;
    mSettings->retryWrites();
}

void Engine::refreshCanvases() {
    mCanvases.forEach([](Canvas& canvas) { canvas.refresh(); });
}

namespace {
// An inactive or destroyed object hides its whole subtree. A parent records before its children,
// which is the order that sortByOrder() keeps for commands with equal order.
void drawTree(const GameObject& object, DrawList& list) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    for (auto& c : object.components())
        if (c->isActiveAndEnabled())
            if (auto* d = ComponentCast::to<const Drawable>(*c)) d->draw(list);
    for (auto& child : object.children()) drawTree(*child, list);
}
}  // namespace

void Engine::buildDrawList(DrawList& list) {
    // Laid out again here because the camera or the screen size may have changed since step() did
    // it.
    refreshCanvases();
    list.commands.clear();
    list.screenSize = mScreenSize;
    // Without a camera, the view centre and half height already in the list are kept.
    if (Camera* camera = mainCamera()) {
        list.viewCenter = camera->viewCenter();
        list.viewHalfHeight = camera->orthographicSize();
    }
    mScenes->forEachRoot([&](GameObject& root) { drawTree(root, list); });
    list.sortByOrder();
}

void Engine::setApplicationPaused(bool paused) {
    // Set before the calls, so handlers that ask applicationPaused() get the new state.
    mApplicationPaused = paused;
    mScenes->registry().forEachEnabled([&](Component& c) {
        if (c.isAlive()) Lifecycle::guard(c, "onApplicationPause", [&] { c.onApplicationPause(paused); });
    });
}

void Engine::setApplicationFocused(bool focused) {
    mScenes->registry().forEachEnabled([&](Component& c) {
        if (c.isAlive()) Lifecycle::guard(c, "onApplicationFocus", [&] { c.onApplicationFocus(focused); });
    });
}

void Engine::quit() {
    if (mQuitRequested) return;
    // Set before the handlers run, so a handler that calls quit() again returns at once. Nothing
    // is shut down here; the flag is there to be read through quitRequested().
    mQuitRequested = true;
    mScenes->registry().forEachEnabled([](Component& c) {
        if (c.isAlive()) Lifecycle::guard(c, "onApplicationQuit", [&] { c.onApplicationQuit(); });
    });
    // Saved after the handlers, so settings they change in onApplicationQuit() are included.
    mSettings->save();
}

// False when no object is found at the path; otherwise the result is whatever the target object's
// own sendMessage() returns.
bool Engine::sendMessage(std::string_view objectPath, std::string_view method, std::string_view argument) {
    GameObject* target = mScenes->find(objectPath);
    if (!target) {
        Log::warning("sendMessage: no object '" + std::string(objectPath) + "'");
        return false;
    }
    return target->sendMessage(method, argument);
}

}  // namespace gb
