#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false the one that is on cannot be turned off by
// a tap.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void setAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }
    // The toggle that is on, or null.
    Toggle* activeToggle() const;

    void add(Toggle& toggle);
    void remove(const Toggle& toggle);
    // Turns every other member off.
    void turnedOn(const Toggle& toggle);

private:
    std::vector<Handle<Toggle>> mToggles;
    bool mAllowSwitchOff = false;
};

}  // namespace gb
