/*
 * Drives a strip of car rows in which page number plus one is taken as the car ID. start()
 * collects the rows and paints them from the stored settings, and only then listens for page
 * changes. From there a page change runs through OnPageChanged to SetDragEnd, which stores an
 * owned car and updates the menu, while update() moves the centred look ahead during a swipe and
 * turns typed keys into page turns. Ownership, the chosen car and the gun levels live in the
 * settings, so a purchase writes them there and repaints its row.
 */
#include "progression/ChangeCar.h"

#include <algorithm>
#include <string>

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "progression/CarItem.h"
#include "progression/ProgressionArt.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeRules.h"
#include "road/GunArt.h"
#include "road/MainUIManager.h"
#include "services/AppLogger.h"

namespace gb {
namespace {

constexpr float kCenterScale = 1.3f;
constexpr Color kSideColor{0.5f, 0.5f, 0.5f, 1};

// Looks a part up by the CarItem positions; a missing group or child gives null, which callers
// have to test.
GameObject* part(GameObject& row, size_t group, size_t index) {
    GameObject* g = row.child(group);
    return g ? g->child(index) : nullptr;
}

Button* buyButton(GameObject& row) {
    GameObject* buy = part(row, CarItem::kLocked, CarItem::kBuy);
    return buy ? buy->getComponent<Button>() : nullptr;
}

// 0 marks a child without a CarItem, which start() leaves out of the rows.
int carOf(const GameObject& row) {
    const CarItem* item = row.getComponent<CarItem>();
    return item ? item->carID() : 0;
}

}  // namespace

Handle<ChangeCar> ChangeCar::sInst;

int ChangeCar::StoredCar() {
    const int stored = settings().getInt(UserInfo::CAR, 1);
    if (GetConfig::GetInst().carsConfig().GetIDCfg(stored)) return stored;
    Log::warning("stored CAR " + std::to_string(stored) + " is not a car; using car 1");
    return 1;
}

int ChangeCar::ShownCarID() {
    ChangeCar* screen = inst();
    return screen ? screen->itemID() : StoredCar();
}

// Only the value 1 counts as owned; ClickBuyCar writes it.
bool ChangeCar::IsOwned(int carID) {
    return settings().getInt(UserInfo::CarKey(carID)) == 1;
}

void ChangeCar::awake() {
    sInst = this;
}

// The shared handle is cleared only while it still points here, so a newer screen that has already
// registered itself stays reachable.
void ChangeCar::onDestroy() {
    if (sInst.get() == this) sInst.reset();
}

void ChangeCar::start() {
    ScrollRect* sr = mSr.get();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) {
        Log::error("the car-change screen has no strip");
        return;
    }
    for (size_t i = 0; GameObject* row = content->gameObject().child(i); ++i) {
        const int car = carOf(*row);
        if (car == 0) continue;
        // The row has to be listed before RefreshGuns below, which finds it through Row().
        mRows.emplace_back(row);
        if (Button* buy = buyButton(*row)) {
            // The click holds a handle instead of a pointer, so it does nothing once the row is
            // gone.
            Handle<GameObject> target(row);
            buy->onClick().addListener(*this, [this, target] {
                if (GameObject* r = target.get()) ClickBuyCar(*r);
            });
        }
        SetIsHave(*row, IsOwned(car));
        RefreshGuns(car);
        // Each row starts with the side look and its buy button off; ShowCentredLook then lifts
        // one of them.
        SetSelectColor(false, *row);
    }
    // Keeps the first page on the strip: with 8 rows a stored car 9 becomes 8. With no rows the
    // inner max holds the upper bound at 1, because std::clamp needs a range that is not reversed.
    mItemID = std::clamp(StoredCar(), 1, std::max<int>(1, static_cast<int>(mRows.size())));
    // The page listener is added last, so the look, the endless button and the arrows are set by
    // hand for this first page.
    sr->setPage(mItemID - 1, false);
    ShowCentredLook(mItemID);
    SetFinity(IsOwned(mItemID));
    RefreshArrows();
    sr->onPageChanged().addListener(*this, [this](int page) { OnPageChanged(page); });
}

// Searches by car ID and skips destroyed rows; an ID without a row, such as 0, gives null.
GameObject* ChangeCar::Row(int carID) const {
    for (const Handle<GameObject>& row : mRows)
        if (GameObject* r = row.get(); r && carOf(*r) == carID) return r;
    return nullptr;
}

