#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Graphic;

// Fades an interface object and everything under it as one, and lets it take taps or not: every graphic's
// own alpha is scaled by alpha(), and while taps are blocked no graphic of the group is a raycast target.
class FadeGroup : public Component {
public:
    float alpha() const { return mAlpha; }
    void setAlpha(float value);
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void setBlocksRaycasts(bool value);
    // Tweens alpha to `to` over `duration` seconds.
    void fadeTo(float to, float duration);

private:
    struct Member {
        Handle<Graphic> graphic;
        float alpha;
        bool raycastTarget;
    };
    // The graphics of the group with their own alpha and raycast flag, gathered on first use (new graphics
    // join on the next change).
    void gather();
    void apply();

    std::vector<Member> mMembers;
    float mAlpha = 1;
    bool mBlocksRaycasts = true;
};

}  // namespace gb
