/*
 * Runs pooled spawning through a real engine, with a scene that holds one parent object and a
 * template whose instances carry a component that records its pool callbacks. That recorded
 * history tells a reused instance from a new one: a second "spawned" after a single "awake" means
 * the same object came back. Spawns go through the manager into the "Cars" pool, while limits,
 * preloading and counts are set or read on the pool itself. Where objects are destroyed, the tests
 * step the engine before they count what is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PoolListener.h"
#include "engine/PoolManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace gb {
namespace {

constexpr const char* kBullet = "Test/Bullet";

class Bullet : public Component, public PoolListener {
public:
    void awake() override { events.push_back("awake"); }
    void onSpawned() override {
        // Recorded before the throw, so the history shows the call even when it fails.
        events.push_back("spawned");
        if (throwOnSpawn) throw std::runtime_error("spawn failed");
    }
    void onDespawned() override { events.push_back("despawned"); }

    std::vector<std::string> events;
    bool throwOnSpawn = false;
};

class PoolTest : public ::testing::Test {
protected:
    // The scene must be registered before it is loaded, and loaded here so that parent() finds an
    // object in every test.
    void SetUp() override {
        engine.resources().registerTemplate(kBullet, [] {
            auto o = std::make_unique<GameObject>("Bullet", GameObject::Kind::World);
            // Neither zero nor a position used by a test, so a placement restored from the
            // template can't be mistaken for a default or a leftover.
            o->transform().setLocalPosition({1, 2});
            o->addComponent<Bullet>();
            return o;
        });
        engine.scenes().registerScene("Level", [](Scene& s) { s.createObject("Parent"); });
        engine.scenes().loadSceneNow("Level");
    }
    // Looked up by name on every call because scene loads and destruction replace the parent; a
    // stored pointer would go stale.
    GameObject* parent() { return engine.scenes().find("Parent"); }
    // Without a position the optional stays empty, and the instance takes the template's local
    // placement, (1, 2).
    GameObject* spawn(std::optional<Vec2> at = {}) { return engine.pools().spawn("Cars", kBullet, parent(), at); }
    ObjectPool& pool() { return engine.pools().pool("Cars"); }
    static std::vector<std::string>& events(GameObject* o) { return o->getComponent<Bullet>()->events; }

    Engine engine;
    // Declared after the engine, so it is destroyed first and starts only once the engine has been
    // built.
    test::LogCapture log{LogLevel::Debug};
    std::vector<std::string> logs() const { return log.lines(); }
};

TEST_F(PoolTest, DespawnedInstanceIsReusedWithTheTemplatesPlacement) {
    GameObject* first = spawn(Vec2{5, 5});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), parent());
    EXPECT_EQ(first->transform().position(), (Vec2{5, 5}));
    // Changes the scale so that the second spawn has something to reset; position (5, 5) must
    // likewise give way to (1, 2).
    first->transform().setLocalScale(3);
    engine.pools().despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NE(first->parent(), parent()) << "despawned instances wait under the pool's root";
    EXPECT_FALSE(pool().isSpawned(*first));

    GameObject* again = spawn();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->parent(), parent());
    EXPECT_EQ(again->transform().localPosition(), (Vec2{1, 2}));
    EXPECT_EQ(again->transform().localScale(), (Vec2{1, 1}));
    EXPECT_EQ(events(again), (std::vector<std::string>{"awake", "spawned", "despawned", "spawned"}));
    EXPECT_EQ(pool().count(), 1u);
    EXPECT_EQ(pool().spawnedCount(kBullet), 1u);
}

TEST_F(PoolTest, AtTheLimitTheOldestInstanceIsRecycled) {
    // With room for two, a and b fill the pool and the third spawn takes a back. Its history then
    // shows "despawned" before the second "spawned", so recycling runs the normal despawn
    // callback.
    pool().setLimit(kBullet, 2);
    GameObject* a = spawn();
    GameObject* b = spawn();
    GameObject* c = spawn();
    EXPECT_EQ(c, a);
    EXPECT_EQ(events(a), (std::vector<std::string>{"awake", "spawned", "despawned", "spawned"}));
    EXPECT_EQ(pool().count(), 2u);
    EXPECT_EQ(spawn(), b) << "b is now the oldest";
    engine.pools().despawn(a);
    EXPECT_EQ(spawn(), a) << "a free instance is taken before anything is recycled";
    EXPECT_EQ(pool().spawnedCount(), 2u);
}

// Each case removes the instance in a different way, then expects an empty pool and a newly built
// object from the next spawn.
TEST_F(PoolTest, DestroyedInstancesAreNeverHandedOut) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> destroy;
    };
    const Case cases[] = {
        {"with its parent", [this](GameObject*) { GameObject::destroy(parent()); }},
        {"by a scene load", [this](GameObject*) { engine.scenes().loadScene("Level"); }},
        {"while despawned",
         [this](GameObject* o) {
             engine.pools().despawn(o);
             GameObject::destroy(o);
         }},
    };
    for (const Case& c : cases) {
        // Gives the case a live parent, since the one before may have destroyed it.
        engine.scenes().loadSceneNow("Level");
        // A handle tests false once its object is gone, where a raw pointer would dangle after the
        // step.
        Handle<GameObject> old = spawn();
        ASSERT_EQ(old->parent(), parent()) << c.name;
        c.destroy(old.get());
        // Both the destruction and the scene load requested with loadScene must have taken effect
        // before the count is read.
        engine.step(0.016f);
        EXPECT_EQ(pool().count(), 0u) << c.name;
        GameObject* fresh = spawn();
        ASSERT_NE(fresh, nullptr) << c.name;
        EXPECT_FALSE(old) << c.name;
        EXPECT_FALSE(fresh->isDestroyed()) << c.name;
        // No "despawned" and no second "spawned": this object has no earlier life in the pool.
        EXPECT_EQ(events(fresh), (std::vector<std::string>{"awake", "spawned"})) << c.name;
        EXPECT_EQ(pool().count(), 1u) << c.name;
        // Keeps this instance out of the next case's counts.
        GameObject::destroy(fresh);
    }
}

TEST_F(PoolTest, SpawnHandsOutTheFirstMadeFreeInstanceAlsoAfterManyWereDestroyed) {
    // Enough instances, most then destroyed, that the pool tidies its list while the rest stay in use.
    std::vector<Handle<GameObject>> made;
    for (int i = 0; i < 200; ++i) made.emplace_back(spawn());
    // Indices divisible by 4 survive, so 150 of the 200 go and 50 stay in use. With no free
    // instance left, the 150 spawns after the step must build new ones, which brings the count
    // back to 200.
    for (int i = 0; i < 200; ++i)
        if (i % 4 != 0) GameObject::destroy(made[static_cast<size_t>(i)].get());
    engine.step(0.016f);
    for (int i = 0; i < 150; ++i) spawn();
    EXPECT_EQ(pool().count(kBullet), 200u);
    // All three are multiples of 4 and so survivors. They are despawned as 40, 8, 120 but must
    // return as 8, 40, 120, which separates creation order from despawn order.
    for (int i : {40, 8, 120}) {
        GameObject* survivor = made[static_cast<size_t>(i)].get();
        ASSERT_NE(survivor, nullptr) << i;
        EXPECT_TRUE(pool().isSpawned(*survivor)) << i;
        engine.pools().despawn(survivor);
        EXPECT_FALSE(pool().isSpawned(*survivor)) << i;
        EXPECT_TRUE(pool().owns(*survivor)) << i;
    }
    EXPECT_EQ(spawn(), made[8].get()) << "the first made of the free instances";
    EXPECT_EQ(spawn(), made[40].get());
    EXPECT_EQ(spawn(), made[120].get());
    EXPECT_EQ(pool().spawnedCount(kBullet), 200u);
}

// Instances come and go under a parent that holds other objects too: each spawned one goes last, a despawned one
// leaves the others in their order, and the free ones come back first made first, however they wait.
TEST_F(PoolTest, SpawnsAndDespawnsKeepTheOrderOfTheParentsChildren) {
    // An object the pool doesn't own, created first so that it holds the front place throughout.
    parent()->createChild("Marker");
    std::vector<GameObject*> made;
    for (int i = 0; i < 5; ++i) made.push_back(spawn());
    // Writes the children as a string: a digit is the instance's index in made, M is any other
    // child. Five instances keep every index to one digit.
    const auto order = [&] {
        std::string names;
        for (size_t i = 0; i < parent()->childCount(); ++i) {
            const GameObject* child = parent()->child(i);
            const auto at = std::find(made.begin(), made.end(), child);
            names += at == made.end() ? std::string("M") : std::to_string(at - made.begin());
        }
        return names;
    };
    EXPECT_EQ(order(), "M01234");
    for (int i : {3, 1, 4}) engine.pools().despawn(made[static_cast<size_t>(i)]);
    EXPECT_EQ(order(), "M02");
    // Of the free 1, 3 and 4, the two made first return and are appended, so M02 becomes M0213.
    spawn();
    spawn();
    EXPECT_EQ(order(), "M0213");
    // Now 0 and 4 are free. Removing 0 leaves M213, and the spawns append 0, then 4.
    engine.pools().despawn(made[0]);
    spawn();
    spawn();
    EXPECT_EQ(order(), "M21304");
}

TEST_F(PoolTest, PreloadBuildsSleepingInstancesWithinTheLimit) {
    // The limit caps the preload: three are asked for, two are built.
    pool().setLimit(kBullet, 2);
    pool().preload(kBullet, 3);
    EXPECT_EQ(pool().count(kBullet), 2u);
    EXPECT_EQ(pool().despawnedCount(kBullet), 2u);
    GameObject* o = spawn();
    EXPECT_EQ(events(o), (std::vector<std::string>{"awake", "spawned"})) << "preloaded instances wake on first spawn";
    // Still two, so the spawn took a preloaded instance instead of building a third.
    EXPECT_EQ(pool().count(kBullet), 2u);
}

TEST_F(PoolTest, DespawnAllReturnsEveryInstance) {
    GameObject* a = spawn();
    GameObject* b = spawn();
    // The instances are switched off but stay in the pool, so both still count as despawned.
    engine.pools().despawnAll();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool().spawnedCount(), 0u);
    EXPECT_EQ(pool().despawnedCount(), 2u);
}

// Covers an object no pool made, a path without a template and a callback that throws. The checks
// read the last log line, so each must directly follow the call it is about.
TEST_F(PoolTest, BadRequestsAreLoggedAndHarmless) {
    GameObject& stranger = engine.scenes().activeScene().createObject("Stranger");
    engine.pools().despawn(&stranger);
    // Despawning an object the pool doesn't own destroys it.
    EXPECT_TRUE(stranger.isDestroyed());
    EXPECT_NE(logs().back().find("Stranger"), std::string::npos);

    EXPECT_EQ(engine.pools().spawn("Cars", "Test/Missing"), nullptr);
    EXPECT_NE(logs().back().find("Test/Missing"), std::string::npos);

    engine.resources().registerTemplate("Test/Fragile", [] {
        auto o = std::make_unique<GameObject>("Fragile", GameObject::Kind::World);
        o->addComponent<Bullet>().throwOnSpawn = true;
        return o;
    });
    GameObject* fragile = engine.pools().spawn("Cars", "Test/Fragile", parent());
    // The exception stays inside spawn: the caller still gets an active instance, and the log
    // names the callback.
    ASSERT_NE(fragile, nullptr);
    EXPECT_TRUE(fragile->activeInHierarchy());
    EXPECT_NE(logs().back().find("onSpawned"), std::string::npos) << logs().back();
}

}  // namespace
}  // namespace gb
