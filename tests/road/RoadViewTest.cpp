/*
 * Steps road battles frame by frame and checks that bosses, missile warnings, coins and cars stay
 * inside the part of the world the player can see. The tests open a battle, look up the live
 * threats after a step and compare their sprite rectangles with the visible one, which is worked
 * out afresh for each check. The first three tests set up one situation each; the last plays whole
 * runs and prints a summary before its final checks. Endless war data and stored settings are
 * written before the battle opens, while a level's configuration is put in place after it.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "RoadBattleFixture.h"
#include "core/GameInst.h"
#include "core/LoadingManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScreenSpace.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/FinityWarDataMgr.h"
#include "road/MissileEnemy.h"
#include "road/PropManager.h"
#include "road/RoadPool.h"
#include "road/UIManagerData.h"

namespace gb::test {
namespace {

using State = HeroManager::GameState;

// Threats and pickups against the battle camera: the part of the view the player sees lies between the camera's
// bottom edge and the lower edge of the display's top bar ("Canvas/Blood" under "Canvas/Top").
class RoadViewTest : public RoadBattleFixture {
protected:
    // The world rectangle the camera shows below the display's top widgets.
    Rect seen() {
        const Camera* camera = engine->scenes().findObjectOfType<Camera>();
        const Vec2 center = camera->viewCenter();
        // The orthographic size is half the view's height, so the half width follows from the
        // screen's aspect: a half height of 10 on a 640 by 960 screen gives 10 * 640 / 960, about
        // 6.67.
        const float halfHeight = camera->orthographicSize();
        const float halfWidth = halfHeight * engine->screenSize().x / engine->screenSize().y;
        const float hudBottom = ScreenSpace::worldBounds(*engine->scenes().find("Canvas/Blood")->rectTransform()).y;
        const float topBar = ScreenSpace::worldBounds(*engine->scenes().find("Canvas/Top")->rectTransform()).y;
        // The health bar's lower edge may serve as the top of the view only while it lies at or
        // below that of the top bar. If a layout change swapped them, the rectangle would reach
        // behind the top bar.
        EXPECT_LE(hudBottom, topBar) << "the health bar is not the lowest top widget";
        return Rect::fromMinMax({center.x - halfWidth, center.y - halfHeight}, {center.x + halfWidth, hudBottom});
    }
    // Centres the scaled sprite size on the object's position: a 2 by 3 sprite at scale 1 and
    // position (0, 4) spans (-1, 2.5) to (1, 5.5). An object without a SpriteRenderer shrinks to a
    // point, so only its position is tested. Rotation and child sprites do not count.
    static Rect bounds(const GameObject& object) {
        const Vec2 at = object.transform().position();
        const auto* renderer = object.getComponent<SpriteRenderer>();
        const Vec2 half = renderer ? Vec2{renderer->size().x * object.transform().lossyScale().x,
                                          renderer->size().y * object.transform().lossyScale().y} /
                                         2
                                   : Vec2{};
        return Rect::fromMinMax(at - half, at + half);
    }
    // Inside within a hundredth of a unit (what float rounding leaves at an edge).
    static bool inside(const Rect& outer, const Rect& inner) {
        // With an outer top edge of 8, an inner top of 8.005 still passes and one of 8.02 fails.
        constexpr float kSlack = 0.01f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.max().x <= outer.max().x + kSlack &&
               inner.max().y <= outer.max().y + kSlack;
    }
    void playLevel(int level) {
        openBattle();  // its loading manager starts on level 1
        // This has to follow openBattle, which would otherwise put level 1 back in place.
        GameInst<LoadingManager>::Inst()->setSceneConfig(GetConfig::GetInst().scenesConfig().GetIDCfg(level));
    }
};

TEST_F(RoadViewTest, TheBossOfTheFirstAndLastLevelFightsInViewWhateverTheTraffic) {
    for (int level : {1, 30}) {
        SCOPED_TRACE("level " + std::to_string(level));
        playLevel(level);
        hero()->setIsSpeedUp(true);
        // Setting the distance to the level's full length skips the drive, so the boss state has
        // to come within two seconds of steps.
        hud()->setDistance(GameInst<LoadingManager>::Inst()->sceneConfig()->distance);
        ASSERT_TRUE(driver->stepUntil([&] { return hero()->curGameState() == State::BOSS; }, 2 * kSecond));
        driver->step(1);
        const std::string boss = GameInst<LoadingManager>::Inst()->sceneConfig()->boss.front();
        // The object is looked up by the part of the path after the first slash: "A/B" gives "B".
        // Without a slash, npos + 1 wraps to 0 and the whole string is used.
        ASSERT_NE(engine->scenes().find(boss.substr(boss.find('/') + 1)), nullptr) << boss << " did not come";
        // Traffic keeps coming: cars driving through the boss would push it up.
        int framesWithBoss = 0, framesInView = 0;
        for (int frame = 0; frame < 20 * kSecond; ++frame) {
            driver->step(1);
            // Every 30th frame places a car with zero speed at (0, 4). Spawn may return null, and
            // then that turn is skipped.
            if (frame % 30 == 0)
                if (GameObject* car = RoadPool::Spawn("AICars/AI1", Vec2{0, 4})) car->getComponent<AICar>()->speed = 0;
            for (AICar* boss : engine->scenes().findObjectsOfType<AICar>()) {
                if (boss->curEnemyType != AITYPE::BOSS) continue;
                // Refilled every frame, so damage does not add up over the 20 seconds and end the
                // fight early.
                boss->setCurBlood(boss->maxBlood);  // the fight goes on
                ++framesWithBoss;
                framesInView += inside(seen(), bounds(boss->gameObject()));
            }
        }
        // Without a boss both counts would be 0 and the comparison after this would pass with
        // nothing checked.
        ASSERT_GT(framesWithBoss, 0);
        EXPECT_EQ(framesInView, framesWithBoss);
    }
}

TEST_F(RoadViewTest, MissileWarningsShowInsideTheView) {
    FinityWarDataMgr& war = DataInst<FinityWarDataMgr>::Inst();
    war.FinityWarInit();
    war.setFinityDuringTime(200);  // missiles come often
    store().setInt(UserInfo::Lauched, 1);
    openBattle();
    hero()->setIsSpeedUp(true);
    int warnings = 0;
    for (int frame = 0; frame < 30 * kSecond; ++frame) {
        driver->step(1);
        for (MissileEnemy* carrier : engine->scenes().findObjectsOfType<MissileEnemy>()) {
            GameObject* tip = carrier->tip.get();
            if (!tip || !tip->activeSelf()) continue;
            // Counts frames with a visible warning, not missiles: a tip active for 40 frames adds
            // 40. Checking each frame also catches a tip that leaves the view after it appeared.
            ++warnings;
            EXPECT_TRUE(inside(seen(), bounds(*tip))) << "warning at y " << tip->transform().position().y;
        }
    }
    EXPECT_GT(warnings, 0) << "no missile came";
}

TEST_F(RoadViewTest, PickupsAndPushedCarsStayBelowTheTopBar) {
    store().setInt(UserInfo::Lauched, 1);
    openBattle();
    const float top = seen().max().y;
    // The coin starts 2 units above the visible top, yet the loop expects it wholly in view after
    // the very first step, so it has to be brought down at once.
    GameObject* coin = RoadPool::Spawn("Dollar", Vec2{0, top + 2});
    ASSERT_NE(coin, nullptr);
    coin->getComponent<PropManager>()->CoinInit();
    // The two centres lie only 0.5 apart, and the speeds are zeroed, so a move of the upper car
    // does not come from its own driving. Only the upper car is checked, as it is the one that can
    // be pushed towards the edge.
    GameObject* upper = RoadPool::Spawn("AICars/AI1", Vec2{5, top - 2.5f});
    GameObject* lower = RoadPool::Spawn("AICars/AI1", Vec2{5, top - 3});
    for (GameObject* car : {upper, lower}) car->getComponent<AICar>()->speed = 0;
    for (int frame = 0; frame < kSecond; ++frame) {
        driver->step(1);
        EXPECT_TRUE(inside(seen(), bounds(*coin)))
            << "frame " << frame << " coin at " << coin->transform().position().y;
        EXPECT_TRUE(inside(seen(), bounds(*upper))) << "frame " << frame;
    }
}

// Plays levels 1 and 30 to their boss's end and five minutes of the endless war with an untouchable car and
// prints what the player saw: boss reached and destroyed, share of the boss fight with the boss wholly in view,
// missile warnings shown inside the view out of all shown.
TEST_F(RoadViewTest, ThreatsInViewOverWholeRuns) {
    struct Seen {
        bool bossReached = false;
        bool bossKilled = false;
        int bossFrames = 0, bossInView = 0;
        int warnings = 0, warningsInView = 0;
    };
    // Adds to the given tally, so two calls with the same Seen cover both stages of a run. The
    // condition is asked before each step, so one that already holds costs no frame, and the frame
    // limit ends a run that does not get there.
    auto watch = [&](Seen& seen, int frames, const std::function<bool()>& done) {
        std::vector<const GameObject*> warned;
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->step(1);
            // Set again after each step, so the flag is on for the next frame even if the game has
            // cleared it.
            hero()->setIsSpeedUp(true);
            for (AICar* boss : engine->scenes().findObjectsOfType<AICar>()) {
                if (boss->curEnemyType != AITYPE::BOSS) continue;
                ++seen.bossFrames;
                // The parameter hides the fixture's method of the same name, hence the explicit
                // this.
                seen.bossInView += inside(this->seen(), bounds(boss->gameObject()));
            }
            for (MissileEnemy* carrier : engine->scenes().findObjectsOfType<MissileEnemy>()) {
                GameObject* tip = carrier->tip.get();
                // A tip is counted and judged once, in the first frame it is found active, and
                // then remembered in the list.
                if (!tip || !tip->activeSelf() || std::find(warned.begin(), warned.end(), tip) != warned.end())
                    continue;
                warned.push_back(tip);
                ++seen.warnings;
                seen.warningsInView += inside(this->seen(), bounds(*tip));
            }
            // Forgetting tips that have been switched off lets the same object count as a new
            // warning when it is shown again.
            std::erase_if(warned, [](const GameObject* tip) { return !tip->activeSelf(); });
        }
    };
    auto report = [](const char* run, const Seen& s) {
        std::printf("%-22s boss reached %-3s killed %-3s in view %5.1f %%  missile warnings in view %d/%d\n", run,
                    s.bossReached ? "yes" : "no", s.bossKilled ? "yes" : "no",
                    s.bossFrames ? 100.0 * s.bossInView / s.bossFrames : 0.0, s.warningsInView, s.warnings);
    };
    for (int level : {1, 30}) {
        Seen seen;
        playLevel(level);
        watch(seen, 300 * kSecond, [&] { return hero()->curGameState() == State::BOSS; });
        seen.bossReached = hero()->curGameState() == State::BOSS;
        // The second stage runs even if the boss was not reached; the tally then reports that, and
        // the expectation on both flags fails.
        watch(seen, 600 * kSecond, [&] { return hero()->curGameState() == State::SUCCESS; });
        seen.bossKilled = hero()->curGameState() == State::SUCCESS;
        report(("level " + std::to_string(level)).c_str(), seen);
        EXPECT_TRUE(seen.bossReached && seen.bossKilled) << level;
        EXPECT_EQ(seen.bossInView, seen.bossFrames) << level;
        EXPECT_EQ(seen.warningsInView, seen.warnings) << level;
    }
    Seen endless;
    DataInst<FinityWarDataMgr>::Inst().FinityWarInit();
    store().setInt(UserInfo::Lauched, 1);
    openBattle();
    watch(endless, 300 * kSecond, [] { return false; });
    report("endless war, 5 min", endless);
    // The levels accept 0 of 0 warnings, but here at least one is required, so the comparison
    // after it cannot pass empty.
    EXPECT_GT(endless.warnings, 0);
    EXPECT_EQ(endless.warningsInView, endless.warnings);
}

}  // namespace
}  // namespace gb::test
