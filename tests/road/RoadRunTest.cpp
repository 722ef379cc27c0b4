/*
 * Plays battles frame by frame and checks what comes of them: shooting, the boss, death and
 * revival, results and payment, pausing and steering. Tests act through taps, keys and steps, or
 * jump ahead by setting health, distance or game state, then look up windows by scene path and
 * read the stored settings. An untouchable car, set with setIsSpeedUp(true), keeps long waits from
 * ending in death; it is switched off again where a death is wanted. Windows follow a change of
 * state by a frame or two, hence the short steps before they are looked up.
 */
#include <algorithm>
#include <string>

#include "RoadBattleFixture.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/LanguageSwitch.h"
#include "core/LoadingManager.h"
#include "core/UserConfig.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ObjectPool.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/BossBulletManager.h"
#include "road/BossHud.h"
#include "road/FinityWarDataMgr.h"
#include "road/FlyingCoin.h"
#include "road/RoadMenu.h"
#include "road/RoadPool.h"
#include "road/RoadProps.h"
#include "road/RoadRun.h"
#include "road/RunEnd.h"
#include "road/UIManagerData.h"
#include "services/CloudReply.h"
#include "services/CloudRow.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

using State = HeroManager::GameState;

// Only these templates count as level cars, so missiles and obstacles do not affect the totals.
constexpr const char* kLevelCars[] = {"AICars/AI1", "AICars/AI2", "AICars/AI8"};
constexpr const char* kPickups[] = {"Dollar", "moneys", "Double", "SpeedUp", "Magnet", "HurtUp", "LifeUp", "Diamond"};

// Whole runs of the real battle scene: level 1 (the loading manager's default) or the endless war.
class RoadRunTest : public RoadBattleFixture {
protected:
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    FinityWarDataMgr& war() { return DataInst<FinityWarDataMgr>::Inst(); }
    State state() { return hero()->curGameState(); }
    GameObject* find(const std::string& path) { return engine->scenes().find(path); }
    // An array passed as a pointer loses its length, so the callers hand over std::size along with
    // it.
    static size_t spawned(const char* const* paths, size_t count) {
        size_t total = 0;
        for (size_t i = 0; i < count; ++i) total += RoadPool::Pool().spawnedCount(paths[i]);
        return total;
    }
    size_t levelCars() { return spawned(kLevelCars, std::size(kLevelCars)); }
    size_t pickups() { return spawned(kPickups, std::size(kPickups)); }
    // Takes seconds and converts them to frames; false means the time ran out before the state was
    // reached.
    bool stepUntilState(State wanted, int seconds) {
        return driver->stepUntil([&] { return state() == wanted; }, seconds * kSecond);
    }
};

TEST_F(RoadRunTest, LevelRunShootsEnemiesCallsTheBossAndPaysTheResultOnce) {
    openBattle();
    hero()->setIsSpeedUp(true);  // untouchable: the car stands still in the middle lane
    const int coinsBefore = user().myCoin();

    ASSERT_TRUE(driver->stepUntil([&] { return levelCars() > 0; }, 6 * kSecond));
    ASSERT_TRUE(driver->stepUntil([&] { return hud()->score() > 0; }, 30 * kSecond)) << "no enemy was shot down";
    EXPECT_GE(store().getInt(UserInfo::HAVEDESTROYPLAN), 1);
    ASSERT_TRUE(driver->stepUntil([&] { return pickups() > 0; }, 30 * kSecond)) << "no enemy dropped a pickup";

    ASSERT_TRUE(stepUntilState(State::BOSS, 70)) << static_cast<int>(state()) << " at " << hud()->distance();
    EXPECT_GE(hud()->distance(), 8.0f);
    driver->step(2);
    ASSERT_NE(engine->scenes().findObjectOfType<BossBulletManager>(), nullptr);
    EXPECT_EQ(find("Canvas/GameOver"), nullptr);
    // Makes sure the run has earned something, since the payment checks below would prove nothing
    // with zero coins.
    RoadProps::SetProp(PropType::DOLLARS);
    const int runCoins = hud()->coinCount();
    ASSERT_GT(runCoins, 0);

    ASSERT_TRUE(stepUntilState(State::SUCCESS, 90)) << "the boss was not destroyed";
    driver->step(2);
    EXPECT_EQ(engine->scenes().findObjectOfType<BossBulletManager>(), nullptr);
    ASSERT_NE(find("Canvas/GameOver"), nullptr);
    EXPECT_EQ(driver->text("Canvas/GameOver/Panel/Money"), std::to_string(runCoins));
    EXPECT_EQ(user().myCoin(), coinsBefore + runCoins);
    // The keys are built from the level and the star's number; a win on level 1 must set all
    // three.
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(store().getInt(UserInfo::StarKey(1, star)), 1) << star;

    // Asking for the result a second time must neither pay the coins again nor add another window.
    RunEnd::OpenResult();
    driver->step(kSecond);
    EXPECT_EQ(user().myCoin(), coinsBefore + runCoins);
    int results = 0;
    // find returns a single object, so duplicates are found by walking the canvas's children; each
    // match adds 1.
    for (const auto& child : find("Canvas")->children()) results += child->name() == "GameOver";
    EXPECT_EQ(results, 1);
}

