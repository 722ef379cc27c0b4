/*
 * Sets the health of a touched car to zero, after checking its layer, its AICar component and its
 * type.
 */
#include "road/OilCar.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "road/AICar.h"

namespace gb {

void OilCar::onTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer() != AICar::kCarLayer) return;
    AICar* car = other.gameObject().getComponent<AICar>();
    if (car && car->curEnemyType != AITYPE::BOSS) car->setCurBlood(0);
}

}  // namespace gb
