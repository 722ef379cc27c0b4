/*
 * Builds the main menu scene in code: the showroom, top bar, play panel, level map and level list,
 * all under one canvas. The helpers create the objects, connect the buttons to MainUIManager or
 * the map's CarSceneManager, and collect in one Widgets struct the pointers the menu needs later.
 * Creation order matters, because later siblings are drawn over earlier ones and some helpers
 * capture sections built by others.
 */
#include "road/MainSceneBuilder.h"

#include <string>

#include "core/GetLanguage.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/EscapeKeyButton.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "progression/AchievementWindowBuilder.h"
#include "progression/FirstNamePrompt.h"
#include "progression/SignDot.h"
#include "road/CarSceneManager.h"
#include "road/DrageMap.h"
#include "road/InitScript.h"
#include "road/LevelItem.h"
#include "road/LifeTimeText.h"
#include "road/MainUIManager.h"
#include "road/MenuGift.h"
#include "road/MenuSection.h"
#include "road/RoadCarArt.h"
#include "road/RoadUi.h"
#include "services/AdsTest.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr int kChapters = 6;
constexpr Color kAsphalt = Color::hex(0x2E3440);
constexpr Color kRoad = Color::hex(0x434C5E);
constexpr Color kLevelColor = Color::hex(0x6B7A90);
constexpr Color kMapBand = Color::hex(0x16202C);

// The objects that live across scenes: the lives keeper and the loading manager (configuration tables).
void ensureStartObjects(SceneManager& scenes) {
    InitScript::Ensure(scenes);
    LoadingManager::Ensure(scenes);
}

// The ground, road and dashes take no raycasts, so they do not catch taps or drags. The road is
// 2400 long, more than the 1920 layout height, so its ends stay out of view on taller screens up
// to that length.
void buildBackground(GameObject& canvas) {
    GameObject& ground = RoadUi::box(canvas, "Background", {0, 0}, {1080, 1920}, kAsphalt);
    ground.rectTransform()->stretch();
    ground.getComponent<Image>()->setRaycastTarget(false);
    GameObject& road = RoadUi::box(ground, "Road", {0, 0}, {560, 2400}, kRoad);
    road.getComponent<Image>()->setRaycastTarget(false);
    // Eleven dashes from -1000 to 1000. Each is 110 long on a step of 200, which leaves gaps of
    // 90.
    for (int i = -5; i <= 5; ++i)
        RoadUi::box(road, "Dash", {0, 200.0f * static_cast<float>(i)}, {18, 110}, Color::hex(0xE5E9F0, 0.6f))
            .getComponent<Image>()
            ->setRaycastTarget(false);
}

