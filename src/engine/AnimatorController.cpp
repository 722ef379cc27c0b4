/*
 * Looks states up by linear search; the first of equal names wins, null means none.
 */
#include "engine/AnimatorController.h"

namespace gb {

const AnimatorController::State* AnimatorController::findState(std::string_view name) const {
    for (const State& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

}  // namespace gb
