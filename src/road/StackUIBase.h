#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

namespace gb {

// A window that wants to know when the registry shows it as a stacked window.
class StackUIBase : public Component {
public:
    virtual void OnIint() { Log::debug(""); }
};

}  // namespace gb
