/*
 * Builds the four windows that can end or interrupt a run: two revive windows, the result and the
 * endless summary. Each builder creates a root, adds the window's component, lets frame() make the
 * backdrop and titled panel, then adds labels and buttons and stores pointers to those the
 * component needs later. The helpers figure() and action() keep captions, values and click wiring
 * uniform. registerTemplates() ties each builder to the name it is opened by.
 */
#include "road/RoadEndTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "core/GetLanguage.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "road/GameOverWindow.h"
#include "road/OVER.h"
#include "road/Relife.h"
#include "road/RoadEnemyArt.h"
#include "road/RoadUi.h"
#include "road/RunEnd.h"
#include "road/Summary.h"

namespace gb {

namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// Pairs of buttons sit at x = -220 and 220, so each covers 30 to 410 from the centre, within the
// panel's half width of 450.
constexpr Vec2 kButton{380, 120};

// A full-screen window with a dimmed backdrop and a centred panel carrying the title "Panel/Title"; returns the
// panel.
GameObject& frame(GameObject& root, const std::string& title) {
    // Needs a root with a RectTransform, which is why the builders create theirs with Kind::Ui.
    root.rectTransform()->stretch();
    root.addComponent<Image>().setColor(Color::hex(0x000000, 0.6f));
    GameObject& panel = RoadUi::box(root, "Panel", {0, 0}, {900, 1200}, RoadUi::kPanel, 48);
    // The title must stay the first child added to the panel, because resultWindow() fetches it as
    // child 0.
    RoadUi::label(panel, "Title", title, {0, 500}, {820, 120}, 64, RoadUi::kAccent, true);
    return panel;
}

// One labelled figure of a run: the caption "Caption <name>" on the left, the value "<name>" on the right.
struct Figure {
    // Serves as the value label's object name and, after "Caption ", as that of its caption.
    const char* name;
    TextKey key;
    const char* chinese;
    const char* initial;
};

Text& figure(GameObject& panel, const Figure& f, float y, float fontSize = 48, Color color = RoadUi::kInk) {
    RoadUi::label(panel, std::string("Caption ") + f.name, GetLanguage::Text(f.key, f.chinese), {-200, y}, {400, 80},
                  40, Color::hex(0xA0AEC0), true);
    // Returns the value label, not the caption, since that is the text the windows rewrite.
    // Passing the accent colour also turns on the label's last flag.
    return RoadUi::label(panel, f.name, f.initial, {200, y}, {400, 80}, fontSize, color, color == RoadUi::kAccent);
}

template <class Window, class Owner>
Button& action(GameObject& panel, const char* name, const std::string& caption, Vec2 at, Color color, Window& window,
               void (Owner::*click)()) {
    // Owner is a separate template parameter so that a method of a base class fits too, as with
    // ReviveWindow::ClickMovie on an OVER. The listener keeps a reference to the window, which
    // lives on the root above the button.
    Button& button = RoadUi::button(panel, name, caption, at, kButton, color);
    button.onClick().addListener(window, [&window, click] { (window.*click)(); });
    return button;
}

std::unique_ptr<GameObject> overWindow() {
    // The names cross over here: the object called "Relife" carries the OVER component, while the
    // Relife component belongs to "RelifeSimple".
    auto root = std::make_unique<GameObject>("Relife", GameObject::Kind::Ui);
    auto& over = root->addComponent<OVER>();
    GameObject& panel = frame(*root, GetLanguage::Text(TextKey::continueGame, "继续游戏"));
    over.overTimeImage = &RoadUi::label(panel, "Count", "5", {0, 280}, {300, 200}, 160, RoadUi::kInk, true);
    // Just the button's object is stored, so hiding it in OVER::start() leaves the count label
    // below it in place.
    over.movieButtonObj = &action(panel, "Movie", GetLanguage::Text(TextKey::videoRevive, "视频复活"), {-220, 0},
                                  RoadUi::kGo, over, &ReviveWindow::ClickMovie)
                               .gameObject();
    over.movieCountText = &RoadUi::label(panel, "MovieCount", "1/1", {-220, -100}, {300, 60}, 40);
    over.diamondButtonObj = &action(panel, "Diamond", GetLanguage::Text(TextKey::diamondRevive, "钻石复活"), {220, 0},
                                    RoadUi::kAccent, over, &OVER::ClickCoin)
                                 .gameObject();
    over.diamondCountText = &RoadUi::label(panel, "DiamondCount", "2/2", {220, -100}, {300, 60}, 40);
    // The starting texts match a fresh run: 2 diamond revives left and a price of 1. OVER::start()
    // replaces the counts and the price with the run's own.
    over.needCoin = &RoadUi::label(panel, "NeedCoin", "X1", {250, 90}, {200, 60}, 40, RoadUi::kAccent);
    RoadUi::moneyIcon(panel, "NeedDiamond", "Diamond", {196, 90}, 48);
    // Only halts the countdown and hides its number; the window stays open until a revive or
    // giving up.
    action(panel, "Stop", GetLanguage::Text(TextKey::stopCountdown, "暂停倒计时"), {0, -260}, RoadUi::kDim, over,
           &OVER::ClickContinue);
    action(panel, "Cancel", GetLanguage::Text(TextKey::giveUp, "放弃"), {0, -440}, RoadUi::kDim, over,
           &OVER::ClickCancel);
    return root;
}

std::unique_ptr<GameObject> relifeWindow() {
    auto root = std::make_unique<GameObject>("RelifeSimple", GameObject::Kind::Ui);
    auto& relife = root->addComponent<Relife>();
    GameObject& panel = frame(*root, GetLanguage::Text(TextKey::continueGame, "继续游戏"));
    GameObject& bar = RoadUi::box(panel, "Bar", {0, 250}, {700, 50}, RoadUi::kAccent, 0);
    // The bar is the box's own Image, whose fill amount Relife::update() lowers each frame.
    relife.endRelifeImage = bar.getComponent<Image>();
    action(panel, "Movie", GetLanguage::Text(TextKey::videoRevive, "视频复活"), {0, 40}, RoadUi::kGo, relife,
           &ReviveWindow::ClickMovie);
    // Revives directly, without a video or payment, and leaves the movie allowance untouched.
    action(panel, "Continue", GetLanguage::Text(TextKey::resume, "继续"), {0, -140}, RoadUi::kAccent, relife,
           &Relife::ClickContinue);
    action(panel, "Next", GetLanguage::Text(TextKey::giveUp, "放弃"), {0, -400}, RoadUi::kDim, relife,
           &Relife::ClickNext);
    return root;
}

std::unique_ptr<GameObject> resultWindow() {
    auto root = std::make_unique<GameObject>("GameOver", GameObject::Kind::Ui);
    auto& result = root->addComponent<GameOverWindow>();
    GameObject& panel = frame(*root, GetLanguage::Text(TextKey::summary, "结算"));
    result.title = panel.child(0)->getComponent<Text>();
    // The window receives the lit sprite separately, while the star images below begin with the
    // unlit one.
    result.activtStar = RoadEnemyArt::sprite("StarOn");
    for (int i = 0; i < GameOverWindow::kStars; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        // Places three stars at -240, 0 and 240; a different kStars would no longer be centred.
        const float x = -240.0f + 240.0f * static_cast<float>(i);
        GameObject& star = RoadUi::box(panel, name, {x, 330}, {170, 170}, {1, 1, 1, 1});
        star.getComponent<Image>()->setSprite(RoadEnemyArt::sprite("StarOff"));
        // Image and caption are added in the same pass, so equal indexes in the two lists belong
        // to the same star.
        result.starImages.push_back(star.getComponent<Image>());
        Text& caption = RoadUi::label(panel, name + " Caption", "", {x, 210}, {230, 60}, 36, RoadUi::kAccent);
        caption.setBlankAllowed(true);
        result.starCaptions.push_back(&caption);
    }
    result.moneyCount = &figure(panel, {"Money", TextKey::coin, "金币", "0"}, 100);
    result.distanceCount = &figure(panel, {"Distance", TextKey::distance, "距离", "0.00KM"}, 0);
    // Slightly larger and in the accent colour, to set the score apart from the two figures above
    // it.
    result.score = &figure(panel, {"Score", TextKey::score, "得分", "0"}, -100, 52, RoadUi::kAccent);
    action(panel, "Retry", GetLanguage::Text(TextKey::playAgain, "再来"), {-220, -400}, RoadUi::kGo, result,
           &GameOverWindow::ClickRetry);
    action(panel, "Main", GetLanguage::Text(TextKey::menuButton, "菜单"), {220, -400}, RoadUi::kDim, result,
           &GameOverWindow::ClickMain);
    return root;
}

std::unique_ptr<GameObject> summaryWindow() {
    auto root = std::make_unique<GameObject>("EndLessSummary", GameObject::Kind::Ui);
    auto& summary = root->addComponent<Summary>();
    GameObject& panel = frame(*root, GetLanguage::Text(TextKey::endlessSummary, "无尽结算"));
    // The four parts of the result are 80 apart, the height of one row, so they touch without
    // overlapping. The total gets a wider gap and a larger font.
    summary.coinCountText = &figure(panel, {"Coin", TextKey::coin, "金币", "X0"}, 390);
    summary.timeText = &figure(panel, {"Time", TextKey::useTime, "持续时间", "0.00"}, 310);
    summary.scoreText = &figure(panel, {"Score", TextKey::score, "得分", "0"}, 230);
    summary.distanceText = &figure(panel, {"Distance", TextKey::distance, "距离", "0.00KM"}, 150);
    summary.totalText = &figure(panel, {"Total", TextKey::total, "总计", "0"}, 50, 64, RoadUi::kAccent);
    summary.bestScoreText = &figure(panel, {"Best", TextKey::bestScore, "最高分", "0"}, -50);
    // The component keeps this button, unlike the other four, which are wired up and then not
    // stored.
    summary.doubleButton = &action(panel, "Double", GetLanguage::Text(TextKey::doubleButton, "双倍"), {0, -170},
                                   RoadUi::kGo, summary, &Summary::ClickGetDoubleCoin);
    action(panel, "Retry", GetLanguage::Text(TextKey::playAgain, "再来"), {-220, -300}, RoadUi::kGo, summary,
           &Summary::ClickRetry);
    action(panel, "Upgrade", GetLanguage::Text(TextKey::upgrade, "升级"), {220, -300}, RoadUi::kAccent, summary,
           &Summary::ClickInUpgrade);
    // This row lies 160 below the previous one, leaving 40 between buttons that are 120 high.
    action(panel, "Main", GetLanguage::Text(TextKey::menuButton, "菜单"), {-220, -460}, RoadUi::kDim, summary,
           &Summary::ClickInMain);
    action(panel, "Next", GetLanguage::Text(TextKey::nextButton, "继续"), {220, -460}, RoadUi::kDim, summary,
           &Summary::ClickNext);
    return root;
}

}  // namespace

void RoadEndTemplates::registerTemplates(Resources& resources) {
    resources.registerTemplate("UI/Relife", overWindow);
    resources.registerTemplate("UI/RelifeSimple", relifeWindow);
    // The last two names come from RunEnd's constants rather than literals, so a change there
    // carries over to the registration.
    resources.registerTemplate(RunEnd::kResultWindow, resultWindow);
    resources.registerTemplate(RunEnd::kSummaryWindow, summaryWindow);
}

}  // namespace gb
