#pragma once

#include <string>

namespace gb {

struct DateTime;
class TafangUIManager;

// The merge mode's clocks, run on its controller's values: the car box every createBoxTime seconds, a won gift
// box placed as soon as a slot is free or the gift box offered every createFlyBoxTime seconds, the speed and coin
// boosts running down, and the offline time since the stored exit date.
class TafangTimers {
public:
    // One frame of dt seconds after the tutorial.
    static void Tick(TafangUIManager& manager, float dt);
    // Offers the offline reward for five minutes or more away (never for a clock set back).
    static void CheckOffline(TafangUIManager& manager);
    // The seconds between the dates as text; sets the manager's hours-minutes-seconds label text.
    static std::string DateDiff(TafangUIManager& manager, const DateTime& DateTime1, const DateTime& DateTime2);

private:
    static void TickBoxes(TafangUIManager& manager, float dt);
};

}  // namespace gb