// Builds the header and the lives row below it. The texts given here, such as "0" and "5/5", are
// placeholders; the labels go into the widgets so that the menu can fill them.
void buildTopBar(GameObject& canvas, MainUIManager& menu, MainUIManager::Widgets& w) {
    GameObject& bar = RoadUi::anchoredBox(canvas, "Top", {0.5f, 1}, {0, -100}, {1040, 170}, RoadUi::kPanel, 40);
    RoadUi::button(bar, "Home", GetLanguage::Text(TextKey::homePage, "主页"), {-390, 0}, {220, 110}, RoadUi::kDim, 38)
        .onClick()
        .addListener(menu, [&menu] { menu.ClickHome(); });
    RoadUi::moneyIcon(bar, "CoinIcon", "Coin", {-200, 0}, 70);
    w.myMoney = &RoadUi::label(bar, "Coin", "0", {-80, 0}, {170, 80}, 44, RoadUi::kInk, true);
    RoadUi::moneyIcon(bar, "DiamondIcon", "Diamond", {50, 0}, 66);
    w.myDiamondText = &RoadUi::label(bar, "Diamond", "0", {160, 0}, {170, 80}, 44, RoadUi::kInk, true);
    RoadUi::button(bar, "Setting", GetLanguage::Text(TextKey::setting, "设置"), {400, 0}, {180, 110}, RoadUi::kDim, 38)
        .onClick()
        .addListener(menu, [&menu] { menu.ClickSetting(); });

    GameObject& lives = RoadUi::anchoredBox(canvas, "Lives", {0.5f, 1}, {-170, -260}, {700, 110}, RoadUi::kPanel, 30);
    RoadUi::moneyIcon(lives, "Heart", "Life", {-300, 0}, 76);
    GameObject& track = RoadUi::box(lives, "Bar", {-60, 0}, {340, 44}, Color::hex(0x111820), 22);
    GameObject& fill = RoadUi::box(track, "Fill", {0, 0}, {340, 44}, Color::hex(0xE63946), 22);
    w.lifeSlider = fill.getComponent<Image>();
    w.lifeCount = &RoadUi::label(track, "Count", "5/5", {0, 0}, {340, 44}, 34, RoadUi::kInk, true);
    // This label carries its own LifeTimeText, which updates it every frame, so it needs no entry
    // in the widgets.
    RoadUi::label(lives, "Timer", "", {220, 0}, {200, 80}, 40, RoadUi::kAccent, true)
        .gameObject()
        .addComponent<LifeTimeText>();
    RoadUi::button(lives, "Add", "+", {320, 0}, {70, 70}, RoadUi::kGo, 48).onClick().addListener(menu, [&menu] {
        menu.ClickStore(3);
    });

    GameObject& badge =
        RoadUi::anchoredBox(canvas, "Name", {0.5f, 1}, {360, -260}, {300, 90}, Color::hex(0x3B82F6), 45);
    w.nameObj = &badge;
    w.nameText = &RoadUi::label(badge, "Text", "", {0, 0}, {280, 80}, 36, RoadUi::kInk, true);
}

// The car picture gets no sprite here. It is handed over through the widgets and keeps its aspect
// ratio inside the 260 by 416 box whatever picture is set.
void buildShowroom(GameObject& canvas, MainUIManager::Widgets& w) {
    RoadUi::label(canvas, "Title", GetLanguage::Text(TextKey::roadMode, "公路战斗"), {0, 540}, {1000, 150}, 110,
                  RoadUi::kAccent, true);
    GameObject& car = RoadUi::box(canvas, "Car", {0, 130}, {260, 416}, Color::white());
    Image& picture = *car.getComponent<Image>();
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    w.showroomCar = &picture;
}

// The free-gift button beside the car, shown by its MenuGift while the gift video can play.
void buildGiftButton(GameObject& canvas) {
    // The component sits on the canvas and not on the button, so hiding the button does not switch
    // off the code that shows it again.
    MenuGift& gift = canvas.addComponent<MenuGift>();
    Button& button = RoadUi::button(canvas, "Gift", GetLanguage::Text(TextKey::gift, "礼物"), {390, 330}, {200, 200},
                                    Color::hex(0xD9480F), 36);
    // Relies on RoadUi::button naming its caption child "Text". The caption moves to the lower
    // part of the 200-unit button to leave the middle to the icon.
    RectTransform& caption = *button.gameObject().findChild("Text")->rectTransform();
    caption.setAnchoredPosition({0, -62});
    caption.setSizeDelta({190, 60});
    GameObject& icon = RoadUi::box(button.gameObject(), "Icon", {0, 22}, {120, 120}, Color::white());
    Image& picture = *icon.getComponent<Image>();
    picture.setSprite(Engine::current().resources().sprite(RoadCarArt::kMenuAtlas, "Gift"));
    picture.setPreserveAspect(true);
    // The icon lies over the button, so it must let taps through to it.
    picture.setRaycastTarget(false);
    button.onClick().addListener(gift, [&gift] { gift.ClickGift(); });
    gift.setGiftObj(&button.gameObject());
}

GameObject& bottomPanel(GameObject& canvas, std::string name) {
    GameObject& panel = RoadUi::anchoredBox(canvas, std::move(name), {0.5f, 0}, {0, 0}, {1080, 700}, RoadUi::kPanel, 0);
    // With the pivot and the anchor both at the bottom centre, position {0, 0} puts the panel's
    // lower edge on the bottom of the canvas.
    panel.rectTransform()->setPivot({0.5f, 0});
    return panel;
}

