#pragma once

namespace gb {

class SceneManager;

// A stand-in first scene: a camera and a canvas showing shapes, fills and texts in Chinese, Korean and English.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";

    static void registerIn(SceneManager& scenes);
};

}  // namespace gb
