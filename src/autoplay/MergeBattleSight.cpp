/*
 * Measures the battle strip from the live scene without changing it. Rectangles of the zone, the
 * enemies and the war cars are first brought into one common space, since they may hang under
 * different parents. Enemies are then counted by their centres, and the war cars are compared pair
 * by pair for the largest overlap.
 */
#include "autoplay/MergeBattleSight.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "merge/Door.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

// The object's rectangle in the canvas's space (every strip object is anchored at its parent's centre).
Rect canvasRect(const RectTransform& rect) {
    Vec2 centre = rect.anchoredPosition();
    // Stops below the root, whose own position is not added. An object at (10, 5) under a parent
    // at (100, -20) has its centre at (110, -15); scale and rotation are not taken into account.
    for (const GameObject* up = rect.gameObject().parent(); up && up->parent(); up = up->parent())
        if (const RectTransform* parent = up->rectTransform()) centre = centre + parent->anchoredPosition();
    const Vec2 size = rect.size();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

float sharedArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.max().x, b.max().x) - std::max(a.x, b.x);
    const float h = std::min(a.max().y, b.max().y) - std::max(a.y, b.y);
    // Both sides must be tested: two rectangles apart in both directions give two negative
    // lengths, whose product would be positive.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

MergeBattleSight::View MergeBattleSight::look(const TafangUIManager& manager) {
    View view;
    const GameObject* zoneObject = Engine::current().scenes().activeScene().find("Canvas/BattleZone");
    const RectTransform* zoneRect = zoneObject ? zoneObject->rectTransform() : nullptr;
    // Without a zone the view keeps its zeros, the same as an empty strip.
    if (!zoneRect) return view;
    const Rect zone = canvasRect(*zoneRect);
    for (const Handle<Transform>& enemy : manager.aiCars) {
        const RectTransform* rect = enemy ? enemy->gameObject().rectTransform() : nullptr;
        if (rect && rect->gameObject().activeInHierarchy() && zone.contains(canvasRect(*rect).center())) ++view.enemies;
    }
    std::vector<Rect> cars;
    for (const Handle<Door>& door : manager.doors) {
        const GameObject* war = door && door->curDoorType == Door::DoorType::WarCar ? door->warCar.get() : nullptr;
        if (war && war->activeInHierarchy() && war->rectTransform()) cars.push_back(canvasRect(*war->rectTransform()));
    }
    for (size_t i = 0; i < cars.size(); ++i)
        for (size_t j = i + 1; j < cars.size(); ++j) {
            // The fraction is of the first car of the pair. Two 10 by 10 cars shifted sideways by
            // 6 share 4 by 10, which gives 0.4; a car without area is skipped to avoid dividing by
            // zero.
            const float area = cars[i].width * cars[i].height;
            if (area > 0) view.worstOverlap = std::max(view.worstOverlap, sharedArea(cars[i], cars[j]) / area);
        }
    return view;
}

}  // namespace gb
