#pragma once

#include <functional>

namespace gb {

class Button;
class Component;

// Binds a merge-mode button: a tap plays the click sound, then runs the action while the owner lives. Binding
// again replaces the earlier action, so a row filled on every show keeps one.
class TafangButton {
public:
    static void Bind(Button* button, const Component& owner, std::function<void()> action);
};

}  // namespace gb
