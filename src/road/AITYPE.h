#pragma once

namespace gb {

// Kinds of road-mode enemy cars.
enum class AITYPE { ENEMY = 0, BOSS = 1, DIAMOND = 2, GASOLINE = 3, OIL = 4, VERYMONEY = 5, BLOOD = 6 };

}  // namespace gb