// The listeners keep references to the menu and the map section, so both must live as long as
// these buttons. The map section therefore has to exist before this panel is built, although it is
// drawn above it.
void buildPlayPanel(GameObject& canvas, MainUIManager& menu, MainUIManager::Widgets& w, MenuSection& map) {
    GameObject& panel = bottomPanel(canvas, "Play");
    w.playObj = &panel;
    RoadUi::button(panel, "Start", GetLanguage::Text(TextKey::roadPlay, "开始游戏"), {0, 230}, {700, 160}, RoadUi::kGo,
                   60)
        .onClick()
        .addListener(menu, [&menu, &map] { menu.mapOpen(map); });
    // Gets no listener here; the button itself is handed to the menu through the widgets.
    Button& finity = RoadUi::button(panel, "Finity", GetLanguage::Text(TextKey::roadEndless, "无尽模式"), {0, 50},
                                    {700, 130}, Color::hex(0xD9480F), 50);
    w.btn_Finity = &finity;

    struct Entry {
        const char* name;
        TextKey key;
        const char* chinese;
        void (*open)(MainUIManager&);
    };
    // One row of the table makes one round button. The lambdas capture nothing, so they convert to
    // plain function pointers and the table can be constexpr. The names are also the object names
    // looked up below.
    static constexpr Entry kEntries[] = {
        {"Store", TextKey::store, "商店", [](MainUIManager& m) { m.ClickStore(0); }},
        {"SignIn", TextKey::signIn, "签到", [](MainUIManager& m) { m.ClickCreateWindowStr("SignIn"); }},
        {"Achievement", TextKey::awards, "成就", [](MainUIManager& m) { m.ClickCreateWindowStr("Achievement"); }},
        {"Upgrade", TextKey::upgrade, "升级", [](MainUIManager& m) { m.ClickUpgrade(); }},
        {"ChangeCar", TextKey::changeCar, "换车", [](MainUIManager& m) { m.ClickCreateWindowStr("ChangeCar"); }},
    };
    // The five buttons stand at -400, -200, 0, 200 and 400. Each is 180 wide, so 20 is left
    // between them.
    float x = -400;
    for (const Entry& entry : kEntries) {
        auto open = entry.open;
        Button& button = RoadUi::button(panel, entry.name, GetLanguage::Text(entry.key, entry.chinese), {x, -150},
                                        {180, 180}, RoadUi::kDim, 30);
        // The caption keeps inside the round face: the square the circle holds, wrapped to two lines if need be.
        button.gameObject().findChild("Text")->rectTransform()->setSizeDelta({150, 130});
        button.onClick().addListener(menu, [&menu, open] { open(menu); });
        x += 200;
    }
    // Dots on the entries that have something to claim.
    AchievementWindowBuilder::AddMenuEntries(*panel.findChild("Achievement"));
    // Found by the name in the table above; renaming that entry without changing this lookup
    // breaks the dereference.
    GameObject& signIn = *panel.findChild("SignIn");
    // Half of the 180-unit button is 90, so a 40-unit dot centred at 65 sits in the upper right
    // corner and ends 5 inside the edges.
    GameObject& signDot = RoadUi::box(signIn, "Red", {65, 65}, {40, 40}, Color::hex(0xE63946), 20);
    signIn.addComponent<SignDot>().setDot(&signDot);
#if GB_DEVELOPER
    // These two buttons exist only when GB_DEVELOPER is set to a nonzero value.
    RoadUi::button(panel, "Reset", GetLanguage::Text(TextKey::resetButton, "重置"), {-440, -300}, {160, 70},
                   Color::hex(0x7F1D1D), 30)
        .onClick()
        .addListener(menu, [&menu] { menu.Chongzhi(); });
    RoadUi::button(panel, "Rich", "+$", {440, -300}, {160, 70}, Color::hex(0x14532D), 30)
        .onClick()
        .addListener(menu, [&menu] { menu.AddDiamond(); });
#endif
}

// The level map: one row per chapter across the screen's width, winding left and right, its caption above it.
constexpr float kLevelPitch = 200;
constexpr float kRowPitch = 300;
// The x of a row's outermost levels. With five levels per chapter this is 200 * 4 / 2 = 400, so a
// row runs from -400 to 400 around the map's centre.
constexpr float kRowEnd = kLevelPitch * (MainUIManager::kLevelsPerChapter - 1) / 2;

