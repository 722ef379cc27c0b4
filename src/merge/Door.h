#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Image;
class GameObject;
class TafangDoorCar;
class Text;
struct Sprite;

// One garage slot ("UI/Door"): empty, a garage car of id 1..20, a closed car box, or the stand of a car that
// is out on the battle strip. Every change of content goes through setCarID.
class Door : public Component {
public:
    enum class DoorType { None = 0, DoorCar = 1, WarCar = 2, BOX = 3, FLYBOX = 4 };
    static constexpr const char* kTemplatePath = "UI/Door";
    // The flash played over a slot where two cars join, drawn in frames "mergeBurst1".."mergeBurst4".
    static constexpr const char* kMergeBurstPath = "Effects/TafangMergeBurst";
    static constexpr int kMergeBurstFrames = 4;

    DoorType curDoorType = DoorType::None;
    Handle<Image> car;      // the draggable garage car picture (carries doorCar)
    Handle<Image> showCar;  // the slot's display picture
    Handle<GameObject> warCar;
    Handle<TafangDoorCar> doorCar;
    Handle<Text> levelText;  // the car's level over its picture; empty for boxes and empty slots
    float times = 0;
    float changeTime = 10;

    int carID() const { return mCarID; }
    void setCarID(int value);
    void SetDoorCar(int newCarID) { setCarID(newCarID); }
    void ChangeSprite();
    void AnimationEnd();
    // Tapping the slot: a car out on the battle strip comes back to the garage.
    void Recall();

    // The slot pictures: car ids "1".."20" from the car atlas, "0" (nothing), "carBox" and "carBox02".
    static constexpr const char* kAtlas = "Atals/TafangDoor";
    static const Sprite* Picture(const std::string& name);

    void awake() override;

private:
    void ShowPicture(const std::string& name);
    void Fill(int value);
    void Clear();
    void MergeOrOpen(int value);
    // The merge burst over the slot and the new car's pop.
    void PlayMerge();

    int mCarID = 0;
};

}  // namespace gb
