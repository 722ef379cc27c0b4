#include "app/GalleryEntries.h"

#include <array>
#include <string>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/LanguageInit.h"
#include "core/LanguageSwitch.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/PanelManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/MergePanels.h"
#include "merge/TafangAICar.h"
#include "merge/TafangLevelUp.h"
#include "merge/TafangUIManager.h"
#include "road/HeroManager.h"
#include "road/MainUIManager.h"
#include "road/MatchUIManger.h"
#include "road/RunEnd.h"
#include "road/UIManagerData.h"
#include "services/CloudPendingName.h"
#include "services/CloudService.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {
namespace {

constexpr const char* kMerge = "Tafang";
constexpr int kBattleFrames = 240;
// Long enough for the first enemy cars to come down the battle strip.
constexpr int kEnemyFrames = 1200;
// Filled once the time service answered.
constexpr const char* kFirstSignReward = "Canvas/SignIn/Panel/Items/Day0/Reward";
// Long enough for the level-up and new-car reels to stop.
constexpr int kReelFrames = 480;
// The per-car skill that raises a car's critical chance, and the opacity a damage number fades from at once.
constexpr int kCritSkill = 5;
constexpr float kFreshAlpha = 0.9f;

using Reach = std::function<bool(HeadlessDriver&)>;

// A profile past the tutorial that reached car 6, with a leaderboard name, money and diamonds.
void mergePlayer(StoredSettings& settings) {
    settings.setInt(UserInfo::STUDY, 6);
    settings.setString(UserInfo::USERNAME, "Racer");
    settings.setString(UserInfo::MYCOIN, "1250000");
    settings.setString(UserInfo::MYDIAMOND, "80");
    settings.setInt(UserInfo::ACTIVECARID, 6);  // the shop lists the cars reached so far
}

// A road player with coins, diamonds and a life short of the cap.
void roadPlayer(StoredSettings& settings) {
    settings.setInt(UserInfo::MYCOIN, 5200);
    settings.setInt(UserInfo::MYDIAMOND, 60);
    settings.setInt(UserInfo::Lifes, 4);
}

// The first four garage slots filled with the car ids; false without a controller or four slots.
bool fillGarage(HeadlessDriver& driver, const std::array<int, 4>& cars) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager || manager->doors.size() < cars.size()) return false;
    for (size_t i = 0; i < cars.size(); ++i)
        if (Door* door = manager->doors[i].get()) door->setCarID(cars[i]);
    driver.step();
    return true;
}

// A few cars in the garage and two of them on the battle strip.
bool garageWithCars(HeadlessDriver& driver) {
    return fillGarage(driver, {3, 3, 5, 1}) && driver.dragObject("Canvas/Garage/Doors/Door0/Car", {170, 300}) &&
           driver.dragObject("Canvas/Garage/Doors/Door2/Car", {370, 300});
}

// A player at level 7 (enemies that take a while to kill) with five slots and five places on the strip, whose
// car 3 has the critical chance skill.
void battlePlayer(StoredSettings& settings) {
    mergePlayer(settings);
    settings.setInt(UserInfo::EXPLV, 7);
    settings.setInt(UserInfo::DOORCOUNT, 5);
    settings.setInt(UserInfo::WARCARCOUNT, 5);
    settings.setInt(UserInfo::CarSkillKey(3), kCritSkill);
}

// Whether a damage number has just risen from a hit (still nearly opaque), a critical one when `critical`.
bool freshDamageNumber(bool critical) {
    const GameObject* cars = Engine::current().scenes().find("Canvas/MyCars");
    if (!cars) return false;
    for (const auto& effect : cars->children()) {
        const GameObject* number = effect->activeSelf() && effect->name() == "AttackedEft" ? effect->child(0) : nullptr;
        const Text* text = number ? number->getComponent<Text>() : nullptr;
        if (text && text->color().a > kFreshAlpha && text->text().ends_with('!') == critical) return true;
    }
    return false;
}

