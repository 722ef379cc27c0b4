#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Vec2.h"

namespace gb {

class Engine;
class GameObject;
class HeadlessDriver;

// The scripted player's fingers: taps and drags on the real widgets through the headless driver, and waits
// that step the real update loop frame by frame. A window, when there is one, is shown after every wait.
class AutoPlayHands {
public:
    // The longest wait for a rewarded video to play out.
    static constexpr int kVideoFrames = 60 * 60;
    // Shows the frame just stepped; false once the viewer closed the window.
    using FrameShown = std::function<bool()>;

    explicit AutoPlayHands(HeadlessDriver& driver) : mDriver(driver) {}

    void setFrameShown(FrameShown shown) { mFrameShown = std::move(shown); }
    Engine& engine();
    HeadlessDriver& driver() { return mDriver; }
    // Whether the viewer closed the window.
    bool closed() const { return mClosed; }
    // Play time in minutes, unaffected by the game's speed boosts.
    double minutes();
    // Whether the active scene is the named one.
    bool inScene(std::string_view name);

    // Taps the centre of an active object; false when it is missing or inactive.
    bool tap(const GameObject* object);
    bool tap(std::string_view path);
    bool drag(const GameObject* from, const GameObject* to);
    bool drag(const GameObject* from, Vec2 toScreen);
    void wait(int frames);
    // Steps until pred holds (checked before each frame), showing each frame; false when it never did.
    bool waitUntil(const std::function<bool()>& pred, int maxFrames);

    // A finger held on the screen between frames (steering): put down, moved, lifted. Taps and drags lift it
    // first.
    void press(Vec2 screen);
    void moveFinger(Vec2 screen);
    void lift();
    // Where the held finger is; nothing when none is down.
    std::optional<Vec2> finger() const { return mFinger; }

    // Screen point of the centre of an active object's rectangle.
    static std::optional<Vec2> centre(const GameObject* object);

private:
    void show();

    HeadlessDriver& mDriver;
    FrameShown mFrameShown;
    bool mClosed = false;
    std::optional<Vec2> mFinger;
};

}  // namespace gb
