#include "progression/ProgressionArt.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {

const Sprite* ProgressionArt::MoneySprite(bool diamond) {
    return Engine::current().resources().sprite(kMoneyAtlas, diamond ? "Diamond" : "Coin");
}

}  // namespace gb
