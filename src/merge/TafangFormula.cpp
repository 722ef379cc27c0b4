/*
 * Rolls an enemy's health from the manager's level, or returns 1 when there is no manager.
 */
#include "merge/TafangFormula.h"

#include "core/GameInst.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "merge/TafangUIManager.h"

namespace gb {

std::string TafangFormula::getAIBlood() {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager) {
        Log::error("getAIBlood: no TafangUIManager in the scene; enemy health 1");
        return "1";
    }
    const int level = manager->expLV();
    // The upper bound is exclusive: at level 3, r is 1 to 29 and the health 4 to 116.
    const int r = Engine::current().random().range(1, 10 * level);
    return (manager->doublePower(level) * ComputeStringInt(r)).ToString();
}

}  // namespace gb
