/*
 * Builds the object trees of the level-up panel, the new-car panel, the car showcase and the gift
 * box, and registers one factory for each. The first two share the helpers frame, reel, wonSkill
 * and rewards, which create widgets and store pointers to them in the panel's public fields; the
 * panel works through those fields. The animations are clips made in code, and two of them carry a
 * named event that passes control back to the object's component. Sprites and sounds come from the
 * current engine's resources, so an engine must be current when a factory runs.
 */
#include "merge/CelebrationTemplates.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/Text.h"
#include "engine/VerticalLayoutGroup.h"
#include "merge/BOX01.h"
#include "merge/FadeGroup.h"
#include "merge/ScrollLottery.h"
#include "merge/SkillDraw.h"
#include "merge/SkillItem.h"
#include "merge/TafangActiveNewCar.h"
#include "merge/TafangLevelUp.h"
#include "merge/TafangNewCarShow.h"
#include "merge/UiBuild.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

constexpr const char* kGiftAtlas = "Atals/TafangGift";
// The reel's cells are laid out with the lottery's own pitch, so a scroll by whole pitches lands
// on whole cells.
constexpr float kPitch = ScrollLottery::kCellPitch;
constexpr Color kDiamond = Color::hex(0x7FD6FF);
constexpr float kBoxFlight = 14;  // seconds the gift box takes to cross the screen
// Places in a reward area: the coin and diamond amounts, the plain claim and the video claim.
constexpr Vec2 kCoinsAt{-190, 100}, kDiamondsAt{210, 100}, kClaimAt{-200, -80}, kVideoAt{200, -80};

// A pop-in over `duration`, then an optional event.
std::shared_ptr<AnimatorController> showController(const char* event = nullptr, float eventTime = 0) {
    AnimatorController::State state;
    state.name = "Show";
    state.clip.name = "Show";
    // The scale keys end at 0.25 seconds, so 0.3 covers the pop. A later event stretches the clip:
    // with an event at 0.8 the clip lasts 0.8, which keeps the event inside it.
    state.clip.duration = std::max(0.3f, eventTime);
    // Grows from 0.85 slightly past full size to 1.04 and settles at 1.
    state.clip.scale.key(0, {0.85f, 0.85f}).key(0.12f, {1.04f, 1.04f}).key(0.25f, {1, 1});
    if (event) state.clip.addEvent(eventTime, event);
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(std::move(state));
    return controller;
}

// A full-screen dim layer that takes every touch, the panel and its dialog "Window".
template <class T>
GameObject& frame(GameObject& root, T*& panel, Vec2 size, const std::string& title, float titleY) {
    root.rectTransform()->stretch();
    root.addComponent<Image>().setColor(Color::hex(0x000000, 0.7f));
    // T follows from the type of the caller's pointer, which is null until this line sets it. The
    // root owns the component; the returned window is where the caller puts its content.
    panel = &root.addComponent<T>();
    GameObject& window = UiBuild::image(root, "Window", {0, 0}, size, UiBuild::kPanel, 40).gameObject();
    UiBuild::label(window, "Title", {0, titleY}, {800, 100}, title, 68, UiBuild::kGold).setBold(true);
    return window;
}

// The panel's reel `Skills` with its cells `skills`: a frame, a one-cell window and the strip of nine cells,
// which starts one pitch above the window so that the strip at (0, -pitch) shows its first cell.
template <class T>
Image& reel(GameObject& parent, Vec2 centre, Text& info, T& panel) {
    Image& frame = UiBuild::image(parent, "Skills", centre, {300, 250}, UiBuild::kGold, 30);
    frame.setRaycastTarget(false);
    GameObject& window =
        UiBuild::image(frame.gameObject(), "Window", {0, 0}, {kPitch + 40, kPitch}, UiBuild::kPanelDark, 16)
            .gameObject();
    window.getComponent<Image>()->setRaycastTarget(false);
    // The strip is nine cells high and the window one, so the mask is what hides the other cells.
    window.addComponent<RectMask>();
    GameObject& move = window.createChild("Move", GameObject::Kind::Ui);
    RectTransform& strip = *move.rectTransform();
    // The window is one pitch high, so an anchor at 2 lies one pitch above its top edge, and the
    // pivot hangs the strip from there by its own top. At y = 0 the first cell therefore sits just
    // above the window and the second fills it; moving down by one pitch brings the first into
    // view.
    strip.setAnchors({0.5f, 2});
    strip.setPivot({0.5f, 1});
    strip.setSizeDelta({kPitch, kPitch * SkillDraw::kCells});
    move.addComponent<VerticalLayoutGroup>();
    // Entry i of the list has to be cell i of the strip, so the list is emptied before the cells
    // are added in order.
    panel.skills.clear();
    for (int i = 0; i < SkillDraw::kCells; ++i) {
        Image& cell = UiBuild::image(move, "Cell" + std::to_string(i), {0, 0}, {kPitch, kPitch}, Color::white());
        cell.setPreserveAspect(true);
        cell.gameObject().addComponent<SkillItem>();
        panel.skills.emplace_back(&cell.gameObject().addComponent<Button>());
    }
    ScrollLottery& lottery = frame.gameObject().addComponent<ScrollLottery>();
    AudioSource& rolling = frame.gameObject().addComponent<AudioSource>();
    rolling.setClip(Engine::current().resources().audioClip("Sounds/lotterySound"));
    // The rolling sound loops because a spin can outlast the clip; it is only set up here, and the
    // lottery receives the source below.
    rolling.setLoop(true);
    // Settled by the panel type at compile time: true for TafangLevelUp, false for
    // TafangActiveNewCar.
    lottery.isLeveleUp = std::is_same_v<T, TafangLevelUp>;
    lottery.move = &strip;
    lottery.skillInfoText = &info;
    lottery.audioSource = &rolling;
    // The panel gets the outer frame, so hiding or fading it takes the window and the strip along.
    panel.Skills = &frame;
    return frame;
}

