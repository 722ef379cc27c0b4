/*
 * Checks the tutorial mask, four dark panels that leave a hole over one target. The first test
 * moves a 200 x 100 target around, has the mask frame it and compares the world bounds of panels,
 * target and canvas. The second uses the mask as the tutorial's first step places it and checks
 * which buttons a tap can reach.
 */
#include <string>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/ScreenSpace.h"
#include "merge/StudyFixture.h"
#include "merge/UiBuild.h"
#include "merge/UserGuidance.h"

namespace gb::test {
namespace {

using StudyMaskTest = StudyFixture;

// In world units, to absorb float rounding.
constexpr float kTolerance = 1e-3f;

TEST_F(StudyMaskTest, TheDarkPanelsMeetTheTargetsEdgesWhateverItsPivot) {
    load();
    ASSERT_NE(study(), nullptr);
    UserGuidance& mask = *study()->mask;
    GameObject& canvasObject = *engine->scenes().find("Canvas");
    // World size of one canvas unit, used at the end to turn world distances back into canvas
    // units.
    const float unit = canvasObject.getComponent<Canvas>()->worldPerUnit();
    const Rect canvas = ScreenSpace::worldBounds(*canvasObject.rectTransform());
    RectTransform& target = *UiBuild::rect(canvasObject, "Target", {0, 0}, {200, 100}).rectTransform();

    struct Case {
        Vec2 pivot;
        Vec2 at;  // the pivot's canvas point, from the canvas centre
    };
    // The pivot decides where the target lies around its point. With {0, 0} at the centre it spans
    // 0 to 200 across and 0 to 100 up, with {1, 1} it spans -200 to 0 and -100 to 0. {0.25, 0.75}
    // at {-200, 300} gives -250 to -50 and 225 to 325. A mask that took the position for the
    // centre would pass only the first case.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0}},        {{0, 0}, {0, 0}},      {{1, 1}, {0, 0}},
        {{0.25f, 0.75f}, {-200, 300}}, {{0, 1}, {150, -500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pivot.x) + "," + std::to_string(c.pivot.y));
        target.setPivot(c.pivot);
        target.setAnchoredPosition(c.at);
        // Has to follow the pivot and position changes, as the panels are laid out from the
        // target's place at this call.
        mask.OnMaskRectShow(target);
        const Rect lit = ScreenSpace::worldBounds(target);
        const Rect left = ScreenSpace::worldBounds(*mask.left);
        const Rect right = ScreenSpace::worldBounds(*mask.right);
        const Rect top = ScreenSpace::worldBounds(*mask.top);
        const Rect bottom = ScreenSpace::worldBounds(*mask.bottom);
        // Left and right span the target's height from the canvas's sides to its edges.
        for (const Rect* side : {&left, &right}) {
            EXPECT_NEAR(side->min().y, lit.min().y, kTolerance);
            EXPECT_NEAR(side->max().y, lit.max().y, kTolerance);
        }
        EXPECT_NEAR(left.min().x, canvas.min().x, kTolerance);
        EXPECT_NEAR(left.max().x, lit.min().x, kTolerance);
        EXPECT_NEAR(right.min().x, lit.max().x, kTolerance);
        EXPECT_NEAR(right.max().x, canvas.max().x, kTolerance);
        // Top and bottom span the whole width above and below it.
        for (const Rect* band : {&top, &bottom}) {
            EXPECT_NEAR(band->min().x, canvas.min().x, kTolerance);
            EXPECT_NEAR(band->max().x, canvas.max().x, kTolerance);
        }
        EXPECT_NEAR(top.min().y, lit.max().y, kTolerance);
        EXPECT_NEAR(top.max().y, canvas.max().y, kTolerance);
        EXPECT_NEAR(bottom.min().y, canvas.min().y, kTolerance);
        EXPECT_NEAR(bottom.max().y, lit.min().y, kTolerance);
    }
    // The centred case in canvas units: the left panel ends 100 units left of the centre, the top starts 50 above.
    target.setPivot({0.5f, 0.5f});
    target.setAnchoredPosition({0, 0});
    mask.OnMaskRectShow(target);
    const Vec2 centre = canvas.center();
    // Measured from the canvas centre, so the canvas's own place in the world drops out. Half of
    // 200 gives 100 to each side, half of 100 gives 50.
    EXPECT_NEAR((ScreenSpace::worldBounds(*mask.left).max().x - centre.x) / unit, -100, 0.01f);
    EXPECT_NEAR((ScreenSpace::worldBounds(*mask.right).min().x - centre.x) / unit, 100, 0.01f);
    EXPECT_NEAR((ScreenSpace::worldBounds(*mask.top).min().y - centre.y) / unit, 50, 0.01f);
    EXPECT_NEAR((ScreenSpace::worldBounds(*mask.bottom).max().y - centre.y) / unit, -50, 0.01f);
}

TEST_F(StudyMaskTest, OnlyTheFramedTargetTakesTaps) {
    load();
    const std::string build = "Canvas/BottomBar/CreatCar";
    EXPECT_TRUE(lit(build));
    // Neighbours in the same bar, so the mask has to end at the build button's edges and not cover
    // or clear the whole bar.
    for (const char* other : {"Canvas/BottomBar/Shop", "Canvas/BottomBar/Speed", "Canvas/BottomBar/Home"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(lit(other));
    }
}

}  // namespace
}  // namespace gb::test
