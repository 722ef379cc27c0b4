/*
 * Turns a list of pattern names into pooled pattern objects under the boss and hands them to the
 * shot controller, all with the same delay. The list plays from start() and again when
 * AddBossBullet replaces it with a single type; each play rebuilds the controller's entries from
 * empty and restarts it. The per-frame update only moves the boss.
 */
#include "road/BossBulletManager.h"

#include "core/DataInst.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "road/RoadPool.h"
#include "road/ShotController.h"
#include "road/ShotPattern.h"
#include "road/ThreeToOneManager.h"

namespace gb {

ShotController& BossBulletManager::controller() {
    auto* shots = getComponent<ShotController>();
    return shots ? *shots : gameObject().addComponent<ShotController>();
}

void BossBulletManager::PalyBulletTypeList() {
    ShotController& shots = controller();
    shots.entries().clear();
    const ThreeToOneManager& loader = DataInst<ThreeToOneManager>::Inst();
    for (const std::string& name : bulletTypeList) {
        const std::string path = kPatternFolder + name;
        // A pattern that can't be pooled or spawned is skipped, so the rest of the list still
        // plays.
        if (!loader.AddGameObjectPool(RoadPool::Pool(), name, path, 1)) continue;
        GameObject* pattern = RoadPool::Spawn(path, transform().position());
        if (!pattern) continue;
        pattern->setActive(true);
        pattern->setParent(&gameObject(), false);
        pattern->transform().setLocalPosition({0, 0});
        shots.entries().push_back({pattern->getComponent<ShotPattern>(), bossBulletTypeDelay});
    }
    shots.Restart();
}

void BossBulletManager::AddBossBullet(const std::string& type) {
    Log::info("boss 子弹类型:" + type);
    if (type.empty()) return;
    bulletTypeList = {type};
    PalyBulletTypeList();
}

void BossBulletManager::update(float dt) {
    // i sums the same steps as the translation, so it is the offset from the starting height,
    // turning at 2 and at -2.
    i += isbool ? dt : -dt;
    transform().translate({0, isbool ? dt : -dt});
    if (i >= kBobReach) isbool = false;
    if (i <= -kBobReach) isbool = true;
}

}  // namespace gb
