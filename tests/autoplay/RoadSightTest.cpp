/*
 * Checks which road objects RoadSight reports and as what kind. The rows of one table build their
 * objects side by side in a single scene, each object in a column of its own, and one look is then
 * taken at all of them. The x position is the link between a row and a sighting, so columns must
 * stay unique. Objects that are hidden, switched off or being destroyed stand among the live ones
 * and must not show up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/RoadSight.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/BulletMove.h"
#include "road/HeroManager.h"
#include "road/MissileTip.h"
#include "road/PropManager.h"

namespace gb {
namespace {

using Kind = RoadSight::Kind;

// Bare road objects, one a column (x = its index), built without the battle around them.
class RoadSightTest : public ::testing::Test {
public:  // the case tables build through the helpers
    // The echo is switched through a static call, not through this fixture's engine, so TearDown
    // has to turn it back on for the tests that follow.
    void SetUp() override { Log::setEchoToStderr(false); }
    void TearDown() override { Log::setEchoToStderr(true); }

    GameObject& object(int layer, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->createChild("thing") : engine.scenes().activeScene().createObject("thing");
        o.setLayer(layer);
        // Every object takes the next column, parents included, so a row that builds a parent and
        // a child uses up two.
        o.transform().setPosition({static_cast<float>(mNext++), 0});
        return o;
    }
    GameObject& body(int layer, GameObject* parent = nullptr) {
        GameObject& o = object(layer, parent);
        o.addComponent<BoxCollider2D>().setIsTrigger(true);
        return o;
    }
    // The kinds seen, by column.
    std::vector<std::pair<int, Kind>> look() {
        sight.look({{0, -20}, {1, 1}}, 1.0f / 60);
        std::vector<std::pair<int, Kind>> seen;
        for (const RoadSight::Thing& thing : sight.things())
            seen.emplace_back(static_cast<int>(thing.position.x), thing.kind);
        // Sorting by column, then kind, makes the result independent of the order in which the
        // sight lists things.
        std::sort(seen.begin(), seen.end());
        return seen;
    }

    Engine engine;
    RoadSight sight;
    int mNext = 0;
};

TEST_F(RoadSightTest, SeesTheLiveThingsOnTheRoadOnly) {
    struct Case {
        const char* name;
        std::function<GameObject&(RoadSightTest&)> build;  // the thing, placed at the next column
        bool seen;
        // Compared only when the thing is found, so it has no effect in rows where seen is false.
        Kind kind;
    };
    const auto pickup = [](RoadSightTest& t) -> GameObject& {
        GameObject& o = t.body(HeroManager::kPropLayer);
        o.addComponent<PropManager>();
        return o;
    };
    // Layer and collider are the same as for a plain obstacle; the AICar makes the difference,
    // with its type and isShoot choosing between Car, Gunner and Boss.
    const auto car = [](RoadSightTest& t, AITYPE type, bool shoots) -> GameObject& {
        GameObject& o = t.body(HeroManager::kLethalLayer);
        auto& enemy = o.addComponent<AICar>();
        enemy.curEnemyType = type;
        enemy.isShoot = shoots;
        return o;
    };
    // Neither object gets a collider and both are on layer 0, so a warning has to be recognised by
    // its MissileTip alone. The tip and its carrier are switched separately: with only the carrier
    // off, the tip's own flag is still on and yet it must not be seen.
    const auto warning = [](RoadSightTest& t, bool carrierActive, bool tipActive) -> GameObject& {
        GameObject& carrier = t.object(0);
        GameObject& tip = t.object(0, &carrier);
        tip.addComponent<MissileTip>();
        tip.setActive(tipActive);
        carrier.setActive(carrierActive);
        return tip;
    };
    const Case cases[] = {
        {"a pickup", pickup, true, Kind::Pickup},
        {"a pickup whose collider is off",
         [&](RoadSightTest& t) -> GameObject& {
             GameObject& o = pickup(t);
             o.getComponent<BoxCollider2D>()->setEnabled(false);
             return o;
         },
         false, Kind::Pickup},
        {"a pickup under an inactive parent",
         [](RoadSightTest& t) -> GameObject& {
             GameObject& parent = t.object(0);
             GameObject& o = t.body(HeroManager::kPropLayer, &parent);
             o.addComponent<PropManager>();
             parent.setActive(false);
             return o;
         },
         false, Kind::Pickup},
        {"a pickup being destroyed",
         [&](RoadSightTest& t) -> GameObject& {
             GameObject& o = pickup(t);
             // The object is still used after this call, when its column is read, so the row
             // relies on destroy leaving it in place for now; the look falls into that gap.
             GameObject::destroy(&o);
             return o;
         },
         false, Kind::Pickup},
        {"a pickup whose collider is being destroyed",
         [&](RoadSightTest& t) -> GameObject& {
             GameObject& o = pickup(t);
             // Only the collider goes here; the object and its PropManager stay active, so the
             // sight must check the collider's own state too.
             GameObject::destroy(o.getComponent<BoxCollider2D>());
             return o;
         },
         false, Kind::Pickup},
        {"a body on the pickup layer that is no pickup",
         [](RoadSightTest& t) -> GameObject& { return t.body(HeroManager::kPropLayer); }, false, Kind::Pickup},
        {"an enemy bullet",
         [](RoadSightTest& t) -> GameObject& {
             GameObject& o = t.body(HeroManager::kBulletLayer);
             o.addComponent<BulletMove>();
             return o;
         },
         true, Kind::Bullet},
        {"the player's bullet",
         [](RoadSightTest& t) -> GameObject& {
             GameObject& o = t.body(HeroManager::kBulletLayer);
             o.addComponent<BulletMove>().setIsHero(true);
             return o;
         },
         false, Kind::Bullet},
        {"an enemy car", [&](RoadSightTest& t) -> GameObject& { return car(t, AITYPE::ENEMY, false); }, true,
         Kind::Car},
        {"a gunner", [&](RoadSightTest& t) -> GameObject& { return car(t, AITYPE::ENEMY, true); }, true, Kind::Gunner},
        {"the boss", [&](RoadSightTest& t) -> GameObject& { return car(t, AITYPE::BOSS, false); }, true, Kind::Boss},
        {"an obstacle", [](RoadSightTest& t) -> GameObject& { return t.body(HeroManager::kLethalLayer); }, true,
         Kind::Lethal},
        {"an obstacle of the second lethal layer",
         [](RoadSightTest& t) -> GameObject& { return t.body(HeroManager::kLethalLayer2); }, true, Kind::Lethal},
        {"a body on another layer", [](RoadSightTest& t) -> GameObject& { return t.body(0); }, false, Kind::Pickup},
        {"a shown warning", [&](RoadSightTest& t) -> GameObject& { return warning(t, true, true); }, true,
         Kind::Warning},
        {"a hidden warning", [&](RoadSightTest& t) -> GameObject& { return warning(t, true, false); }, false,
         Kind::Warning},
        {"the warning of a pooled carrier", [&](RoadSightTest& t) -> GameObject& { return warning(t, false, true); },
         false, Kind::Warning},
        {"a warning being destroyed",
         [&](RoadSightTest& t) -> GameObject& {
             GameObject& tip = warning(t, true, true);
             GameObject::destroy(tip.getComponent<MissileTip>());
             return tip;
         },
         false, Kind::Warning},
    };
    std::vector<int> columns;
    // The column is read from the object the row returns, not from the row's index: the pickup
    // under an inactive parent is the third row but stands in column 3, as its parent took column
    // 2.
    for (const Case& c : cases) columns.push_back(static_cast<int>(c.build(*this).transform().position().x));
    const std::vector<std::pair<int, Kind>> seen = look();
    size_t shown = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == columns[i]; });
        EXPECT_EQ(it != seen.end(), cases[i].seen);
        if (it != seen.end()) {
            EXPECT_EQ(it->second, cases[i].kind);
        }
        // The lookup above stops at the first match and only visits the rows' own columns.
        // Comparing the totals also catches a thing listed twice, or a parent or carrier reported
        // in a column that no row holds.
        shown += cases[i].seen ? 1 : 0;
    }
    EXPECT_EQ(seen.size(), shown);  // each once
}

}  // namespace
}  // namespace gb
