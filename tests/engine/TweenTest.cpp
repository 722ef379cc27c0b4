/*
 * Drives the tween system through a real engine that is stepped in fixed frames, then checks the
 * values handed to setters, the callbacks fired, the handles and the captured error lines. Most
 * cases start a tween on an object in the active scene, run for a set time and compare the result
 * with a hand-worked number. Because the tweens advance only inside engine steps, nothing moves
 * between two runs, and a test can change the scene there. The easing curves are checked on their
 * own, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"

namespace gb {
namespace {

// The delays and durations used here are multiples of this step, so ends fall exactly on a frame:
// 0.25 s is two frames and 1 s is eight.
constexpr float kStep = 0.125f;  // exact in binary, so frame times add up exactly

// An empty component that serves as a tween target of its own, so that a test can destroy the
// component while its object stays.
class DelayHolder : public Component {};

class TweenTest : public ::testing::Test {
protected:
    GameObject& object(const char* name = "o") { return engine.scenes().activeScene().createObject(name); }
    // Steps until the summed time reaches the request, so a length that is not a multiple of the
    // step is rounded up: 0.3 would take three frames, 0.375 s.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) engine.step(kStep);
    }

    Engine engine;
    test::LogCapture log{LogLevel::Error};
    std::vector<std::string> errors() const { return log.lines(); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    // The loop counts on the curves being numbered without gaps from zero to OutBounce. A curve
    // declared after that one is not covered until the bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        EXPECT_FLOAT_EQ(applyEase(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(applyEase(static_cast<Ease>(e), 1), 1) << e;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Points where the curves differ visibly: InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875,
    // and OutBack has already overshot 1 at its middle. The last two rows show that a time outside
    // 0 to 1 is clamped to the nearer end.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::Linear, 2.0f, 1.0f},       {Ease::InQuad, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST_F(TweenTest, ValuesFollowDelayDurationAndEase) {
    struct Case {
        Ease ease;
        float delay, duration, at, expected;
    };
    // Progress is the time after the delay divided by the duration: in the InQuad row (1.25 -
    // 0.25) / 2 = 0.5, squared 0.25, times 10 gives 2.5. The second row stops just as the delay
    // ends, when the start value has already been set. The OutBounce row runs long past its end
    // and must hold 10.
    const Case cases[] = {
        {Ease::Linear, 0, 1, 0.5f, 5},         {Ease::Linear, 0.5f, 1, 0.5f, 0},  {Ease::Linear, 0.5f, 1, 1.0f, 5},
        {Ease::InQuad, 0.25f, 2, 1.25f, 2.5f}, {Ease::OutQuad, 0, 1, 0.5f, 7.5f}, {Ease::OutBounce, 0, 1, 5, 10},
        {Ease::Linear, 0, 1, 1, 10},
    };
    for (const Case& c : cases) {
        // Lies outside the 0 to 10 range, so a setter that was never called can't be mistaken for
        // one that delivered the start value 0.
        float value = -1;
        Tweens::floatTo(object(), 0, 10, c.duration, [&](float v) { value = v; }).setDelay(c.delay).setEase(c.ease);
        run(c.at);
        EXPECT_FLOAT_EQ(value, c.at < c.delay ? -1 : c.expected)
            << "ease " << static_cast<int>(c.ease) << " delay " << c.delay << " at " << c.at;
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    RectTransform& rt = *engine.scenes().activeScene().createObject("ui", GameObject::Kind::Ui).rectTransform();
    rt.setAnchoredPosition({0, 0});
    Tweens::anchorPos(rt, {100, 0}, 1).setDelay(0.5f).setEase(Ease::Linear);
    run(0.25f);
    // Moves the target while the delay is still running. The tween must then start from 50, which
    // gives 50 + (100 - 50) * 0.5 = 75 half-way; a start read at creation would give 50.
    rt.setAnchoredPosition({50, 0});
    run(0.75f);  // half-way through the tween
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 75);
    run(1);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, 100);
}

TEST_F(TweenTest, TransformTweensReachTheirTargets) {
    GameObject& parent = object("parent");
    parent.transform().setPosition({10, 0});
    parent.transform().setLocalScale(2);
    GameObject& child = parent.createChild("child");
    // The target is in world space. Under a parent at x 10 with scale 2, storing (0, 4) as the
    // local position would put the child at (10, 8) instead.
    Tweens::position(child.transform(), {0, 4}, 0.5f);
    Tweens::localPosition(parent.createChild("local").transform(), {3, 3}, 0.5f);
    GameObject& scaled = object("scaled");
    Tweens::localScale(scaled.transform(), {2, 3}, 0.5f);
    // Runs to exactly the end, where the curves give 1, so the checks don't depend on the default
    // ease.
    run(0.5f);
    EXPECT_FLOAT_EQ(child.transform().position().x, 0);
    EXPECT_FLOAT_EQ(child.transform().position().y, 4);
    EXPECT_EQ(parent.find("local")->transform().localPosition(), (Vec2{3, 3}));
    EXPECT_EQ(scaled.transform().localScale(), (Vec2{2, 3}));
}

TEST_F(TweenTest, CompletionFiresOnceAndTheTweenEnds) {
    int completed = 0;
    Color colour;
    TweenHandle h = Tweens::colorTo(object(), Color::black(), Color::white(), 0.5f, [&](Color c) {
                        colour = c;
                    }).onComplete([&] { ++completed; });
    run(0.25f);
    EXPECT_TRUE(h.isActive());
    // Goes far beyond the 0.5 s duration, so a completion that repeated in later frames would show
    // in the count.
    run(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(colour, Color::white());
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillStopsSilentlyOrCompletes) {
    int completed = 0;
    float value = 0;
    GameObject& o = object();
    TweenHandle silent = Tweens::floatTo(o, 0, 1, 1, [&](float v) { value = v; }).onComplete([&] { ++completed; });
    run(0.25f);
    silent.kill();
    // The value reached at the kill. The later comparison is exact because a killed tween must not
    // call its setter again, not even to settle.
    float frozen = value;
    run(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(value, frozen);

    TweenHandle finishing = Tweens::floatTo(o, 0, 1, 1, [&](float v) { value = v; }).onComplete([&] { ++completed; });
    run(0.25f);
    // Passing true jumps to the end value and fires the completion at once, without another frame.
    // The second call meets an ended tween and must not count again.
    finishing.kill(true);
    finishing.kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(finishing.isActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCallbacks) {
    GameObject& parent = object("parent");
    GameObject& child = parent.createChild("child");
    DelayHolder& marker = object("holder").addComponent<DelayHolder>();
    int calls = 0;
    Tweens::floatTo(child, 0, 1, 1, [&](float) { ++calls; }).onComplete([&] { ++calls; });
    Tweens::delayedCall(marker, 0.5f, [&] { ++calls; });
    GameObject& self = object("self");
    // The target is destroyed from inside its own setter, in the first frame. Neither the update
    // callback of that same frame nor the completion may follow.
    Tweens::floatTo(self, 0, 1, 0.25f, [&](float) {
        GameObject::destroy(&self);
    }).onUpdate([&] {
          ++calls;
      }).onComplete([&] { ++calls; });
    run(0.25f);
    // Only the child's setter has counted: two frames of 0.125 s. The delayed call on the marker
    // is not due until 0.5 s.
    EXPECT_EQ(calls, 2) << "the child's tween ran twice; the self-destroying tween called back";
    calls = 0;
    // The child goes with its parent, while the marker is destroyed as a component and leaves its
    // object behind. Both must end their tweens.
    GameObject::destroy(&parent);
    GameObject::destroy(&marker);
    run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndPlayGoesOn) {
    int others = 0;
    GameObject& o = object("thrower");
    Tweens::delayedCall(o, 0.25f, [] { throw std::runtime_error("boom"); });
    // The setter throws in the later part of the tween, yet the tween must still reach its end and
    // complete. That completion and the other object's call make the two counted below.
    Tweens::floatTo(o, 0, 1, 0.5f, [](float v) {
        if (v > 0.5f) throw std::runtime_error("setter");
    }).onComplete([&] { ++others; });
    Tweens::delayedCall(object("other"), 0.25f, [&] { ++others; });
    run(1);
    EXPECT_EQ(others, 2);
    // A lower bound, since the setter may throw in more than one frame. The first line must name
    // both the message and the object the failing callback belongs to.
    ASSERT_GE(errors().size(), 2u);
    EXPECT_NE(errors().front().find("boom"), std::string::npos) << errors().front();
    EXPECT_NE(errors().front().find("thrower"), std::string::npos) << errors().front();
}

TEST_F(TweenTest, IgnoreTimeScaleRunsOnUnscaledTime) {
    float scaled = 0, unscaled = 0;
    GameObject& o = object();
    Tweens::floatTo(o, 0, 1, 1, [&](float v) { scaled = v; }).setEase(Ease::Linear);
    Tweens::floatTo(o, 0, 1, 1, [&](float v) { unscaled = v; }).setEase(Ease::Linear).setIgnoreTimeScale();
    engine.time().setTimeScale(0);
    run(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // Half speed adds 0.5 * 0.5 = 0.25 to the scaled tween, which stood still at scale 0, while
    // the unscaled one gets the full 0.5 and ends at 1.
    engine.time().setTimeScale(0.5f);
    run(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float at, expected;
        bool active;
    };
    // The loop count is the total number of runs. With Yoyo the second run goes back, so 1.25 s is
    // 0.25 into the way back, 0.75, and an even count ends at 0 but an odd one at 1. At 9.25 s the
    // tenth run is under way, again a backward one.
    const Case cases[] = {
        {2, LoopType::Yoyo, 1.25f, 0.75f, true},
        {2, LoopType::Yoyo, 3, 0, false},
        {3, LoopType::Yoyo, 5, 1, false},
        {2, LoopType::Restart, 1.25f, 0.25f, true},
        {Tween::kInfinite, LoopType::Yoyo, 9.25f, 0.75f, true},
        {Tween::kInfinite, LoopType::Restart, 9.25f, 0.25f, true},
    };
    for (const Case& c : cases) {
        float value = -1;
        TweenHandle h = Tweens::floatTo(object(), 0, 1, 1, [&](float v) { value = v; })
                            .setEase(Ease::Linear)
                            .setLoops(c.loops, c.type);
        run(c.at);
        EXPECT_FLOAT_EQ(value, c.expected) << c.loops << " loops at " << c.at;
        EXPECT_EQ(h.isActive(), c.active) << c.loops << " loops at " << c.at;
        // Some cases are still running here with a setter that refers to this pass's value, so
        // they must be stopped before it goes out of scope.
        h.kill();
    }
}

TEST_F(TweenTest, TweenStartedFromACompletionRuns) {
    GameObject& o = object();
    std::vector<std::string> order;
    Tweens::delayedCall(o, 0.25f, [&] {
        order.push_back("first");
        // Started while the manager is completing another tween. Its delay counts from that
        // moment, so it is due two frames later and must not fire in the same frame.
        Tweens::delayedCall(o, 0.25f, [&] { order.push_back("second"); });
    });
    run(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    run(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, KillAllEndsOnlyTheObjectsTweens) {
    GameObject& a = object("a");
    GameObject& b = object("b");
    int fired = 0;
    Tweens::delayedCall(a, 0.25f, [&] { fired += 1; });
    // Targets a component of the object rather than the object, and must be ended by killAll too.
    // The weights 1, 10 and 100 make the sum tell which calls fired.
    Tweens::delayedCall(a.transform(), 0.25f, [&] { fired += 10; });
    Tweens::delayedCall(b, 0.25f, [&] { fired += 100; });
    Tweens::killAll(a);
    run(0.5f);
    EXPECT_EQ(fired, 100);
}

// An ended tween's storage serves the next tween started; what a caller still holds of the ended one (its
// handle, its callbacks' captures) must not reach or keep alive the new one.
TEST_F(TweenTest, AnEndedTweensHandleAndCapturesDoNotOutliveItsStorage) {
    GameObject& o = object();
    // Counts its owners: the test holds one and the callback's copy another, so a count of 1 after
    // the end proves that the callback was destroyed.
    auto captured = std::make_shared<int>(0);
    TweenHandle ended = Tweens::delayedCall(o, 0.125f, [captured] { ++*captured; });
    run(0.5f);
    EXPECT_EQ(*captured, 1);
    EXPECT_EQ(captured.use_count(), 1) << "the ended tween still holds its completion";

    struct Case {
        const char* call;
        std::function<void(TweenHandle&)> act;
    };
    // If a call through the old handle reached the new tween, it would show: a kill stops it or
    // completes it at once, a delay of 5 keeps it from ending within the second, and the replaced
    // completion would throw and be logged.
    const Case cases[] = {
        {"kill", [](TweenHandle& h) { h.kill(); }},
        {"kill(true)", [](TweenHandle& h) { h.kill(true); }},
        {"setDelay", [](TweenHandle& h) { h.setDelay(5); }},
        {"onComplete", [](TweenHandle& h) { h.onComplete([] { throw std::runtime_error("old handle"); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        float value = 0;
        int completed = 0;
        TweenHandle fresh =
            Tweens::floatTo(o, 0, 1, 0.5f, [&](float v) { value = v; }).onComplete([&] { ++completed; });
        EXPECT_FALSE(ended.isActive());
        c.act(ended);
        EXPECT_EQ(value, 0);
        run(1);
        EXPECT_EQ(value, 1);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(fresh.isActive());
        // The next pass must hold the handle of the tween that ended last, whose storage the next
        // one takes over.
        ended = fresh;
    }
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace gb
