#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace gb {

class RectTransform;

// Places the active children of an interface object, in sibling order, from its top-left corner inward by
// the padding. Laid out when started and after every frame's updates; layout() does it at once. With
// fitContent the object's own rectangle takes the size the children need.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding() const { return mPadding; }
    void setPadding(Padding p) { mPadding = p; }
    Vec2 spacing() const { return mSpacing; }
    void setSpacing(Vec2 s) { mSpacing = s; }
    bool fitContent() const { return mFitContent; }
    void setFitContent(bool fit) { mFitContent = fit; }

    void layout();
    // The size the active children need, padding included.
    Vec2 preferredSize() const;

    void start() override { layout(); }
    void lateUpdate(float /*dt*/) override { layout(); }

protected:
    // Top-left corner of each child's place, relative to the padded top-left corner (y down), and the size
    // it is given, written over places; the total extent comes back in the last argument.
    struct Placement {
        Vec2 offset;
        Vec2 size;
    };
    virtual void arrange(const std::vector<RectTransform*>& children, std::vector<Placement>& places,
                         Vec2& extent) const = 0;

private:
    // Fills mChildren; the lists are kept so that a frame's layout reuses their storage.
    void collectActiveChildren() const;
    mutable std::vector<RectTransform*> mChildren;
    mutable std::vector<Placement> mPlaces;

    Padding mPadding;
    Vec2 mSpacing;
    bool mFitContent = false;
};

}  // namespace gb
