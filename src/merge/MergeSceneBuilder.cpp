/*
 * Builds the battle scene in code: the battle strip at the top, the garage below it and the button
 * bar at the bottom, all under one canvas, with later children drawn over earlier ones. The build
 * functions store the parts they create in TafangUIManager's fields, which is how the controller
 * reaches them. The controller is created inactive, filled, moved to the front and only then
 * activated. Slots and the top bar are not built with the scene but registered as templates, each
 * with a function that returns a finished object.
 */
#include "merge/MergeSceneBuilder.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/PanelManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "merge/BattleStripTemplates.h"
#include "merge/Door.h"
#include "merge/HomeSceneBuilder.h"
#include "merge/TafangBoostBadge.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangTopUI.h"
#include "merge/TafangUIManager.h"
#include "merge/UiBuild.h"
#include "services/AdsTest.h"
#include "services/CloudTable.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// Canvas coordinates: origin at the centre, y up, 1080 x 1920.
constexpr float kTop = 960;
constexpr float kTopBarBottom = 780;
constexpr float kZoneBottom = MergeSceneBuilder::kBattleZoneBottom - kTop;  // -410
// -410 + 40 = -370; both car parents sit at this height, so local y values of the two sides
// compare directly.
constexpr float kCarLine = kZoneBottom + 40;
// Enemies come down three lanes spread over the zone, each with its spawner and a missile launch point right
// under it, so a barrage clears every lane (an enemy no missile touches would drive on below the strip forever).
constexpr float kLaneX[] = {-340, 0, 340};
// Puts the spawn points at 780 - 170 = 610, about 100 below the control row's lower edge at 712.
constexpr float kSpawnBelowTop = 170;
// The row under the top bar holding the leaderboard button and the boost badges: low enough to read, high enough
// that an entering enemy's car stays below it (its health shows under the car).
constexpr float kControlRow = 64;
// 780 - 4 - 32 = 744, so the row spans 712 to 776 and leaves 4 units under the top bar.
constexpr float kControlRowY = kTopBarBottom - 4 - kControlRow / 2;
constexpr Vec2 kCell{190, 170};
// A dragged car that touches two slots at once and then leaves the first one has no slot under it (leaving any
// slot clears it), so the triggers stay small enough that a car never touches two slots of a column: half the
// car's height plus half the slot's is below the row pitch of 170 (7 to 10 slots have no row spacing).
constexpr Vec2 kSlotTrigger{70, 70};
// Vertically the reach is 45 + 35 = 80 from centre to centre, so touching two slots of a column
// would need a pitch under 160. Sideways it is 30 + 35 = 65, less than half of the 190 wide cell.
constexpr Vec2 kCarTrigger{60, 90};
constexpr Color kZone = Color::hex(0x303A4E);
constexpr Color kLane = Color::hex(0x46526B);
constexpr Color kSlot = Color::hex(0x1E2636);

std::unique_ptr<GameObject> buildDoor() {
    auto root = std::make_unique<GameObject>("Door", GameObject::Kind::Ui);
    root->rectTransform()->setSizeDelta(kCell);
    // Same layer as the scrap area in buildBottomBar; keep the two alike, as both are places a car
    // can be dropped on.
    root->setLayer(TafangDoorCar::kTableLayer);
    Image& back = root->addComponent<Image>();
    back.setColor(kSlot);
    back.setCornerRadius(24);
    root->addComponent<Button>();
    auto& trigger = root->addComponent<BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize(kSlotTrigger);
    Door& door = root->addComponent<Door>();

    Image& show = UiBuild::image(*root, "ShowCar", {0, 0}, {150, 150}, Color::hex(0xFFFFFF, 0.35f));
    show.setPreserveAspect(true);
    // The faint picture lies exactly where the car does, so it must not take touches meant for the
    // slot or the car.
    show.setRaycastTarget(false);
    Image& car = UiBuild::image(*root, "Car", {0, 0}, {150, 150}, Color::white());
    car.setPreserveAspect(true);
    auto& carTrigger = car.gameObject().addComponent<BoxCollider2D>();
    carTrigger.setIsTrigger(true);
    carTrigger.setSize(kCarTrigger);
    TafangDoorCar& doorCar = car.gameObject().addComponent<TafangDoorCar>();
    // Child of the car, not of the slot, so the number travels with a dragged car.
    Text& level = UiBuild::label(car.gameObject(), "Level", {-52, 52}, {56, 56}, "", 40, UiBuild::kGold);
    level.setBlankAllowed(true);  // a slot without a car
    level.setBold(true);

    door.car = &car;
    door.showCar = &show;
    door.doorCar = &doorCar;
    door.levelText = &level;
    // Only the images are switched off; the car's object stays active with its trigger and script.
    // A slot without a car therefore shows just its background.
    show.setEnabled(false);
    car.setEnabled(false);
    return root;
}

