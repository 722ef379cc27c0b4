#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace gb {

class ShotController;

// The bullet patterns of a boss and its bobbing: at start every pattern of bulletTypeList is taken from the
// battle pool, parented to the boss and queued on the boss's shot controller; the boss moves 2 units up and
// down at 1 unit per second.
class BossBulletManager : public Component {
public:
    static constexpr const char* kPatternFolder = "BossBullet/ShotPattern/";
    static constexpr float kBobReach = 2;

    int bossBulletType = 0;
    float bossBulletTypeDelay = 5;
    std::vector<std::string> bulletTypeList;
    float i = 0;
    bool isbool = true;

    void AddBossBullet(const std::string& type);
    void PalyBulletTypeList();

    void start() override { PalyBulletTypeList(); }
    void update(float dt) override;

private:
    ShotController& controller();
};

}  // namespace gb
