#pragma once

#include <string>
#include <vector>

#include "engine/JsonMapper.h"

namespace gb {

// One road-mode level.
struct SceneConfig {
    int ID = 0;
    double distance = 0;                // total distance; reaching it earns the second star and calls the bosses
    double firstStarDis = 0;            // distance of the first star
    std::vector<std::string> boss;      // template paths of the level's bosses
    std::vector<std::string> cars;      // enemy template names under "AICars/"
    std::vector<double> carRandoms;     // weights of `cars`, same order
    std::vector<double> createCarTime;  // minimum and maximum seconds between enemy spawns
};

GB_JSON_RECORD(SceneConfig, ID, distance, firstStarDis, boss, cars, carRandoms, createCarTime)

}  // namespace gb