std::unique_ptr<GameObject> buildTopBar() {
    auto root = std::make_unique<GameObject>("TafangTopUI", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    TafangTopUI& top = root->addComponent<TafangTopUI>();
    // Children of the bar are placed from its centre: the bar spans 780 to 960, so y 0 inside it
    // is 870 on the canvas.
    GameObject& bar =
        UiBuild::image(*root, "Bar", {0, (kTop + kTopBarBottom) / 2}, {1080, kTop - kTopBarBottom}, UiBuild::kPanelDark)
            .gameObject();

    UiBuild::image(bar, "LVBack", {-460, 0}, {120, 120}, UiBuild::kAccent, 60);
    top.LVText = &UiBuild::label(bar, "LV", {-460, 0}, {120, 120}, "1", 56);
    top.LVText->setBold(true);
    UiBuild::image(bar, "ExpBack", {-230, -30}, {300, 36}, UiBuild::kPanel, 18);
    // Same rectangle as ExpBack and drawn over it, so the unfilled part lets the back show
    // through.
    Image& exp = UiBuild::image(bar, "Exp", {-230, -30}, {300, 36}, Color::hex(0x59D36B), 18);
    exp.setFillMethod(FillMethod::Horizontal);
    exp.setFillAmount(0);
    exp.setRaycastTarget(false);
    top.ExpImage = &exp;
    top.ExpText = &UiBuild::label(bar, "ExpText", {-230, -30}, {300, 36}, "0/50", 26);
    top.NameText = &UiBuild::label(bar, "Name", {-230, 30}, {300, 50}, "", 34);
    top.NameText->setBlankAllowed(true);  // a player without a nickname

    UiBuild::image(bar, "MoneyBack", {150, 0}, {300, 80}, UiBuild::kPanel, 40);
    UiBuild::currencyIcon(bar, "Coin", "Coin", {30, 0}, 56);
    top.MoneyText = &UiBuild::label(bar, "Money", {175, 0}, {220, 80}, "0", 44, UiBuild::kGold);
    UiBuild::image(bar, "DiamondBack", {410, 0}, {190, 80}, UiBuild::kPanel, 40);
    UiBuild::currencyIcon(bar, "Gem", "Diamond", {340, 0}, 52);
    top.DiamondText = &UiBuild::label(bar, "Diamond", {425, 0}, {140, 80}, "0", 40, Color::hex(0x7FD6FF));
    top.FPSText = &UiBuild::label(*root, "FPS", {460, 740}, {120, 30}, "", 22);
    top.FPSText->setBlankAllowed(true);  // nothing writes it

    Text& tip = UiBuild::label(*root, "Tip", {0, 0}, {900, 110}, "", 48);
    tip.setBold(true);
    UiBuild::image(tip.gameObject(), "Back", {0, 0}, {900, 110}, Color::hex(0x000000, 0.6f), 40)
        .setRaycastTarget(false);
    tip.gameObject().child(0)->setSiblingIndex(0);
    top.TipText = &tip;
    return root;
}

// The control row under the top bar, left to right: the speed boost's badge, the coin boost's badge and its
// seconds, the boost banner's resting place (it flies in), the leaderboard button.
void buildControlRow(GameObject& canvas, TafangUIManager& manager) {
    // Space is tight in this row: badge -532 to -468, its seconds up to -408, coin badge -385 to
    // -215, its seconds -210 to -110, ranking button 375 to 525. Check these edges before moving
    // or widening a part.
    Image& badge =
        UiBuild::image(canvas, "GameSpeed", {-500, kControlRowY}, {kControlRow, kControlRow}, Color::white());
    badge.setSprite(Engine::current().resources().sprite("Atals/TafangEffects", "boostBadge"));
    badge.setRaycastTarget(false);
    GameObject& gameSpeed = badge.gameObject();
    UiBuild::label(gameSpeed, "Text", {0, 0}, {56, 40}, "x2", 30).setBold(true);
    gameSpeed.addComponent<TafangBoostBadge>().secondsText =
        &UiBuild::label(gameSpeed, "Seconds", {62, 0}, {60, 44}, "", 32, Color::hex(0x90CAF9));
    gameSpeed.setActive(false);
    manager.gameSpeedImage = &gameSpeed;

    GameObject& coinBoost =
        UiBuild::image(canvas, "ContinueCoin", {-300, kControlRowY}, {170, kControlRow}, UiBuild::kGold, 30)
            .gameObject();
    // Read once during the build, unlike Home's bound labels, so a language change shows only
    // after the scene is built again.
    UiBuild::label(coinBoost, "Text", {0, 0}, {170, kControlRow}, GetLanguage::Text(TextKey::coinBoostMark, "金币x5"),
                   34, UiBuild::kPanelDark);
    coinBoost.setActive(false);
    manager.continueCoinEft = &coinBoost;
    manager.continueCoinTimeText =
        &UiBuild::label(canvas, "ContinueCoinTime", {-160, kControlRowY}, {100, 44}, "", 32, UiBuild::kGold);
    // A child of the canvas rather than of coinBoost, so hiding the badge does not hide it.
    manager.continueCoinTimeText->gameObject().setActive(false);

    manager.speedText = &UiBuild::label(canvas, "SpeedText", TafangUIManager::kSpeedTextFrom, {330, kControlRow},
                                        GetLanguage::Text(TextKey::speedBoosting, "加速中 x2"), 46, UiBuild::kAccent);
    manager.speedText->setBold(true);
    manager.speedText->gameObject().setActive(false);

    // The listener runs long after this function returns, so it keeps a handle and skips the call
    // if the manager is gone.
    Handle<TafangUIManager> handle = &manager;
    Button& ranking = UiBuild::button(canvas, "Ranking", {450, kControlRowY}, {150, kControlRow},
                                      GetLanguage::Text(TextKey::rankingButton, "排行"), 34);
    ranking.onClick().addListener([handle] {
        if (handle) handle->ClickRanking();
    });
}

void buildBattleZone(GameObject& canvas, TafangUIManager& manager) {
    // 780 + 410 = 1190, centred at y 185; the lane stripes are 40 shorter, leaving 20 free at each
    // end.
    const float height = kTopBarBottom - kZoneBottom;
    GameObject& zone =
        UiBuild::image(canvas, "BattleZone", {0, (kTopBarBottom + kZoneBottom) / 2}, {1080, height}, kZone)
            .gameObject();
    for (float x : kLaneX) UiBuild::image(zone, "Lane", {x, 0}, {10, height - 40}, kLane, 5).setRaycastTarget(false);
    zone.getComponent<Image>()->setRaycastTarget(false);

    GameObject& borns = UiBuild::rect(canvas, "AIBorns", {0, kTopBarBottom - kSpawnBelowTop}, {1080, 0});
    for (size_t i = 0; i < std::size(kLaneX); ++i)
        UiBuild::rect(borns, "AIBorn" + std::to_string(i), {kLaneX[i], 0}, {10, 10});
    // Called after the loop, since it works on the spawn points under the parent it is given.
    BattleStripTemplates::attachSpawners(borns);

    // Created after the zone and before MyCars, so enemy cars draw over the lanes and under
    // whatever MyCars holds.
    manager.aiCarsParent = &UiBuild::rect(canvas, "AICars", {0, kCarLine}, {1080, 0}).transform();
    GameObject& missiles = UiBuild::rect(canvas, "MissileBorn", {0, kZoneBottom + 10}, {1080, 0});
    for (float x : kLaneX) UiBuild::rect(missiles, "Launch", {x, 0}, {10, 10});
    manager.missileBornParent = &missiles.transform();
    manager.myCarsParent = &UiBuild::rect(canvas, "MyCars", {0, kCarLine}, {1080, 0}).transform();

    GameObject& counter =
        UiBuild::image(canvas, "WarCarCount", {420, kZoneBottom + 40}, {200, 64}, Color::hex(0x000000, 0.45f), 32)
            .gameObject();
    counter.getComponent<Image>()->setRaycastTarget(false);
    manager.warCarCountText = &UiBuild::label(counter, "Text", {0, 0}, {200, 64}, "0/4", 38);

    buildControlRow(canvas, manager);
}

void buildGarage(GameObject& canvas, TafangUIManager& manager) {
    // The bottom bar is 170 high, so the garage runs from -790 to -410, 380 units.
    const float bottom = -kTop + 170;
    GameObject& garage =
        UiBuild::image(canvas, "Garage", {0, (kZoneBottom + bottom) / 2}, {1080, kZoneBottom - bottom}, UiBuild::kPanel)
            .gameObject();
    garage.getComponent<Image>()->setRaycastTarget(false);
    // 360 high, exactly two rows of cells with the grid's spacing: 170 + 20 + 170.
    GameObject& doors = UiBuild::rect(garage, "Doors", {0, 0}, {1040, kZoneBottom - bottom - 20});
    auto& grid = doors.addComponent<GridLayoutGroup>();
    grid.setCellSize(kCell);
    grid.setSpacing({30, 20});
    grid.setFitContent(true);  // the grid stays centred in the garage
    manager.doorParent = &doors.transform();
}

void buildBottomBar(GameObject& canvas, TafangUIManager& manager) {
    const float y = -kTop + 85;
    GameObject& bar = UiBuild::image(canvas, "BottomBar", {0, y}, {1080, 170}, UiBuild::kPanelDark).gameObject();
    bar.getComponent<Image>()->setRaycastTarget(false);

    // Edges along the bar: Home -525 to -375, Shop -355 to -195, CreatCar -170 to 170, Speed 195
    // to 355, Scrap 375 to 525.
    UiBuild::button(bar, "Home", {-450, 0}, {150, 110}, GetLanguage::Text(TextKey::homeButton, "首页"), 38,
                    Color::hex(0x5A6478))
        .onClick()
        .addListener([] { Engine::current().scenes().loadScene(HomeSceneBuilder::kSceneName); });
    UiBuild::button(bar, "Shop", {-275, 0}, {160, 110}, GetLanguage::Text(TextKey::store, "商店"), 38)
        .onClick()
        .addListener([&manager] { manager.ClickShop(); });

    Button& build = UiBuild::button(bar, "CreatCar", {0, 0}, {340, 140}, "", 40, Color::hex(0x24408E));
    manager.creatCarButtonRect = build.gameObject().rectTransform();
    // The empty default label gives way to the picture, coin and price below. The lookup needs
    // UiBuild::button to name its label "Text".
    build.gameObject().findChild("Text")->setActive(false);
    Image& car = UiBuild::image(build.gameObject(), "CarImage", {-90, 0}, {130, 110}, Color::white());
    car.setPreserveAspect(true);
    car.setRaycastTarget(false);
    manager.carImage = &car;
    UiBuild::currencyIcon(build.gameObject(), "Coin", "Coin", {20, 0}, 44);
    manager.needMoneyText = &UiBuild::label(build.gameObject(), "NeedMoney", {95, 0}, {150, 110}, "0", 44);
    manager.needMoneyText->setBold(true);
    Handle<TafangUIManager> handle = &manager;
    build.onClick().addListener([handle] {
        if (handle) handle->CreateCar();
    });

    Button& speed = UiBuild::button(bar, "Speed", {275, 0}, {160, 110}, "", 38, Color::hex(0x2FA37A));
    manager.speedButtonRect = speed.gameObject().rectTransform();
    speed.gameObject().findChild("Text")->setActive(false);
    // SpeedImage is a label, whatever its name, and shares its rectangle with SpeedTime. The two
    // would overprint each other if both were visible, so SpeedTime starts hidden.
    GameObject& speedImage = UiBuild::label(speed.gameObject(), "SpeedImage", {0, 0}, {160, 110},
                                            GetLanguage::Text(TextKey::speedUp, "加速"), 38)
                                 .gameObject();
    manager.speedImage = &speedImage;
    manager.speedTimeText = &UiBuild::label(speed.gameObject(), "SpeedTime", {0, 0}, {160, 110}, "", 44);
    manager.speedTimeText->gameObject().setActive(false);
    speed.onClick().addListener([handle] {
        if (handle) handle->ClickSpeed();
    });

    GameObject& scrap = UiBuild::image(bar, "Scrap", {450, 0}, {150, 130}, Color::hex(0x8A3B3B), 30).gameObject();
    scrap.setLayer(TafangDoorCar::kTableLayer);
    // This trigger covers the whole picture, unlike a slot's 70 x 70 one. With the car's 60 x 90
    // it is met when the centres are less than 105 apart sideways and 110 vertically.
    auto& trigger = scrap.addComponent<BoxCollider2D>();
    trigger.setIsTrigger(true);
    trigger.setSize({150, 130});
    UiBuild::label(scrap, "Text", {0, 0}, {150, 130}, GetLanguage::Text(TextKey::scrapLabel, "回收"), 38);
}

// The build settings and the tables live across scenes; the ad manager serves the network they choose.
void buildServices(Scene& scene) {
    // Home makes the same Ensure calls; repeating them lets this scene be loaded without passing
    // through Home.
    UserConfig::Ensure();
    LoadingManager::Ensure(Engine::current().scenes());
    scene.createObject("AdsTest").addComponent<AdsTest>();
}

void buildMergeScene(Scene& scene) {
    buildServices(scene);
    scene.createObject("Main Camera").addComponent<Camera>().setOrthographicSize(5);
    SoundManager::AddTo(scene);
    GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
    canvas.addComponent<Canvas>();
    UiBuild::image(canvas, "Background", {0, 0}, {1080, 1920}, Color::hex(0x10141D)).setRaycastTarget(false);

    GameObject& controller = canvas.createChild("TafangUIManager", GameObject::Kind::Ui);
    // Kept inactive while the builders fill the manager's fields; activating it earlier would let
    // it run with parts unset.
    controller.setActive(false);
    TafangUIManager& manager = controller.addComponent<TafangUIManager>();
    controller.addComponent<CloudTable>();
    buildBattleZone(canvas, manager);
    buildGarage(canvas, manager);
    buildBottomBar(canvas, manager);

    // Above the garage, so a dragged car (moved under the controller) draws over every slot.
    controller.rectTransform()->stretch();
    controller.setAsLastSibling();
    // Added before the controller is activated, so MergePanels finds a panel manager if a window
    // is asked for right at the start.
    canvas.addComponent<PanelManager>();
    controller.setActive(true);
}

}  // namespace

void MergeSceneBuilder::registerTemplates(Resources& resources) {
    // Both builders return a detached object owned by the caller, complete with its links, so it
    // can be placed under any parent.
    resources.registerTemplate(Door::kTemplatePath, buildDoor);
    resources.registerTemplate(std::string(TafangTopUI::kTemplatePath), buildTopBar);
}

void MergeSceneBuilder::registerScene(SceneManager& scenes) {
    scenes.registerScene(kSceneName, buildMergeScene);
}

}  // namespace gb
