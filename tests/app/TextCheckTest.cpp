/*
 * Builds small interface scenes in a live engine, renders them offscreen and compares the text
 * problems reported with those expected. The fixture sets up a camera and a canvas, tests add
 * labels to it, and one call then steps, draws and checks the scene, returning problems keyed by
 * label name. Labels must therefore be in place before that call, and their names must differ
 * within a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/Screenshot.h"
#include "app/TextCheck.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"

namespace gb {
namespace {

// Labels on a 1080-unit canvas over a 540 x 960 picture, checked with the real font.
class TextCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The echo setting is static and outlives the fixture, so TearDown has to switch it back
        // on for later tests.
        Log::setEchoToStderr(false);
        engine.scenes().activeScene().createObject("Main Camera").addComponent<Camera>();
        canvas = &engine.scenes().activeScene().createObject("Canvas", GameObject::Kind::Ui);
        canvas->addComponent<Canvas>();
    }
    void TearDown() override { Log::setEchoToStderr(true); }

    // Without a parent the label goes straight under the canvas. The returned reference lets a
    // test change colour, enabled state or blank allowance on the same line.
    Text& label(const std::string& name, std::string text, Vec2 size, float fontSize, bool wrap, Vec2 at = {0, 0},
                GameObject* parent = nullptr) {
        GameObject& object = (parent ? parent : canvas)->createChild(name);
        object.rectTransform()->setAnchoredPosition(at);
        object.rectTransform()->setSizeDelta(size);
        Text& t = object.addComponent<Text>();
        t.setText(std::move(text));
        t.setFontSize(fontSize);
        t.setWrap(wrap);
        return t;
    }
    // The problem kind found on each label, by name.
    std::map<std::string, TextProblem::Kind> check() {
        // One frame is stepped before the picture is rendered, and the check runs last, on that
        // same picture.
        engine.step(1.0f / 60);
        auto shot = Screenshot::create(540, 960);
        // ASSERT_NE needs a function returning void, so the failure is recorded here and the null
        // case leaves by an explicit return below.
        EXPECT_NE(shot, nullptr);
        std::map<std::string, TextProblem::Kind> found;
        if (!shot) return found;
        shot->render(engine);
        // The key is what follows the last slash of the path, or the whole path if it has none.
        // emplace keeps the first problem when a name turns up twice.
        for (const TextProblem& p : TextCheck(*shot).run(engine))
            found.emplace(p.path.substr(p.path.rfind('/') + 1), p.kind);
        return found;
    }

    Engine engine;
    // Not owned: it points at an object in the engine's active scene, set in SetUp.
    GameObject* canvas = nullptr;
};

TEST_F(TextCheckTest, FindsOverflowingBlankAndPlaceholderLabelsThatShow) {
    using Kind = TextProblem::Kind;
    struct Case {
        const char* name;
        const char* text;
        Vec2 size;
        float fontSize;
        bool wrap;
        std::optional<Kind> expected;
    };
    const Case cases[] = {
        {"Fits", "Coins 120", {400, 80}, 40, false, std::nullopt},
        {"FitsChinese", "金币不足", {200, 60}, 40, false, std::nullopt},
        {"TooWide", "Not enough coins for this car", {300, 80}, 40, false, Kind::Overflow},
        {"WrapsTooTall", "Not enough coins for this car", {300, 60}, 40, true, Kind::Overflow},
        {"WrapsAndFits", "Not enough coins for this car", {300, 200}, 40, true, std::nullopt},
        {"NewlineTooTall", "Line one\nLine two", {400, 60}, 40, false, Kind::Overflow},
        {"Blank", " ", {300, 80}, 40, false, Kind::Empty},
        {"Slot", "{0} coins", {300, 80}, 40, false, Kind::Placeholder},
        {"Unknown", "???", {300, 80}, 40, false, Kind::Placeholder},
        {"WonSign", "₩1200", {300, 80}, 40, false, Kind::Glyph},
        {"FullWidthWon", "￦1200", {300, 80}, 40, false, std::nullopt},
        {"Korean", "한국어", {300, 80}, 40, false, std::nullopt},
    };
    // Lowered before each use, so the twelve labels sit at heights 750, 600 and so on down to
    // -900.
    float y = 900;
    for (const Case& c : cases) label(c.name, c.text, c.size, c.fontSize, c.wrap, {0, y -= 150});

    const auto found = check();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto it = found.find(c.name);
        // Stops the test on a mismatch, which also ensures that the iterator read below is not
        // end().
        ASSERT_EQ(it != found.end(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(it->second, *c.expected);
        }
    }
}

// Each label here is blank or too long for its rectangle, so an empty result shows that its
// exemption was applied.
TEST_F(TextCheckTest, IgnoresLabelsThePictureDoesNotShowAndAllowedBlanks) {
    label("Transparent", "", {300, 80}, 40, false).setColor(Color::hex(0xFFFFFF, 0));
    label("OffScreen", "Far too long for its rectangle", {100, 40}, 40, false, {3000, 0});
    label("Disabled", "", {300, 80}, 40, false).setEnabled(false);
    label("TipLine", "", {300, 80}, 40, false).setBlankAllowed(true);
    GameObject& box = canvas->createChild("Input");
    InputField& field = box.addComponent<InputField>();
    field.setTextComponent(&label("InputText", "", {300, 80}, 40, false, {0, 0}, &box));

    EXPECT_TRUE(check().empty());
}

}  // namespace
}  // namespace gb