TEST_F(RoadRunTest, WinningAChaptersLastLevelOpensTheNextChapter) {
    struct Case {
        int level;
        int activeBefore;
        int activeAfter;
    };
    // A chapter has five levels and is stored by its first one: 1, 6, 11 and so on up to 26. Level
    // 4 ends no chapter, level 5 opens 6 and level 10 opens 11. Replaying level 5 with 11 already
    // open must not move progress back, and after level 30 there is no further chapter, so 26
    // stays.
    for (Case c : {Case{4, 1, 1}, Case{5, 1, 6}, Case{10, 6, 11}, Case{5, 11, 11}, Case{30, 26, 26}}) {
        SCOPED_TRACE(c.level);
        startEngine();
        store().setInt(UserInfo::ACTIVECHAPTER, c.activeBefore);
        openBattle();  // its loading manager starts on level 1
        GameInst<LoadingManager>::Inst()->setSceneConfig(GetConfig::GetInst().scenesConfig().GetIDCfg(c.level));
        // Jumps through the boss state to the win without a fight, since only the progress stored
        // on success matters here.
        hero()->SetGameState(State::BOSS);
        hero()->SetGameState(State::SUCCESS);
        EXPECT_EQ(store().getInt(UserInfo::ACTIVECHAPTER), c.activeAfter);
    }
}

TEST_F(RoadRunTest, BossFightShowsAWarningAndTheBossHealth) {
    openBattle();
    hero()->setIsSpeedUp(true);
    EXPECT_FALSE(find("Canvas/BossBar")->activeSelf());
    // Far beyond the level's goal, so the boss is called without driving the distance.
    hud()->setDistance(100);
    ASSERT_TRUE(driver->stepUntil([&] { return find("Canvas/BossWarning")->activeSelf(); }, kSecond));
    ASSERT_TRUE(find("Canvas/BossBar")->activeSelf());
    AICar* boss = engine->scenes().findObjectOfType<BossHud>()->boss();
    ASSERT_NE(boss, nullptr);
    // A quarter of the full health must show as a bar filled to 0.25.
    boss->setCurBlood(boss->maxBlood / 4);
    driver->step(1);
    EXPECT_FLOAT_EQ(find("Canvas/BossBar/Fill")->getComponent<Image>()->fillAmount(), 0.25f);
    // The warning is only temporary and must be gone after three seconds, while the fight itself
    // goes on.
    driver->step(3 * kSecond);
    EXPECT_FALSE(find("Canvas/BossWarning")->activeSelf()) << "the warning stayed";
    // A boss at zero health ends the run as a win, which must also hide the health bar.
    boss->setCurBlood(0);
    driver->step(2);
    EXPECT_EQ(state(), State::SUCCESS);
    EXPECT_FALSE(find("Canvas/BossBar")->activeSelf());
}