// Rows climb from the bottom: the first chapter is at -200 and the sixth at 1300.
float rowY(int row) {
    return -200.0f + kRowPitch * static_cast<float>(row);
}

// Ids start at 1. Even rows run left to right and odd rows right to left, so neighbouring levels
// stay next to each other across a bend. With five per chapter, level 5 is at (400, -200) and
// level 6 right above it at (400, 100), while level 7 has row 1 and column 1, so x index 3, and
// lands at (200, 100).
Vec2 levelPosition(int id) {
    const int row = (id - 1) / MainUIManager::kLevelsPerChapter, column = (id - 1) % MainUIManager::kLevelsPerChapter;
    const int x = row % 2 == 0 ? column : MainUIManager::kLevelsPerChapter - 1 - column;
    return {-kRowEnd + kLevelPitch * static_cast<float>(x), rowY(row)};
}

// The section must already have its MenuSection, which is dereferenced for the back button. The
// level items are children of the map, which is a child of the section, and that is the depth at
// which LevelItem looks for the CarSceneManager added here.
void buildLevelMap(GameObject& section, MainUIManager& menu) {
    CarSceneManager& manager = section.addComponent<CarSceneManager>();
    // Anchored low, so the selected level's row sits above the info panel with the rows after it in view.
    GameObject& map = RoadUi::anchoredBox(section, "Map", {0.5f, 0.23f}, {0, 0}, {1080, 4700}, Color::hex(0x3F6B3A));
    // The map is as wide as the screen: it scrolls up and down only.
    DrageMap& drag = map.addComponent<DrageMap>();
    drag.minX = drag.maxX = 0;
    for (int row = 0; row < kChapters; ++row) {
        const float y = rowY(row);
        RoadUi::box(map, "Road", {0, y}, {2 * kRowEnd, 40}, kRoad).getComponent<Image>()->setRaycastTarget(false);
        // Joins a row to the next one at the end where the path turns: right after even rows, left
        // after odd ones. It is centred halfway between the two rows and as long as their
        // distance, and the last row gets none.
        if (row + 1 < kChapters)
            RoadUi::box(map, "Bend", {row % 2 == 0 ? kRowEnd : -kRowEnd, y + kRowPitch / 2}, {40, kRowPitch}, kRoad)
                .getComponent<Image>()
                ->setRaycastTarget(false);
        RoadUi::label(map, "Chapter", GetLanguage::Format(TextKey::chapterNumber, "第{0}章", {std::to_string(row + 1)}),
                      {0, y + 125}, {600, 70}, 44, RoadUi::kAccent, true);
    }
    Resources& resources = Engine::current().resources();
    GameObject& arrow = RoadUi::box(map, "Arrow", {0, 0}, {90, 110}, Color::white());
    // The negative pivot lifts the arrow off its position: its lower edge is 0.7 * 110 = 77 above
    // the point. Placed on a level's centre, it therefore just clears the button's radius of 75.
    arrow.rectTransform()->setPivot({0.5f, -0.7f});
    arrow.getComponent<Image>()->setSprite(resources.sprite(RoadCarArt::kMenuAtlas, "Arrow"));
    arrow.getComponent<Image>()->setRaycastTarget(false);
    // The object's name has to be the plain number, because LevelItem reads its level from it. Ids
    // run on across chapters, so six chapters of five give 1 to 30.
    for (int id = 1; id <= kChapters * MainUIManager::kLevelsPerChapter; ++id) {
        GameObject& item = RoadUi::box(map, std::to_string(id), levelPosition(id), {150, 150}, kLevelColor, 75);
        // Has to be on the same object as the LevelItem, which looks for it at start to add its
        // tap listener.
        item.addComponent<Button>();
        Text& name = RoadUi::label(item, "Name", "", {0, 0}, {150, 150}, 52, RoadUi::kInk, true);
        GameObject& lock = RoadUi::box(item, "Lock", {48, -48}, {70, 70}, Color::white());
        lock.getComponent<Image>()->setRaycastTarget(false);
        // Hidden by default; LevelItem gives it a sprite and shows it when the level is locked.
        lock.setActive(false);
        item.addComponent<LevelItem>().setWidgets(item.getComponent<Image>(), lock.getComponent<Image>(), &name);
    }

    // Opaque bands behind the header with the chapter tabs and behind the info panel: the map scrolls under
    // them without its levels or captions showing in the gaps (nor being tapped there).
    RoadUi::anchoredBox(section, "TopBand", {0.5f, 1}, {0, -170}, {1080, 340}, kMapBand);
    // Reaches 300 up from the bottom edge, which covers the info panel below, lying between 30 and
    // 290. The top band covers 340, enough for the header (15 to 185) and the chapter tabs (200 to
    // 320).
    RoadUi::anchoredBox(section, "BottomBand", {0.5f, 0}, {0, 150}, {1080, 300}, kMapBand);
    GameObject& header = RoadUi::anchoredBox(section, "Header", {0.5f, 1}, {0, -100}, {1040, 170}, RoadUi::kPanel, 40);
    RoadUi::label(header, "Title", GetLanguage::Text(TextKey::levelMap, "关卡地图"), {60, 0}, {700, 110}, 56,
                  RoadUi::kAccent, true);
    // Taken by reference for the back listener, which passes this same section to mapClose.
    MenuSection& sectionAnimator = *section.getComponent<MenuSection>();
    Button& back = RoadUi::button(header, "Back", GetLanguage::Text(TextKey::back, "返回"), {-400, 0}, {200, 110},
                                  RoadUi::kDim, 40);
    back.onClick().addListener(menu, [&menu, &sectionAnimator] { menu.mapClose(sectionAnimator); });
    back.gameObject().addComponent<EscapeKeyButton>();

    GameObject& info = RoadUi::anchoredBox(section, "Info", {0.5f, 0}, {0, 160}, {1040, 260}, RoadUi::kPanel, 40);
    Text& infoText = RoadUi::label(info, "MatchInfo", "", {-200, 40}, {600, 90}, 48, RoadUi::kInk, true);
    // The "locked" note starts hidden and is handed to the manager together with the other
    // widgets.
    GameObject& earn = RoadUi::label(info, "Earn", GetLanguage::Text(TextKey::locked, "未解锁"), {-200, -60}, {600, 70},
                                     38, RoadUi::kAccent)
                           .gameObject();
    earn.setActive(false);
    RoadUi::button(info, "Go", GetLanguage::Text(TextKey::goButton, "开始"), {330, 0}, {300, 150}, RoadUi::kGo, 52)
        .onClick()
        .addListener(manager, [&manager] { manager.ClickPlaySelected(); });
    // The lock sprite must be in place before the level items start, because they ask the manager
    // for it then.
    manager.setWidgets({&infoText, &earn, &arrow, resources.sprite(RoadCarArt::kMenuAtlas, "Lock")});
}

