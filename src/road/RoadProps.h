#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "road/PropType.h"

namespace gb {

class GameObject;
class Timestrip;

// What collecting a pickup does (the profile's SetProp and CreatStrip, kept beside the battle they act on):
// coins into the run, the timed power-ups with their strips in the head-up display, health, diamonds. The
// run-wide values live in UserInfo (carSpeed, addMoneyCount, isMagnet, the strip references); they are reset at
// the start of every run, the coin multiplier is capped and coin sums saturate at the integer limit.
class RoadProps {
public:
    static constexpr int kMaxMoneyCount = 64;
    static constexpr const char* kPropsAtlas = "Atals/Props";
    static constexpr const char* kStripTemplate = "TimeStrip";

    // Applies a collected pickup (also SPEEDUP on every revive).
    static void SetProp(PropType type);
    // A new strip from the pool under the display's strip parent, keeping its local layout; null without one.
    static GameObject* CreatStrip();
    // The end of a strip's power-up.
    static void EndPowerUp(PropType type);
    // carSpeed 1, addMoneyCount 1, no magnet, no strips: the state of a fresh run.
    static void ResetRunValues();
    // a + b, held at the integer limits.
    static int SaturatingAdd(int a, int b);

private:
    // Shows (making it when needed) the type's strip and arms it; true when it was made or shown again.
    static Timestrip* ShowStrip(PropType type, std::string_view sprite, float seconds, bool& shownAgain);
    static void StartSpeedUp();
    static Handle<GameObject>& StripSlot(PropType type);
};

}  // namespace gb
