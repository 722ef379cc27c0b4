#pragma once

namespace gb {

class Resources;

// Lays out the shop "UI/TafangShop" (two tabs of scrolling rows), its rows "UI/CarItem" and "UI/OtherItem",
// the tab looks ("Atals/TafangShop": "TabOn", "TabOff") and the eleven skill icons ("Atals/AllSkill", named
// after the skills' icon names).
class TafangShopTemplates {
public:
    static constexpr const char* kTabAtlas = "Atals/TafangShop";

    static void registerAll(Resources& resources);
};

}  // namespace gb
