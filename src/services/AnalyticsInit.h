#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

// Marks the scene object that starts the analytics; remembers the last one created.
class AnalyticsInit : public Component {
public:
    // The last created, or null once it is gone.
    static AnalyticsInit* GetInst() { return inst.get(); }

    void awake() override { inst = this; }

private:
    static inline Handle<AnalyticsInit> inst;
};

}  // namespace gb
