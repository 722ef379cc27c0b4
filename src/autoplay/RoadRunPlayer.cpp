/*
 * Drives a whole road run through labels, buttons and the finger, with play setting the order. The
 * coin counter is read before the upgrades, after them and again back on the menu, so spending and
 * earnings stay apart. drive is the frame loop: it watches for the result and revive windows, and
 * otherwise lets steer pass what mSight sees to RoadSteering. A step that fails is reported by its
 * return value, and play then skips what depends on it.
 */
#include "autoplay/RoadRunPlayer.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "autoplay/AutoPlayHands.h"
#include "autoplay/RoadSteering.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorldShape.h"
#include "progression/FirstNamePrompt.h"
#include "road/GameOverWindow.h"
#include "road/HeroManager.h"
#include "road/MainUIManager.h"
#include "services/AdOverlay.h"

namespace gb {
namespace {

using State = HeroManager::GameState;

// The most frames waitForScene gives a scene to open.
constexpr int kRoadSceneFrames = 180;
constexpr int kSettleFrames = 3;  // a screen's first frames

// The states in which drive steers; in the others it only lets frames pass.
bool driving(State state) {
    return state == State::GAMING || state == State::BOSS || state == State::INVINCIBLE;
}

// The first of the windows (under the battle's display) that is on screen.
GameObject* openWindow(SceneManager& scenes, std::initializer_list<const char*> paths) {
    // The order of the paths decides when two are shown; a window that exists but is inactive
    // counts as closed.
    for (const char* path : paths)
        if (GameObject* window = scenes.find(path); window && window->activeInHierarchy()) return window;
    return nullptr;
}

// The end-of-run window on screen: the level result or the endless summary.
GameObject* shownResultWindow(SceneManager& scenes) {
    return openWindow(scenes, {"Canvas/GameOver", "Canvas/EndLessSummary"});
}

// The trigger box gives the true centre and half size; without one, a half size of 1 by 2 around
// the transform stands in.
RoadSight::Car carOf(HeroManager& hero) {
    if (const BoxCollider2D* box = hero.boxTrigger()) {
        const Rect bounds = box->worldShape().bounds();
        return {bounds.center(), bounds.size() * 0.5f};
    }
    return {hero.transform().position(), {1, 2}};
}

}  // namespace

// Gaps do not matter, as the last id won is kept: with levels 1 to 5 and 7 won, an active level of
// 3 and 20 levels, the result is 8. With level 20 won, 21 is held to 20, and an empty table still
// gives 1.
int RoadRunPlayer::furthestLevel(const StoredSettings& settings, int levelCount) {
    int won = 0;
    for (int id = 1; id <= levelCount; ++id)
        if (settings.getInt(UserInfo::StarKey(id, GameOverWindow::kStars)) == 1) won = id;
    const int active = settings.getInt(UserInfo::ACTIVECHAPTER, 1);
    return std::clamp(std::max(active, won + 1), 1, std::max(1, levelCount));
}

RoadRunPlayer::Run RoadRunPlayer::play() {
    Run run;
    if (!openMenu()) return run;
    if (menuNumber("Canvas/Lives/Bar/Count") <= 0) {
        goHome();
        return run;
    }
    const int held = menuNumber("Canvas/Top/Coin");
    buyUpgrades();
    const int coins = menuNumber("Canvas/Top/Coin");
    // With 500 coins before the upgrades and 380 after, spent is 120 and the run's gain is counted
    // from 380.
    run.spent = held - coins;
    GetConfig& config = GetConfig::GetInst();
    run.level = furthestLevel(mHands.engine().settings(), config.scenesConfig().GetCount());
    if (startLevel(run.level)) {
        run.played = true;
        drive(run);
        // The counter is on the menu, so the gain is read only once the menu is back; otherwise
        // coins stays 0.
        if (leaveRun(run.ended)) run.coins = gained(coins, menuNumber("Canvas/Top/Coin"));
    }
    goHome();
    return run;
}

bool RoadRunPlayer::openMenu() {
    Engine& engine = mHands.engine();
    if (!mHands.inScene(MainUIManager::kHomeScene)) return false;
    // A first start asks for the language first; the self-play answers as a Chinese player.
    mHands.tap("Canvas/LanguageInit/Frame/Chinese");
    if (!mHands.tap("Canvas/Road")) return false;
    if (!waitForScene(MainUIManager::kMenuScene) || !MainUIManager::inst()) return false;
    // A profile with a best endless score and no nickname is asked for one; the self-play goes on without.
    constexpr int kSlideFrames = 30;
    const std::string nameWindow = std::string("Canvas/") + FirstNamePrompt::kWindow;
    // Two frames are enough to tell whether the window comes up; without it the menu is used at
    // once.
    if (mHands.waitUntil([&engine, &nameWindow] { return engine.scenes().find(nameWindow) != nullptr; }, 2)) {
        mHands.wait(kSlideFrames);
        mHands.tap(nameWindow + "/Panel/Close");
        mHands.wait(kSlideFrames);
    }
    return true;
}

void RoadRunPlayer::buyUpgrades() {
    constexpr int kSwapFrames = 50;  // the play and upgrade panels slide 0.3 s each
    constexpr int kMaxBuys = 24;
    if (!mHands.tap("Canvas/Play/Upgrade")) return;
    // The condition never holds, so the wait lasts its full count of frames.
    mHands.waitUntil([] { return false; }, kSwapFrames);
    // Prices and coins are read anew each round, since a purchase can change both; kMaxBuys bounds
    // the loop should they not change.
    for (int bought = 0; bought < kMaxBuys; ++bought) {
        const std::string* cheapest = nullptr;
        int cheapestPrice = 0;
        static const std::string kRows[] = {"Canvas/Upgrade/Info/MAINGUN", "Canvas/Upgrade/Info/LIFE"};
        for (const std::string& row : kRows) {
            const GameObject* buy = mHands.engine().scenes().find(row + "/Buy");
            if (!buy || !buy->activeInHierarchy()) continue;
            const std::string text = mHands.driver().text(row + "/Price/Text").value_or("");
            int price = 0;  // shown as "X" and the amount
            const size_t digits = text.find_first_of("0123456789");
            if (digits != std::string::npos) std::from_chars(text.data() + digits, text.data() + text.size(), price);
            // A label without digits leaves the price at 0 and its row is passed over. The strict
            // comparison gives equal prices to the main gun, which is listed first.
            if (price > 0 && (!cheapest || price < cheapestPrice)) cheapest = &row, cheapestPrice = price;
        }
        if (!cheapest || cheapestPrice > menuNumber("Canvas/Top/Coin")) break;
        if (!mHands.tap(*cheapest + "/Buy")) break;
        Log::info("RoadRunPlayer: upgraded " + *cheapest + " for " + std::to_string(cheapestPrice) + " coins");
    }
    mHands.tap("Canvas/Upgrade/Close");
    mHands.waitUntil([] { return false; }, kSwapFrames);
}

bool RoadRunPlayer::startLevel(int level) {
    // Levels count from 1, so 1 is taken off before dividing and added back after. If a chapter
    // had ten levels, level 10 would be chapter 1, level 10, and level 13 chapter 2, level 3.
    const int chapter = (level - 1) / MainUIManager::kLevelsPerChapter + 1;
    const int inChapter = (level - 1) % MainUIManager::kLevelsPerChapter + 1;
    const std::string chapterButton = "Canvas/MapSection/Chapters/Chapter" + std::to_string(chapter);
    const std::string levelButton = "Canvas/Section/Level" + std::to_string(inChapter);
    if (!mHands.tap("Canvas/Play/Start") || !mHands.tap(chapterButton) || !mHands.tap(levelButton)) {
        Log::warning("RoadRunPlayer: level " + std::to_string(level) + " could not be picked");
        return false;
    }
    return waitForScene(MainUIManager::kBattleScene) && HeroManager::Inst();
}

// Works frame by frame until a result window shows, the hero is gone, the hands are closed or the
// time is up. Except for the first of these, run.ended stays false, which sends leaveRun through
// the pause window.
void RoadRunPlayer::drive(Run& run) {
    mSight.reset();
    mVideoTried.reset();
    SceneManager& scenes = mHands.engine().scenes();
    const double start = mHands.minutes();
    Vec2 target{0, RoadSteering::kHomeY};
    std::optional<int> blood;
    while (!mHands.closed() && mHands.minutes() - start < kMaxRunMinutes) {
        HeroManager* hero = HeroManager::Inst();
        if (!hero) break;
        if (shownResultWindow(scenes)) {
            run.ended = true;
            break;
        }
        // The first reading has nothing to compare with and is no hit. A fall from 5 to 3 between
        // two looks counts once, and a rise does not count.
        if (blood && hero->curblood() < *blood) ++run.hits;
        blood = hero->curblood();
        if (GameObject* window = openWindow(scenes, {"Canvas/Relife", "Canvas/RelifeSimple"})) {
            revive(*window);
            continue;
        }
        if (driving(hero->curGameState())) steer(target);
        mHands.wait(1);
    }
    // The finger is taken off the road before the buttons of the next window are tapped.
    mHands.lift();
    run.won = HeroManager::CurrentState() == State::SUCCESS;
    run.pickups = mSight.caught();
    run.minutes = mHands.minutes() - start;
}

// Needs a live HeroManager, which drive has checked in the same frame. The look comes before the
// steering test so that pickups are counted with the finger off the road too. target keeps the
// last choice, which RoadSteering weighs in the next one.
void RoadRunPlayer::steer(Vec2& target) {
    HeroManager* hero = HeroManager::Inst();
    const RoadSight::Car car = carOf(*hero);
    mSight.look(car, mHands.engine().time().deltaTime());
    if (!mSteering) return;
    target = RoadSteering::target(mSight.things(), car, target);
    RoadSteering::steer(mHands, target);
}

// Called again by drive for as long as the window stays open. mVideoTried remembers the window
// whose video was taken, so if that same window is still there afterwards, the call goes on to
// Cancel or Next. When neither can be tapped a frame is let pass, as drive skips its own wait
// after this call.
void RoadRunPlayer::revive(GameObject& window) {
    if (mHands.tap(window.find("Panel/Continue"))) return;
    if (mVideoTried.get() != &window && mHands.tap(window.find("Panel/Movie"))) {
        mVideoTried = &window;
        watchVideo();
        return;
    }
    if (!mHands.tap(window.find("Panel/Cancel")) && !mHands.tap(window.find("Panel/Next"))) mHands.wait(1);
}

void RoadRunPlayer::watchVideo() {
    SceneManager& scenes = mHands.engine().scenes();
    // The overlay needs a few frames to appear; without them the wait below could find none and
    // end before the video began.
    mHands.wait(kSettleFrames);
    mHands.waitUntil([&] { return !scenes.findObjectOfType<AdOverlay>(); }, AutoPlayHands::kVideoFrames);
}

// A run marked ended whose window is gone also takes the pause route. True means the menu scene
// has opened, not merely that the button was tapped.
bool RoadRunPlayer::leaveRun(bool ended) {
    SceneManager& scenes = mHands.engine().scenes();
    GameObject* window = shownResultWindow(scenes);
    const bool left = ended && window ? mHands.tap(window->find("Panel/Main"))
                                      : mHands.tap("Canvas/Top/Pause") && mHands.tap("Canvas/Zanting/Panel/Home");
    if (!left) Log::warning("RoadRunPlayer: the run could not be left");
    return left && waitForScene(MainUIManager::kMenuScene);
}

// Does nothing outside the menu scene, so play can call it even after a run that could not be
// left.
void RoadRunPlayer::goHome() {
    if (mHands.inScene(MainUIManager::kMenuScene) && mHands.tap("Canvas/Top/Home"))
        waitForScene(MainUIManager::kHomeScene);
}

int RoadRunPlayer::gained(int before, int after) {
    // Widened before subtracting: from -2000000000 to 2000000000 the difference is 4000000000,
    // which int cannot hold, and the result is 2147483647.
    const long long difference = static_cast<long long>(after) - before;
    return static_cast<int>(
        std::clamp<long long>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoadRunPlayer::menuNumber(const char* path) {
    const std::optional<std::string> text = mHands.driver().text(path);
    int number = 0;
    // Parsing starts at the first character and stops at the first that is no digit, so a label
    // such as "X250" has no number here; buyUpgrades looks for the digits of its prices itself.
    // For the lives, the 0 returned means no run is played.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc()) {
        Log::warning(std::string("RoadRunPlayer: no number on ") + path);
        return 0;
    }
    return number;
}

bool RoadRunPlayer::waitForScene(const char* name) {
    const bool loaded = mHands.waitUntil([&] { return mHands.inScene(name); }, kRoadSceneFrames);
    // These frames pass whether or not the scene opened, giving a new screen time before its first
    // tap.
    mHands.wait(kSettleFrames);
    return loaded;
}

}  // namespace gb
