#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/PanelManager.h"
#include "engine/PointerRouter.h"
#include "engine/SceneManager.h"
#include "merge/MergeFixture.h"
#include "merge/ScrollLottery.h"
#include "merge/SkillItem.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangLevelUp.h"
#include "merge/TafangStudy.h"

namespace gb::test {

// The merge scene with the tutorial overlay and the celebration panels, seen as the player sees them: what is
// lit by the mask, where the hand points, what the hint says.
class StudyFixture : public MergeFixture {
protected:
    static constexpr const char* kStudy = "Canvas/AlwaysTop/TafangStudy";
    static constexpr const char* kNewCar = "Canvas/Common/TafangActiveNewCar/Window";
    static constexpr const char* kLevelUp = "Canvas/Common/TafangLevelUp/Window";

    PanelManager& panels() { return *PanelManager::current(); }
    TafangStudy* study() { return panels().get<TafangStudy>(); }
    std::string hint() { return driver->text(std::string(kStudy) + "/Hand/InfoText").value_or("<none>"); }
    bool hintShown() { return driver->screenPoint(std::string(kStudy) + "/Hand/InfoText").has_value(); }

    // The one hand shown ("ClickHand", "LeftMoveHand", "TopMoveHand"), or empty.
    std::string shownHand() {
        std::string shown;
        for (const char* name : {"ClickHand", "LeftMoveHand", "TopMoveHand"}) {
            GameObject* hand = engine->scenes().find(std::string(kStudy) + "/Hand/" + name);
            if (hand && hand->activeInHierarchy()) shown += name;
        }
        return shown;
    }
    // Whether the shown hand points at the centre of the object.
    bool handOn(const std::string& path) {
        auto target = driver->screenPoint(path);
        auto hand = driver->screenPoint(std::string(kStudy) + "/Hand/" + shownHand());
        return target && hand && std::abs(target->x - hand->x) < 1 && std::abs(target->y - hand->y) < 1;
    }
    // Whether a tap on the object's centre reaches it rather than a dark panel of the mask.
    bool lit(const std::string& path) {
        auto point = driver->screenPoint(path);
        GameObject* hit = point ? PointerRouter::hitTest(*point) : nullptr;
        GameObject* mask = engine->scenes().find(std::string(kStudy) + "/Mask");
        return point && !(hit && mask && hit->isChildOf(*mask));
    }

    // The level-up or new-car reel under `window`, its landed cell once it stopped.
    ScrollLottery* reel(const std::string& window) {
        GameObject* skills = engine->scenes().find(window + "/Skills");
        return skills ? skills->getComponent<ScrollLottery>() : nullptr;
    }
    bool stepUntilReelStops(const std::string& window) {
        return driver->stepUntil([&] { return reel(window) && reel(window)->stopped(); }, 600);
    }
    // The skill of the cell in the reel's window.
    int landedSkill(const std::string& window) {
        GameObject* move = engine->scenes().find(window + "/Skills/Window/Move");
        auto* item = move && move->child(0) ? move->child(0)->getComponent<SkillItem>() : nullptr;
        return item ? item->skillID : -1;
    }
    // Taps the middle of the reel's window, where the landed cell is.
    bool tapReel(const std::string& window) { return driver->tapObject(window + "/Skills/Window"); }
};

}  // namespace gb::test
