#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/AudioBackend.h"
#include "engine/Clock.h"
#include "engine/EnabledList.h"
#include "engine/Platform.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/Vec2.h"

namespace gb {

class AnimationSystem;
class Camera;
class Canvas;
class Input;
class Physics2D;
class PoolManager;
class Random;
class Resources;
class SceneManager;
class TweenManager;
struct DrawList;

struct EngineOptions {
    std::filesystem::path resourceDir;         // default: the build's resource folder
    Vec2 screenSize{540, 960};                 // pixels
    std::unique_ptr<StoredSettings> settings;  // default: in memory
    std::unique_ptr<Clock> clock;              // default: the system clock
    std::unique_ptr<AudioBackend> audio;       // default: a recorder that plays nothing
    std::unique_ptr<Platform> platform;        // default: the desktop platform
    std::optional<std::uint32_t> seed;         // default: from the system's entropy
};

// The engine: owns every service and runs the frame. One engine is current at a time (Engine::current());
// components reach the services through it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    SceneManager& scenes() { return *mScenes; }
    Resources& resources() { return *mResources; }
    Time& time() { return mTime; }
    Input& input() { return *mInput; }
    TweenManager& tweens() { return *mTweens; }
    AnimationSystem& animation() { return *mAnimation; }
    Physics2D& physics() { return *mPhysics; }
    PoolManager& pools() { return *mPools; }
    StoredSettings& settings() { return *mSettings; }
    Clock& clock() { return *mClock; }
    void setClock(std::unique_ptr<Clock> clock);
    Random& random() { return *mRandom; }
    AudioBackend& audio() { return *mAudio; }
    Platform& platform() { return *mPlatform; }

    Vec2 screenSize() const { return mScreenSize; }
    void setScreenSize(Vec2 pixels) { mScreenSize = pixels; }
    // The first enabled camera, or null.
    Camera* mainCamera();
    // Enabled cameras and canvases register themselves here.
    EnabledList<Camera>& cameras() { return mCameras; }
    EnabledList<Canvas>& canvases() { return mCanvases; }

    // One frame of dt seconds: input, starts and updates, tweens and animators, trigger contacts, late
    // updates, end-of-frame destruction and scene loading.
    void step(float dt);
    // Records what the frame shows, sorted for drawing.
    void buildDrawList(DrawList& list);
    // Lays every canvas over the camera for the current screen.
    void refreshCanvases();

    // Application events, delivered to every enabled component. While the application is paused (a window
    // minimised or unfocused, a phone app in the background) frames still run but no time passes in them.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return mApplicationPaused; }
    void setApplicationFocused(bool focused);
    void quit();
    bool quitRequested() const { return mQuitRequested; }
    // Calls a named method on the object at path (the platform's message to an object by name).
    bool sendMessage(std::string_view objectPath, std::string_view method, std::string_view argument);

private:
    void forEachSystem(const auto& fn);

    Time mTime;
    Vec2 mScreenSize;
    bool mQuitRequested = false;
    bool mApplicationPaused = false;
    EnabledList<Camera> mCameras;
    EnabledList<Canvas> mCanvases;
    std::unique_ptr<StoredSettings> mSettings;
    std::unique_ptr<Clock> mClock;
    std::unique_ptr<Random> mRandom;
    std::unique_ptr<AudioBackend> mAudio;
    std::unique_ptr<Platform> mPlatform;
    std::unique_ptr<Input> mInput;
    std::unique_ptr<TweenManager> mTweens;
    std::unique_ptr<AnimationSystem> mAnimation;
    std::unique_ptr<Physics2D> mPhysics;
    std::unique_ptr<PoolManager> mPools;
    std::unique_ptr<Resources> mResources;
    std::unique_ptr<SceneManager> mScenes;  // last: scenes are torn down first, with every service still there
};

}  // namespace gb