TEST_F(RoadRunTest, EachChapterDrivesThroughItsOwnScenery) {
    openBattle();
    struct Case {
        int level;
        const char* backdrop;
    };
    // Levels 1 and 5 share the first chapter and its backdrop; 6, 11 and 26 each begin another
    // chapter.
    for (Case c : {Case{1, "Grass"}, Case{5, "Grass"}, Case{6, "Desert"}, Case{11, "Snow"}, Case{26, "Ash"}}) {
        SCOPED_TRACE(c.level);
        GameInst<LoadingManager>::Inst()->setSceneConfig(GetConfig::GetInst().scenesConfig().GetIDCfg(c.level));
        // The level is chosen before this reload, so the check also needs the choice to survive
        // the change of scene.
        ASSERT_TRUE(driver->loadScene(BattleSceneBuilder::kSceneName));
        driver->step(2);
        // Gathers all active backdrops instead of looking for the expected one, so a second one
        // left switched on fails too.
        std::vector<std::string> shown;
        for (const auto& backdrop : find("Scenes")->children())
            if (backdrop->activeSelf()) shown.push_back(backdrop->name());
        EXPECT_EQ(shown, std::vector<std::string>{c.backdrop});
    }
}

TEST_F(RoadRunTest, CollectedCoinsFlyFromTheCarToTheCoinCounter) {
    openBattle();
    hero()->setIsSpeedUp(true);
    RoadProps::SetProp(PropType::DOLLAR);
    // Looked up without a step in between: the pickup itself must put the coin on the canvas.
    GameObject* coin = find("Canvas/FlyingCoin");
    ASSERT_NE(coin, nullptr);
    const Vec2 counter = find("Canvas/Top/CoinIcon")->transform().position();
    const float start = Vec2::distance(coin->transform().position(), counter);
    driver->step(10);
    // Looked up again by path, because the coin might have landed and left the canvas during the
    // steps.
    ASSERT_NE(find("Canvas/FlyingCoin"), nullptr);
    EXPECT_LT(Vec2::distance(find("Canvas/FlyingCoin")->transform().position(), counter), start);
    driver->step(kSecond);
    EXPECT_EQ(find("Canvas/FlyingCoin"), nullptr) << "the coin stayed on screen";
}

// A flown coin goes back to the road's pool and the next pickup flies it again from the car.
TEST_F(RoadRunTest, FlyingCoinsComeFromThePoolAndGoBackWhenTheyLand) {
    openBattle();
    hero()->setIsSpeedUp(true);
    ObjectPool& pool = RoadPool::Pool();
    // Counts the coins the pool already holds before the first pickup, which may be none.
    const size_t made = pool.count(FlyingCoin::kTemplate);
    for (int pickup = 1; pickup <= 3; ++pickup) {
        SCOPED_TRACE(pickup);
        RoadProps::SetProp(PropType::DOLLAR);
        GameObject* coin = find("Canvas/FlyingCoin");
        ASSERT_NE(coin, nullptr);
        // Measured before any step, so the coin has not moved yet; a position kept from its last
        // flight would show here.
        EXPECT_LT(Vec2::distance(coin->transform().position(), hero()->transform().position()), 0.01f)
            << "a reused coin starts at the car";
        EXPECT_EQ(pool.spawnedCount(FlyingCoin::kTemplate), 1u);
        driver->step(kSecond);
        EXPECT_EQ(pool.spawnedCount(FlyingCoin::kTemplate), 0u) << "the landed coin was not returned";
        // If the pool started empty, the first pickup may build one coin; otherwise the count must
        // not change. Either way the second and third pickups have to reuse what is there.
        EXPECT_EQ(pool.count(FlyingCoin::kTemplate), std::max<size_t>(made, 1)) << "a pickup built a new coin";
    }
}

