#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Button;
class Image;
class Text;

// One row of the shop's skill tab: a mode-wide skill's icon, description, level and diamond price, and the
// button that buys one level. Each purchase doubles the price; a skill at its limit has no row.
class TafangOtherItem : public Component {
public:
    int skillID = 0;
    Handle<Image> skillImage;
    Handle<Text> infoText;
    Handle<Text> lvText;
    Handle<Button> buyButton;
    Handle<Text> needMoneyText;

    // [0] diamond price, [1] level (the controller's GetSkillDiamond).
    std::array<std::string, 2> needMoney() const;

    void Init();
    // White while the diamonds cover the price, red otherwise.
    void SetNeedMoneyColor();

private:
    void Buy();
    void RemoveIfMax();
};

}  // namespace gb