// The panel's rewards: coins and diamonds, the plain claim (its label into `claim`) and the video button that
// doubles them (into `video`).
template <class T>
void rewards(GameObject& window, float y, T& panel, Handle<Button> T::*video, Handle<Text> T::*claim) {
    // The two panels name their button and label fields differently, so the callers pass pointers
    // to members that say where to store them. The other fields used here have the same name in
    // both panels.
    GameObject& area = UiBuild::rect(window, "Rewards", {0, y}, {860, 400});
    Text& coins = UiBuild::label(area, "CoinReward", kCoinsAt, {300, 90}, "X0", 56, UiBuild::kGold);
    UiBuild::currencyBefore(coins, "Coin", 70);
    panel.CoinRewardText = &coins;
    Text& diamonds = UiBuild::label(area, "DiamondReward", kDiamondsAt, {280, 90}, "X0", 56, kDiamond);
    UiBuild::currencyBefore(diamonds, "Diamond", 66);
    panel.DiamondRewardText = &diamonds;
    Button& plain = UiBuild::button(area, "Clam", kClaimAt, UiBuild::kRewardButton,
                                    GetLanguage::Text(TextKey::claim, "领取"), 44, UiBuild::kPlainButton);
    // The lookup relies on UiBuild::button keeping its label in a child object named "Text".
    panel.*claim = plain.gameObject().findChild("Text")->getComponent<Text>();
    panel.*video = &UiBuild::button(area, "Video", kVideoAt, UiBuild::kRewardButton,
                                    GetLanguage::Text(TextKey::doubleClaim, "双倍领取"), 44, UiBuild::kVideoButton);
    // The group sits on the whole area, so the amounts and both buttons fade together.
    panel.Rewards = &area.addComponent<FadeGroup>();
}

// The framed tray under a reward area at y, captioned, with the empty places its amounts and buttons fade into
// once a skill is won, so the panel shows from the start what is to come.
void rewardTray(GameObject& window, float y) {
    constexpr Vec2 kTray{820, 440};
    constexpr Color kPlace = UiBuild::kPanel;
    // The tray is centred 10 above the reward area and its places are shifted 10 down to make up
    // for it. With y = -410 the coin amount is at -410 + 100 = -310, and its place at -400 + 90 =
    // -310.
    GameObject& tray = UiBuild::image(window, "RewardsTray", {0, y + 10}, kTray, UiBuild::kPanelDark, 30).gameObject();
    UiBuild::label(tray, "Caption", {0, kTray.y / 2 - 40}, {kTray.x - 80, 56},
                   GetLanguage::Text(TextKey::reward, "奖励"), 40, Color::hex(0xB8C2D6));
    const Vec2 offset{0, -10};
    for (Vec2 at : {kCoinsAt, kDiamondsAt}) UiBuild::image(tray, "AmountPlace", at + offset, {320, 96}, kPlace, 48);
    for (Vec2 at : {kClaimAt, kVideoAt})
        UiBuild::image(tray, "ButtonPlace", at + offset, UiBuild::kRewardButton, kPlace, 39);
    std::vector<Image*> images;
    // The tray is decoration only; turning off its images as touch targets keeps them from taking
    // taps meant for the reward buttons over them.
    tray.collectComponentsInChildren(images, true);
    for (Image* image : images) image->setRaycastTarget(false);
}