// Five war cars in their places fighting enemies on every lane, damage numbers rising from their hits (a critical
// one among them), one enemy just blown up.
bool battleUnderWay(HeadlessDriver& driver) {
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    if (!manager || manager->doors.size() < 5) return false;
    const int cars[] = {2, 3, 3, 4, 5};
    for (size_t i = 0; i < 5; ++i)
        if (Door* door = manager->doors[i].get()) door->setCarID(cars[i]);
    driver.step();
    for (int i = 0; i < 5; ++i)
        if (!driver.dragObject("Canvas/Garage/Doors/Door" + std::to_string(i) + "/Car", {270, 300})) return false;
    // The kills on the way may raise the level: its window is closed, the picture is of the strip.
    const auto enemiesOnEveryLane = [manager] {
        if (MergePanels::isLevelUpOpen()) PanelManager::current()->close<TafangLevelUp>();
        return manager->aiCars.size() >= 4;
    };
    if (!driver.stepUntil(enemiesOnEveryLane, 60 * 120)) return false;
    const auto numbersRising = [&enemiesOnEveryLane] {
        return enemiesOnEveryLane() && freshDamageNumber(true) && freshDamageNumber(false);
    };
    if (!driver.stepUntil(numbersRising, 60 * 60)) return false;
    Transform* doomed = manager->aiCars.front().get();
    TafangAICar* enemy = doomed ? doomed->getComponent<TafangAICar>() : nullptr;
    if (!enemy) return false;
    enemy->setCurBlood("0");
    return true;
}

// A player with an address, as the location service gives one.
void locatedPlayer(StoredSettings& settings) {
    mergePlayer(settings);
    settings.setString(UserInfo::ADDRESS, "中国_广东省_深圳市");
}

// The leaderboard once the player's row is registered, holds the name and money the game sends, and the board
// has answered.
bool rankingBoard(HeadlessDriver& driver) {
    UserInfo& player = DataInst<UserInfo>::Inst();
    if (!driver.settle([&player] { return !player.NimboObjectID().empty(); })) return false;
    if (CloudTable* client = player.nimbo()) {
        CloudRow name;
        name.set(GameScore::playername, player.UserName());
        client->updateRow(CloudTable::Gearbrawl, player.NimboObjectID(), name, nullptr, [](const CloudReply&) {});
    }
    player.UpdateRankingMoney();
    if (!driver.settle([] { return CloudService::shared().pending() == 0; })) return false;
    MergePanels::openRanking();
    return driver.settle([] { return CloudService::shared().pending() == 0; });
}

// The game sent to the background and brought back three hours later.
bool awayThreeHours(HeadlessDriver& driver) {
    driver.engine().setApplicationPaused(true);
    driver.setNow(GalleryEntries::kNow.addSeconds(3 * 3600));
    driver.engine().setApplicationPaused(false);
    return MergePanels::isOfflineOpen();
}

// Two equal cars joined in the garage: the burst over the slot a few frames in.
bool mergeTwoCars(HeadlessDriver& driver) {
    if (!fillGarage(driver, {4, 4, 2, 1})) return false;
    const auto target = driver.screenPoint("Canvas/Garage/Doors/Door0");
    return target && driver.dragObject("Canvas/Garage/Doors/Door1/Car", *target);
}

// War cars on the strip while the speed boost and the coin boost run: both badges in the row under the top bar.
bool boostedBattle(HeadlessDriver& driver) {
    if (!garageWithCars(driver)) return false;
    TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
    manager->setIsSpeed(true);
    manager->setIsContinueCoin(true);
    return manager->isSpeed() && manager->isContinueCoin();
}

GalleryEntry merge(std::string name, Reach reach, int settleFrames = 90,
                   std::function<void(StoredSettings&)> prepare = mergePlayer) {
    return {std::move(name), kMerge, std::move(prepare), std::move(reach), settleFrames};
}

