/*
 * Moves the missile up each frame and, past the exit height, returns it to the pool and sets the
 * manager's isMissile.
 */
#include "merge/TafangMissile.h"

#include "core/GameInst.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangMissile::update(float dt) {
    transform().translate({0, kSpeed * dt});
    // The exit is tested in anchored units, although the speed is in world units.
    if (!rectTransform() || rectTransform()->anchoredPosition().y < kLeaveHeight) return;
    Engine::current().pools().despawn(&gameObject());
    if (TafangUIManager* manager = GameInst<TafangUIManager>::Inst()) manager->isMissile = true;
}

}  // namespace gb
