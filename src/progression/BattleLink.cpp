/*
 * Gives every caller of hooks() the same Hooks object, built on the first call.
 */
#include "progression/BattleLink.h"

namespace gb {

BattleLink::Hooks& BattleLink::hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace gb