void ChangeCar::update(float /*dt*/) {
    ScrollRect* sr = mSr.get();
    const Input& input = Engine::current().input();
    if (!sr) return;
    // Follows the page a release would settle on, so the look can change in mid-swipe while
    // mItemID waits for the page change.
    ShowCentredLook(sr->dragTargetPage() + 1);
    // While something is selected in the input, Left and Right do not turn pages.
    if (input.selected()) return;
    const int step = input.typedKey(Key::Left) ? -1 : input.typedKey(Key::Right) ? 1 : 0;
    if (step != 0) sr->setPage(sr->currentPage() + step);
}

void ChangeCar::OnPageChanged(int page) {
    // Page 0 is car 1. This holds only while the rows show cars 1, 2, 3 and so on in order,
    // without gaps.
    mItemID = page + 1;
    ShowCentredLook(mItemID);
    RefreshArrows();
    SetDragEnd();
}

void ChangeCar::ShowCentredLook(int carID) {
    // update() calls this every frame, so an unchanged car returns at once. mLookID starts at 0,
    // which matches no row, so the first call has no old look to undo.
    if (carID == mLookID) return;
    if (GameObject* old = Row(mLookID)) SetSelectColor(false, *old);
    if (GameObject* now = Row(carID)) SetSelectColor(true, *now);
    mLookID = carID;
}

void ChangeCar::RefreshArrows() {
    if (Button* previous = mPrevious.get()) previous->gameObject().setActive(mItemID > 1);
    // With 3 rows, car 1 hides the previous arrow, car 3 hides the next one and car 2 shows both.
    if (Button* next = mNext.get()) next->gameObject().setActive(mItemID < static_cast<int>(mRows.size()));
}

void ChangeCar::SetIsHave(GameObject& row, bool isHave) {
    if (GameObject* locked = row.child(CarItem::kLocked)) locked->setActive(!isHave);
    if (GameObject* owned = row.child(CarItem::kOwned)) owned->setActive(isHave);
    // An owned row hides its locked cover, so the price and currency icon on it need no filling.
    if (isHave) return;
    const CarConfig* car = GetConfig::GetInst().carsConfig().GetIDCfg(carOf(row));
    if (!car) return;
    if (GameObject* price = part(row, CarItem::kLocked, CarItem::kPrice))
        if (Text* label = price->getComponent<Text>())
            label->setText(std::string("X").append(std::to_string(car->price)));
    if (GameObject* icon = part(row, CarItem::kLocked, CarItem::kIcon))
        if (Image* image = icon->getComponent<Image>())
            image->setSprite(ProgressionArt::MoneySprite(car->priceType == 1));
}

void ChangeCar::SetMainGun(GameObject& row, int lv) {
    GameObject* base = part(row, CarItem::kGuns, CarItem::kGunBase);
    GameObject* gun = part(row, CarItem::kGuns, CarItem::kMainGun);
    const bool shown = lv >= 1;
    for (GameObject* o : {base, gun})
        if (o) o->setActive(shown);
    // Level 0 means no main gun: base and gun are hidden and no sprite is looked up.
    if (!shown) return;
    const Resources& resources = Engine::current().resources();
    if (Image* image = base ? base->getComponent<Image>() : nullptr)
        image->setSprite(resources.sprite(GunArt::kAtlas, ProgressionArt::GunGroundName(lv)));
    if (Image* image = gun ? gun->getComponent<Image>() : nullptr)
        image->setSprite(resources.sprite(GunArt::kAtlas, ProgressionArt::GunName(lv)));
}

void ChangeCar::SetSubGun(GameObject& row, int lv) {
    if (GameObject* sub = part(row, CarItem::kGuns, CarItem::kSubGun)) sub->setActive(lv != 0);
}

void ChangeCar::SetSelectColor(bool isCenter, GameObject& row) {
    if (Image* image = row.getComponent<Image>()) image->setColor(isCenter ? Color::white() : kSideColor);
    const float scale = isCenter ? kCenterScale : 1;
    row.transform().setLocalScale({scale, scale});
    // The buy button follows the look, so a row at the side cannot be bought by a stray tap.
    if (Button* buy = buyButton(row)) buy->setInteractable(isCenter);
}