TEST_F(RoadRunTest, DeathIsRevivedByDiamondsAtTheShownPriceAndPlayGoesOn) {
    openBattle();
    user().setMyDiamond(5);
    // The first death comes from the enemies themselves, within a minute of driving without
    // protection.
    ASSERT_TRUE(stepUntilState(State::RELIFE, 60)) << "the enemies never destroyed the car";

    struct Case {
        const char* price;
        int diamondsAfter;
    };
    // The price doubles with each revival: 5 diamonds less 1 leave 4, and 4 less 2 leave 2.
    for (Case c : {Case{"X1", 4}, Case{"X2", 2}}) {
        // On the first pass the car is already down; on the second it was just revived and has to
        // be destroyed by hand.
        if (state() != State::RELIFE) hero()->setCurblood(0);
        driver->step(2);
        ASSERT_NE(find("Canvas/Relife"), nullptr) << c.price;
        EXPECT_FALSE(hero()->heroCar()->activeSelf());
        EXPECT_EQ(driver->text("Canvas/Relife/Panel/NeedCoin"), c.price);
        ASSERT_TRUE(driver->tapObject("Canvas/Relife/Panel/Diamond"));
        driver->step(2);
        EXPECT_EQ(user().myDiamond(), c.diamondsAfter) << c.price;
        EXPECT_EQ(state(), State::GAMING);
        EXPECT_EQ(find("Canvas/Relife"), nullptr);
        EXPECT_TRUE(hero()->heroCar()->activeSelf());
        EXPECT_TRUE(hero()->boxTrigger()->enabled());
        EXPECT_EQ(hero()->curblood(), hero()->maxBlood());
        // The revived car starts under the speed-up, so enemies still around it do not destroy it
        // at once.
        EXPECT_TRUE(hero()->isSpeedUp());
        const float times = hud()->times();
        driver->step(kSecond);
        EXPECT_GT(hud()->times(), times) << "the run did not go on";
    }
    EXPECT_EQ(hud()->diamondRelifeCount(), 0);
}

// A run given up at the revive window: the result says the level was lost, shows the coins and the distance the
// display showed, and the display stops counting behind the windows.
TEST_F(RoadRunTest, LostLevelResultAgreesWithTheDisplayWhichStopsCounting) {
    openBattle();
    hero()->setIsSpeedUp(true);
    // Four seconds of driving give the distance and time real values to compare later.
    driver->step(4 * kSecond);
    hud()->setCoinCount(70);
    hero()->setIsSpeedUp(false);
    hero()->setCurblood(0);
    driver->step(2);
    // Taken after the car is down. The checks below compare with these exact texts, so a figure
    // that moves by one shown digit fails.
    const auto distance = driver->text("Canvas/Top/Distance");
    const auto time = driver->text("Canvas/Top/Time");
    driver->step(2 * kSecond);  // the revive window waits
    EXPECT_EQ(driver->text("Canvas/Top/Distance"), distance);
    ASSERT_TRUE(driver->tapObject("Canvas/Relife/Panel/Cancel"));
    driver->step(kSecond);
    ASSERT_NE(find("Canvas/GameOver"), nullptr);
    EXPECT_EQ(driver->text("Canvas/GameOver/Panel/Title"),
              GetLanguage::Text(GetLanguage::LanguageTextEnum::siwang, "车辆被毁"));
    EXPECT_EQ(driver->text("Canvas/GameOver/Panel/Distance"), distance);
    EXPECT_EQ(driver->text("Canvas/GameOver/Panel/Money"), "70");
    // The run must stay stopped behind the result window as well, not only behind the revive
    // window.
    driver->step(3 * kSecond);  // behind the result
    EXPECT_EQ(driver->text("Canvas/Top/Distance"), distance);
    EXPECT_EQ(driver->text("Canvas/Top/Time"), time);
    EXPECT_EQ(driver->text("Canvas/Top/Coin"), "X70");
}

