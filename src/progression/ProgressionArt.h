#pragma once

#include <string>

namespace gb {

class Resources;
struct Sprite;

// The progression screens' pictures, drawn from shapes: the shared gun atlas (GunArt) and the price icons of
// "Atals/Money" ("Coin", "Diamond", "Life"), and the rim of a claim badge ("Atals/Badge").
class ProgressionArt {
public:
    static constexpr const char* kMoneyAtlas = "Atals/Money";
    static constexpr const char* kBadgeAtlas = "Atals/Badge";
    // The template marking the level being developed.
    static constexpr const char* kDevelopRed = "developRed";

    static void registerAtlases(Resources& resources);
    // The price icon: the diamond or the coin.
    static const Sprite* MoneySprite(bool diamond);
    // The heart of lives.
    static const Sprite* LifeSprite();
    // A white rounded rim around a dark face: an image's colour tints the rim only.
    static const Sprite* BadgeSprite();
    // "GunGround" + ((lv - 1) / 4 + 1) and "Gun001LV" + lv, for lv 1..12.
    static std::string GunGroundName(int lv) { return "GunGround" + std::to_string((lv - 1) / 4 + 1); }
    static std::string GunName(int lv) { return "Gun001LV" + std::to_string(lv); }
};

}  // namespace gb
