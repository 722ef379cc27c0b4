#pragma once

namespace gb {

class Scene;

// Builds the road mode's menu scene "Main": top bar, lives, the selected car, the play panel, the upgrade panel,
// the level map and the level section, on a portrait canvas.
class MainSceneBuilder {
public:
    static void build(Scene& scene);
};

}  // namespace gb
