#pragma once

namespace gb {

// The war cars of the merge mode: ids 1 to 20, pictured by the art files "Atals/Heros/<id>.svg", their bullets
// by "Atals/TafangBullets/<id>.svg".
class CarArt {
public:
    static constexpr int kCarCount = 20;
};

}  // namespace gb
