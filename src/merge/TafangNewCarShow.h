#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Panel.h"

namespace gb {

class Image;
class Text;
class Transform;

// The showcase of a car id made for the first time: the car large on a burst of light, its level on a badge as
// the garage shows it, and its name in the player's language. A tap anywhere closes it, and it closes by itself after
// kShowSeconds, so neither the tutorial nor the self-play waits on it. It opens with the new-car window whenever the
// stored highest car rises, so each car id is shown once per profile.
class TafangNewCarShow : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangNewCarShow";
    static constexpr float kShowSeconds = 3;

    Handle<Image> CarImage;
    Handle<Transform> Rays;  // the light behind the car, turning slowly
    Handle<Text> LevelText, NameText;

    // The car's name: its body family and its tier (1..4) within the family.
    static std::string CarName(int carID);

    void Show(int carID);
    int carID() const { return mCarID; }

    void awake() override;
    void update(float dt) override;

private:
    int mCarID = 0;
    float mLeft = kShowSeconds;
};

}  // namespace gb
