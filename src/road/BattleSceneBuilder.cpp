/*
 * Assembles the whole battle scene in code: services, camera, backdrops, road with enemy spawn
 * places, player car and head-up display. Each step returns what a later one needs: the camera rig
 * waits for the car it follows, and the display takes the list of backdrops. World objects are
 * placed in world units with explicit sorting orders, while everything under "Canvas" is laid out
 * in canvas units from anchors. The display's parts are gathered in one Widgets value and handed
 * over when all of them exist.
 */
#include "road/BattleSceneBuilder.h"

#include <string>

#include "core/GetLanguage.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/VerticalLayoutGroup.h"
#include "road/AICarBorn.h"
#include "road/BattleArt.h"
#include "road/BossHud.h"
#include "road/CameraManager.h"
#include "road/CameraShake.h"
#include "road/DistanceManager.h"
#include "road/HeroManager.h"
#include "road/InitScript.h"
#include "road/MatchUIManger.h"
#include "road/Road.h"
#include "road/RoadProps.h"
#include "road/RoadUi.h"
#include "road/ShadowMove.h"
#include "road/SmoothSteering.h"
#include "services/AdsTest.h"
#include "services/CloudTable.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;
constexpr const char* kHudAtlas = "Atals/RoadHud";
constexpr Color kCaption = Color::hex(0xA9B4C6);

// The camera sees 22 units above its centre, so with the rig at height 0 the spawn places lie 4
// units above the top edge, out of sight.
constexpr float kSpawnY = 26;
// The backdrops use order -20, the road -10 and the speed glow 9, and the battle's templates go up
// to 20, so new world sprites must stay below 100.
constexpr int kHudOrder = 100;

// The size is in world units and replaces the sprite's own: the road picture is 2600 wide but is
// drawn 26 wide.
SpriteRenderer& picture(GameObject& object, const std::string& name, Vec2 size, int order) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setSprite(Engine::current().resources().sprite(BattleArt::kBattleAtlas, name));
    renderer.setSize(size);
    renderer.setSortingOrder(order);
    return renderer;
}

// The follower sits on the rig and the shake on the camera below it, so each component has a
// transform of its own. The rig's transform is returned because the car to follow does not exist
// yet.
Transform& buildCamera(Scene& scene) {
    GameObject& rig = scene.createObject("CameraRig");
    GameObject& eye = rig.createChild("Main Camera");
    eye.addComponent<Camera>().setOrthographicSize(BattleSceneBuilder::kCameraHalfHeight);
    eye.addComponent<CameraShake>();
    return rig.addComponent<CameraManager>().transform();
}

std::vector<GameObject*> buildBackdrops(Scene& scene) {
    GameObject& scenes = scene.createObject("Scenes");
    std::vector<GameObject*> backdrops;
    // The names are both object names and sprite names in the battle atlas. Their order is the
    // order of the list given to the display.
    for (const char* name : {"Grass", "Desert", "Snow", "Autumn", "Dusk", "Ash"}) {
        GameObject& backdrop = scenes.createChild(name);
        picture(backdrop, name, {70, 50}, -20);
        backdrops.push_back(&backdrop);
    }
    return backdrops;
}

void buildRoad(Scene& scene) {
    GameObject& road = scene.createObject("Road");
    GameObject& first = road.createChild("Road0");
    GameObject& second = road.createChild("Road1");
    // The second tile stays at height 0 and the first stands exactly one tile length above it, so
    // the two meet without a gap. setRoadsTrans gets the upper tile first.
    first.transform().setLocalPosition({0, Road::kTileLength});
    for (GameObject* tile : {&first, &second}) picture(*tile, "RoadTile", {26, Road::kTileLength}, -10);
    road.addComponent<Road>().setRoadsTrans(&first, &second);
    scene.createObject("ShadowMove").addComponent<ShadowMove>();
    GameObject& enemies = scene.createObject("Enemies");
    for (int i = 0; i < 3; ++i) {
        GameObject& place = enemies.createChild("AICarBorn" + std::to_string(i));
        // i - 1 centres the three places on the road: x is -7, 0 and 7.
        place.transform().setLocalPosition({7.0f * static_cast<float>(i - 1), kSpawnY});
        place.addComponent<AICarBorn>();
    }
}