// Needs the finished level list, since every tab opens it. The row is added to the map section
// after the bands, so it is drawn over the top band.
void buildChapterButtons(GameObject& mapSection, MainUIManager& menu, MenuSection& levels) {
    GameObject& row =
        RoadUi::anchoredBox(mapSection, "Chapters", {0.5f, 1}, {0, -260}, {1040, 120}, RoadUi::kPanel, 30);
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        // Six tabs on a step of 172 run from -430 to 430. At 164 wide they leave gaps of 8 and
        // span 1024 of the row's 1040.
        Button& tab = RoadUi::button(row, "Chapter" + std::to_string(chapter),
                                     GetLanguage::Format(TextKey::chapterNumber, "第{0}章", {std::to_string(chapter)}),
                                     {-430.0f + 172.0f * static_cast<float>(chapter - 1), 0}, {164, 90}, RoadUi::kDim);
        // One line, smaller where the caption is long ("Chapter 6").
        Text& caption = *tab.gameObject().findChild("Text")->getComponent<Text>();
        caption.setWrap(false);
        caption.rectTransform()->setSizeDelta({150, 90});
        RoadUi::fitToWidth(caption, 36);
        // The chapter is captured by value, as the loop variable is gone when the tab is tapped.
        // Its number goes to the menu before the level list opens.
        tab.onClick().addListener(menu, [&menu, &levels, chapter] {
            menu.sectionOpen(chapter);
            menu.sectionOpen(levels);
        });
    }
}