// Lets the level-up reel stop and taps the one cell it leaves tappable: the won skill shows with the rewards.
bool pickLevelUpSkill(HeadlessDriver& driver) {
    constexpr std::string_view kStrip = "Canvas/Common/TafangLevelUp/Window/Skills/Window/Move";
    MergePanels::openLevelUp();
    driver.step(kReelFrames);
    const GameObject* strip = Engine::current().scenes().find(kStrip);
    if (!strip) return false;
    for (const auto& cell : strip->children()) {
        const Button* button = cell->getComponent<Button>();
        if (button && button->interactable()) return driver.tapObject(std::string(kStrip) + "/" + cell->name());
    }
    return false;
}

GalleryEntry mergePanel(std::string name, void (*open)()) {
    return merge(std::move(name), [open](HeadlessDriver&) {
        open();
        return true;
    });
}

MainUIManager* menu() {
    return MainUIManager::inst();
}

GalleryEntry road(std::string name, Reach reach, std::function<void(StoredSettings&)> prepare = roadPlayer) {
    return {std::move(name), MainUIManager::kMenuScene, std::move(prepare), std::move(reach), 90};
}

GalleryEntry roadWindow(std::string name, std::string window,
                        std::function<void(StoredSettings&)> prepare = roadPlayer) {
    return road(
        std::move(name), [window](HeadlessDriver&) { return menu() && menu()->ClickCreateWindow(window); },
        std::move(prepare));
}

// A road player who owns the first three cars and drives the third: the strip shows an owned car on its left
// and one sold for diamonds on its right.
void threeCarPlayer(StoredSettings& settings) {
    roadPlayer(settings);
    for (int car = 1; car <= 3; ++car) settings.setInt(UserInfo::CarKey(car), 1);
    settings.setInt(UserInfo::CAR, 3);
}

// A road player with a best endless score and no nickname: the menu asks for a name as it opens.
void unnamedPlayer(StoredSettings& settings) {
    roadPlayer(settings);
    settings.setInt(UserInfo::BESTSCORE, 1280);
}

bool firstNameShown(HeadlessDriver& driver) {
    return driver.stepUntil([] { return DataInst<UIManagerData>::Inst().IsOpen("SetName"); }, 10);
}

// The first-name window refusing a name: typed, sent by OK, the error line shown.
bool firstNameRefused(HeadlessDriver& driver) {
    if (!firstNameShown(driver)) return false;
    driver.step(30);  // slid in
    return driver.typeText("Canvas/SetName/Panel/Name/Input", "the admin") &&
           driver.tapObject("Canvas/SetName/Panel/OK") &&
           driver.stepUntil([&] { return !driver.text("Canvas/SetName/Panel/Name/Tip").value_or("").empty(); }, 10);
}

// The achievements window with one of its lists opened by its entry button.
GalleryEntry achievementList(std::string name, std::string entry) {
    return road(std::move(name), [entry](HeadlessDriver& driver) {
        if (!menu() || !menu()->ClickCreateWindow("Achievement")) return false;
        driver.step(60);  // slid in
        return driver.tapObject("Canvas/Achievement/Panel/" + entry);
    });
}

// From the menu into a battle: a numbered level, or the endless war.
bool enterBattle(HeadlessDriver& driver, bool endless) {
    if (!menu()) return false;
    endless ? menu()->ClickFinity() : menu()->ClickPlay(1);
    if (!driver.stepUntil([] { return HeroManager::Inst() != nullptr; }, 600)) return false;
    driver.step(kBattleFrames);
    return true;
}

GalleryEntry battle(std::string name, bool endless, std::function<bool()> then = {}) {
    return road(std::move(name),
                [endless, then](HeadlessDriver& driver) { return enterBattle(driver, endless) && (!then || then()); });
}

// Taps each object in turn, letting each scene but the last one opened load and settle.
bool tapInTurn(HeadlessDriver& driver, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (path != *paths.begin()) driver.step(60);
        if (!driver.tapObject(path)) return false;
    }
    return true;
}

// The start screen as first drawn after a way back from play, for a player of both modes.
GalleryEntry homeFrom(std::string name, std::string scene, Reach reach) {
    auto player = [](StoredSettings& settings) {
        mergePlayer(settings);
        roadPlayer(settings);
    };
    return {std::move(name), std::move(scene), player, std::move(reach), 0};
}

