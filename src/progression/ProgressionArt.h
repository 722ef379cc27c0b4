#pragma once

#include <string>

namespace gb {

struct Sprite;

// The progression screens' pictures: the shared gun art (GunArt) and the price icons of "Atals/Money" ("Coin",
// "Diamond").
class ProgressionArt {
public:
    static constexpr const char* kMoneyAtlas = "Atals/Money";
    // The template marking the level being developed.
    static constexpr const char* kDevelopRed = "developRed";

    // The price icon: the diamond or the coin.
    static const Sprite* MoneySprite(bool diamond);
    // "GunGround" + ((lv - 1) / 4 + 1) and "Gun001LV" + lv, for lv 1..12.
    static std::string GunGroundName(int lv) { return "GunGround" + std::to_string((lv - 1) / 4 + 1); }
    static std::string GunName(int lv) { return "Gun001LV" + std::to_string(lv); }
};

}  // namespace gb