GameObject& buildHero(Scene& scene) {
    GameObject& hero = scene.createObject("Hero");
    hero.transform().setPosition({0, BattleSceneBuilder::kHeroStartY});
    auto& box = hero.addComponent<BoxCollider2D>();
    box.setIsTrigger(true);
    // The box is a little smaller than the 3 by 4.8 body picture, 0.2 units less on each side, so
    // a hit needs a small real overlap with the car.
    box.setSize({2.6f, 4.4f});
    GameObject& glow = hero.createChild("SpeedUpEffect");
    // Order 9 puts the glow just under the car body, which is drawn at 10. It starts switched off,
    // and HeroManager receives it below.
    picture(glow, "SpeedGlow", {4.5f, 7.5f}, 9);
    glow.setActive(false);
    auto& manager = hero.addComponent<HeroManager>();
    manager.setSpeedUpEffectObj(&glow);
    hero.addComponent<SmoothSteering>();
    return hero;
}

// The marks hang from the bar's top edge, so y = 0 is the top and -kBarLength the bottom. Both
// star marks begin at the top and the car's mark at the bottom.
void buildProgress(GameObject& canvas) {
    GameObject& bar = RoadUi::anchoredBox(canvas, "Progress", {1, 0.5f}, {-50, -60}, {16, DistanceManager::kBarLength},
                                          Color::hex(0x111820, 0.8f), 8);
    // Scaling the bar scales its marks too, so positions along it can still be counted in
    // kBarLength units. The 70 wide star shows as 42.
    bar.transform().setLocalScale(0.6f);
    const Sprite* star = Engine::current().resources().sprite(RoadProps::kPropsAtlas, "Star");
    auto mark = [&bar, star](const char* name, Vec2 size) {
        GameObject& object = RoadUi::anchoredBox(bar, name, {0.5f, 1}, {0, 0}, size, Color::white());
        object.getComponent<Image>()->setSprite(star);
        // The marks are decoration and must not catch touches.
        object.getComponent<Image>()->setRaycastTarget(false);
        return object.rectTransform();
    };
    RectTransform* first = mark("FirstStar", {70, 70});
    RectTransform* finish = mark("Finish", {90, 90});
    GameObject& car =
        RoadUi::anchoredBox(bar, "Car", {0.5f, 1}, {0, -DistanceManager::kBarLength}, {56, 56}, RoadUi::kAccent, 28);
    // Both marks were made with the grey star; the gold one goes along so that DistanceManager can
    // swap it in.
    bar.addComponent<DistanceManager>().setWidgets(
        first, finish, car.rectTransform(), Engine::current().resources().sprite(RoadProps::kPropsAtlas, "ActiveStar"));
}

// The pause section, hidden until the pause button: resume, play again, back to the menu.
GameObject& buildPauseSection(GameObject& canvas, MatchUIManger& hud) {
    GameObject& section = canvas.createChild("Zanting", GameObject::Kind::Ui);
    section.rectTransform()->stretch();
    // Unlike the decorations, this full-screen image does not give up its raycast target, so it
    // can hold back touches meant for what lies behind it.
    section.addComponent<Image>().setColor(Color::hex(0x000000, 0.6f));
    GameObject& panel = RoadUi::box(section, "Panel", {0, 0}, {800, 820}, RoadUi::kPanel, 48);
    RoadUi::label(panel, "Title", GetLanguage::Text(TextKey::pause, "暂停"), {0, 300}, {700, 120}, 64, RoadUi::kAccent,
                  true);
    // Describes one button. The member pointer lets a single loop build and connect all three.
    struct Action {
        const char* name;
        std::string caption;
        float y;
        Color color;
        void (MatchUIManger::*click)();
    };
    // The centres are 180 apart and the buttons 130 high, which leaves gaps of 50.
    for (const Action& a :
         {Action{"Resume", GetLanguage::Text(TextKey::resume, "继续"), 110, RoadUi::kGo, &MatchUIManger::ClickResume},
          Action{"Again", GetLanguage::Text(TextKey::restartButton, "重来"), -70, RoadUi::kAccent,
                 &MatchUIManger::ClickMain},
          Action{"Home", GetLanguage::Text(TextKey::menuButton, "菜单"), -250, RoadUi::kDim,
                 &MatchUIManger::ClickReturn}}) {
        Button& button = RoadUi::button(panel, a.name, a.caption, {0, a.y}, {480, 130}, a.color);
        // The member pointer is copied because the list entry is gone after the loop. The display
        // is held by reference; button and display belong to the same canvas.
        button.onClick().addListener(hud, [&hud, click = a.click] { (hud.*click)(); });
    }
    section.setActive(false);
    return section;
}

