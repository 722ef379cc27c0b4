/*
 * Runs a table of exits against the battle: each case picks level or endless mode, opens the
 * battle, waits for a busy road, leaves by taps and then checks the pool. The cases share one
 * engine and one pool, so anything a run leaves behind would show up in a later one. The change of
 * scene is detected by the load counter, which also works when the battle reloads under its own
 * name.
 */
#include <functional>
#include <string>

#include "RoadBattleFixture.h"
#include "engine/ObjectPool.h"
#include "engine/SceneManager.h"
#include "road/FinityWarDataMgr.h"
#include "road/InitScript.h"
#include "road/MainUIManager.h"
#include "road/RoadMenu.h"
#include "road/RoadPool.h"
#include "road/UIManagerData.h"

namespace gb::test {
namespace {

// Leaving a battle by each of its exits, twice in a row: nothing the run took from the pool survives it.
class RoadExitTest : public RoadBattleFixture {
protected:
    void SetUp() override {
        RoadBattleFixture::SetUp();
        // Supplies the menu scene and the pause window that some of the exits go through.
        RoadMenu::registerContent(*engine);
        InitScript::setLifes(5);
    }

    // Drives until the road holds enemies and bullets, with the car untouchable so the run goes on.
    void fillTheRoad() {
        hero()->setIsSpeedUp(true);
        ASSERT_TRUE(driver->stepUntil([] { return RoadPool::Pool().spawnedCount() > 8; }, 20 * kSecond))
            << "the road never filled";
    }
    // Steps until the scene changed; true when it did.
    bool leave(const std::function<bool()>& exit) {
        // Read before the exit runs, because its taps step the engine and the new scene may load
        // during them.
        const int loads = engine->scenes().loadCount();
        if (!exit()) return false;
        return driver->stepUntil([&] { return engine->scenes().loadCount() > loads; }, 2 * kSecond);
    }
    bool tap(const std::string& path) {
        // The step before the tap gives a window opened by the previous action time to appear. A
        // failed tap returns false without the second step and so cuts short the rest of a chain.
        driver->step(1);
        return driver->tapObject(path) && (driver->step(1), true);
    }
};

TEST_F(RoadExitTest, EveryExitReturnsThePooledObjectsAndTheNextRunStartsClean) {
    struct Case {
        const char* exit;
        bool endless;
        std::function<bool()> leave;
    };
    const Case cases[] = {
        {"pause section, menu", false, [this] { return tap("Canvas/Top/Pause") && tap("Canvas/Zanting/Panel/Home"); }},
        {"pause section, play again", false,
         [this] { return tap("Canvas/Top/Pause") && tap("Canvas/Zanting/Panel/Again"); }},
        {"pause window, restart", true,
         [this] {
             hud()->ClickPause();
             return tap("Canvas/Pause/Panel/Restart");
         }},
        {"pause window, home", false,
         [this] {
             hud()->ClickPause();
             return tap("Canvas/Pause/Panel/Home");
         }},
        {"endless summary, retry", true,
         [this] {
             // fillTheRoad left the car untouchable, so that is lifted before the health drops to
             // zero. The level result case dies the same way; the mode decides which window
             // follows.
             hero()->setIsSpeedUp(false);
             hero()->setCurblood(0);
             return tap("Canvas/Relife/Panel/Cancel") && tap("Canvas/EndLessSummary/Panel/Retry");
         }},
        {"level result, menu", false,
         [this] {
             hero()->setIsSpeedUp(false);
             hero()->setCurblood(0);
             return tap("Canvas/Relife/Panel/Cancel") && tap("Canvas/GameOver/Panel/Main");
         }},
    };
    for (const Case& c : cases) {
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(std::string(c.exit) + ", run " + std::to_string(run));
            // The war manager outlives the scene, so a level case that follows an endless one has
            // to switch the endless mode off explicitly.
            if (c.endless)
                DataInst<FinityWarDataMgr>::Inst().FinityWarInit();
            else
                DataInst<FinityWarDataMgr>::Inst().IsFinity = false;
            openBattle();
            fillTheRoad();
            ASSERT_TRUE(leave([&] { return c.leave(); })) << "the exit did not leave the battle";
            EXPECT_EQ(RoadPool::Pool().spawnedCount(), 0u);

            const int kills = store().getInt(UserInfo::HAVEDESTROYPLAN);
            // Two seconds give a stray bullet or car the time to do harm in the new scene.
            driver->step(2 * kSecond);
            // A hero means the exit led into another battle, where the new car must have full
            // health; without one the menu is open, where no kill may be counted.
            if (hero()) {
                EXPECT_EQ(hero()->curblood(), hero()->maxBlood()) << "the last run's bullets hit the new car";
            } else {
                EXPECT_EQ(store().getInt(UserInfo::HAVEDESTROYPLAN), kills) << "a kill counted in the menu";
                EXPECT_EQ(RoadPool::Pool().spawnedCount(), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace gb::test
