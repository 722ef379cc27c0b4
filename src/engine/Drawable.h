#pragma once

namespace gb {

struct DrawList;

// A component that records what it shows. Called in hierarchy order for objects active in the hierarchy;
// draw only records, it changes no state.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(DrawList& list) const = 0;
};

}  // namespace gb
