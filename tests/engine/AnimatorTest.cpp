/*
 * Runs an Animator inside a real Engine and checks which events fire, which state is current and
 * what the tracks write to the object. Each test builds a controller in code, hands it to an
 * object through `animated` and advances time by hand with `step`. Events travel from a clip
 * through the messages of the Receiver on the same object into `calls`, which `step` clears first,
 * so its result covers one frame. Parameters and `play` are set between steps, and the state is
 * read back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationSystem.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace gb {
namespace {

using Calls = std::vector<std::string>;

// Receives the animation events "Hit" (logging its argument) and "Jump" (playing another state).
class Receiver : public Component {
public:
    explicit Receiver(Calls& calls) : mCalls(calls) {
        registerMessage("Hit", [this](std::string_view argument) { mCalls.emplace_back(argument); });
        registerMessage("Jump", [this](std::string_view state) {
            mCalls.push_back("jump");
            getComponent<Animator>()->play(state);
        });
        // Destroys the receiver's own object while the animator is still working through that
        // object's events.
        registerMessage("Vanish", [this](std::string_view) {
            mCalls.push_back("vanish");
            GameObject::destroy(&gameObject());
        });
    }

private:
    Calls& mCalls;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The echo setting is global to the process, so TearDown must switch it back on for the tests
    // that follow.
    void SetUp() override { Log::setEchoToStderr(false); }
    void TearDown() override { Log::setEchoToStderr(true); }

    // The Receiver has to sit on the same object as the Animator to get its messages. The
    // controller must already hold its states here, as the first one becomes the current state.
    Animator& animated(std::shared_ptr<AnimatorController> controller) {
        GameObject& o = engine.scenes().activeScene().createObject("door");
        o.addComponent<Receiver>(calls);
        Animator& animator = o.addComponent<Animator>();
        animator.setController(std::move(controller));
        return animator;
    }
    Calls step(float dt) {
        calls.clear();
        engine.step(dt);
        return calls;
    }

    // Declared before the engine so that it is destroyed after it: the receivers inside the engine
    // hold a reference to this vector.
    Calls calls;
    Engine engine;
};

AnimationClip clip(std::string name, float duration, bool loop) {
    AnimationClip c;
    c.name = std::move(name);
    c.duration = duration;
    c.loop = loop;
    return c;
}

// `expected` is read with the index of `steps`, so both need the same length; an empty entry means
// a silent frame.
struct EventCase {
    const char* name;
    bool loop;
    float speed;
    std::vector<float> steps;
    std::vector<Calls> expected;  // per step
};

// A step covers the time from its start up to, but not including, its end. The step of 2.5 makes
// two full passes and lands exactly on 0.5 of the third, so that event has not fired yet. Across a
// loop the event at 1 comes before the one at 0: 0.6 to 1.2 gives "1", then "0".
TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerPass) {
    const EventCase cases[] = {
        {"small steps", false, 1, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {{"0", "0.25"}, {"0.5"}, {}, {"1"}, {}}},
        {"one step past the end", false, 1, {5, 1}, {{"0", "0.25", "0.5", "1"}, {}}},
        {"looping across the end", true, 1, {0.6f, 0.6f, 0.6f}, {{"0", "0.25", "0.5"}, {"1", "0"}, {"0.25", "0.5"}}},
        {"one step over several passes",
         true,
         1,
         {2.5f},
         {{"0", "0.25", "0.5", "1", "0", "0.25", "0.5", "1", "0", "0.25"}}},
        {"speed scales the step", false, 2, {0.2f, 0.2f, 0.2f}, {{"0", "0.25"}, {"0.5"}, {"1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>();
        AnimationClip hits = clip("hits", 1, c.loop);
        // The same text serves as the time and as the argument, so the log shows which event
        // fired. Adding them out of order checks that they still fire by time.
        for (const char* at : {"1", "0.5", "0", "0.25"}) hits.addEvent(std::stof(at), "Hit", at);  // any order
        controller->states.push_back({"Hits", hits});
        Animator& animator = animated(controller);
        animator.setSpeed(c.speed);
        for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(step(c.steps[i]), c.expected[i]) << "step " << i;
        // Removes this case's object and runs a frame of no length, so that the old animator does
        // not log into the next case.
        GameObject::destroy(&animator.gameObject());
        step(0);
    }
}

// An event that changes the state or removes the object ends the step: later events of the old clip stay
// silent.
TEST_F(AnimatorTest, EventThatChangesTheStateEndsTheStep) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip first = clip("first", 1, false);
    // The step of 0.5 reaches both events, but the jump at 0.1 leaves "late" at 0.2 unheard.
    first.addEvent(0.1f, "Jump", "Second").addEvent(0.2f, "Hit", "late");
    AnimationClip second = clip("second", 1, false);
    second.addEvent(0, "Hit", "second starts").addEvent(0.3f, "Vanish").addEvent(0.4f, "Hit", "after vanish");
    controller->states = {{"First", first}, {"Second", second}};
    Animator& animator = animated(controller);

    EXPECT_EQ(step(0.5f), Calls{"jump"});
    EXPECT_EQ(animator.currentState(), "Second");
    // "second starts" is heard only now: the 0.4 left over from the jump's step was not spent on
    // the new state. The event at 0.4 stays silent because the object was destroyed at 0.3.
    EXPECT_EQ(step(0.5f), (Calls{"second starts", "vanish"}));
    EXPECT_EQ(step(0.5f), Calls{});
    EXPECT_EQ(engine.animation().animatorCount(), 0u);
}

// A small state machine shared by the parameter tests. Idle comes first and is therefore the
// starting state. Open and Change last 0.5 seconds, so a step of 0.1 moves their normalized time
// by 0.2.
std::shared_ptr<AnimatorController> doorController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", clip("idle", 1, true)},
                 {"Open", clip("open", 0.5f, false)},
                 {"Change", clip("change", 0.5f, false)},
                 {"Run", clip("run", 1, true)},
                 {"Boost", clip("boost", 1, true)}};
    // A transition without `from` may be taken in any state. One with `atEnd` waits for the clip
    // to finish instead of for a parameter.
    c->transitions = {
        {.to = "Change", .trigger = "ChangeCar"},
        {.to = "Boost", .boolName = "boost"},
        {.from = "Idle", .to = "Open", .trigger = "OpenDoor"},
        {.from = "Open", .to = "Idle", .atEnd = true},
        {.from = "Change", .to = "Idle", .atEnd = true},
        {.from = "Idle", .to = "Run", .boolName = "moving"},
        {.from = "Run", .to = "Idle", .boolName = "moving", .boolValue = false},
    };
    return c;
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem) {
    Animator& animator = animated(doorController());
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.setTrigger("OpenDoor");
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Open");
    // The transition is taken before time advances, so Open already gets the whole step: 0.1 of
    // 0.5 is 0.2.
    EXPECT_NEAR(animator.normalizedTime(), 0.2f, 1e-4f);

    animator.setTrigger("OpenDoor");  // no transition from Open uses it: it waits
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Open");
    // The end is reached during this step, but the `atEnd` transition is only taken at the start
    // of the next one.
    step(1);  // past the end: the state holds its last frame
    EXPECT_EQ(animator.currentState(), "Open");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
    step(0.1f);  // end-of-clip transition back to Idle
    EXPECT_EQ(animator.currentState(), "Idle");
    step(0.1f);  // the waiting trigger opens the door again, and is used up
    EXPECT_EQ(animator.currentState(), "Open");
    // Plays Open to its end, returns to Idle, then spends one more frame there. A trigger that was
    // still set would open the door again in that last frame.
    step(1);
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setTrigger("ChangeCar");  // from any state
    step(0.2f);
    EXPECT_EQ(animator.currentState(), "Change");
    animator.setTrigger("ChangeCar");  // a trigger restarts the state it is in
    // Without the restart the time would be 0.3 of 0.5, which is 0.6; starting over gives 0.1 of
    // 0.5.
    step(0.1f);
    EXPECT_NEAR(animator.normalizedTime(), 0.2f, 1e-4f);

    animator.setTrigger("NoSuchTrigger");  // logged, ignored
    step(1);
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, BoolParametersDriveTransitionsWhileTheyHold) {
    Animator& animator = animated(doorController());
    EXPECT_FALSE(animator.getBool("moving"));
    animator.setBool("moving", true);
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Run");
    animator.setBool("moving", false);
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setBool("boost", true);  // from any state, but it does not restart Boost every frame
    step(0.1f);
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(animator.currentState(), "Boost");
    // Three steps of 0.1 add up; a restart on each frame would leave 0.1.
    EXPECT_NEAR(animator.normalizedTime(), 0.3f, 1e-4f);
}

// `play` switches at once, without waiting for a step. An unknown name keeps both the state and
// its time: 0.25 of 0.5 is still 0.5 afterwards.
TEST_F(AnimatorTest, PlayStartsAStateAndUnknownNamesChangeNothing) {
    Animator& animator = animated(doorController());
    animator.play("Open");
    EXPECT_EQ(animator.currentState(), "Open");
    step(0.25f);
    animator.play("Nowhere");
    EXPECT_EQ(animator.currentState(), "Open");
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f);
}

// Position keys are offsets from where the object stands, whereas scale and rotation are checked
// as the track's own values. Halfway through the clip the offset is 1, so x goes from 10 to 11.
TEST_F(AnimatorTest, TracksApplyInterpolatedValues) {
    Sprite closed, open;
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip swing = clip("swing", 1, false);
    swing.position.key(0, {0, 0}).key(1, {2, 0});
    swing.scale.key(0, {1, 1}).key(1, {3, 3});
    swing.rotation.key(0, 0).key(1, 90);
    swing.alpha.key(0, 1).key(1, 0);
    // Sprites are not blended: the key at 0.5 takes over exactly when the time reaches it.
    swing.sprite.key(0, &closed).key(0.5f, &open);
    controller->states = {{"Swing", swing}, {"Still", clip("still", 1, true)}};
    Animator& animator = animated(controller);
    GameObject& door = animator.gameObject();
    auto& renderer = door.addComponent<SpriteRenderer>();
    renderer.setColor(Color::red());
    door.transform().setLocalPosition({10, 5});

    step(0.5f);
    Transform& t = door.transform();
    EXPECT_NEAR(t.localPosition().x, 11, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 5, 1e-4f);
    EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
    EXPECT_NEAR(t.localRotation(), 45, 1e-4f);
    EXPECT_NEAR(renderer.color().a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(renderer.color().r, 1);  // alpha alone keeps the tint
    EXPECT_EQ(renderer.sprite(), &open);

    t.setLocalPosition(t.localPosition() + Vec2{0, 1});  // the game moves the object meanwhile
    // At 0.75 the offset is 1.5, so x is 11.5, and the game's own move in y survives. An animator
    // that wrote back a remembered start position would undo that move.
    step(0.25f);
    EXPECT_NEAR(t.localPosition().x, 11.5f, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 6, 1e-4f);

    animator.play("Still");  // a clip without a position track takes its offset away
    step(0.1f);
    EXPECT_NEAR(t.localPosition().x, 10, 1e-4f);

    Color seen;
    // From here the animator's color goes through this pair of functions. Halfway from black to
    // white is 0.5, so a renderer that was still driven would show red at 0.5 and not 1.
    animator.setColorTarget([] { return Color::green(); }, [&](Color c) { seen = c; });
    AnimationClip fade = clip("fade", 1, false);
    fade.tint.key(0, Color::black()).key(1, Color::white());
    controller->states.push_back({"Fade", fade});
    animator.setController(controller);
    animator.play("Fade");
    step(0.5f);
    EXPECT_NEAR(seen.g, 0.5f, 1e-4f);
    EXPECT_EQ(renderer.color().r, 1);  // the custom target replaced the renderer
}

}  // namespace
}  // namespace gb
