#pragma once

namespace gb {

// The road mode's upgrade kinds; MAINGUN, SUBGUN and LIFE count per car, the others once for all cars.
enum class UpgradeType { MAINGUN = 0, SUBGUN = 1, LIFE = 2, MAGNET = 3, DOUBLE = 4, HURT = 5, SPEEDUP = 6, TREAT = 7 };

}  // namespace gb