void ChangeCar::RefreshGuns(int carID) {
    GameObject* row = Row(carID);
    if (!row) return;
    const std::string key = UserInfo::UpgradeKey(UpgradeType::MAINGUN, carID);
    const int stored = settings().getInt(key);
    // An out-of-range level is limited for the picture and logged, but the setting itself is not
    // rewritten.
    const int lv = std::clamp(stored, 0, UpgradeRules::kMaxLevel);
    if (lv != stored) Log::warning("ChangeCar: stored " + key + " " + std::to_string(stored) + " is not a gun level");
    SetMainGun(*row, lv);
    SetSubGun(*row, settings().getInt(UserInfo::UpgradeKey(UpgradeType::SUBGUN, carID)));
}

void ChangeCar::SetDragEnd() {
    Log::info("car " + std::to_string(mItemID) + " centred");
    MainUIManager::setCarID(mItemID);
    const bool owned = IsOwned(mItemID);
    // The menu was just told the shown car whether owned or not; the stored CAR changes only for
    // an owned one, so browsing past a locked car keeps the earlier choice.
    if (owned) settings().setInt(UserInfo::CAR, mItemID);
    SetFinity(owned);
    RefreshUpgradePanel();
}

void ChangeCar::ClickBuyCar(GameObject& row) {
    const int id = carOf(row);
    // Stops a second click from paying again for the same car.
    if (IsOwned(id)) {
        Log::info("car " + std::to_string(id) + " is owned already");
        return;
    }
    const CarConfig* car = GetConfig::GetInst().carsConfig().GetIDCfg(id);
    if (!car) {
        Log::error("car " + std::to_string(id) + " is not in the cars table");
        return;
    }
    // Opened before the payment and alive until the method returns, so it spans both the spending
    // and the unlock writes.
    StoredWriteGroup purchase(settings());
    UserInfo& user = DataInst<UserInfo>::Inst();
    // Price type 0 takes coins and 1 takes diamonds; any other type counts as unpaid.
    bool paid = car->priceType == 0   ? user.SpendCoin(car->price)
                : car->priceType == 1 ? user.SpendDiamond(car->price)
                                      : false;
#if GB_DEVELOPER
    // The developer switch is looked at only after payment failed, so a player with enough money
    // is still charged.
    if (const UserConfig* config = GameInst<UserConfig>::Inst(); !paid && config && config->isBuyCar()) paid = true;
#endif
    if (!paid) {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        return;
    }
    using Korvane::AppLogger;
    if (car->priceType == 0 || car->priceType == 1)
        AppLogger::onBalance(car->priceType == 0 ? "-coin" : "-diamond", "买车", car->price, AppLogger::kStage);
    AppLogger::onExchange("Car" + std::to_string(id), 1, AppLogger::kStage);
    SoundManager::Play(SoundManager::AudioClips::buycar);
    SetIsHave(row, true);
    settings().setInt(UserInfo::CarKey(id), 1);
    settings().setInt(UserInfo::CAR, id);
    // A bought car starts with main gun level 1, the level SetMainGun draws below without reading
    // it back.
    settings().setInt(UserInfo::UpgradeKey(UpgradeType::MAINGUN, id), 1);
    settings().setInt(UserInfo::UpgradeLevelKey(UpgradeType::MAINGUN, id, 1), 2);
    settings().save();
    SetMainGun(row, 1);
    SetFinity(true);
    RefreshUpgradePanel();
}

void ChangeCar::SetFinity(bool interactable) {
    MainUIManager* menu = MainUIManager::inst();
    GameObject* finity = menu ? menu->gameObject().find("Play/Finity") : nullptr;
    // Without a menu, or without the button at that path, nothing happens.
    if (Button* button = finity ? finity->getComponent<Button>() : nullptr) button->setInteractable(interactable);
}

void ChangeCar::RefreshUpgradePanel() {
    MainUIManager* menu = MainUIManager::inst();
    // The panel is rebuilt only while the menu is in its upgrade state; otherwise the car change
    // leaves it alone.
    if (Upgrade* upgrade = Upgrade::inst(); upgrade && menu && menu->isUpgrade()) upgrade->SlideAndInit();
}

}  // namespace gb
