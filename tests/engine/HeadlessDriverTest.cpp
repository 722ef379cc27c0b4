/*
 * Drives a small shop scene through the headless driver, the way a test of a whole game would:
 * load a scene by name, tap objects by path, read their text, step frames and set the clock. The
 * scene's builder is registered before each test and runs when the scene is loaded. Failed
 * requests are expected to come back as false or as no value, not to stop the run.
 */
#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/Button.h"
#include "engine/ManualClock.h"
#include "engine/Text.h"

namespace gb {
namespace {

class HeadlessDriverTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        engine.scenes().registerScene("Shop", [](Scene& scene) {
            scene.createObject("Main Camera").addComponent<Camera>();
            GameObject& root = scene.createObject("Canvas", GameObject::Kind::Ui);
            root.addComponent<Canvas>();
            GameObject& shop = root.createChild("Shop");
            shop.rectTransform()->stretch();
            GameObject& buy = shop.createChild("Buy");
            buy.rectTransform()->setAnchoredPosition({200, -500});
            buy.rectTransform()->setSizeDelta({240, 100});
            buy.addComponent<Image>();
            Text& label = buy.createChild("Label").addComponent<Text>();
            label.setText("0");
            // The label itself holds the count, so each tap reads its text, adds one and writes it
            // back: "0" becomes "2" after two taps.
            buy.addComponent<Button>().onClick().addListener(
                [&label] { label.setText(std::to_string(std::stoi(label.text()) + 1)); });
        });
    }
};

TEST_F(HeadlessDriverTest, TapsAButtonByPathAndReadsWhatItShows) {
    ASSERT_TRUE(driver.loadScene("Shop"));
    EXPECT_TRUE(driver.tapObject("Canvas/Shop/Buy"));
    EXPECT_TRUE(driver.tapObject("Canvas/Shop/Buy"));
    EXPECT_EQ(driver.text("Canvas/Shop/Buy/Label"), "2");
    EXPECT_EQ(driver.text("Canvas/Shop"), std::nullopt) << "no Text on that object";

    engine.scenes().find("Canvas/Shop")->setActive(false);
    // Cleared so that the count below covers just the two failed taps, one on a button under an
    // inactive parent and one on a path that does not exist.
    warnings.clear();
    EXPECT_FALSE(driver.tapObject("Canvas/Shop/Buy"));
    EXPECT_FALSE(driver.tapObject("Canvas/Shop/Sell"));
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(driver.loadScene("Nowhere"));
}

TEST_F(HeadlessDriverTest, StepsUntilAConditionAndSetsTheClock) {
    long start = engine.time().frameCount();
    // Stepping ends on the frame that meets the condition, here the fifth, and does not use up the
    // limit of 10. A condition that never holds gives false once the limit is reached.
    EXPECT_TRUE(driver.stepUntil([&] { return engine.time().frameCount() >= start + 5; }, 10));
    EXPECT_EQ(engine.time().frameCount(), start + 5);
    EXPECT_FALSE(driver.stepUntil([] { return false; }, 3));

    driver.setNow({2024, 5, 1, 8, 0, 0});
    // The pointer is kept to show that the second setNow changes the time on the same clock
    // object, so references to the clock stay good.
    auto* clock = dynamic_cast<ManualClock*>(&engine.clock());
    ASSERT_NE(clock, nullptr);
    driver.setNow({2024, 5, 2, 8, 0, 0});
    EXPECT_EQ(&engine.clock(), clock) << "the installed manual clock is reused";
    EXPECT_EQ(engine.clock().now(), (DateTime{2024, 5, 2, 8, 0, 0}));
}

}  // namespace
}  // namespace gb
