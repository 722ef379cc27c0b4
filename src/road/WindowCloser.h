#pragma once

#include "engine/Component.h"

namespace gb {

// On a window's root: its button "Panel/Close" slides the window out and destroys it.
class WindowCloser : public Component {
public:
    void start() override;
};

}  // namespace gb
