#pragma once

namespace gb {

// The kinds of pickup on the road.
enum class PropType {
    DOLLAR = 0,
    DOLLARS = 1,
    SPEEDUP = 2,
    MAGNET = 3,
    DOUBLE = 4,
    LIFEUP = 5,
    HURTUP = 6,
    PLANE = 7,
    HRTUP = 8,
    PROGRESS01 = 9,
    PROGRESS02 = 10,
    PROGRESS03 = 11,
    DIAMOND = 12,
    VERYMONEY = 13
};

}  // namespace gb
