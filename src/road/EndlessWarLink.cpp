/*
 * Keeps one shared set of hooks, created on first use, and gives a default wherever a hook has not
 * been set.
 */
#include "road/EndlessWarLink.h"

namespace gb {

EndlessWarLink::Hooks& EndlessWarLink::hooks() {
    static Hooks installed;
    return installed;
}

bool EndlessWarLink::IsFinity() {
    return hooks().isFinity && hooks().isFinity();
}

int EndlessWarLink::LevelDiffcute() {
    return hooks().levelDiffcute ? hooks().levelDiffcute() : 0;
}

void EndlessWarLink::FinityWarUpdate() {
    if (hooks().finityWarUpdate) hooks().finityWarUpdate();
}

}  // namespace gb
