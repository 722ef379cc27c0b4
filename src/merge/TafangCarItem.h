#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Button;
class Image;
class Text;

// One row of the shop's car tab: the car's damage, firing interval, picture, purchase count and coin price,
// and the button that buys one into a free garage slot.
class TafangCarItem : public Component {
public:
    Handle<Text> powerText;
    Handle<Text> shootSpeedText;
    Handle<Image> carImage;
    Handle<Button> buyButton;
    Handle<Text> needMoneyText;
    Handle<Text> lvText;
    int carID = 1;

    // [0] base price, [1] purchases so far, [2] the price to pay (the controller's GetCarMoney).
    std::array<std::string, 3> needMoney() const;

    void Init();
    // White while the money covers the price, red otherwise.
    void SetNeedMoneyColor();

private:
    void Buy();
    void ShowPrice(const std::array<std::string, 3>& price);
};

}  // namespace gb