TEST_F(RoadRunTest, EndlessRunEndsInTheSummaryPayingOnceAndKeepingTheBest) {
    // A low earlier best, which this run's total is meant to beat.
    store().setInt(UserInfo::BESTSCORE, 3);
    // Called before the battle opens, which makes the coming run an endless one.
    war().FinityWarInit();
    openBattle();
    CloudTable* cloud = engine->scenes().findObjectOfType<CloudTable>();
    ASSERT_NE(cloud, nullptr);
    std::string rowId;
    // The reply arrives later through the callback, and settle waits until it has filled rowId.
    cloud->createRow(CloudTable::Gearbrawl, CloudRow().set(GameScore::playername, "Tester").set(GameScore::score, "0"),
                     nullptr, [&](const CloudReply& reply) {
                         if (const CloudRow* row = reply.row()) rowId = row->objectId();
                     });
    ASSERT_TRUE(driver->settle([&] { return !rowId.empty(); }));
    // Stores the id of the row just created, which ties this player to the leaderboard entry the
    // summary updates.
    store().setString(UserInfo::OBJECTID, rowId);
    hero()->setIsSpeedUp(true);
    ASSERT_TRUE(driver->stepUntil([&] { return RoadPool::Pool().spawnedCount() > 10; }, 10 * kSecond));
    driver->step(10 * kSecond);
    EXPECT_GT(war().FinityDuringTime(), 10);
    hud()->setCoinCount(40);
    const int coinsBefore = user().myCoin();

    hero()->setIsSpeedUp(false);
    hero()->setCurblood(0);
    driver->step(2);
    ASSERT_TRUE(driver->tapObject("Canvas/Relife/Panel/Cancel"));
    driver->step(2);
    EXPECT_EQ(state(), State::GAMEOVER);
    ASSERT_NE(find("Canvas/EndLessSummary"), nullptr);
    EXPECT_EQ(find("Canvas/GameOver"), nullptr);
    // The total is the score plus the whole kilometres: a score of 12 and a distance of 3.7 would
    // give 15.
    const int total = hud()->score() + static_cast<int>(hud()->distance());
    EXPECT_EQ(driver->text("Canvas/EndLessSummary/Panel/Total"), std::to_string(total));
    EXPECT_EQ(store().getInt(UserInfo::BESTSCORE), total);
    EXPECT_EQ(user().myCoin(), coinsBefore + 40);
    // The summary's update travels on the cloud's worker threads: read the row until it shows the total.
    std::string uploaded;
    // Stops at the first read that shows the total and gives up after 50. Each read is settled
    // before the next begins, so the callback never outlives the local variables it writes to.
    for (int attempt = 0; attempt < 50 && uploaded != std::to_string(total); ++attempt) {
        bool answered = false;
        cloud->getRow(CloudTable::Gearbrawl, rowId, nullptr, [&](const CloudReply& reply) {
            if (const CloudRow* row = reply.row()) uploaded = row->getString(GameScore::score);
            answered = true;
        });
        ASSERT_TRUE(driver->settle([&] { return answered; }));
    }
    EXPECT_EQ(uploaded, std::to_string(total)) << "the leaderboard row keeps the best total";

    // Giving up again after the run has ended must not pay the 40 coins a second time.
    RunEnd::GiveUp();
    driver->step(kSecond);
    EXPECT_EQ(user().myCoin(), coinsBefore + 40);
}

TEST_F(RoadRunTest, PauseMidRunFreezesTheRoadAndResumeGoesOn) {
    openBattle();
    driver->step(3 * kSecond);
    ASSERT_TRUE(driver->tapObject("Canvas/Top/Pause"));
    driver->step(1);
    EXPECT_EQ(state(), State::PAUSE);
    ASSERT_TRUE(find("Canvas/Zanting")->activeSelf());
    // Time and distance are compared for exact equality below, since a paused run adds nothing at
    // all, not even a rounding error.
    const float times = hud()->times();
    const float distance = hud()->distance();
    const size_t cars = levelCars();
    driver->step(10 * kSecond);
    EXPECT_EQ(hud()->times(), times);
    EXPECT_EQ(hud()->distance(), distance);
    EXPECT_EQ(levelCars(), cars) << "cars spawned while paused";

    ASSERT_TRUE(driver->tapObject("Canvas/Zanting/Panel/Resume"));
    driver->step(kSecond);
    EXPECT_EQ(state(), State::GAMING);
    EXPECT_FALSE(find("Canvas/Zanting")->activeSelf());
    // Growing figures show that the run really resumed, and not merely that the window closed.
    EXPECT_GT(hud()->times(), times);
    EXPECT_GT(hud()->distance(), distance);
}

