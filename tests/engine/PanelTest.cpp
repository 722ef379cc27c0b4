/*
 * Drives PanelManager through a small canvas scene: panels are opened, reopened, layered and
 * closed by type, and each is built from the template registered under its kTemplatePath. The
 * panels' hooks write to one shared list, so a test can compare the exact order of calls. A
 * drawable on the background and on each panel turns the draw list into names, which shows what
 * lies above what. Closed panels leave the manager at once, but their objects are checked only
 * after an engine step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "LogCapture.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Templates add panels without constructor arguments, so the panels reach the running test's list
// through this pointer. Hooks use it unchecked, so it must be set before a panel opens.
std::vector<std::string>* gPanelCalls = nullptr;

// Records its hooks as "<object>.<hook>"; onInit also records an int given as data.
class RecordingPanel : public Panel {
public:
    void onInit(const std::any& data) override {
        // The pointer form of any_cast gives null instead of throwing when the data is empty or
        // not an int: 7 is noted as "init(7)", no data as "init".
        const int* value = std::any_cast<int>(&data);
        note("init" + (value ? "(" + std::to_string(*value) + ")" : std::string()));
        // Thrown after the note, so a failing init still shows in the list.
        if (throwOnInit) throw std::runtime_error("init failed");
    }
    void onShow() override { note("show"); }
    void onHide() override { note("hide"); }
    void onClose() override { note("close"); }

    bool throwOnInit = false;

private:
    void note(const std::string& hook) { gPanelCalls->push_back(gameObject().name() + "." + hook); }
};

struct ShopPanel : RecordingPanel {
    static constexpr std::string_view kTemplatePath = "UI/Shop";
};
struct TipPanel : RecordingPanel {
    static constexpr std::string_view kTemplatePath = "UI/Tip";
};
struct FragilePanel : RecordingPanel {
    static constexpr std::string_view kTemplatePath = "UI/Fragile";
};
// SetUp registers no template under this path, so opening it must fail.
struct MissingPanel : RecordingPanel {
    static constexpr std::string_view kTemplatePath = "UI/Missing";
};
struct MislabelledPanel : RecordingPanel {
    static constexpr std::string_view kTemplatePath = "UI/Shop";  // a template holding another panel type
};

// Draws one command named after its object.
class Box : public Component, public Drawable {
public:
    void draw(DrawList& list) const override {
        DrawCommand command;
        command.text = gameObject().name();
        list.commands.push_back(command);
    }
};

// The builder keeps the pointer and not a copy of the text, so the name must outlive it; string
// literals do.
template <class T>
Resources::TemplateBuilder panelTemplate(const char* name) {
    return [name] {
        auto o = std::make_unique<GameObject>(name, GameObject::Kind::Ui);
        o->addComponent<T>();
        o->addComponent<Box>();
        return o;
    };
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gPanelCalls = &calls;
        Resources& r = engine.resources();
        r.registerTemplate("UI/Shop", panelTemplate<ShopPanel>("Shop"));
        r.registerTemplate("UI/Tip", panelTemplate<TipPanel>("Tip"));
        r.registerTemplate("UI/Fragile", [] {
            auto o = panelTemplate<FragilePanel>("Fragile")();
            // Set before the object is handed over, so the very first onInit throws.
            o->getComponent<FragilePanel>()->throwOnInit = true;
            return o;
        });
        engine.scenes().registerScene("Merge", [](Scene& s) {
            GameObject& canvas = s.createObject("Canvas", GameObject::Kind::Ui);
            canvas.addComponent<Canvas>();
            canvas.createChild("Background").addComponent<Box>();
            canvas.addComponent<PanelManager>();
        });
        engine.scenes().loadSceneNow("Merge");
        // Read only after the load, since the scene's builder is what creates the manager. A
        // failed assertion here keeps the test body from running.
        manager = PanelManager::current();
        ASSERT_NE(manager, nullptr);
    }
    std::vector<std::string> drawOrder() {
        DrawList list;
        engine.buildDrawList(list);
        std::vector<std::string> names;
        for (auto& c : list.commands) names.push_back(c.text);
        return names;
    }

    Engine engine;
    PanelManager* manager = nullptr;
    std::vector<std::string> calls;
    // Keeps errors only, so the counts taken from errors() are not disturbed by warnings.
    test::LogCapture log{LogLevel::Error};
    std::vector<std::string> errors() const { return log.lines(); }
};

TEST_F(PanelTest, OpenGetAndCloseRunTheHooksInOrder) {
    EXPECT_EQ(manager->get<ShopPanel>(), nullptr);
    ShopPanel* shop = manager->open<ShopPanel>(PanelLayer::Common, 7);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"Shop.init(7)", "Shop.show"}));
    EXPECT_EQ(manager->get<ShopPanel>(), shop);
    EXPECT_TRUE(manager->isOpen<ShopPanel>());
    EXPECT_FALSE(manager->isOpen<TipPanel>());
    EXPECT_EQ(shop->gameObject().parent(), &manager->layerObject(PanelLayer::Common));

    shop->hide();
    EXPECT_FALSE(shop->gameObject().activeSelf());
    // The new data is not delivered: the full list below has a second "Shop.show" but no
    // "init(8)".
    EXPECT_EQ(manager->open<ShopPanel>(PanelLayer::Common, 8), shop) << "reopening returns the open panel";
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_EQ(manager->layerObject(PanelLayer::Common).childCount(), 1u);

    // A handle can be tested after the object is destroyed, where a raw pointer could not.
    Handle<GameObject> object = &shop->gameObject();
    manager->close<ShopPanel>();
    EXPECT_EQ(manager->get<ShopPanel>(), nullptr) << "gone at once";
    engine.step(0.016f);
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"Shop.init(7)", "Shop.show", "Shop.hide", "Shop.show", "Shop.close"}));

    manager->open<ShopPanel>()->close();
    EXPECT_FALSE(manager->isOpen<ShopPanel>()) << "the panel's own close goes through its manager";
    EXPECT_EQ(calls.back(), "Shop.close");
}

TEST_F(PanelTest, HigherLayersDrawAbove) {
    // Compares neighbouring layers from -3 with -2 up to 6 with 7; a larger sibling index draws
    // later, hence above.
    for (int i = -3; i < 7; ++i)
        EXPECT_LT(manager->layerObject(static_cast<PanelLayer>(i)).siblingIndex(),
                  manager->layerObject(static_cast<PanelLayer>(i + 1)).siblingIndex());
    manager->open<TipPanel>(PanelLayer::PopUp);
    manager->open<ShopPanel>(PanelLayer::Common);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"Background", "Shop", "Tip"}));
    manager->open<ShopPanel>(PanelLayer::Toast);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"Background", "Tip", "Shop"})) << "reopened on a higher layer";
    EXPECT_EQ(manager->get<ShopPanel>()->layer(), PanelLayer::Toast);
}

TEST_F(PanelTest, CloseAllClosesNewestFirst) {
    manager->open<ShopPanel>();
    manager->open<TipPanel>(PanelLayer::AlwaysTop);
    // Drops the init and show notes so that just the closing order is compared.
    calls.clear();
    manager->closeAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"Tip.close", "Shop.close"}));
    EXPECT_FALSE(manager->isOpen<ShopPanel>());
    EXPECT_FALSE(manager->isOpen<TipPanel>());
}

TEST_F(PanelTest, BadTemplatesGiveNoPanelAndALogLine) {
    EXPECT_EQ(manager->open<MissingPanel>(), nullptr);
    EXPECT_EQ(manager->open<MislabelledPanel>(), nullptr);
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_FALSE(manager->isOpen<MislabelledPanel>());
    // The mislabelled template did build an object; the step lets its destruction take effect
    // before the children are counted.
    engine.step(0.016f);
    EXPECT_EQ(manager->layerObject(PanelLayer::Common).childCount(), 0u) << "the stray object is destroyed";

    FragilePanel* fragile = manager->open<FragilePanel>();
    ASSERT_NE(fragile, nullptr) << "a throwing hook ends that hook only";
    // Show follows although init threw, so the panel still opens.
    EXPECT_EQ(calls.back(), "Fragile.show");
    EXPECT_NE(errors().back().find("onInit"), std::string::npos) << errors().back();
}

}  // namespace
}  // namespace gb
