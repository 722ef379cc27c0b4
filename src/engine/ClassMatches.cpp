/*
 * Tests each class once, on the first component seen of it, and keeps those that pass.
 */
#include "engine/ClassMatches.h"

namespace gb {

void ClassMatches::learn(std::size_t cls, const Component& component) {
    if (cls >= mLearnt.size()) mLearnt.resize(cls + 1, false);
    if (mLearnt[cls]) return;
    mLearnt[cls] = true;
    if (mTest(component)) mClasses.push_back(cls);
}

}  // namespace gb
