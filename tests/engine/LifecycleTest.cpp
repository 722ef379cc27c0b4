/*
 * Fixes the order and timing of component callbacks, and what happens when objects are switched,
 * moved, destroyed or loaded away around them. Most of the evidence is one list of strings:
 * recording components append to it, and a test clears it, acts or steps the engine, then compares
 * it. Creation and activation call hooks at once, while start, the per-frame hooks, destruction
 * and ordinary scene loads wait for a step. Later tests also cover weak handles, lookup by type,
 * scene changes and the object hierarchy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

// Components have no link to the fixture, so they write through this pointer. SetUp aims it at the
// current test's list, and it must be set before a recording component gets its first hook.
std::vector<std::string>* gCalls = nullptr;

// Records every hook as "<name>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : mName(std::move(name)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update(float) override { note("update"); }
    void lateUpdate(float) override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { gCalls->push_back(mName + "." + hook); }
    std::string mName;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        gCalls = &calls;
    }
    // The echo setting belongs to Log and not to the fixture, so it is switched back on for tests
    // that follow.
    void TearDown() override { Log::setEchoToStderr(true); }
    // Looked up on each call, because a scene load can replace the active scene and leave an older
    // reference behind.
    Scene& scene() { return engine.scenes().activeScene(); }

    // Declared before engine so that it is destroyed after it. A hook that runs while the engine
    // is being torn down still has a list to write to.
    std::vector<std::string> calls;
    Engine engine;
};

TEST_F(LifecycleTest, AnObjectSwitchedOnAndOffBeforeItsStartWaitsOnceAndStartsOnce) {
    GameObject& o = scene().createObject("o");
    o.addComponent<Recorder>("a");
    // Each switch back on could queue another start. Ending on off must leave nothing waiting, and
    // one more switch on must give one start.
    for (int i = 0; i < 100; ++i) {
        o.setActive(false);
        o.setActive(true);
    }
    o.setActive(false);
    engine.step(0.016f);
    EXPECT_EQ(engine.scenes().registry().pendingStartCount(), 0u) << "an inactive object waits for no start";
    o.setActive(true);
    calls.clear();
    engine.step(0.016f);
    // A second step would bring out a duplicate start left in the queue.
    engine.step(0.016f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.start"), 1);
    EXPECT_EQ(engine.scenes().registry().pendingStartCount(), 0u);
}

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    GameObject& o = scene().createObject("o");
    o.addComponent<Recorder>("a");
    // Both hooks have already run inside addComponent, before any step.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    calls.clear();
    engine.step(0.016f);
    engine.step(0.016f);
    // Start shares the first frame with update and comes before it; the second frame has no start.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.update", "a.lateUpdate", "a.update", "a.lateUpdate"}));
    calls.clear();
    GameObject::destroy(&o);
    EXPECT_TRUE(calls.empty()) << "destruction is deferred to the end of the frame";
    engine.step(0.016f);
    // No update appears between the request and the teardown, although a whole step ran.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.onDisable", "a.onDestroy"}));
}

// Hooks of classes that override one of the two per-frame hooks, or a class above them does.
class UpdateOnly : public Component {
public:
    void update(float) override { gCalls->push_back("update"); }
};
class LateUpdateOnly : public Component {
public:
    void lateUpdate(float) override { gCalls->push_back("lateUpdate"); }
};
// Overrides neither hook itself. A check for which hooks a class needs must therefore count the
// ones it inherits.
class InheritsUpdate : public UpdateOnly {};

TEST_F(LifecycleTest, PerFrameHooksKeepComingWhenTheOtherOneIsEmpty) {
    struct Case {
        const char* name;
        // Each case adds a different component type, so the type is hidden behind a function;
        // lambdas without captures convert to this pointer.
        void (*add)(GameObject&);
        std::vector<std::string> threeFrames;
    };
    const std::vector<std::string> updates(3, "update"), lateUpdates(3, "lateUpdate");
    const Case cases[] = {
        {"update only", [](GameObject& o) { o.addComponent<UpdateOnly>(); }, updates},
        {"late update only", [](GameObject& o) { o.addComponent<LateUpdateOnly>(); }, lateUpdates},
        {"update inherited", [](GameObject& o) { o.addComponent<InheritsUpdate>(); }, updates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = scene().createObject(c.name);
        c.add(o);
        calls.clear();
        for (int frame = 0; frame < 3; ++frame) engine.step(0.016f);
        EXPECT_EQ(calls, c.threeFrames);
        // Switching off and on takes the component out of the per-frame calls and back in. One
        // call afterwards shows it was neither lost nor entered twice.
        o.setActive(false);
        o.setActive(true);
        calls.clear();
        engine.step(0.016f);
        EXPECT_EQ(calls.size(), 1u) << "still called after being switched off and on";
        // The object is removed within its own round, or its hooks would be counted in the next
        // case.
        GameObject::destroy(&o);
        engine.step(0.016f);
    }
}

TEST_F(LifecycleTest, NoTimePassesWhileTheApplicationIsPaused) {
    engine.step(0.5f);
    engine.setApplicationPaused(true);
    // Five seconds' worth of steps are fed in while paused and none of it counts: the total stays
    // at 0.5 and reaches 1.0 only with the step after resuming. Unscaled time stops as well.
    for (int i = 0; i < 10; ++i) engine.step(0.5f);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_EQ(engine.time().unscaledDeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.5);
    engine.setApplicationPaused(false);
    engine.step(0.5f);
    EXPECT_DOUBLE_EQ(engine.time().time(), 1.0);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime(), 1.0);
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    GameObject& parent = scene().createObject("parent");
    parent.setActive(false);
    GameObject& child = parent.createChild("child");
    child.addComponent<Recorder>("c");
    // Under an inactive parent not even awake runs; it is put off until the first activation.
    EXPECT_TRUE(calls.empty());
    parent.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.awake", "c.onEnable"}));
    calls.clear();
    parent.setActive(false);
    engine.step(0.016f);
    // The object was switched off before its first step, so the start that was waiting is dropped
    // along with the updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.onDisable"})) << "no start or update while inactive";
}

// Runs a step of its own when enabled.
class EnableHook : public Component {
public:
    void onEnable() override {
        // Calling an empty std::function throws, so a hook without a step is skipped.
        if (step) step();
    }
    std::function<void()> step;
};

TEST_F(LifecycleTest, ActivationHonoursWhatAnEarlierChildsOnEnableChanged) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& b, GameObject& c)> onEnable;
        std::vector<std::string> expected;
    };
    // Activation goes through a, then b, then c under b, and the step runs in a's onEnable. The
    // expected lists show what the later objects still receive: switching off or destroying the
    // parent stops both, and so does switching off b, while switching off c leaves b's own hooks
    // in place.
    const std::vector<Case> cases = {
        {"nothing changed",
         [](GameObject&, GameObject&, GameObject&) {},
         {"b.awake", "b.onEnable", "c.awake", "c.onEnable"}},
        {"the parent switched off", [](GameObject& p, GameObject&, GameObject&) { p.setActive(false); }, {}},
        {"the parent destroyed", [](GameObject& p, GameObject&, GameObject&) { GameObject::destroy(&p); }, {}},
        {"the next sibling switched off", [](GameObject&, GameObject& b, GameObject&) { b.setActive(false); }, {}},
        {"its child switched off",
         [](GameObject&, GameObject&, GameObject& c) { c.setActive(false); },
         {"b.awake", "b.onEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = scene().createObject("p");
        // The tree is built under an inactive parent so that no hook fires until setActive(true)
        // below starts them all in one pass.
        parent.setActive(false);
        EnableHook& hook = parent.createChild("a").addComponent<EnableHook>();
        GameObject& b = parent.createChild("b");
        b.addComponent<Recorder>("b");
        GameObject& grandchild = b.createChild("c");
        grandchild.addComponent<Recorder>("c");
        // Captures this round's locals by reference, so the tree has to be destroyed before the
        // round ends, which the last two lines see to.
        hook.step = [&] { c.onEnable(parent, b, grandchild); };
        calls.clear();
        parent.setActive(true);
        EXPECT_EQ(calls, c.expected);
        GameObject::destroy(&parent);
        engine.step(0.016f);
    }
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabled) {
    GameObject& o = scene().createObject("o");
    // Building outside a scene leaves time to disable the component before its first callback.
    // Added to an object already in an active scene, it would be enabled at once.
    auto built = std::make_unique<GameObject>("built", GameObject::Kind::World);
    Recorder& r = built->addComponent<Recorder>("r");
    r.setEnabled(false);
    EXPECT_TRUE(calls.empty()) << "an object outside any scene gets no callbacks";
    // Joining the scene brings awake even to a disabled component; onEnable waits for
    // setEnabled(true).
    scene().adopt(std::move(built), &o);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake"}));
    r.setEnabled(true);
    EXPECT_EQ(calls.back(), "r.onEnable");
}

TEST_F(LifecycleTest, DestroyedObjectGetsNoMoreUpdatesAndHandlesEmptyAtOnce) {
    GameObject& o = scene().createObject("o");
    Recorder& r = o.addComponent<Recorder>("r");
    Handle<GameObject> objectHandle(&o);
    Handle<Recorder> componentHandle(&r);
    engine.step(0.016f);
    calls.clear();

    GameObject::destroy(&o);
    // Handles to the object and to its component empty as soon as destruction is requested, and
    // lookup by name stops finding it. The teardown hooks still come later, during the step.
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(scene().find("o"), nullptr);
    engine.step(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.onDisable", "r.onDestroy"}));
    EXPECT_TRUE(scene().roots().empty());
}

// Destroys another object, and its own parent, from inside callbacks.
class Destroyer : public Component {
public:
    Handle<GameObject> target;
    // Runs every frame, so after the target is destroyed it goes on asking with a handle that has
    // become empty.
    void update(float) override { GameObject::destroy(target.get()); }
    // Asks for the parent's destruction while the engine is already tearing down the child.
    void onDestroy() override { GameObject::destroy(gameObject().parent()); }
};

TEST_F(LifecycleTest, DestructionRequestedDuringTeardownIsCarriedOutSafely) {
    GameObject& a = scene().createObject("a");
    GameObject& b = scene().createObject("b");
    GameObject& bChild = b.createChild("bChild");
    bChild.addComponent<Recorder>("x");
    Destroyer& d = a.createChild("killer").addComponent<Destroyer>();
    d.target = &bChild;
    engine.step(0.016f);  // start
    engine.step(0.016f);  // destroys bChild
    EXPECT_EQ(b.childCount(), 0u);
    GameObject::destroy(a.findChild("killer"));
    // The request made inside onDestroy may be carried out in this step or the next, so the result
    // is checked after both. Only b may be left, without its child.
    engine.step(0.016f);  // killer's onDestroy asks for its parent a
    engine.step(0.016f);
    ASSERT_EQ(scene().roots().size(), 1u);
    EXPECT_EQ(scene().roots()[0]->name(), "b");
}

class Thrower : public Component {
public:
    // Counted before the throw, so two updates show that a component that threw is called again in
    // the next frame.
    int updates = 0;
    void update(float) override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ExceptionEndsOnlyThatCallbackAndIsLogged) {
    std::vector<std::string> lines;
    int sink = Log::addSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    GameObject& o = scene().createObject("o");
    Thrower& t = o.addComponent<Thrower>();
    // Sits on the same object as the thrower. Its two updates show that the exception costs
    // neither the other component nor the rest of the frame.
    o.addComponent<Recorder>("after");
    engine.step(0.016f);
    engine.step(0.016f);
    // The sink writes into a local list while the engine outlives the test body. It is removed
    // before the first ASSERT, which could return early.
    Log::removeSink(sink);
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.update"), 2);
    ASSERT_FALSE(lines.empty());
    // The line names the class and the hook as well as the exception's own text.
    EXPECT_NE(lines[0].find("Thrower.update"), std::string::npos);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

// Has no behaviour; it gives the lookups a type that nothing else in the scene has.
class Marker : public Component {};

TEST_F(LifecycleTest, LookupFindsComponentAgainAfterSceneChange) {
    int built = 0;
    engine.scenes().registerScene("Main", [&](Scene& s) {
        // Counts runs of the builder: loadSceneNow makes one and the deferred load the second.
        ++built;
        s.createObject("root").createChild("holder").addComponent<Marker>();
    });
    ASSERT_TRUE(engine.scenes().loadSceneNow("Main"));
    Handle<Marker> first(engine.scenes().findObjectOfType<Marker>());
    ASSERT_TRUE(first);

    // A true result means that the load was accepted, not that it has happened. The old marker
    // stays valid until the step, and then a new one has to be found in its place.
    ASSERT_TRUE(engine.scenes().loadScene("Main"));
    EXPECT_TRUE(first) << "a load is carried out at the end of the frame";
    engine.step(0.016f);
    EXPECT_FALSE(first) << "the old scene's objects are gone";
    Marker* again = engine.scenes().findObjectOfType<Marker>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(built, 2);
}

TEST_F(LifecycleTest, LookupFindsANestedComponentWhereverItsObjectMoves) {
    auto built = std::make_unique<GameObject>("built", GameObject::Kind::World);
    Marker& marker = built->createChild("inner").addComponent<Marker>();
    EXPECT_EQ(engine.scenes().findObjectOfType<Marker>(), nullptr) << "an object outside any scene is not found";
    GameObject& kept = engine.scenes().keptScene().createObject("kept");
    GameObject& moved = engine.scenes().keptScene().adopt(std::move(built), &kept);
    struct Step {
        const char* name;
        GameObject* parent;
    };
    GameObject& active = scene().createObject("active");
    // The object is already in the kept scene when the loop begins, so the first row's parent is
    // not used. In the third row a null parent makes the object a root of the scene it is in.
    const Step steps[] = {{"adopted into the kept scene", nullptr},
                          {"moved into the active scene", &active},
                          {"a root of the active scene", nullptr},
                          {"back in the kept scene", &kept}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Comparing addresses picks out the first row, which works only because step is a
        // reference into the array.
        if (&step != &steps[0]) moved.setParent(step.parent);
        // The marker sits on a child of the moved object, so a change of scene has to carry the
        // nested components along.
        EXPECT_EQ(engine.scenes().findObjectOfType<Marker>(), &marker);
    }
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsAndUnknownSceneIsRefused) {
    engine.scenes().registerScene("001", [](Scene& s) { s.createObject("level"); });
    GameObject& keeper = scene().createObject("keeper");
    keeper.addComponent<Recorder>("k");
    // Keeps the object apart from the active scene, so replacing that scene leaves it alone and
    // its onDestroy is not called.
    engine.scenes().dontDestroyOnLoad(keeper);
    scene().createObject("temporary");
    calls.clear();

    // An unregistered name is turned down at once with false, and the load that follows still
    // works.
    EXPECT_FALSE(engine.scenes().loadScene("nowhere"));
    ASSERT_TRUE(engine.scenes().loadSceneNow("001"));
    EXPECT_NE(engine.scenes().find("keeper"), nullptr);
    EXPECT_NE(engine.scenes().find("level"), nullptr);
    EXPECT_EQ(engine.scenes().find("temporary"), nullptr);
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "k.onDestroy") == calls.end());
}

TEST_F(LifecycleTest, HierarchyPathsAndSiblingOrder) {
    GameObject& canvas = scene().createObject("Canvas", GameObject::Kind::Ui);
    GameObject& top = canvas.createChild("Top");
    top.createChild("Money");
    GameObject& b = canvas.createChild("B");
    EXPECT_EQ(scene().find("Canvas/Top/Money")->name(), "Money");
    EXPECT_EQ(scene().find("Canvas/Top/Nothing"), nullptr);
    EXPECT_NE(top.rectTransform(), nullptr) << "children of interface objects are interface objects";

    b.setAsFirstSibling();
    // Top was created first and had index 0; moving B to the front shifts it to 1.
    EXPECT_EQ(canvas.child(0), &b);
    EXPECT_EQ(top.siblingIndex(), 1);
    top.setParent(&b);
    // The path follows the new parent, and Money moves along with Top.
    EXPECT_EQ(scene().find("Canvas/B/Top/Money")->name(), "Money");
    // Top is under B, which is under Canvas, so this would make Canvas its own ancestor.
    canvas.setParent(&top);  // a cycle is refused
    EXPECT_EQ(canvas.parent(), nullptr);
}

}  // namespace
}  // namespace gb
