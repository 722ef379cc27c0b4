/*
 * Builds widgets on the test canvas, works them with simulated taps, drags and keys, and checks
 * their state, their change events and the resulting layout. Input goes through the driver in
 * screen pixels, while the expected values are in canvas units, so points are converted on the
 * way. Layout is applied by a step, which must come before positions are read. Text fields and
 * paged scrolling have fixtures of their own, which add the widget and its listeners to the shared
 * scene.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/DrawList.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScreenSpace.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/VerticalLayoutGroup.h"

namespace gb {
namespace {

using WidgetTest = UiTestScene;

TEST_F(WidgetTest, GridPlacesActiveChildrenInSiblingOrder) {
    GameObject& grid = panel(*canvas, "Grid", {0, 0}, {1000, 1000});
    auto& layout = grid.addComponent<GridLayoutGroup>();
    layout.setCellSize({200, 100});
    layout.setSpacing({10, 20});
    // The first number is the left inset and the third the top one, as the expected corners (30,
    // 40) show.
    layout.setPadding({30, 0, 40, 0});
    layout.setColumnCount(3);
    layout.setFitContent(true);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(&panel(grid, "c" + std::to_string(i), {}, {50, 50}));
    // The hidden cell must leave no gap, and the last one moves to the front, so the order to be
    // laid out is 5, 0, 2, 3, 4.
    cells[1]->setActive(false);
    cells[5]->setAsFirstSibling();
    driver.step();

    struct Case {
        int cell;
        Vec2 topLeft;  // from the grid's top-left corner, y down
    };
    // Columns start at 30 + n * (200 + 10), so at 30, 240 and 450; the second row starts at 40 +
    // 100 + 20 = 160.
    for (const Case& c :
         std::vector<Case>{{5, {30, 40}}, {0, {240, 40}}, {2, {450, 40}}, {3, {30, 160}}, {4, {240, 160}}}) {
        SCOPED_TRACE(c.cell);
        RectTransform& rt = *cells[static_cast<size_t>(c.cell)]->rectTransform();
        Rect gridRect = grid.rectTransform()->rect();
        // The local position is that of the pivot and y points up, so the top-left corner is found
        // by adding the rectangle's left and top edges.
        Vec2 corner = rt.localPosition() + Vec2{rt.rect().x, rt.rect().max().y};
        EXPECT_NEAR(corner.x - gridRect.x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(gridRect.max().y - corner.y, c.topLeft.y, 1e-3f);
        EXPECT_EQ(rt.size(), (Vec2{200, 100}));
    }
    // Width is 3 * 200 + 2 * 10 = 620 and height 2 * 100 + 20 = 220, each plus its padding. The
    // 1000 x 1000 given at first must be replaced.
    EXPECT_EQ(grid.rectTransform()->size(), (Vec2{30 + 620, 40 + 220})) << "fitted to two rows of three";
}

TEST_F(WidgetTest, VerticalListStacksChildrenAtTheirOwnHeights) {
    GameObject& list = panel(*canvas, "List", {0, 0}, {400, 1000});
    list.addComponent<VerticalLayoutGroup>().setSpacing({0, 10});
    GameObject& a = panel(list, "a", {}, {400, 100});
    GameObject& b = panel(list, "b", {}, {400, 50});
    driver.step();
    float top = list.rectTransform()->rect().max().y;
    // Distances to the centres: half of 100 is 50 for the first, and 100 + 10 + 25 = 135 for the
    // second.
    EXPECT_NEAR(top - a.rectTransform()->localPosition().y, 50, 1e-3f);
    EXPECT_NEAR(top - b.rectTransform()->localPosition().y, 135, 1e-3f);
}

TEST_F(WidgetTest, SliderTakesTheValueUnderTheFinger) {
    struct Case {
        float min, max;
        bool whole;
        float fraction;  // along the bar
        float expected;
    };
    std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f},
        {0, 10, true, 0.33f, 3},
        {-5, 5, false, 1.2f, 5},  // past the end: clamped
        {0, 1, false, -0.5f, 0},
    };
    GameObject& bar = panel(*canvas, "Bar", {0, 0}, {800, 60});
    GameObject& fill = panel(bar, "Fill", {}, {0, 0});
    auto& slider = bar.addComponent<Slider>();
    slider.setFillRect(fill.rectTransform());
    std::vector<float> seen;
    slider.onValueChanged().addListener([&](float v) { seen.push_back(v); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        slider.setMinValue(c.min), slider.setMaxValue(c.max), slider.setWholeNumbers(c.whole);
        // Starts each case at a value other than the expected one, so the drag has to change it
        // and raise an event. Setting it silently keeps the start out of the record.
        slider.setValueWithoutNotify(c.min == 0 ? c.max : c.min);
        seen.clear();
        // The press lands in the middle of the bar even where the drag ends beyond it. The bar
        // spans -400 to 400, so a fraction of 0.25 is x = -200.
        Vec2 from = screen({-400 + 800 * 0.5f, 0}), to = screen({-400 + 800 * c.fraction, 0});
        driver.drag(from, to, 4);
        EXPECT_NEAR(slider.value(), c.expected, 1e-4f);
        ASSERT_FALSE(seen.empty());
        EXPECT_NEAR(seen.back(), c.expected, 1e-4f);
        EXPECT_NEAR(fill.rectTransform()->size().x, 800 * slider.normalizedValue(), 1e-2f);
    }
    // The range is still the last case's, 0 to 1.
    slider.setValue(99);
    EXPECT_EQ(slider.value(), 1) << "set values are clamped too";
}

TEST_F(WidgetTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    ToggleGroup& group = canvas->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject& o = panel(*canvas, "t" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
        GameObject& check = panel(o, "Check", {}, {100, 100});
        auto& t = o.addComponent<Toggle>();
        t.setGraphic(check.getComponent<Image>());
        // The index is captured by value because the listener outlives the loop pass; the record
        // of changes is shared by reference.
        t.onValueChanged().addListener([&, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    driver.tapObject("Canvas/t0");
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic()->enabled());
    driver.tapObject("Canvas/t0");
    EXPECT_FALSE(toggles[0]->isOn()) << "outside a group a tap turns it off";
    EXPECT_FALSE(toggles[0]->graphic()->enabled());

    // All three are off when they join, so the group starts with none on.
    for (Toggle* t : toggles) t->setGroup(&group);
    changes.clear();
    driver.tapObject("Canvas/t1");
    driver.tapObject("Canvas/t2");
    driver.tapObject("Canvas/t2");
    // Turning on the second toggle first reports the old one going off. The repeated tap on the
    // third adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-", "2+"})) << "the one that is on stays on";
    EXPECT_EQ(group.activeToggle(), toggles[2]);
}

class InputFieldTest : public UiTestScene {
protected:
    void SetUp() override {
        // Must come first, since it creates the canvas that the box is attached to.
        UiTestScene::SetUp();
        GameObject& box = panel(*canvas, "Name", {0, 0}, {600, 100});
        field = &box.addComponent<InputField>();
        GameObject& label = box.createChild("Text");
        GameObject& hint = box.createChild("Placeholder");
        field->setTextComponent(&label.addComponent<Text>());
        field->setPlaceholder(&hint.addComponent<Text>());
        field->onValueChanged().addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().addListener([this](const std::string& t) { ended.push_back(t); });
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingAfterATapAppendsWithinTheLimit) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> typed;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"multibyte text", 0, {"ab", "中文"}, "ab中文"},
        {"limit counts code points", 3, {"中文字符"}, "中文字"},
        {"malformed bytes and control characters dropped", 0, {"a\xff\xfe", "b\n"}, "ab"},
        {"a full field takes nothing more", 2, {"éé", "x"}, "éé"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's text without an event. A limit of 0 means no limit, as the
        // rows with 0 show.
        field->setTextWithoutNotify("");
        field->setCharacterLimit(c.limit);
        driver.tapObject("Canvas/Name");
        for (const std::string& t : c.typed) driver.typeText(t);
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_EQ(driver.text("Canvas/Name/Text"), c.expected);
        // Ends the editing, so that the next case begins with a tap on a field without the
        // keyboard.
        driver.pressKey(Key::Enter);
    }
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndEditingEnds) {
    driver.typeText("ignored");
    EXPECT_EQ(field->text(), "") << "no typing before the field has the keyboard";
    EXPECT_TRUE(field->placeholder()->enabled());

    ASSERT_TRUE(driver.typeText("Canvas/Name", "a中"));
    EXPECT_FALSE(field->placeholder()->enabled());
    // The character removed takes three bytes in UTF-8, and they must go together, leaving \"a\".
    driver.pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "a");
    driver.pressKey(Key::Backspace);
    // The field is already empty here, so this press must report nothing: the record holds three
    // changes, the two characters typed having come as one.
    driver.pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"a中", "a", ""}));

    driver.typeText("ok");
    // The point is far above the box, which reaches only 50 units from the centre. Losing the
    // keyboard must report the final text once, and typing after it goes nowhere.
    driver.tap(screen({0, 700}));  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ok"}));
    driver.typeText("more");
    EXPECT_EQ(field->text(), "ok");
}

class ScrollPagingTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject& view = panel(*canvas, "Cars", {0, 0}, {600, 400});
        GameObject& content = view.createChild("Content");
        // Anchoring and pivoting at the left edge lines the content's start up with the view's.
        // Its 1800 units make three pages of the view's 600.
        content.rectTransform()->setAnchors({0, 0.5f});
        content.rectTransform()->setPivot({0, 0.5f});
        content.rectTransform()->setSizeDelta({1800, 400});
        scroll = &view.addComponent<ScrollRect>();
        scroll->setContent(content.rectTransform());
        scroll->setVertical(false);
        scroll->setPaging(true);
        scroll->onPageChanged().addListener([this](int p) { pages.push_back(p); });
        driver.step();
    }
    // A horizontal swipe across the view's middle by the given canvas units.
    void swipe(float units) {
        driver.drag(screen({0, 0}), screen({units, 0}), 6);
        // Gives the content time to settle on a page after the finger is lifted, before the
        // position is checked.
        driver.step(120);
    }
    ScrollRect* scroll = nullptr;
    std::vector<int> pages;
};

TEST_F(ScrollPagingTest, SwipesSnapToWholePages) {
    struct Case {
        float swipe;  // canvas units, negative towards the next page
        int page;
    };
    // The swipes build on one another, each starting from the page where the last one ended, so
    // the order of the rows matters.
    std::vector<Case> cases = {
        {-240, 1},             // 40% of a page
        {-60, 1},              // 10%: springs back
        {-700, 2}, {-600, 2},  // past the last page: stays
        {1300, 0},             // two pages back
        {200, 0},
    };
    ASSERT_EQ(scroll->pageCount(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipe);
        swipe(c.swipe);
        EXPECT_EQ(scroll->currentPage(), c.page);
        EXPECT_NEAR(scroll->scrollPosition().x, 600.0f * c.page, 0.5f);
    }
    // Three of the six swipes change the page, and only those are reported; springing back or
    // staying at an end raises no event.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
}

TEST_F(ScrollPagingTest, ContentOutsideTheViewportIsClippedWhenDrawn) {
    // The item sits in the middle of the 1800 wide content, 850 to 950 units from its left edge,
    // and so outside the 600 wide view. It is the last object added, which is why the last command
    // is examined.
    panel(scroll->content()->gameObject(), "Item", {0, 0}, {100, 100});
    DrawList list;
    engine.buildDrawList(list);
    ASSERT_FALSE(list.commands.empty());
    const DrawCommand& last = list.commands.back();
    ASSERT_TRUE(last.clipWorld.has_value());
    Rect view = ScreenSpace::worldBounds(*scroll->viewport());
    EXPECT_EQ(*last.clipWorld, view);
}

}  // namespace
}  // namespace gb
