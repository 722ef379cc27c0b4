#include "progression/ProgressionArt.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {
const Sprite* ProgressionArt::MoneySprite(bool diamond) {
    return Engine::current().resources().sprite(kMoneyAtlas, diamond ? "Diamond" : "Coin");
}

const Sprite* ProgressionArt::LifeSprite() {
    return Engine::current().resources().sprite(kMoneyAtlas, "Life");
}

const Sprite* ProgressionArt::BadgeSprite() {
    return Engine::current().resources().sprite(kBadgeAtlas, "Rim");
}

}  // namespace gb
