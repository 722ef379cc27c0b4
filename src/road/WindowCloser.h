#pragma once

#include "engine/Component.h"

namespace gb {

// On a window's root: its button "Panel/Close", and the corner button kCornerClose where the window has one,
// slide the window out and destroy it.
class WindowCloser : public Component {
public:
    static constexpr const char* kCornerClose = "Panel/CornerClose";

    void start() override;
};

}  // namespace gb
