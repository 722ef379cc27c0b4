/*
 * Grants fixed amounts of coins and diamonds through the merge-mode manager, in developer builds
 * only. The amounts are strings turned into ComputeStringInt values; without a manager a call just
 * logs a warning.
 */
#include "progression/GMOrder.h"

#if GB_DEVELOPER

#include "core/ComputeStringInt.h"
#include "core/GameInst.h"
#include "engine/Log.h"
#include "merge/TafangUIManager.h"

namespace gb {

void GMOrder::GetMoney() {
    if (TafangUIManager* merge = GameInst<TafangUIManager>::Inst())
        merge->AddCoin(ComputeStringInt(kMoney));
    else
        Log::warning("GMOrder: no merge mode to add money to");
}

void GMOrder::GetDiamond() {
    if (TafangUIManager* merge = GameInst<TafangUIManager>::Inst())
        merge->AddDiamond(ComputeStringInt(kDiamond));
    else
        Log::warning("GMOrder: no merge mode to add diamonds to");
}

}  // namespace gb

#endif
