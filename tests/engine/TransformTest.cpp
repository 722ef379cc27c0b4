/*
 * Checks where objects end up in the world, through parent chains, anchored interface rectangles,
 * canvases and cameras. Placements and rectangles are kept between reads, so the chain tests read
 * a descendant, change something on it or above it, and read again. Without the first read they
 * would pass even if a change failed to renew a kept value. Angles are in degrees,
 * counter-clockwise, and y points up, except in screen points, where it points down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Room for float rounding: the cosine of 90 degrees, for one, doesn't come out as exactly 0.
constexpr float kEps = 1e-3f;

// A failure is reported at these lines, not at the caller's, so in the loops it is SCOPED_TRACE
// that tells which case failed.
void expectNear(Vec2 actual, Vec2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

TEST(TransformTest, WorldPlacementThroughParents) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    GameObject& parent = scene.createObject("p");
    parent.transform().setLocalPosition({10, 0});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale(2);
    GameObject& child = parent.createChild("c");
    child.transform().setLocalPosition({1, 0});
    // The local (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), and added to the
    // parent's (10, 0) gives (10, 2).
    expectNear(child.transform().position(), {10, 2});
    EXPECT_NEAR(child.transform().rotation(), 90, kEps);

    child.transform().translate({1, 0});  // along its own x axis, which points up in the world
    // The move is one world unit, not two: the rotation turns its direction, but the parent's
    // scale doesn't stretch it.
    expectNear(child.transform().position(), {10, 3});
    child.transform().translate({1, 0}, Space::World);
    expectNear(child.transform().position(), {11, 3});

    child.transform().setPosition({0, 0});
    expectNear(child.transform().position(), {0, 0});
    // With true the child keeps its place and angle in the world when its parent changes; the
    // tests below pass false, where the local values are kept and the world placement follows the
    // new parent.
    child.setParent(nullptr, true);
    expectNear(child.transform().position(), {0, 0});
    EXPECT_NEAR(child.transform().rotation(), 90, kEps);
}

// One anchoring setup and its result. expectedLocal is where the object's pivot lands, measured
// from the parent's pivot, which is the centre of the panel here.
struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 expectedLocal, expectedSize;
};

TEST(TransformTest, RectTransformAnchorsInParentRectangle) {
    Engine engine;
    GameObject& parent = engine.scenes().activeScene().createObject("panel", GameObject::Kind::Ui);
    RectTransform& prt = *parent.rectTransform();
    prt.setSizeDelta({400, 200});  // centred pivot: rectangle from (-200,-100) to (200,100)
    // Where both anchors are one point, sizeDelta is the size itself; where they are apart, it is
    // added to the span between them. In the last case the anchors span the bottom edge, 400 by 0,
    // so the size is 400 - 20 by 0 + 30. The middle of that edge, (0, -100), plus the offset (0,
    // 5) gives (0, -95).
    const AnchorCase cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 50}, {10, 20}, {50, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {50, 50}, {-200, 100}, {50, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 30}, {0, -95}, {380, 30}},
    };
    for (const auto& c : cases) {
        GameObject& o = parent.createChild("o");
        RectTransform& rt = *o.rectTransform();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.anchored);
        rt.setSizeDelta(c.sizeDelta);
        expectNear(rt.localPosition(), c.expectedLocal);
        expectNear(rt.size(), c.expectedSize);
        // Checks the other direction: a local move of (5, 5) must shift the anchored position by
        // the same amount, whatever the anchors.
        rt.setLocalPosition(c.expectedLocal + Vec2{5, 5});
        expectNear(rt.anchoredPosition(), c.anchored + Vec2{5, 5});
    }
}

// An interface chain: a 200 x 100 root, a panel stretched over it and an item in the panel.
struct UiChain {
    // Comes first because members are initialised in order and the references below point to
    // objects in its scene.
    Engine engine;
    GameObject& root = engine.scenes().activeScene().createObject("root", GameObject::Kind::Ui);
    GameObject& panel = root.createChild("panel");
    GameObject& item = panel.createChild("item");
    GameObject& other = root.createChild("other");  // a parent to move to, sized before anything is read

    UiChain() {
        root.rectTransform()->setSizeDelta({200, 100});
        panel.rectTransform()->stretch();
        other.rectTransform()->setSizeDelta({60, 30});
    }
};

// A rectangle read once is kept: every change up the chain (and a change of parent, of the object or of an
// ancestor) must show in the next read of a grandchild's rectangle.
TEST(TransformTest, RectanglesFollowChangesUpTheChain) {
    using Change = std::function<void(GameObject & root, GameObject & panel, GameObject & item)>;
    struct Case {
        const char* change;
        Change apply;
        // The item's rectangle after the change, measured from the item's own pivot. That is why
        // moving the pivot to the corner gives x and y of 0 with the size unchanged.
        Rect rect;
    };
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {-100, -50, 200, 100}},
        {"root size",
         [](GameObject& root, GameObject&, GameObject&) {
             root.rectTransform()->setSizeDelta({400, 200});
         },
         {-200, -100, 400, 200}},
        {"panel anchors",
         [](GameObject&, GameObject& panel, GameObject&) {
             // The panel now takes half of the root's width and all of its height, so the item
             // stretched over it becomes 100 by 100.
             panel.rectTransform()->setAnchors({0, 0}, {0.5f, 1});
         },
         {-50, -50, 100, 100}},
        {"panel size",
         [](GameObject&, GameObject& panel, GameObject&) {
             // setSize names the final size, whatever the anchors; setSizeDelta with these numbers
             // would add them to the root's 200 by 100.
             panel.rectTransform()->setSize({40, 80});
         },
         {-20, -40, 40, 80}},
        {"item pivot",
         [](GameObject&, GameObject&, GameObject& item) {
             item.rectTransform()->setPivot({0, 0});
         },
         {0, 0, 200, 100}},
        {"item anchor max",
         [](GameObject&, GameObject&, GameObject& item) {
             // The item's anchors now cover only the lower half of the panel: still 200 wide, but
             // 50 high.
             item.rectTransform()->setAnchorMax({1, 0.5f});
         },
         {-100, -25, 200, 50}},
        {"item moved to a smaller parent",
         [](GameObject& root, GameObject&, GameObject& item) {
             // This parent is made and sized after the item was read. The next two cases use the
             // chain's own other, which was sized earlier, so there the change of parent alone
             // must renew the kept rectangle.
             GameObject& other = root.createChild("other");
             other.rectTransform()->setSizeDelta({60, 30});
             item.setParent(&other, false);
         },
         {-30, -15, 60, 30}},
        {"item moved to a parent sized before",
         [](GameObject& root, GameObject&, GameObject& item) { item.setParent(root.findChild("other"), false); },
         {-30, -15, 60, 30}},
        {"panel moved to a parent sized before",
         [](GameObject& root, GameObject& panel, GameObject&) { panel.setParent(root.findChild("other"), false); },
         {-30, -15, 60, 30}},
        {"panel moved out of every rectangle",
         [](GameObject&, GameObject& panel, GameObject&) { panel.setParent(nullptr, false); },
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new chain for each case, so that no change carries over to the next. In the last case
        // the stretched panel has no parent rectangle left, and both it and the item come out 0 by
        // 0.
        UiChain chain;
        GameObject& item = chain.item;
        item.rectTransform()->stretch();
        EXPECT_EQ(item.rectTransform()->rect().width, 200);  // read, and so kept, before the change
        c.apply(chain.root, chain.panel, item);
        const Rect r = item.rectTransform()->rect();
        expectNear({r.x, r.y}, {c.rect.x, c.rect.y});
        expectNear(r.size(), c.rect.size());
    }
}

TEST(TransformTest, AnObjectBuiltOutsideTheSceneTakesTheRectangleOfWhereItIsPut) {
    UiChain chain;
    // The scene takes ownership in adopt below. The object itself stays where it is in memory, so
    // the reference to label remains good.
    auto built = std::make_unique<GameObject>("built", GameObject::Kind::Ui);
    GameObject& label = built->createChild("label");
    built->rectTransform()->stretch();
    label.rectTransform()->stretch();
    EXPECT_EQ(label.rectTransform()->rect().width, 0);  // read, and so kept, with no rectangle around it
    chain.engine.scenes().activeScene().adopt(std::move(built), &chain.other);
    // Both levels are stretched, so label takes the 60 of other. Only its parent was attached, yet
    // label's own kept width of 0 has to go as well.
    EXPECT_EQ(label.rectTransform()->rect().width, 60);
    expectNear(label.transform().position(), {0, 0});
}

// World placements are kept between reads: every change up the chain must reach a grandchild read before it.
TEST(TransformTest, WorldPlacementFollowsChangesUpTheChain) {
    using Change = std::function<void(GameObject & root, GameObject & mid, GameObject & other)>;
    struct Case {
        const char* change;
        Change apply;
        // The leaf's world position after the change. With nothing changed it is (10, 0) + (0, 5)
        // + (1, 0) = (11, 5).
        Vec2 position;
        float rotation;
    };
    // The leaf lies (1, 5) from the root. Turned by 90 degrees that is (-5, 1), and with the root
    // at (10, 0) the leaf is at (5, 1). Scaled by 2 it is (2, 10), giving (12, 10). Under other,
    // at (-3, 0), it gives (-2, 5).
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {11, 5}, 0},
        {"root local position",
         [](GameObject& r, GameObject&, GameObject&) {
             r.transform().setLocalPosition({20, 0});
         },
         {21, 5},
         0},
        {"root world position",
         [](GameObject& r, GameObject&, GameObject&) {
             r.transform().setPosition({0, 0});
         },
         {1, 5},
         0},
        {"root translated",
         [](GameObject& r, GameObject&, GameObject&) {
             r.transform().translate({0, 1});
         },
         {11, 6},
         0},
        {"root local rotation",
         [](GameObject& r, GameObject&, GameObject&) { r.transform().setLocalRotation(90); },
         {5, 1},
         90},
        {"root rotated", [](GameObject& r, GameObject&, GameObject&) { r.transform().rotate(90); }, {5, 1}, 90},
        {"root world rotation",
         [](GameObject& r, GameObject&, GameObject&) { r.transform().setRotation(90); },
         {5, 1},
         90},
        {"root scale", [](GameObject& r, GameObject&, GameObject&) { r.transform().setLocalScale(2); }, {12, 10}, 0},
        {"middle moved",
         [](GameObject&, GameObject& m, GameObject&) {
             m.transform().setLocalPosition({0, 7});
         },
         {11, 7},
         0},
        {"middle under another object",
         [](GameObject&, GameObject& m, GameObject& o) { m.setParent(&o, false); },
         {-2, 5},
         0},
        {"middle made a root", [](GameObject&, GameObject& m, GameObject&) { m.setParent(nullptr, false); }, {1, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Engine engine;
        Scene& scene = engine.scenes().activeScene();
        GameObject& root = scene.createObject("root");
        root.transform().setLocalPosition({10, 0});
        GameObject& other = scene.createObject("other");
        other.transform().setLocalPosition({-3, 0});
        GameObject& mid = root.createChild("mid");
        mid.transform().setLocalPosition({0, 5});
        GameObject& leaf = mid.createChild("leaf");
        leaf.transform().setLocalPosition({1, 0});
        expectNear(leaf.transform().position(), {11, 5});  // read, and so kept, before the change
        EXPECT_NEAR(leaf.transform().rotation(), 0, kEps);
        c.apply(root, mid, other);
        expectNear(leaf.transform().position(), c.position);
        // The leaf's own origin must land on its position, so point conversion can't keep an older
        // placement than position does.
        expectNear(leaf.transform().transformPoint({0, 0}), c.position);
        EXPECT_NEAR(leaf.transform().rotation(), c.rotation, kEps);
    }
}

// An interface object also moves when a rectangle or anchored position up the chain changes.
TEST(TransformTest, InterfacePlacementFollowsChangesUpTheChain) {
    using Change = std::function<void(GameObject & root, GameObject & panel)>;
    struct Case {
        const char* change;
        Change apply;
        Vec2 position;
    };
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&) {}, {100, 50}},
        {"root size",
         [](GameObject& r, GameObject&) {
             // The stretched panel grows with the root to 400 by 200, which puts its top-right
             // corner at (200, 100).
             r.rectTransform()->setSizeDelta({400, 200});
         },
         {200, 100}},
        {"panel anchored position",
         [](GameObject&, GameObject& p) {
             p.rectTransform()->setAnchoredPosition({10, 0});
         },
         {110, 50}},
        {"panel anchors",
         [](GameObject&, GameObject& p) {
             // The panel now covers the left half of the root, x from -100 to 0, so its top-right
             // corner is at (0, 50).
             p.rectTransform()->setAnchors({0, 0}, {0.5f, 1});
         },
         {0, 50}},
        {"panel size",
         [](GameObject&, GameObject& p) {
             // On stretched anchors the 20 is added to the width of 200. Half of it goes to each
             // side of the centred pivot, so the right edge moves from 100 to 110.
             p.rectTransform()->setSizeDelta({20, 0});
         },
         {110, 50}},
        {"panel moved to a parent sized before",
         [](GameObject& r, GameObject& p) { p.setParent(r.findChild("other"), false); },
         {30, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UiChain chain;
        GameObject& item = chain.item;
        // Both anchors in one point tie the item to the panel's top-right corner, so its position
        // shows any change in the panel's place or size.
        item.rectTransform()->setAnchors({1, 1});
        expectNear(item.transform().position(), {100, 50});  // read, and so kept, before the change
        c.apply(chain.root, chain.panel);
        expectNear(item.transform().position(), c.position);
    }
}

TEST(TransformTest, CanvasShowsTallReferenceCanvasAsTenWorldUnits) {
    EngineOptions options;
    // Half of 1080 by 1920 on both axes, so one screen pixel is two canvas units.
    options.screenSize = {540, 960};
    Engine engine(std::move(options));
    Scene& scene = engine.scenes().activeScene();
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& root = scene.createObject("Canvas", GameObject::Kind::Ui);
    Canvas& canvas = root.addComponent<Canvas>();
    expectNear(canvas.size(), {1080, 1920});

    GameObject& item = root.createChild("item");
    RectTransform& rt = *item.rectTransform();
    rt.setAnchoredPosition({0, 960});  // top edge of the canvas
    // The canvas height of 1920 units is shown as 10 world units, which makes 192 to one: 960 /
    // 192 = 5.
    expectNear(rt.position(), {0, 5});
    rt.setAnchoredPosition({0, 3000});  // above the screen, as the missile start
    expectNear(rt.position(), {0, 3000.0f / 192.0f});
    rt.setPosition({0, -7});  // world height -7 back to anchored units
    // An error in world units grows 192 times on the way back to anchored units, hence the wider
    // tolerance. The value itself is -1344.
    expectNear(rt.anchoredPosition(), {0, -7 * 192.0f}, 0.05f);

    // Screen centre and top-left corner.
    expectNear(canvas.screenToCanvas({270, 480}), {0, 0});
    // Screen points start at the top left with y down, canvas points at the centre with y up: (0 -
    // 270) * 2 = -540 and (480 - 0) * 2 = 960.
    expectNear(canvas.screenToCanvas({0, 0}), {-540, 960});
}

TEST(TransformTest, NestedCanvasKeepsItsPlacementInsideTheRootCanvas) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& root = scene.createObject("Canvas", GameObject::Kind::Ui);
    root.addComponent<Canvas>();
    GameObject& inner = root.createChild("Layer");
    inner.rectTransform()->setAnchoredPosition({100, 0});
    inner.addComponent<Canvas>().setSortingOrder(5);
    // Lets the engine run once with both canvases in place. If the inner one were fitted to the
    // screen like a root canvas, its offset and scale would not stay as they were set.
    engine.step(0.016f);
    expectNear(inner.rectTransform()->anchoredPosition(), {100, 0});
    expectNear(inner.transform().localScale(), {1, 1});
}

TEST(TransformTest, CameraShakeFadesOutAndConvertsScreenPoints) {
    EngineOptions options;
    options.seed = 7;
    Engine engine(std::move(options));
    GameObject& cam = engine.scenes().activeScene().createObject("cam");
    Camera& camera = cam.addComponent<Camera>();
    cam.transform().setPosition({3, 4});
    expectNear(camera.screenToWorld({270, 480}, {540, 960}), {3, 4});
    // The view is 10 world units high, so 960 pixels give 96 to a unit. The point lies 5 units
    // above the camera, which is 480 - 5 * 96 = 0, the top edge.
    expectNear(camera.worldToScreen({3, 9}, {540, 960}), {270, 0});

    camera.shake(0.5f, 0.2f);
    engine.step(0.05f);
    EXPECT_TRUE(camera.isShaking());
    // An offset of 0.5 along both axes at once is about 0.707 long, which the limit of 0.75 still
    // lets through.
    EXPECT_LE(Vec2::distance(camera.viewCenter(), {3, 4}), 0.5f * 1.5f);
    // With the step above this makes 0.55 seconds, past the end of the shake, and the view must be
    // back on the camera's own position.
    for (int i = 0; i < 10; ++i) engine.step(0.05f);
    EXPECT_FALSE(camera.isShaking());
    expectNear(camera.viewCenter(), {3, 4});
}

}  // namespace
}  // namespace gb
