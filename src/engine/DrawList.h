#pragma once

#include <algorithm>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawCommand.h"
#include "engine/Vec2.h"

namespace gb {

// What one frame draws, in world space, with the camera's view of it.
struct DrawList {
    Vec2 viewCenter;
    float viewHalfHeight = 5;
    Vec2 screenSize{540, 960};
    Color clearColor = Color::hex(0x1E2230);
    std::vector<DrawCommand> commands;

    void add(DrawCommand command) { commands.push_back(std::move(command)); }
    void sortByOrder() {
        std::stable_sort(commands.begin(), commands.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.order < b.order; });
    }
    // World units per screen pixel.
    float worldPerPixel() const { return screenSize.y > 0 ? 2 * viewHalfHeight / screenSize.y : 1; }
    Vec2 worldToScreen(Vec2 world) const {
        float k = worldPerPixel();
        return {screenSize.x / 2 + (world.x - viewCenter.x) / k, screenSize.y / 2 - (world.y - viewCenter.y) / k};
    }
};

}  // namespace gb
