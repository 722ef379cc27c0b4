/*
 * Sends simulated touches through the headless driver and checks which interface objects receive
 * which pointer events, and in what order. Recorder components append "object.event" strings to
 * one list, which a test compares with the exact sequence it expects; button tests count clicks
 * instead. Positions are given in canvas units around the canvas centre and turned into screen
 * pixels by screen(), at two units per pixel and with y flipped. The cases cover stacking order,
 * clipping, drags against taps, and handlers that destroy their object or throw. The last test
 * skips the recorders and reads the state of each finger from the input directly.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/BeginDragHandler.h"
#include "engine/Button.h"
#include "engine/DragHandler.h"
#include "engine/EndDragHandler.h"
#include "engine/Input.h"
#include "engine/PointerClickHandler.h"
#include "engine/PointerDownHandler.h"
#include "engine/PointerEventData.h"
#include "engine/PointerUpHandler.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

namespace gb {
namespace {

// Records every pointer event it receives as "<object>.<event>".
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : mLog(log) {}
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData&) override { note("click"); }
    void onBeginDrag(const PointerEventData&) override { note("beginDrag"); }
    void onDrag(const PointerEventData&) override { note("drag"); }
    void onEndDrag(const PointerEventData&) override { note("endDrag"); }
    std::function<void()> onDown;

private:
    // The entry is written before onDown runs, so a callback that throws or destroys the object
    // still leaves its "down" in the log. Nothing follows the call.
    void note(const std::string& what) {
        mLog.push_back(gameObject().name() + "." + what);
        if (what == "down" && onDown) onDown();
    }
    std::vector<std::string>& mLog;
};

class PointerRoutingTest : public UiTestScene {
protected:
    // The image that panel() adds is what a touch can hit; the recorder only listens.
    GameObject& recorder(GameObject& parent, std::string name, Vec2 centre, Vec2 size) {
        GameObject& o = panel(parent, std::move(name), centre, size);
        o.addComponent<PointerRecorder>(events);
        return o;
    }
    std::vector<std::string> events;
};

// On x, lower spans -200 to 200 and upper -100 to 300, so the tap at 50 is over both and only the
// stacking decides who gets it.
TEST_F(PointerRoutingTest, TapReachesOnlyTheTopmostHitObject) {
    struct Case {
        const char* name;
        std::function<void(GameObject& lower, GameObject& upper)> arrange;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> upperTap{"upper.down", "upper.up", "upper.click"};
    const std::vector<std::string> lowerTap{"lower.down", "lower.up", "lower.click"};
    std::vector<Case> cases = {
        {"later sibling is on top", [](GameObject&, GameObject&) {}, upperTap},
        {"moved first, it goes below", [](GameObject&, GameObject& u) { u.setAsFirstSibling(); }, lowerTap},
        {"an inactive object is not hit", [](GameObject&, GameObject& u) { u.setActive(false); }, lowerTap},
        {"a graphic that is no raycast target is not hit",
         [](GameObject&, GameObject& u) { u.getComponent<Image>()->setRaycastTarget(false); }, lowerTap},
        {"a disabled graphic is not hit",
         [](GameObject&, GameObject& u) { u.getComponent<Image>()->setEnabled(false); }, lowerTap},
        {"a canvas drawn earlier is below despite hierarchy order",
         [this](GameObject&, GameObject& u) {
             // Created after the main canvas, this one would be on top by hierarchy; its order of
             // -1 puts it below.
             GameObject& back = scene().createObject("Back", GameObject::Kind::Ui);
             back.addComponent<Canvas>().setSortingOrder(-1);
             u.setParent(&back, false);
         },
         lowerTap},
        {"a canvas drawn later is on top despite hierarchy order",
         [this](GameObject& l, GameObject&) {
             GameObject& front = scene().createObject("Front", GameObject::Kind::Ui);
             front.addComponent<Canvas>().setSortingOrder(1);
             // First in the hierarchy would mean lowest, so only the sorting order of 1 can lift
             // this canvas to the top.
             front.setAsFirstSibling();
             l.setParent(&front, false);
         },
         lowerTap},
        {"a touch outside both hits nothing",
         [](GameObject& l, GameObject& u) { l.setActive(false), u.setActive(false); },
         {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        GameObject& lower = recorder(*canvas, "lower", {0, 0}, {400, 400});
        GameObject& upper = recorder(*canvas, "upper", {100, 0}, {400, 400});
        c.arrange(lower, upper);
        driver.tap(screen({50, 0}));
        EXPECT_EQ(events, c.expected);
        GameObject::destroy(&lower);
        // Upper may have been moved to the "Back" canvas, which must go with it or it would stay
        // for later cases. Otherwise its parent is the shared canvas, which must survive, so only
        // upper is destroyed.
        GameObject::destroy(upper.parent() && upper.parent()->name() == "Back" ? upper.parent() : &upper);
        // Lets the destruction take effect before the next case adds its own pair.
        driver.step();
    }
}

// The label lies over the button and has no click handler, so a tap on it has to pass up to its
// parent.
TEST_F(PointerRoutingTest, CoveredButtonDoesNotClickButItsLabelForwardsTheTap) {
    GameObject& buttonObject = panel(*canvas, "Buy", {0, 0}, {300, 120});
    int clicked = 0;
    buttonObject.addComponent<Button>().onClick().addListener([&] { ++clicked; });
    GameObject& label = buttonObject.createChild("Label");
    label.rectTransform()->stretch();
    label.addComponent<Text>().setText("Buy");
    // Fills the whole canvas as the last sibling. It has no handler either, yet it blocks the tap,
    // because events pass up to parents and not down to whatever lies beneath.
    GameObject& cover = panel(*canvas, "Cover", {0, 0}, {1080, 1920});

    driver.tap(screen({0, 0}));
    EXPECT_EQ(clicked, 0) << "the cover is on top";
    cover.setActive(false);
    driver.tap(screen({0, 0}));
    EXPECT_EQ(clicked, 1) << "the label's parent button takes the click";
    buttonObject.getComponent<Button>()->setInteractable(false);
    driver.tap(screen({0, 0}));
    EXPECT_EQ(clicked, 1) << "a button that is not interactable ignores taps";
}

// The threshold lies somewhere between the two distances. Past it the click is dropped, and "up"
// still comes before "endDrag".
TEST_F(PointerRoutingTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    struct Case {
        float distance;  // screen pixels
        std::vector<std::string> expected;
    };
    std::vector<Case> cases = {
        {6, {"pad.down", "pad.up", "pad.click"}},
        {60, {"pad.down", "pad.beginDrag", "pad.drag", "pad.drag", "pad.drag", "pad.up", "pad.endDrag"}},
    };
    recorder(*canvas, "pad", {0, 0}, {600, 600});
    for (auto& c : cases) {
        SCOPED_TRACE(c.distance);
        events.clear();
        // Three moves give three "drag" events, the first right after "beginDrag". The pad reaches
        // 150 pixels from its centre, so the finger stays on it.
        driver.drag(screen({0, 0}), screen({0, 0}) + Vec2{c.distance, 0}, 3);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(PointerRoutingTest, ButtonInsideScrollViewDoesNotClickWhenTheFingerDrags) {
    GameObject& view = panel(*canvas, "View", {0, 0}, {600, 600});
    GameObject& content = view.createChild("Content");
    content.rectTransform()->setSizeDelta({600, 1800});
    // Anchored and pivoted at the top, the content starts level with the view's top edge and has
    // 1800 - 600 = 1200 units left to scroll.
    content.rectTransform()->setAnchors({0.5f, 1}), content.rectTransform()->setPivot({0.5f, 1});
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.setContent(content.rectTransform());
    scroll.setHorizontal(false);
    GameObject& item = panel(content, "Item", {0, -400}, {500, 200});
    // The item's centre is now 400 below the content's top, so it spans 300 to 500 and shows in
    // the 600-high view. Scrolled by 200 it spans 100 to 300, still visible for the final tap.
    item.rectTransform()->setAnchors({0.5f, 1});
    int clicked = 0;
    item.addComponent<Button>().onClick().addListener([&] { ++clicked; });
    driver.step();

    Vec2 onItem = driver.screenPoint("Canvas/View/Content/Item").value();
    // Screen y grows downwards, so subtracting 100 moves the finger up.
    driver.drag(onItem, onItem - Vec2{0, 100}, 5);
    EXPECT_EQ(clicked, 0);
    EXPECT_NEAR(scroll.scrollPosition().y, 200, 0.5f) << "the 100 px drag up scrolled 200 canvas units";
    driver.tapObject("Canvas/View/Content/Item");
    EXPECT_EQ(clicked, 1) << "a plain tap still clicks";
}

// The view ends at y = -300 and the clipped child spans -600 to -300, inside the content but
// outside the view. The tap at -450 must therefore fall through to the recorder behind, which
// spans -1200 to -200.
TEST_F(PointerRoutingTest, ContentScrolledOutOfTheViewportIsNotHit) {
    GameObject& view = panel(*canvas, "View", {0, 0}, {600, 600});
    GameObject& content = view.createChild("Content");
    content.rectTransform()->setSizeDelta({600, 1200});
    view.addComponent<ScrollRect>().setContent(content.rectTransform());
    recorder(content, "clipped", {0, -450}, {600, 300});
    recorder(*canvas, "behind", {0, -700}, {600, 1000}).setAsFirstSibling();
    driver.step();

    driver.tap(screen({0, -450}));
    EXPECT_EQ(events, (std::vector<std::string>{"behind.down", "behind.up", "behind.click"}));
}

TEST_F(PointerRoutingTest, DestroyedOrThrowingTargetsEndOnlyTheirOwnEvents) {
    GameObject& pad = recorder(*canvas, "pad", {0, 0}, {600, 600});
    pad.getComponent<PointerRecorder>()->onDown = [&] { GameObject::destroy(&pad); };
    // 100 pixels is far enough for a drag, so the lone "down" shows that the later moves and the
    // release found no target.
    driver.drag(screen({0, 0}), screen({100, 0}), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"pad.down"})) << "nothing reaches the destroyed pad";

    events.clear();
    GameObject& thrower = recorder(*canvas, "thrower", {0, 0}, {600, 600});
    thrower.getComponent<PointerRecorder>()->onDown = [] { throw std::runtime_error("boom"); };
    // A second recorder on the same object, without a callback. Each event is now logged twice,
    // and its "down" shows that the first one's throw did not stop it.
    thrower.addComponent<PointerRecorder>(events);
    driver.tap(screen({0, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"thrower.down", "thrower.down", "thrower.up", "thrower.up",
                                                "thrower.click", "thrower.click"}));
    // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("onPointerDown"), std::string::npos);
}

TEST_F(PointerRoutingTest, FingersAreTrackedForTheFrame) {
    panel(*canvas, "Widget", {0, 0}, {200, 200});
    Input& input = engine.input();
    // This pixel is (-340, 760) on the canvas, far from the widget, which reaches 100 units from
    // the centre; the second finger lands right on it.
    input.pointerDown(0, {100, 100});
    input.pointerDown(1, screen({0, 0}));
    driver.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(input.touch(0).startedOverUi);
    EXPECT_TRUE(input.touch(1).startedOverUi);

    input.pointerMove(0, {110, 100});
    input.pointerMove(0, {115, 90});
    driver.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    // From (100, 100) through (110, 100) to (115, 90) makes (15, -10), in screen pixels.
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{15, -10})) << "the frame's moves add up";
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Stationary);

    // A frame without moves resets the delta, so the earlier movement is not counted twice.
    driver.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec2{0, 0}));

    input.pointerUp(0, {115, 90});
    driver.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    // An ended touch is kept for one frame so it can be read, then removed.
    driver.step();
    ASSERT_EQ(input.touchCount(), 1);
    // The argument is a position in the list, not a finger id: with finger 0 gone, finger 1 moves
    // to index 0.
    EXPECT_EQ(input.touch(0).fingerId, 1);
    EXPECT_EQ(input.touch(5).fingerId, 0) << "out of range gives a default";
}

}  // namespace
}  // namespace gb
