#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/Panel.h"

namespace gb {

class Image;
class Text;

// The merge mode's top bar: level, experience bar, diamonds, money, the player's name and the short tip.
class TafangTopUI : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangTopUI";

    Handle<Image> ExpImage;
    Handle<Text> ExpText;
    Handle<Text> LVText;
    Handle<Text> NameText;
    Handle<Text> DiamondText;
    Handle<Text> FPSText;
    Handle<Text> MoneyText;
    Handle<Text> TipText;

    // Hides the tip.
    void onShow() override;
};

}  // namespace gb