// The icon of the won skill, shown where the reel was.
Image& wonSkill(GameObject& window, const char* name, Vec2 centre) {
    Image& won = UiBuild::image(window, name, centre, {220, 220}, Color::white());
    won.setPreserveAspect(true);
    won.setRaycastTarget(false);
    // Hidden at first, because it shares its centre with the reel and would cover the spinning
    // cells.
    won.gameObject().setActive(false);
    return won;
}

std::unique_ptr<GameObject> buildLevelUp() {
    auto root = std::make_unique<GameObject>("TafangLevelUp", GameObject::Kind::Ui);
    TafangLevelUp* panel = nullptr;
    // Fills in `panel`, so it has to run before any line that uses the pointer.
    GameObject& w = frame(*root, panel, {900, 1300}, GetLanguage::Text(TextKey::levelUpTitle, "等级提升"), 560);
    UiBuild::image(w, "LVBack", {0, 420}, {150, 150}, UiBuild::kAccent, 75).setRaycastTarget(false);
    panel->LVText = &UiBuild::label(w, "LV", {0, 420}, {150, 150}, "1", 80);
    panel->LVText->setBold(true);
    panel->SkillText = &UiBuild::label(w, "SkillText", {0, 290}, {800, 70},
                                       GetLanguage::Text(TextKey::luckySkill, "幸运抽取新技能"), 44);
    // Made before the reel, which hands this label to the lottery for the skill's description.
    Text& info = UiBuild::label(w, "SkillInfo", {0, -40}, {800, 70}, "", 40, UiBuild::kAccent);
    reel(w, {0, 130}, info, *panel);
    panel->NewSkill = &wonSkill(w, "NewSkill", {0, 130});
    // The tray and the rewards must get the same y, or the amounts and buttons would miss their
    // places. The tray is created first, so it comes before the rewards among the window's
    // children.
    rewardTray(w, -410);
    rewards(w, -410, *panel, &TafangLevelUp::DoubleClamButton, &TafangLevelUp::ClamText);
    // No event is passed, so this panel gets the bare pop of 0.3 seconds.
    root->addComponent<Animator>().setController(showController());
    return root;
}

std::unique_ptr<GameObject> buildActiveNewCar() {
    auto root = std::make_unique<GameObject>("TafangActiveNewCar", GameObject::Kind::Ui);
    TafangActiveNewCar* panel = nullptr;
    GameObject& w = frame(*root, panel, {900, 1400}, GetLanguage::Text(TextKey::newCarTitle, "解锁新战车"), 610);
    panel->window = w.rectTransform();
    // Returns a pointer so that the result can go straight into a panel field. The images have no
    // sprite yet; the panel supplies the cars.
    auto car = [&w](const char* name, Vec2 centre, float size) {
        Image& image = UiBuild::image(w, name, centre, {size, size}, Color::white());
        image.setPreserveAspect(true);
        image.setRaycastTarget(false);
        return &image;
    };
    // The row reads as a sum: two old cars of size 150, a plus, an equals sign and the new car,
    // larger at 260.
    panel->OldCarImage01 = car("OldCar01", {-320, 420}, 150);
    UiBuild::label(w, "Plus", {-235, 420}, {60, 80}, "+", 60);
    panel->OldCarImage02 = car("OldCar02", {-150, 420}, 150);
    UiBuild::label(w, "Equals", {10, 420}, {120, 80}, "=", 72, UiBuild::kGold);
    panel->NewCarImage = car("NewCar", {230, 420}, 260);
    panel->SeletText = &UiBuild::label(w, "SeletText", {0, 250}, {800, 70},
                                       GetLanguage::Text(TextKey::carSkillDraw, "抽取战车技能"), 44);
    Text& info = UiBuild::label(w, "SkillInfo", {0, -80}, {800, 70}, "", 40, UiBuild::kAccent);
    // Unlike on the level-up panel, the reel's frame gets a FadeGroup here, so the reel can fade
    // as a whole.
    reel(w, {0, 90}, info, *panel).gameObject().addComponent<FadeGroup>();
    panel->SkillReward = &wonSkill(w, "SkillReward", {0, 90});
    rewards(w, -420, *panel, &TafangActiveNewCar::ClamDoubleButton, &TafangActiveNewCar::ClamButtonText);
    // The "GetSkill" event fires at 0.8 seconds, well after the pop has settled at 0.25, so the
    // window is still when the panel hears of it.
    root->addComponent<Animator>().setController(showController("GetSkill", 0.8f));
    return root;
}

