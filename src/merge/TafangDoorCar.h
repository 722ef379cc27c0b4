#pragma once

#include "engine/BeginDragHandler.h"
#include "engine/Component.h"
#include "engine/DragHandler.h"
#include "engine/EndDragHandler.h"
#include "engine/Handle.h"
#include "engine/PointerDownHandler.h"

namespace gb {

class Camera;
class Door;
class GameObject;
class RectTransform;
class Transform;

// The draggable garage car of a slot: dragged onto another slot it merges or swaps, onto an empty slot it moves
// (after the tutorial), into the battle zone it goes to war, onto the scrap target it is sold. Tapping a box
// opens it.
class TafangDoorCar : public Component,
                      public PointerDownHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    // Layer of the drop targets: the slots and the scrap target.
    static constexpr int kTableLayer = 15;
    // Canvas height (reference units from the bottom) where the battle zone begins.
    static constexpr float kBattleZoneHeight = 550;

    Handle<Door> curDoor;
    Handle<Camera> currentCamera;
    Handle<Transform> target;
    Handle<RectTransform> rectTransform;
    Handle<GameObject> table;   // the drop target under the car, or none
    Handle<GameObject> parent;  // where the car sits in its slot
    bool isStudyMoveCar = false;

    // Sends the slot's car into battle; the new war car's transform, or null when none could be made.
    Transform* CreateWarCar();

    void awake() override;
    void onPointerDown(const PointerEventData& data) override;
    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    bool holdsBox() const;
    // Drop below the battle zone onto another slot or the scrap target.
    void dropOnTable(GameObject& onto);
    void resetPlacement();
};

}  // namespace gb
