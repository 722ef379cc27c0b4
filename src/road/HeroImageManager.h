#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "road/Shooting.h"

namespace gb {

class Shooting;

// On a car model: names the model's main gun.
class HeroImageManager : public Component {
public:
    Shooting* mainGunShooting() const { return mMainGunShooting.get(); }
    void setMainGunShooting(Shooting* gun) { mMainGunShooting = gun; }

private:
    Handle<Shooting> mMainGunShooting;
};

}  // namespace gb
