/*
 * Checks two ways to reach one shared object per type: a data instance that lasts until it is
 * reset, and a scene component that is looked up and cached while it lives. The component tests
 * use a real engine, whose active scene supplies the objects to find.
 */
#include <gtest/gtest.h>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

struct Registry {
    int opened = 0;
};

class Controller : public Component {};

TEST(DataInstTest, OneInstancePerTypeUntilReset) {
    // The instance is shared by the whole process, so the reset drops whatever was left in it
    // before.
    DataInst<Registry>::Reset();
    DataInst<Registry>::Inst().opened = 3;
    EXPECT_EQ(&DataInst<Registry>::inst(), &DataInst<Registry>::Inst());
    EXPECT_EQ(&DataInst<Registry>::GetInst(), &DataInst<Registry>::Inst());
    EXPECT_EQ(DataInst<Registry>::GetInst().opened, 3);
    DataInst<Registry>::Reset();
    EXPECT_EQ(DataInst<Registry>::Inst().opened, 0);
}

class GameInstTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setEchoToStderr(false); }
    void TearDown() override { Log::setEchoToStderr(true); }
    Engine engine;
};

TEST_F(GameInstTest, FindsTheLiveComponentAndLooksAgainOnceItIsDestroyed) {
    EXPECT_EQ(GameInst<Controller>::Inst(), nullptr);
    EXPECT_EQ(engine.scenes().findObjectOfType<Controller>(), nullptr);  // none was created

    Scene& scene = engine.scenes().activeScene();
    GameObject& hidden = scene.createObject("hidden");
    hidden.addComponent<Controller>();
    hidden.setActive(false);
    // A component on an inactive object does not count, although it exists.
    EXPECT_EQ(GameInst<Controller>::Inst(), nullptr);

    GameObject& first = scene.createObject("first");
    Controller& firstController = first.addComponent<Controller>();
    EXPECT_EQ(GameInst<Controller>::Inst(), &firstController);

    GameObject& second = scene.createObject("second");
    Controller& secondController = second.addComponent<Controller>();
    EXPECT_EQ(GameInst<Controller>::GetInst(), &firstController);  // cached while it lives

    GameObject::destroy(&first);
    // No engine step lies between, so a destroyed object must stop being found at once and the
    // cached pointer must be given up.
    EXPECT_EQ(GameInst<Controller>::Inst(), &secondController);
    GameObject::destroy(&second);
    engine.step(0.016F);
    EXPECT_EQ(GameInst<Controller>::Inst(), nullptr);
}

}  // namespace
}  // namespace gb
