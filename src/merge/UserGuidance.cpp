/*
 * Turns the position of one interface rectangle into canvas units and lays four panels around it.
 * OnMaskRectShow works out the target's edges and passes each panel's corners to SetOffsets, which
 * converts them to a size and an anchored position. Top and bottom span the full width, while left
 * and right fill only the band between them, so the panels meet without overlapping.
 */
#include "merge/UserGuidance.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace gb {

void UserGuidance::SetOffsets(RectTransform& panel, Vec2 offsetMin, Vec2 offsetMax) {
    panel.setAnchors({0, 0}, {1, 1});
    // With the anchors at the parent's corners, the size is relative to the parent. Offsets {0,
    // 100} and {-300, -200} give a size of {-300, -300} and, with a centred pivot, the position
    // {-150, -50}.
    const Vec2 size = offsetMax - offsetMin;
    const Vec2 pivot = panel.pivot();
    panel.setSizeDelta(size);
    panel.setAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}

void UserGuidance::OnMaskRectShow(const RectTransform& rect) {
    Engine& engine = Engine::current();
    const Camera* camera = engine.mainCamera();
    const Vec2 screen = engine.screenSize();
    // The width is a divisor below, so zero must stop here; the panels then keep their previous
    // layout.
    if (!camera || screen.x <= 0) {
        Log::warning("UserGuidance: no camera or screen to frame the target on");
        return;
    }
    constexpr float R = Canvas::kReferenceWidth;
    // Screen pixels per canvas unit, taken from the width alone; the canvas height H follows from
    // the screen's proportions.
    const float s = screen.x / R;
    const float H = screen.y / s;
    // Screen pixels run down from the top; the canvas runs up from the bottom.
    const Vec2 point = camera->worldToScreen(rect.position(), screen);
    const float x = point.x / s;
    const float y = (screen.y - point.y) / s;
    // The size is used as canvas units without scaling; only the position comes from the screen.
    const Vec2 size = rect.size();
    const float w = size.x, h = size.y;
    const float px = rect.pivot().x, py = rect.pivot().y;

    const float below = y - h * py;        // the target's bottom edge
    const float above = y + h * (1 - py);  // its top edge
    const float leftEdge = x - w * px;     // its left edge
    const float rightEdge = x + w * (1 - px);
    // Upper-right offsets count back from the canvas corner. With H 1920 and a target from 800 to
    // 900, this panel gets 800 below and 900 - 1920 = -1020 above.
    if (left) SetOffsets(*left, {0, below}, {leftEdge - R, above - H});
    if (top) SetOffsets(*top, {0, above}, {0, 0});
    if (right) SetOffsets(*right, {rightEdge, below}, {0, above - H});
    if (bottom) SetOffsets(*bottom, {0, 0}, {0, below - H});
    Log::info("UserGuidance: x " + std::to_string(x) + " y " + std::to_string(y) + " w " + std::to_string(w) + " h " +
              std::to_string(h) + " pivot " + std::to_string(px) + "," + std::to_string(py) + " canvas " +
              std::to_string(R) + "x" + std::to_string(H));
}

}  // namespace gb
