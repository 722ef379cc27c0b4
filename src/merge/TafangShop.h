#pragma once

#include <array>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Panel.h"

namespace gb {

class Button;
class GameObject;
class Image;
class RectTransform;
struct Sprite;

// The merge mode's shop: a tab of the cars unlocked so far, bought with coins into a free garage slot, and a
// tab of the mode-wide skills bought with diamonds. Rows are rebuilt from the stored settings on every show;
// the controller recolours their prices whenever money or diamonds change.
class TafangShop : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangShop";
    static constexpr std::string_view kCarItemPath = "UI/CarItem";
    static constexpr std::string_view kOtherItemPath = "UI/OtherItem";

    std::array<const Sprite*, 2> buttonSprites{};  // [0] selected tab, [1] unselected tab
    Handle<GameObject> Car;
    Handle<RectTransform> CarItemParent;
    std::string_view CarItem = kCarItemPath;  // row template
    Handle<GameObject> Other;
    Handle<RectTransform> OtherItemParent;
    Handle<Button> CarButton, OtherButton, CloseButton;

    bool isCar() const { return mIsCar; }
    void setIsCar(bool value);

    void SetMoneyColor();
    void SetDiamondColor();

    void onInit(const std::any& data) override;
    void onShow() override;

private:
    // Child index of parent, instantiated from path when the parent has no such child yet.
    static GameObject* Row(RectTransform& parent, std::string_view path, int index);
    void ShowCars();
    void ShowSkills();

    bool mIsCar = true;
};

}  // namespace gb
