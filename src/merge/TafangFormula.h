#pragma once

#include <string>

namespace gb {

// Rules of the battle strip that follow the player's level.
class TafangFormula {
public:
    // A new enemy's health: 2^(level-1) × a random integer from 1 to 10 × level - 1, as decimal digits.
    static std::string getAIBlood();
};

}  // namespace gb