std::unique_ptr<GameObject> buildNewCarShow() {
    auto root = std::make_unique<GameObject>("TafangNewCarShow", GameObject::Kind::Ui);
    root->rectTransform()->stretch();
    root->addComponent<Image>().setColor(Color::hex(0x000000, 0.8f));
    // The button covers the full-screen root, so a tap anywhere counts. The rays, the car and the
    // level badge are no touch targets and leave the taps to it.
    root->addComponent<Button>();
    TafangNewCarShow& panel = root->addComponent<TafangNewCarShow>();
    Image& rays = UiBuild::image(*root, "Rays", {0, 140}, {1000, 1000}, Color::white());
    rays.setSprite(Engine::current().resources().sprite("Atals/TafangEffects", "showcaseRays"));
    rays.setRaycastTarget(false);
    panel.Rays = &rays.transform();
    UiBuild::label(*root, "Title", {0, 700}, {1000, 110}, GetLanguage::Text(TextKey::newCarTitle, "解锁新战车"), 72,
                   UiBuild::kGold)
        .setBold(true);
    Image& car = UiBuild::image(*root, "Car", {0, 140}, {560, 560}, Color::white());
    car.setPreserveAspect(true);
    car.setRaycastTarget(false);
    // The picture, level and name are only placed here; the panel fills them in for the car it
    // shows.
    panel.CarImage = &car;
    UiBuild::image(*root, "LevelBack", {-250, 380}, {140, 140}, UiBuild::kAccent, 70).setRaycastTarget(false);
    panel.LevelText = &UiBuild::label(*root, "Level", {-250, 380}, {140, 140}, "1", 76);
    panel.LevelText->setBold(true);
    panel.NameText = &UiBuild::label(*root, "Name", {0, -250}, {1000, 100}, "", 64);
    panel.NameText->setBold(true);
    UiBuild::label(*root, "Hint", {0, -420}, {1000, 70}, GetLanguage::Text(TextKey::tapToContinue, "点击继续"), 40,
                   Color::hex(0xB8C2D6));
    return root;
}

// The gift box crosses the screen from the right with a bob and closes itself at the far side.
std::shared_ptr<AnimatorController> flightController() {
    AnimatorController::State state;
    state.name = "Fly";
    state.clip.name = "Fly";
    state.clip.duration = kBoxFlight;
    constexpr int kBobs = 8;
    // Nine keys, one every 1.75 seconds, move the box 160 to the left each time. Even keys are low
    // and tilted by -8, odd ones 70 higher and tilted by 8: key 1 is at (-160, 70) and key 8 ends
    // at (-1280, 0).
    for (int i = 0; i <= kBobs; ++i) {
        const float t = kBoxFlight * static_cast<float>(i) / kBobs;
        state.clip.position.key(t, {-1280 * t / kBoxFlight, i % 2 == 0 ? 0.0f : 70.0f});
        state.clip.rotation.key(t, i % 2 == 0 ? -8.0f : 8.0f);
    }
    // Raised together with the last key; BOX01 registers a message of this name in awake and
    // closes on it.
    state.clip.addEvent(kBoxFlight, "ClosBoxPanel");
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(std::move(state));
    return controller;
}

std::unique_ptr<GameObject> buildGiftBox() {
    auto root = std::make_unique<GameObject>("BOX01", GameObject::Kind::Ui);
    RectTransform& rect = *root->rectTransform();
    rect.setAnchors({1, 0.5f});
    // Anchored to the right edge of the screen, the centre lies 100 beyond it; at a width of 200
    // the box starts just out of sight.
    rect.setAnchoredPosition({100, 380});
    rect.setSizeDelta({200, 200});
    Image& image = root->addComponent<Image>();
    image.setSprite(Engine::current().resources().sprite(kGiftAtlas, "BOX01"));
    root->addComponent<Button>();
    // BOX01 looks for the Button in awake and plays "Fly" on the Animator in onShow, so both have
    // to be on this same object.
    root->addComponent<BOX01>();
    Animator& animator = root->addComponent<Animator>();
    animator.setController(flightController());
    return root;
}

}  // namespace

void CelebrationTemplates::registerAll(Resources& resources) {
    // The paths are string views, so each is turned into a string of its own for the registration.
    resources.registerTemplate(std::string(TafangLevelUp::kTemplatePath), buildLevelUp);
    resources.registerTemplate(std::string(TafangActiveNewCar::kTemplatePath), buildActiveNewCar);
    resources.registerTemplate(std::string(TafangNewCarShow::kTemplatePath), buildNewCarShow);
    resources.registerTemplate(std::string(BOX01::kTemplatePath), buildGiftBox);
}

}  // namespace gb