// Child 0 the title, children 1..5 the level buttons (each labelled by its first child), then the close button.
MenuSection& buildLevelSection(GameObject& canvas, MainUIManager& menu) {
    // Dark enough that the map's chapter captions do not read through the level list.
    GameObject& section = RoadUi::box(canvas, "Section", {0, 0}, {1080, 1920}, Color::hex(0x000000, 0.85f));
    section.rectTransform()->stretch();
    MenuSection& animator = section.addComponent<MenuSection>();
    RoadUi::label(section, "Title", GetLanguage::Text(TextKey::selectLevel, "选择关卡"), {0, 560}, {1000, 120}, 64,
                  RoadUi::kAccent, true);
    // Buttons go down from 230 to -450 in steps of 170, and the close button at -620 continues the
    // same step. The number passed on tap counts within a chapter, from 1 to 5, unlike the ids on
    // the map.
    for (int level = 1; level <= MainUIManager::kLevelsPerChapter; ++level) {
        RoadUi::button(section, "Level" + std::to_string(level), "", {0, 400.0f - 170.0f * static_cast<float>(level)},
                       {600, 140}, RoadUi::kGo, 56)
            .onClick()
            .addListener(menu, [&menu, level] { menu.ClickPlay(level); });
    }
    Button& close =
        RoadUi::button(section, "Close", GetLanguage::Text(TextKey::back, "返回"), {0, -620}, {420, 120}, RoadUi::kDim);
    close.onClick().addListener(menu, [&menu, &animator] { menu.sctionClose(animator); });
    close.gameObject().addComponent<EscapeKeyButton>();
    // The list starts closed and appears when a chapter tab opens it.
    section.setActive(false);
    return animator;
}

}  // namespace

void MainSceneBuilder::build(Scene& scene) {
    SceneManager& scenes = Engine::current().scenes();
    ensureStartObjects(scenes);
    scene.createObject("Main Camera").addComponent<Camera>();
    SoundManager::AddTo(scene);
    scene.createObject("AdsTest").addComponent<AdsTest>();  // banner, revive and store videos
    GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
    canvas.addComponent<Canvas>();
    MainUIManager& menu = canvas.addComponent<MainUIManager>();
    canvas.addComponent<FirstNamePrompt>();
    // Gathers the pointers while the helpers run and is moved into the menu once complete.
    MainUIManager::Widgets widgets;

    buildBackground(canvas);
    buildShowroom(canvas, widgets);
    buildGiftButton(canvas);
    buildTopBar(canvas, menu, widgets);

    // Created early because the play panel's start button captures its MenuSection. Its contents
    // follow further down.
    GameObject& mapSection = RoadUi::box(canvas, "MapSection", {0, 0}, {1080, 1920}, kAsphalt);
    mapSection.rectTransform()->stretch();
    MenuSection& map = mapSection.addComponent<MenuSection>();
    buildPlayPanel(canvas, menu, widgets, map);
    GameObject* upgrade = Engine::current().resources().instantiate("UI/Upgrade", &canvas, false);
    widgets.upgradeObj = upgrade;
    // Puts the map above the play panel and the upgrade object, which were added after it. The
    // level list is created later still and so covers the map.
    mapSection.setAsLastSibling();
    buildLevelMap(mapSection, menu);
    MenuSection& levels = buildLevelSection(canvas, menu);
    // Comes after buildLevelSection, because the tabs capture the section it returns.
    buildChapterButtons(mapSection, menu, levels);
    mapSection.setActive(false);

    // Added last, so that the tip is drawn over the map and the level list.
    widgets.tipText = &RoadUi::label(canvas, "Tip", "", {0, -200}, {900, 120}, 48, RoadUi::kAccent, true);
    // The struct is moved from here, so every widget has to be filled in before this call.
    menu.setWidgets(std::move(widgets));
}

}  // namespace gb
