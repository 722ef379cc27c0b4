/*
 * Empties the bar as times grows, so 2 of 5 seconds leave 0.6, and gives up when nothing is left.
 */
#include "road/Relife.h"

#include "engine/Image.h"

namespace gb {

void Relife::update(float dt) {
    if (resolved() || watching()) return;
    times += dt;
    const float fill = 1 - times / relifeEndTime;
    if (endRelifeImage) endRelifeImage->setFillAmount(fill);
    if (fill <= 0) ClickNext();
}

void Relife::ClickContinue() {
    Revive();
}

void Relife::ClickNext() {
    GiveUp();
}

}  // namespace gb