bool die() {
    HeroManager* hero = HeroManager::Inst();
    if (!hero) return false;
    hero->setCurblood(0);
    return true;
}

}  // namespace

const std::vector<GalleryEntry>& GalleryEntries::all() {
    static const std::vector<GalleryEntry> entries = {
        {"home", HomeSceneBuilder::kSceneName, {}, {}, 30},
        {"language-chooser",
         HomeSceneBuilder::kSceneName,
         {},
         [](HeadlessDriver& driver) {
             GameObject* canvas = driver.engine().scenes().find("Canvas");
             return canvas && driver.engine().resources().instantiate(std::string(LanguageInit::kTemplatePath), canvas);
         },
         30},

        homeFrom("home-from-merge", kMerge,
                 [](HeadlessDriver& driver) { return tapInTurn(driver, {"Canvas/BottomBar/Home"}); }),
        homeFrom("home-from-road", MainUIManager::kMenuScene,
                 [](HeadlessDriver& driver) { return tapInTurn(driver, {"Canvas/Top/Home"}); }),
        homeFrom("home-from-battle", MainUIManager::kMenuScene,
                 [](HeadlessDriver& driver) {
                     return enterBattle(driver, false) &&
                            tapInTurn(driver, {"Canvas/Top/Pause", "Canvas/Zanting/Panel/Home", "Canvas/Top/Home"});
                 }),
        homeFrom("home-after-language-switch", MainUIManager::kMenuScene,
                 [](HeadlessDriver& driver) {
                     const std::string language = driver.engine().settings().getString(UserInfo::LANGUAGE);
                     return LanguageSwitch::ChangeLanguage(language == UserInfo::ENGLISH ? UserInfo::KOREA
                                                                                         : UserInfo::ENGLISH) &&
                            LanguageSwitch::ChangeLanguage(language) && tapInTurn(driver, {"Canvas/Top/Home"});
                 }),

        merge("merge-scene", garageWithCars, kEnemyFrames),
        merge("merge-battle", battleUnderWay, 12, battlePlayer),
        merge(
            "merge-tip",
            [](HeadlessDriver&) {
                TafangUIManager* manager = GameInst<TafangUIManager>::Inst();
                if (manager) manager->SetGameTip(TafangUIManager::TipInfo::NOMONEY);
                return manager != nullptr;
            },
            20),
        {"merge-tutorial", kMerge, {}, {}, 90},
        mergePanel("merge-shop", MergePanels::openShop),
        merge("merge-skills",
              [](HeadlessDriver& driver) {
                  MergePanels::openShop();
                  driver.step(30);
                  return driver.tapObject("Canvas/Common/TafangShop/Window/OtherButton");
              }),
        mergePanel("merge-speed", MergePanels::openSpeed),
        mergePanel("merge-get-coin", MergePanels::openGetCoin),
        mergePanel("merge-continue-coin", MergePanels::openGetContinueCoin),
        mergePanel("merge-get-diamond", MergePanels::openGetDiamond),
        mergePanel("merge-more-car", MergePanels::openGetMoreCar),
        merge("merge-offline", awayThreeHours),
        merge(
            "merge-level-up",
            [](HeadlessDriver&) {
                MergePanels::openLevelUp();
                return true;
            },
            kReelFrames),
        merge("merge-level-up-picked", pickLevelUpSkill),
        merge(
            "merge-new-car",
            [](HeadlessDriver&) {
                MergePanels::openActiveNewCar(6);
                return true;
            },
            kReelFrames),
        merge("merge-burst", mergeTwoCars, 8),
        merge(
            "merge-showcase",
            [](HeadlessDriver&) {
                MergePanels::openNewCarShow(7);
                return true;
            },
            40),
        merge("merge-boost", boostedBattle, 60),
        mergePanel("merge-gift-box", MergePanels::openGiftBox),
        merge("merge-ranking", rankingBoard, 90, locatedPlayer),
        mergePanel("merge-nickname", MergePanels::openSetName),

        road("road-menu", {}),
        road("road-map", [](HeadlessDriver& driver) { return driver.tapObject("Canvas/Play/Start"); }),
        road("road-levels",
             [](HeadlessDriver& driver) {
                 if (!driver.tapObject("Canvas/Play/Start")) return false;
                 driver.step(60);  // the map slid in
                 return driver.tapObject("Canvas/MapSection/Chapters/Chapter1");
             }),
        road("road-upgrade",
             [](HeadlessDriver&) {
                 if (menu()) menu()->ClickUpgrade();
                 return menu() != nullptr;
             }),
        roadWindow("road-car-change", "ChangeCar"),
        roadWindow("road-car-change-owned", "ChangeCar", threeCarPlayer),
        road("road-first-name", firstNameShown, unnamedPlayer),
        road("road-first-name-refused", firstNameRefused, unnamedPlayer),
        roadWindow("road-no-name-tip", "NoNameTip"),
        road("road-store",
             [](HeadlessDriver&) {
                 if (menu()) menu()->ClickStore(0);
                 return menu() != nullptr;
             }),
        road("road-store-lives",
             [](HeadlessDriver&) {
                 if (menu()) menu()->ClickStore(MainUIManager::kLifeStore);
                 return menu() != nullptr;
             }),
        road("road-sign-in",
             [](HeadlessDriver& driver) {
                 return menu() && menu()->ClickCreateWindow("SignIn") &&
                        driver.settle([&] { return !driver.text(kFirstSignReward).value_or("").empty(); });
             }),
        achievementList("road-achievements", "Achievements"),
        achievementList("road-daily-objectives", "Daily"),
        roadWindow("road-settings", "Setting"),
        road(
            "road-settings-name-saving", [](HeadlessDriver&) { return menu() && menu()->ClickCreateWindow("Setting"); },
            [](StoredSettings& settings) {
                roadPlayer(settings);
                settings.setString(UserInfo::OBJECTID, "row1");
                settings.setString(UserInfo::NAME, "Racer");
                settings.setString(CloudPendingName::CLOUDPENDINGNAME, R"({"objectId":"row1","name":"Speedy"})");
            }),
        road(
            "road-no-lives",
            [](HeadlessDriver&) {
                if (menu()) menu()->ClickPlay(1);
                return DataInst<UIManagerData>::Inst().IsOpen("Store");
            },
            [](StoredSettings& settings) {
                roadPlayer(settings);
                settings.setInt(UserInfo::Lifes, 0);
            }),
        roadWindow("road-life-tip", "LifeTip"),
        roadWindow("road-no-diamond", "NoDiamondTip"),
        roadWindow("road-watch-ad", "WatchADTip"),

        battle("battle-level", false),
        battle("battle-endless", true),
        battle("battle-revive", false, die),
        battle("battle-result", false, [] { return RunEnd::GiveUp() != nullptr; }),
        battle("battle-summary", true, [] { return RunEnd::GiveUp() != nullptr; }),
        road("battle-boss",
             [](HeadlessDriver& driver) {
                 if (!enterBattle(driver, false) || !MatchUIManger::inst()) return false;
                 MatchUIManger::inst()->setDistance(8);
                 driver.step(40);
                 return HeroManager::Inst()->curGameState() == HeroManager::GameState::BOSS;
             }),
        road("battle-countdown",
             [](HeadlessDriver& driver) {
                 if (!enterBattle(driver, false) || !MatchUIManger::inst()) return false;
                 MatchUIManger::inst()->ClickPause();
                 driver.step(30);
                 if (!driver.tapObject("Canvas/Pause/Panel/Continue")) return false;
                 driver.step(80);
                 return driver.text("Canvas/321/Count").has_value();
             }),
        battle("battle-pause", false,
               [] {
                   if (MatchUIManger* hud = MatchUIManger::inst()) hud->ClickPause();
                   return MatchUIManger::inst() != nullptr;
               }),
    };
    return entries;
}

}  // namespace gb