// On a desktop the arrow keys or A/D steer while held, and P or Escape pause and resume from the pause section.
TEST_F(RoadRunTest, KeysSteerTheCarAndPause) {
    openBattle();
    hero()->setIsSpeedUp(true);
    Input& input = engine->input();
    struct Case {
        Key key;
        float direction;
    };
    for (Case c : {Case{Key::Right, 1}, Case{Key::Left, -1}, Case{Key::D, 1}, Case{Key::A, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Puts the car back in the middle before each key and keeps its height, so one key's
        // travel does not count for the next.
        hero()->transform().setPosition({0, hero()->transform().position().y});
        input.keyDown(c.key);
        driver->step(kSecond / 4);
        const float held = hero()->transform().position().x;
        // Multiplying by the direction lets one check serve both sides: a car at -3 with direction
        // -1 gives 3.
        EXPECT_GT(held * c.direction, 2.0f) << "the car did not follow the key";
        input.keyUp(c.key);
        // The car may glide on for a moment after the release, so it gets a second to settle
        // before its place is recorded.
        driver->step(kSecond);
        const float released = hero()->transform().position().x;
        driver->step(kSecond / 2);
        EXPECT_NEAR(hero()->transform().position().x, released, 0.01f) << "the car kept moving after the release";
    }
    for (Key key : {Key::P, Key::Escape}) {
        SCOPED_TRACE(static_cast<int>(key));
        driver->pressKey(key);
        driver->step(1);
        EXPECT_EQ(state(), State::PAUSE);
        EXPECT_TRUE(find("Canvas/Zanting")->activeSelf());
        // The same key works as a switch: the second press closes the section and the run goes on.
        driver->pressKey(key);
        driver->step(1);
        EXPECT_EQ(state(), State::GAMING);
        EXPECT_FALSE(find("Canvas/Zanting")->activeSelf());
    }
    hero()->setIsSpeedUp(false);
    hero()->setCurblood(0);
    driver->step(2);
    // The pause key must be ignored here, because a switch to the paused state would replace the
    // one the revive window waits in.
    driver->pressKey(Key::P);
    EXPECT_EQ(state(), State::RELIFE) << "a key paused behind the revive window";
}

// The settings screen's pause window ("UI/Pause") resumes the run it paused after a 3-2-1 countdown, whose last
// call is in the player's language (the Chinese build has its own window).
TEST_F(RoadRunTest, PauseWindowContinueCountsDownThenResumesTheRun) {
    struct Case {
        LanguageType build;
        const char* language;
        const char* go;
    };
    for (const Case& c :
         {Case{LanguageType::ENGLISH, UserInfo::ENGLISH, "Go"}, Case{LanguageType::KOREA, UserInfo::KOREA, "시작"},
          Case{LanguageType::CHINESE, UserInfo::CHINESE, "开始"}}) {
        SCOPED_TRACE(c.language);
        // A new engine for each language, so no window built in the previous language is reused.
        startEngine();
        RoadMenu::registerContent(*engine);  // the menu's window family holds the pause window
        ASSERT_TRUE(LanguageSwitch::ChangeLanguage(c.language));
        UserConfig::Ensure().setLanguageType(c.build);
        openBattle();
        driver->step(kSecond);
        hud()->ClickPause();
        driver->step(kSecond);
        EXPECT_EQ(state(), State::PAUSE);
        ASSERT_NE(find("Canvas/Pause"), nullptr);
        ASSERT_TRUE(driver->tapObject("Canvas/Pause/Panel/Continue"));
        std::vector<std::string> calls;
        const float times = hud()->times();
        ASSERT_TRUE(driver->stepUntil(
            [&] {
                // Runs on every frame and notes a text only when it differs from the last one, so
                // a "3" shown for many frames is recorded once. A missing window or an empty text
                // is skipped.
                if (auto shown = driver->text("Canvas/321/Count");
                    shown && !shown->empty() && (calls.empty() || calls.back() != *shown))
                    calls.push_back(*shown);
                return state() == State::GAMING;
            },
            10 * kSecond));
        EXPECT_EQ(calls, (std::vector<std::string>{"3", "2", "1", c.go}));
        // The wait ends on the first frame back in play, so even an exact comparison holds if the
        // clock stood still throughout.
        EXPECT_EQ(hud()->times(), times) << "the run went on during the countdown";
        // The countdown window may still exist on the frame the run resumes; it has two steps to
        // go away.
        driver->step(2);
        EXPECT_EQ(find("Canvas/321"), nullptr);
    }
    LanguageSwitch::ChangeLanguage(UserInfo::CHINESE);
}

}  // namespace
}  // namespace gb::test
