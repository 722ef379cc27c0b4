/*
 * Drives a whole engine frame by frame and checks which trigger contacts the 2D physics reports
 * and what its point and circle queries find. Objects built through the fixture carry a component
 * that writes its contact calls as short strings into one shared list; a test changes the scene,
 * steps a frame and compares that list with the calls it expects. Since both objects of a pair
 * log, one contact normally shows up twice, as a+b and b+a. Tables whose cases build objects share
 * one engine, so each round ends by emptying the scene and stepping once more. The last test
 * compares the contact count with a brute-force check of all pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsStep.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

using test::kDt;

// Records contact calls as "<self>+<other>" (enter), "<self>=<other>" (stay) and "<self>-<other>" (exit).
class ContactLog : public Component {
public:
    // Holds a reference, so the list must outlive the component. Logs that share a list also
    // record the order of calls across objects.
    explicit ContactLog(std::vector<std::string>& log) : mLog(log) {}
    void onTriggerEnter2D(Collider2D& other) override { note("+", other); }
    void onTriggerStay2D(Collider2D& other) override { note("=", other); }
    void onTriggerExit2D(Collider2D& other) override { note("-", other); }

private:
    void note(const char* sign, Collider2D& other) {
        mLog.push_back(gameObject().name() + sign + other.gameObject().name());
    }
    std::vector<std::string>& mLog;
};

// Fails on enter only; it overrides neither stay nor exit, so a test can see whether one throw
// upsets the frames that follow.
class ContactThrower : public Component {
public:
    void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("contact handler failed"); }
};

// Runs an action from the first enter it hears.
class OnEnter : public Component {
public:
    explicit OnEnter(std::function<void(GameObject&)> action) : mAction(std::move(action)) {}
    // The action runs in the middle of the contact calls, so it can remove its own object while
    // the other side may still be waiting to be told.
    void onTriggerEnter2D(Collider2D&) override { mAction(gameObject()); }

private:
    std::function<void(GameObject&)> mAction;
};

using Heard = std::vector<std::string>;

// GoogleTest makes a new fixture for each test, so objects and layer masks set in one test do not
// reach the next. Cases looped inside one test do share them.
class Physics2DTest : public ::testing::Test {
public:  // the case tables build through the helpers
    // The echo setting is static and outlasts the fixture, so TearDown turns it back on for tests
    // that run later in the same process.
    void SetUp() override { Log::setEchoToStderr(false); }
    void TearDown() override { Log::setEchoToStderr(true); }

    Scene& scene() { return engine.scenes().activeScene(); }
    // Attaches the log but no collider, leaving the shape to the caller. A test that needs a
    // parent builds through here, because box() and circle() create their objects without one.
    GameObject& object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject& o = parent ? parent->createChild(name) : scene().createObject(name);
        o.transform().setPosition(position);
        o.addComponent<ContactLog>(log);
        return o;
    }
    // A trigger by default: a pair in which neither side is a trigger reports nothing and would
    // leave the log empty.
    BoxCollider2D& box(const std::string& name, Vec2 position, Vec2 size, bool trigger = true) {
        auto& c = object(name, position).addComponent<BoxCollider2D>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return c;
    }
    CircleCollider2D& circle(const std::string& name, Vec2 position, float radius, bool trigger = true) {
        auto& c = object(name, position).addComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setIsTrigger(trigger);
        return c;
    }
    // The calls of one frame.
    Heard step() {
        // Clearing first drops whatever was logged between frames, so the result holds only calls
        // made inside engine.step(). The returned copy does not change with later frames.
        log.clear();
        engine.step(kDt);
        return log;
    }

    Heard log;  // before the engine: its teardown may still report contacts
    Engine engine;
};

// Box a spans -0.5 to 0.5 on x. At x = 3, b starts at 2.5 and is clear; at (0.5, 0.5) it covers a
// quarter of a; at x = 2 it starts at 1.5 and is clear again.
TEST_F(Physics2DTest, EnterOnceThenStayThenExitOnce) {
    box("a", {0, 0}, {1, 1});
    BoxCollider2D& b = box("b", {3, 0}, {1, 1});
    b.gameObject().addComponent<ContactThrower>();  // a failing handler does not keep the others from hearing
    EXPECT_EQ(step(), Heard{});

    b.transform().setPosition({0.5f, 0.5f});
    // Whole lists are compared, so the order of the two sides and the absence of extra calls are
    // checked too.
    EXPECT_EQ(step(), (Heard{"a+b", "b+a"}));
    EXPECT_EQ(step(), (Heard{"a=b", "b=a"}));
    EXPECT_EQ(step(), (Heard{"a=b", "b=a"}));
    // Two calls per frame, but one pair: the count goes by contacts, not by listeners.
    EXPECT_EQ(engine.physics().contactCount(), 1u);

    b.transform().setPosition({2, 0});
    EXPECT_EQ(step(), (Heard{"a-b", "b-a"}));
    EXPECT_EQ(step(), Heard{});
    EXPECT_EQ(engine.physics().contactCount(), 0u);
}

// A build may add a "c" as well; the loop requires that "a" never meets it.
struct ShapeCase {
    const char* name;
    std::function<void(Physics2DTest&)> build;  // builds "a" and "b"
    bool overlap;
};

TEST_F(Physics2DTest, ShapesOverlapByTheirWorldGeometry) {
    const ShapeCase cases[] = {
        // A 2x2 box turned 45 degrees reaches 1.41 along x but not into its old corner at (0.9, 0.9).
        {"rotated box reaches along x",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 2}).transform().setRotation(45);
             // This box spans 1.2 to 1.4 on x, within the turned box's reach of 1.41 but beyond
             // the 1.0 it would reach unturned.
             t.box("b", {1.3f, 0}, {0.2f, 0.2f});
         },
         true},
        {"rotated box leaves its old corner",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 2}).transform().setRotation(45);
             // The turned box is the diamond |x| + |y| <= 1.41. The nearest corner here is (0.85,
             // 0.85), whose sum of 1.7 lies outside.
             t.box("b", {0.9f, 0.9f}, {0.1f, 0.1f});
         },
         false},
        {"unrotated box covers the corner",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 2});
             t.box("b", {0.9f, 0.9f}, {0.1f, 0.1f});
         },
         true},
        {"two rotated boxes apart along a diagonal",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 0.2f}).transform().setRotation(45);
             // The bars are parallel and 0.71 apart across their length, while their half
             // thicknesses add up to only 0.2. Their axis-aligned bounds do overlap, so a test of
             // bounds alone would report a false contact.
             t.box("b", {0.5f, -0.5f}, {2, 0.2f}).transform().setRotation(45);
         },
         false},
        {"box offset moves the shape",
         [](Physics2DTest& t) {
             // The offset moves the box to 1.5 to 2.5 on x, where b at 2.15 to 2.65 meets it;
             // without it, a would end at 0.5.
             t.box("a", {0, 0}, {1, 1}).setOffset({2, 0});
             t.box("b", {2.4f, 0}, {0.5f, 0.5f});
         },
         true},
        {"circles within reach",
         [](Physics2DTest& t) {
             t.circle("a", {0, 0}, 1);
             t.circle("b", {1.9f, 0}, 1);
         },
         true},
        {"circles apart",
         [](Physics2DTest& t) {
             t.circle("a", {0, 0}, 1);
             t.circle("b", {2.1f, 0}, 1);
         },
         false},
        {"circle near a box corner but outside it",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 2});
             // The corner (1, 1) is 0.3 * 1.41 = 0.42 from the centre, just over the radius,
             // although the circle's bounding square cuts into the box.
             t.circle("b", {1.3f, 1.3f}, 0.4f);
         },
         false},
        {"circle touching a box corner",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {2, 2});
             // Here the corner is 0.25 * 1.41 = 0.35 away, less than the radius of 0.4.
             t.circle("b", {1.25f, 1.25f}, 0.4f);
         },
         true},
        {"circle inside a rotated box",
         [](Physics2DTest& t) {
             t.box("a", {0, 0}, {4, 0.5f}).transform().setRotation(90);
             // Turned upright, the box reaches y = 2 and holds the whole circle, so a check for
             // crossing outlines would miss it. Unturned it would reach only 0.25.
             t.circle("b", {0, 1.5f}, 0.1f);
         },
         true},
        {"circle radius grows with the parent's scale",
         [](Physics2DTest& t) {
             GameObject& parent = t.scene().createObject("parent");
             parent.transform().setLocalScale(3);
             GameObject& a = t.object("a", {0, 0}, &parent);
             a.addComponent<CircleCollider2D>().setIsTrigger(true);  // radius 0.5 -> 1.5 world units
             // The radii add up to 1.5 + 0.5 = 2, past the distance of 1.9; unscaled they would
             // give only 1.
             t.circle("b", {1.9f, 0}, 0.5f);
         },
         true},
        {"box under a rotated, scaled parent",
         [](Physics2DTest& t) {
             GameObject& parent = t.scene().createObject("parent");
             parent.transform().setLocalScale({4, 1});
             parent.transform().setLocalRotation(90);  // the long axis points up
             GameObject& a = t.object("a", {0, 0}, &parent);
             a.addComponent<BoxCollider2D>().setIsTrigger(true);  // 1x1 local -> 1 wide, 4 tall in the world
             t.box("b", {0, 1.8f}, {0.2f, 0.2f});
             // Lies beyond the upright box, which ends at x = 0.5, but would be inside it if the
             // parent's rotation were ignored and the long axis still ran along x.
             t.box("c", {1.0f, 0}, {0.2f, 0.2f});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.build(*this);
        Heard calls = step();
        bool heard = std::find(calls.begin(), calls.end(), "a+b") != calls.end();
        EXPECT_EQ(heard, c.overlap);
        // Has an effect only where a case builds "c"; elsewhere the entry cannot occur.
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "a+c"), calls.end());
        scene().destroyAll();
        // The extra frame settles the teardown before the next case builds objects with the same
        // names.
        step();
    }
}

struct FilterCase {
    const char* name;
    int layerA, layerB;
    bool triggerA, triggerB;
    bool overlap;
};

// The boxes span -0.5 to 0.5 and 0 to 1 on x, so they overlap in each case and only layers and
// trigger flags can keep them from meeting.
TEST_F(Physics2DTest, LayerMatrixAndTriggerFlagsChooseThePairs) {
    // Set once in one order; the 16, 15 case and the later queries show that the matrix is
    // symmetric.
    engine.physics().setLayerCollision(15, 16, false);
    const FilterCase cases[] = {
        {"default layers meet", 0, 0, true, false, true},
        {"other layers still meet", 15, 17, true, true, true},
        {"masked-out layers", 15, 16, true, true, false},
        {"masked-out in either order", 16, 15, true, true, false},
        {"neither is a trigger", 0, 0, false, false, false},
        {"a layer out of range counts as 0", 40, 0, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider2D& a = box("a", {0, 0}, {1, 1}, c.triggerA);
        BoxCollider2D& b = box("b", {0.5f, 0}, {1, 1}, c.triggerB);
        a.gameObject().setLayer(c.layerA);
        b.gameObject().setLayer(c.layerB);
        Heard calls = step();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "a+b") != calls.end(), c.overlap);
        scene().destroyAll();
        step();
    }
    EXPECT_FALSE(engine.physics().layerCollision(15, 16));
    EXPECT_FALSE(engine.physics().layerCollision(16, 15));
    EXPECT_TRUE(engine.physics().layerCollision(15, 15));
    engine.physics().setLayerCollision(3, 99, false);  // logged and ignored
    // Had 99 been clamped to 31, the top bit of a 32-bit mask, this pair would now be off.
    EXPECT_TRUE(engine.physics().layerCollision(3, 31));
}

// Both shapes are centred on the same object and at least one is a trigger, so nothing but the
// shared object rules out the contact.
TEST_F(Physics2DTest, TwoCollidersOnOneObjectNeverMeet) {
    BoxCollider2D& a = box("a", {0, 0}, {1, 1});
    a.gameObject().addComponent<CircleCollider2D>().setIsTrigger(true);
    EXPECT_EQ(step(), Heard{});
}

TEST_F(Physics2DTest, MaskingLayersDuringAContactEndsIt) {
    box("a", {0, 0}, {1, 1}).gameObject().setLayer(15);
    box("b", {0.5f, 0}, {1, 1}).gameObject().setLayer(16);
    step();
    engine.physics().setLayerCollision(15, 16, false);
    // Both colliders are still alive and enabled, so both sides hear the exit, unlike when one
    // side leaves.
    EXPECT_EQ(step(), (Heard{"a-b", "b-a"}));
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject& leaver)> leave;
};

// A side that is gone or switched off must not be called, so just one exit is expected, whichever
// way it left.
TEST_F(Physics2DTest, LeavingSideEndsTheContactForTheSurvivorOnly) {
    const LeaveCase cases[] = {
        {"collider disabled", [](GameObject& o) { o.getComponent<Collider2D>()->setEnabled(false); }},
        {"object deactivated", [](GameObject& o) { o.setActive(false); }},
        {"parent deactivated", [](GameObject& o) { o.parent()->setActive(false); }},
        {"object destroyed", [](GameObject& o) { GameObject::destroy(&o); }},
        {"collider destroyed", [](GameObject& o) { GameObject::destroy(o.getComponent<Collider2D>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = scene().createObject("holder");
        GameObject& leaver = object("leaver", {0, 0}, &holder);
        leaver.addComponent<BoxCollider2D>().setIsTrigger(true);
        box("survivor", {0.5f, 0}, {1, 1});
        step();
        // A stay in the second frame proves the contact was established before the leaver goes.
        EXPECT_EQ(step(), (Heard{"leaver=survivor", "survivor=leaver"}));

        // Cleared by hand and followed by engine.step() instead of step(), because leaving may
        // report the exit at once, before the frame runs; step() would wipe that entry.
        log.clear();
        c.leave(leaver);
        engine.step(kDt);
        EXPECT_EQ(log, Heard{"survivor-leaver"});
        EXPECT_EQ(step(), Heard{});
        EXPECT_EQ(engine.physics().contactCount(), 0u);
        scene().destroyAll();
        step();
    }
}

TEST_F(Physics2DTest, ReenabledColliderEntersAgain) {
    BoxCollider2D& a = box("a", {0, 0}, {1, 1});
    box("b", {0.5f, 0}, {1, 1});
    step();
    a.setEnabled(false);
    // Empty because b's exit is logged inside setEnabled(false), and step() clears the log before
    // it runs the frame.
    EXPECT_EQ(step(), Heard{});
    a.setEnabled(true);
    EXPECT_EQ(step(), (Heard{"a+b", "b+a"}));
}

struct SelfRemovalCase {
    const char* name;
    std::function<void(GameObject&)> removeSelf;
};

// A bullet that removes itself when it hits: the enemy still hears the hit, whichever side is told first, and
// then hears the contact end; the bullet is not called again.
TEST_F(Physics2DTest, SideRemovingItselfOnEnterStillLetsTheOtherHearIt) {
    const SelfRemovalCase cases[] = {
        {"destroyed", [](GameObject& o) { GameObject::destroy(&o); }},
        {"deactivated", [](GameObject& o) { o.setActive(false); }},
    };
    for (const auto& c : cases) {
        // Creation order decides which side is told first, so each way of removal runs with the
        // bullet made before and after the enemy.
        for (bool bulletFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (bulletFirst ? ", bullet told first" : ", enemy told first"));
            if (!bulletFirst) box("enemy", {0, 0}, {1, 1});
            BoxCollider2D& bullet = box("bullet", {0.2f, 0}, {0.2f, 0.2f});
            bullet.gameObject().addComponent<OnEnter>(c.removeSelf);
            if (bulletFirst) box("enemy", {0, 0}, {1, 1});

            // Three frames are joined into one list, so the test does not fix the frame in which
            // the exit arrives, only that it comes once.
            Heard all = step();
            Heard next = step();
            all.insert(all.end(), next.begin(), next.end());
            next = step();
            all.insert(all.end(), next.begin(), next.end());
            EXPECT_EQ(std::count(all.begin(), all.end(), "enemy+bullet"), 1);
            EXPECT_EQ(std::count(all.begin(), all.end(), "enemy-bullet"), 1);
            EXPECT_EQ(std::count(all.begin(), all.end(), "bullet+enemy"), 1);
            // With the three calls counted above, a total of three rules out stays and an exit
            // heard by the bullet.
            EXPECT_EQ(all.size(), 3u);
            EXPECT_LT(std::find(all.begin(), all.end(), "enemy+bullet"),
                      std::find(all.begin(), all.end(), "enemy-bullet"));
            scene().destroyAll();
            step();
        }
    }
}

TEST_F(Physics2DTest, InterfaceCollidersUnderAScaledCanvasUseWorldUnits) {
    scene().createObject("Main Camera").addComponent<Camera>();
    GameObject& root = scene().createObject("Canvas", GameObject::Kind::Ui);
    root.addComponent<Canvas>();
    GameObject& slot = object("slot", {0, 0}, &root);
    slot.rectTransform()->setSizeDelta({200, 200});         // 200 canvas units = 200 * 10 / 1920 = 1.04 world units
    slot.addComponent<BoxCollider2D>().setIsTrigger(true);  // the box follows the rectangle
    // The slot reaches 1.04 / 2 = 0.52 on x. This circle starts at 0.45 and meets it; the far one
    // starts at 0.6 and does not.
    CircleCollider2D& near = circle("near", {0.55f, 0}, 0.1f);
    CircleCollider2D& far = circle("far", {0.7f, 0}, 0.1f);
    (void)near;
    (void)far;

    Heard calls = step();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "slot+near"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "slot+far"), calls.end());

    Physics2D& physics = engine.physics();
    EXPECT_EQ(physics.overlapPoint({0.5f, 0.5f}), slot.getComponent<Collider2D>());
    EXPECT_EQ(physics.overlapPoint({0.5f, 0.6f}), nullptr);

    // A set size is in canvas units too; a pivot off centre moves the rectangle but not a sized box.
    slot.rectTransform()->setPivot({0, 0});
    // With the pivot in its corner the rectangle runs from 0 to 1.04, which now takes in the far
    // circle.
    calls = step();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "slot+far"), calls.end());
    // 20 canvas units are about 0.1 world units, so the box ends near 0.05, well short of the near
    // circle's edge at 0.45.
    slot.getComponent<BoxCollider2D>()->setSize({20, 20});
    calls = step();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "slot-near"), calls.end());
}

// No frame is stepped, so the queries must see colliders as soon as they exist. One is a trigger
// and the other is not, and both can be found.
TEST_F(Physics2DTest, QueriesFilterByLayerMask) {
    box("low", {0, 0}, {2, 2}).gameObject().setLayer(3);
    circle("high", {0.5f, 0}, 0.5f, false).gameObject().setLayer(5);
    Physics2D& physics = engine.physics();
    struct Case {
        Vec2 point;
        std::uint32_t mask;
        const char* expected;  // null: none
    };
    // Bit n of the mask admits layer n. The point (0.6, 0) lies in both shapes, so the mask
    // decides the answer; (-0.9, 0.9) lies only in the box, which the mask for layer 5 leaves out.
    const Case cases[] = {
        {{0.6f, 0}, Physics2D::kAllLayers, "low"},
        {{0.6f, 0}, 1u << 5, "high"},
        {{0.6f, 0}, 1u << 4, nullptr},
        {{-0.9f, 0.9f}, 1u << 5, nullptr},
        {{3, 3}, Physics2D::kAllLayers, nullptr},
    };
    for (const auto& c : cases) {
        Collider2D* hit = physics.overlapPoint(c.point, c.mask);
        EXPECT_EQ(hit ? hit->gameObject().name() : "nothing", c.expected ? c.expected : "nothing");
    }
    // Both shapes end at x = 1. This circle reaches back to 0.9 and finds both; the next two reach
    // 1.1, a miss, and 0.9, a hit.
    EXPECT_EQ(physics.overlapCircleAll({1.6f, 0}, 0.7f).size(), 2u);
    EXPECT_EQ(physics.overlapCircle({1.5f, 0}, 0.4f), nullptr);
    EXPECT_NE(physics.overlapCircle({1.5f, 0}, 0.6f), nullptr);
}

// The broad phase must find exactly the pairs a check of every pair finds.
TEST_F(Physics2DTest, ManyCollidersMatchAnExhaustiveCheck) {
    // A fixed seed repeats the same layout on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-10, 10), extent(0.1f, 1.5f), angle(0, 360);
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 300; ++i) {
        Vec2 at{position(random), position(random)};
        std::string name = "o" + std::to_string(i);
        // The cast gives both branches the common type Collider2D*; pointers to two sibling
        // classes have none.
        Collider2D* c = i % 2 ? static_cast<Collider2D*>(&circle(name, at, extent(random) / 2))
                              : &box(name, at, {extent(random), extent(random)});
        c->transform().setRotation(angle(random));
        colliders.push_back(c);
    }
    // Tests all 300 * 299 / 2 = 44850 pairs directly. The colliders are triggers on separate
    // objects with untouched layers, so no filter should drop a pair.
    size_t expected = 0;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            if (colliders[i]->worldShape().overlaps(colliders[j]->worldShape())) ++expected;
    // Guards against a layout so sparse that matching counts would prove little.
    ASSERT_GT(expected, 20u);
    step();
    EXPECT_EQ(engine.physics().contactCount(), expected);
}

}  // namespace
}  // namespace gb
