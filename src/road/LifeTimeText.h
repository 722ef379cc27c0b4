#pragma once

#include <string>

#include "engine/Component.h"

namespace gb {

// The time to the next life on a label (the Text on the same object): "mm:ss" while lives are missing,
// hidden and empty at the cap. Only shows the refill timer; it counts nothing.
class LifeTimeText : public Component {
public:
    void lateUpdate(float dt) override;

    // "mm:ss" of whole seconds.
    static std::string Format(float seconds);
};

}  // namespace gb