// The boss's health bar beside the car's, and the warning when it comes.
void buildBossHud(GameObject& canvas) {
    // Measured around their centres, the car's bar spans -480 to 80 and this one 100 to 500, so 20
    // units remain between them. Widening either one means moving the other.
    GameObject& bar =
        RoadUi::anchoredBox(canvas, "BossBar", {0.5f, 1}, {300, -200}, {400, 44}, Color::hex(0x111820), 22);
    bar.getComponent<Image>()->setRaycastTarget(false);
    // The fill has the bar's full size, so a full bar covers its dark background.
    Image& fill = *RoadUi::box(bar, "Fill", {0, 0}, {400, 44}, Color::hex(0x9B5DE5), 22).getComponent<Image>();
    fill.setRaycastTarget(false);
    RoadUi::label(bar, "Name", "BOSS", {0, 0}, {400, 44}, 32, RoadUi::kInk, true);
    GameObject& warning = RoadUi::box(canvas, "BossWarning", {0, 260}, {1080, 200}, Color::hex(0xB00020, 0.7f));
    warning.getComponent<Image>()->setRaycastTarget(false);
    RoadUi::label(warning, "Text", "BOSS", {0, 0}, {1000, 190}, 150, RoadUi::kInk, true);
    // BossHud sits on the canvas and not on the warning or the bar, so switching either of them
    // off does not stop it.
    canvas.addComponent<BossHud>().setWidgets(&warning, &bar, &fill);
}

// One figure of the top bar: its icon, its caption above and its value below. Returns the value's label, which
// takes the figure's name.
Text& figure(GameObject& top, const char* name, const Sprite* icon, const std::string& caption, float x, float width,
             const std::string& value) {
    // The icon's centre lies half the icon plus a gap of 6 left of the text box. For the coins,
    // -355 - 80 - 30 - 6 = -471: the icon spans -501 to -441 and the text starts at -435. The top
    // bar's left edge is at -520, so there is little room to grow.
    constexpr float kIcon = 60;
    GameObject& iconObject = RoadUi::box(top, std::string(name) + "Icon", {x - width / 2 - kIcon / 2 - 6, 0},
                                         {kIcon, kIcon}, Color::white());
    Image& image = *iconObject.getComponent<Image>();
    image.setSprite(icon);
    image.setRaycastTarget(false);
    Text& label = RoadUi::label(top, std::string(name) + "Label", caption, {x, 34}, {width, 40}, 26, kCaption);
    // Captions come from the language table and differ in length, while the box width is fixed.
    RoadUi::fitToWidth(label, label.fontSize());
    return RoadUi::label(top, name, value, {x, -18}, {width, 64}, MatchUIManger::kFigureFontSize, RoadUi::kInk, true);
}

