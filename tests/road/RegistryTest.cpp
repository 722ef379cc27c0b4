/*
 * Checks a window registry: the one window it keeps per name, and the stack on which windows cover
 * one another. Windows A and B are built from templates registered on the engine's resources
 * before the menu opens, and they carry a component that counts how often they were shown. The
 * tests compare object addresses to tell a reused window from a new one.
 */
#include <gtest/gtest.h>

#include "RoadMenuFixture.h"
#include "engine/Resources.h"
#include "road/StackUIBase.h"

namespace gb {
namespace {

using test::RoadMenuFixture;

class CountingWindow : public StackUIBase {
public:
    void OnIint() override { ++shown; }
    int shown = 0;
};

class RegistryTest : public RoadMenuFixture {
protected:
    void SetUp() override {
        RoadMenuFixture::SetUp();
        // The templates run later, after this loop has ended. Capturing the bare pointer works
        // because string literals live as long as the program.
        for (const char* name : {"A", "B"})
            engine->resources().registerTemplate(std::string("UI/") + name, [name] {
                auto window = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
                window->addComponent<CountingWindow>();
                return window;
            });
        ASSERT_TRUE(openMenu());
    }
};

TEST_F(RegistryTest, KeepsOneWindowOfAKindAndRebuildsADestroyedOne) {
    EXPECT_FALSE(registry().IsOpen("A"));
    EXPECT_EQ(registry().GetOpenWin("A"), nullptr);
    GameObject* first = registry().OpenUI("A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registry().OpenUI("A"), first);
    EXPECT_EQ(first->parent(), engine->scenes().find("Canvas"));

    registry().SetOpenOrFalse("A", false);
    EXPECT_FALSE(registry().IsOpen("A"));
    EXPECT_EQ(registry().OpenUI("A"), first);
    EXPECT_TRUE(registry().IsOpen("A"));

    ASSERT_TRUE(openMenu());  // a scene load destroys the windows
    // The pointer in first is stale from here on, so the rebuilt window is checked by its parent
    // and not against the old address.
    EXPECT_FALSE(registry().IsOpen("A"));
    GameObject* rebuilt = registry().OpenUI("A");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->isChildOf(*engine->scenes().find("Canvas")));
    EXPECT_EQ(registry().OpenUI("Missing"), nullptr);
}

TEST_F(RegistryTest, StackShowsTheWindowBelowAndDropsDeadWindows) {
    registry().PopUI("", false);  // empty: nothing
    GameObject* a = registry().ShowUIPushStack("A", false);
    GameObject* b = registry().ShowUIPushStack("B", false);
    // Pushing the window already on top shows it again, hence a count of 2, but adds no second
    // stack entry.
    registry().ShowUIPushStack("B", false);
    EXPECT_EQ(b->getComponent<CountingWindow>()->shown, 2);
    EXPECT_EQ(registry().stackedWindows(), (std::vector<GameObject*>{a, b}));

    // Hidden by hand so that the pop has to bring A back itself.
    a->setActive(false);
    registry().PopUI("", false);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());

    registry().ShowUIPushStack("B", false);
    GameObject::destroy(b);
    registry().PopUI("", false);  // the dead top is dropped: A is the one closed
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(registry().stackedWindows().empty());
}

}  // namespace
}  // namespace gb
