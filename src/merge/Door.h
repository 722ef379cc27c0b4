#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Image;
class GameObject;
class TafangDoorCar;

// One garage slot ("UI/Door"): empty, a garage car of id 1..20, a closed car box, or the stand of a car that
// is out on the battle strip. Every change of content goes through setCarID.
class Door : public Component {
public:
    enum class DoorType { None = 0, DoorCar = 1, WarCar = 2, BOX = 3, FLYBOX = 4 };

    DoorType curDoorType = DoorType::None;
    Handle<Image> car;      // the draggable garage car picture (carries doorCar)
    Handle<Image> showCar;  // the slot's display picture
    Handle<GameObject> warCar;
    Handle<TafangDoorCar> doorCar;
    float times = 0;
    float changeTime = 10;

    int carID() const { return mCarID; }
    void setCarID(int value);
    void SetDoorCar(int newCarID) { setCarID(newCarID); }
    void ChangeSprite();
    void AnimationEnd();

private:
    int mCarID = 0;
};

}  // namespace gb