void buildHud(Scene& scene, const std::vector<GameObject*>& backdrops) {
    GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
    // Above every road sprite, explosions included: a car shot beside the top bar bursts under it.
    canvas.addComponent<Canvas>().setSortingOrder(kHudOrder);
    // The display is added before its parts because the buttons' listeners need a reference to it.
    auto& hud = canvas.addComponent<MatchUIManger>();
    canvas.addComponent<CloudTable>();  // the summary's leaderboard update
    MatchUIManger::Widgets w;
    w.scenes = backdrops;
    GameObject& top = RoadUi::anchoredBox(canvas, "Top", {0.5f, 1}, {0, -90}, {1040, 150}, RoadUi::kPanel, 40);
    Resources& art = Engine::current().resources();
    w.dollorCountText = &figure(top, "Coin", art.sprite("Atals/Money", "Coin"),
                                GetLanguage::Text(TextKey::coin, "金币"), -355, 160, "X0");
    // figure names the icon after the figure plus "Icon", so this lookup depends on the name
    // "Coin" passed above.
    w.coinIcon = top.findChild("CoinIcon");
    // The score is built by hand because it has no icon and uses a different colour and font size
    // from the other figures.
    Text& scoreLabel = RoadUi::label(top, "ScoreLabel", GetLanguage::Text(TextKey::score, "得分"), {-200, 34},
                                     {120, 40}, 26, kCaption);
    RoadUi::fitToWidth(scoreLabel, scoreLabel.fontSize());
    w.scoreText = &RoadUi::label(top, "Score", "0", {-200, -18}, {120, 64}, 44, RoadUi::kAccent, true);
    w.timeText = &figure(top, "Time", art.sprite(kHudAtlas, "Time"), GetLanguage::Text(TextKey::runTime, "时间"), -10,
                         120, "0.00");
    w.distanceText = &figure(top, "Distance", art.sprite(kHudAtlas, "Distance"),
                             GetLanguage::Text(TextKey::distance, "距离"), 260, 220, "0.00KM");
    Button& pause = RoadUi::button(top, "Pause", "II", {450, 0}, {110, 110}, RoadUi::kDim, 48);
    pause.onClick().addListener(hud, [&hud] { hud.zantingjiemianOpen(nullptr); });

    GameObject& blood =
        RoadUi::anchoredBox(canvas, "Blood", {0.5f, 1}, {-200, -200}, {560, 44}, Color::hex(0x111820), 22);
    w.blood = blood.getComponent<Image>();
    // The fill is a child of the dark frame and has the same size, so the display gets the frame
    // and the fill separately.
    w.bloodtiao = RoadUi::box(blood, "Fill", {0, 0}, {560, 44}, Color::hex(0xE63946), 22).getComponent<Image>();
    // A time strip is 300 by 90, so the column is one strip wide, and four strips take 360 of its
    // 420 units.
    GameObject& strips = RoadUi::anchoredBox(canvas, "Strips", {0, 1}, {190, -420}, {300, 420}, Color::clear());
    strips.addComponent<VerticalLayoutGroup>();
    w.timeStripParent = &strips;
    // Only the top bar keeps catching touches. The strips' column is clear but large and would
    // otherwise block touches over the road without anything to see there.
    for (GameObject* object : {&top, &blood, &strips})
        if (auto* image = object->getComponent<Image>()) image->setRaycastTarget(object == &top);
    buildProgress(canvas);
    buildBossHud(canvas);
    // Added after the bars, as the last child of the canvas, since it is meant to cover them.
    w.zanting = &buildPauseSection(canvas, hud);
    // Comes last, when every pointer in the set has been filled.
    hud.setWidgets(w);
}

}  // namespace

// The order matters from the camera on: the rig needs the car, and the display needs the
// backdrops.
void BattleSceneBuilder::build(Scene& scene) {
    SceneManager& scenes = Engine::current().scenes();
    InitScript::Ensure(scenes);
    LoadingManager::Ensure(scenes);
    SoundManager::AddTo(scene);
    scene.createObject("AdsTest").addComponent<AdsTest>();  // banner, revive and store videos
    Transform& rig = buildCamera(scene);
    const std::vector<GameObject*> backdrops = buildBackdrops(scene);
    buildRoad(scene);
    GameObject& hero = buildHero(scene);
    // buildCamera has just put a CameraManager on the rig, so the lookup finds it.
    rig.gameObject().getComponent<CameraManager>()->setHero(&hero.transform());
    buildHud(scene, backdrops);
}

}  // namespace gb
