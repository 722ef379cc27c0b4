/*
 * Holds the merge mode's state and keeps its labels in step. awake wires the hooks, opens the top
 * bar and rebuilds slots and values from the stored settings; update then drives the timers once
 * the tutorial is over. Values change through setters that store them, refresh their labels and
 * trigger what follows, such as a level-up or the end of a boost, and the timers call back into
 * these setters and PlaceBox. Saving happens on pause, quit and destroy, but only after awake has
 * loaded the profile.
 */
#include "merge/TafangUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/CarArt.h"
#include "core/ComputeStringFloat.h"
#include "core/CurrentProfile.h"
#include "core/GameInst.h"
#include "core/GetLanguage.h"
#include "core/NumberTool.h"
#include "core/SoundManager.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/PanelManager.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "merge/Door.h"
#include "merge/DoorData.h"
#include "merge/MergePanels.h"
#include "merge/TafangDoorCar.h"
#include "merge/TafangSpeed.h"
#include "merge/TafangStudy.h"
#include "merge/TafangTopUI.h"
#include "services/CloudPendingName.h"
#include "services/CloudReply.h"
#include "services/CloudRow.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"
#include "services/LocationBridge.h"

namespace gb {
namespace {

// A stored count within lo..hi; one outside (a damaged profile) is logged and brought into the range.
int storedCount(const char* key, int def, int lo, int hi) {
    const int stored = Engine::current().settings().getInt(key, def);
    if (stored >= lo && stored <= hi) return stored;
    Log::warning(std::string("TafangUIManager: stored ") + key + " " + std::to_string(stored) + " is outside " +
                 std::to_string(lo) + ".." + std::to_string(hi));
    return std::clamp(stored, lo, hi);
}

constexpr Color kAffordable = Color::hex(0xFFD24A);
constexpr Color kTooDear = Color::hex(0xFF5A4E);

using TextKey = GetLanguage::LanguageTextEnum;

std::string tipText(TafangUIManager::TipInfo info) {
    switch (info) {
        case TafangUIManager::TipInfo::NOMONEY:
            return GetLanguage::Text(TextKey::noMoneyTip, "没有足够的金币");
        case TafangUIManager::TipInfo::NODIAMOND:
            return GetLanguage::Text(TextKey::noDiamondTip, "没有足够的钻石");
        case TafangUIManager::TipInfo::NODOOR:
            return GetLanguage::Text(TextKey::noDoorTip, "战车建工厂已满");
        case TafangUIManager::TipInfo::NOWARCAR:
            break;
    }
    return "";
}

// A stored amount (money, diamonds, experience) as canonical digits; text that is not a number reads as 0
// (logged by the number type). The mode never stores an amount below 0, so one is damage: logged, 0.
std::string storedAmount(const char* key, const char* def) {
    const ComputeStringInt amount(settings().getString(key, def));
    if (!(amount < ComputeStringInt::Zero())) return amount.ToString();
    // An amount can have a great many digits, so only its first 40 characters are logged.
    Log::warning(std::string("TafangUIManager: stored ") + key + " " + amount.ToString().substr(0, 40) +
                 " is below 0; 0");
    return "0";
}

}  // namespace

// ---- Properties ----

void TafangUIManager::setMoney(const std::string& value) {
    // The wallet is updated first because RefreshPriceColor compares the price with it.
    mEconomy.setMoney(value);
    if (moneyText) moneyText->setText(NumberTool::NumFormat(value));
    RefreshPriceColor();
    MergePanels::shopMoneyChanged();
    UserInfo& info = user();
    // The score keeps the highest balance, so spending leaves it alone. With a score of 500, money
    // of 800 raises it to 800 and a later 300 changes nothing.
    if (!NumberTool::IsGreater(value, info.score())) info.setScore(value);
}

void TafangUIManager::setDiamond(const std::string& value) {
    mEconomy.setDiamond(value);
    if (diamondText) diamondText->setText(NumberTool::NumFormat(value));
    MergePanels::shopDiamondChanged();
}

void TafangUIManager::setExp(const std::string& value) {
    mExp = value;
    if (expText) expText->setText(NumberTool::NumFormat(mExp) + "/" + NumberTool::NumFormat(maxExp));
    // Without a goal there is nothing to divide by, so bar and level stay as they are.
    if (ComputeStringInt(maxExp) == ComputeStringInt::Zero()) return;
    const ComputeStringFloat fraction = ComputeStringFloat(mExp) / ComputeStringFloat(maxExp);
    const float amount = std::strtof(fraction.ToString().c_str(), nullptr);
    if (expImage) expImage->setFillAmount(std::clamp(amount, 0.0f, 1.0f));
    // A full bar moves up one level. setExpLV then calls setExp("0"), whose fraction of 0 ends the
    // chain, so experience above the goal is not carried over: 130 of 100 starts the next level at
    // 0.
    if (amount >= 1) setExpLV(mExpLV + 1);
}

void TafangUIManager::setExpLV(int value) {
    mExpLV = value;
    // The goal grows with the level and with its power: level 3 needs 150 times doublePower(3).
    maxExp = (doublePower(value) * ComputeStringInt(50) * ComputeStringInt(value)).ToString();
    // Only a level above the stored one counts as newly reached. awake passes the stored level
    // itself, so loading opens no level-up panel and keeps the experience.
    if (settings().getInt(UserInfo::EXPLV, 1) < value) {
        settings().setInt(UserInfo::EXPLV, value);
        MergePanels::openLevelUp();
        setExp("0");
    }
    if (lvText) lvText->setText(std::to_string(value));
}

void TafangUIManager::setNeedMoney(const std::string& value) {
    mNeedMoney = value;
    if (needMoneyText) needMoneyText->setText(NumberTool::NumFormat(mNeedMoney));
    RefreshPriceColor();
}

void TafangUIManager::RefreshPriceColor() {
    if (needMoneyText) needMoneyText->setColor(IsCanBuyCoin(mNeedMoney) ? kAffordable : kTooDear);
}

int TafangUIManager::creatCarID() {
    // 0 stands for not read yet; the stored id is fetched once and then kept.
    if (mCreatCarID == 0) mCreatCarID = settings().getInt(UserInfo::CREATCARID, 1);
    return mCreatCarID;
}

void TafangUIManager::setCreatCarID(int value) {
    mCreatCarID = value;
    settings().setInt(UserInfo::CREATCARID, value);
    if (carImage) carImage->setSprite(UserInfo::GetCarSprite(std::to_string(value)));
    // Element 2 is the price that CreateCar checks and spends, so the button shows the amount
    // charged.
    setNeedMoney(GetCarMoney(value)[2]);
}

void TafangUIManager::setWarCarCount(int value) {
    mWarCarCount = value;
    if (warCarCountText) warCarCountText->setText(std::to_string(value) + "/" + std::to_string(maxWarCarCount));
}

void TafangUIManager::setIsSpeed(bool value) {
    mIsSpeed = value;
    UserInfo& info = user();
    info.gameSpeed = value ? 2 : 1;
    if (speedImage) speedImage->setActive(!value);
    if (speedTimeText) speedTimeText->gameObject().setActive(value);
    if (gameSpeedImage) gameSpeedImage->setActive(value);
    // Starting the boost sets its time from the profile and replaces what was left, unlike the
    // coin boost, which adds to it.
    if (value) setSpeedTime(info.speedTime);
    RectTransform* label = speedText ? speedText->rectTransform() : nullptr;
    if (!label) return;
    // Stops a slide still under way, so the end of an earlier exit cannot hide a banner that is
    // coming in.
    Tweens::killAll(label->gameObject());
    if (value) {
        label->gameObject().setActive(true);
        label->setAnchoredPosition(kSpeedTextFrom);
        Tweens::anchorPos(*label, kSpeedTextShown, 0.5f);
    } else {
        Handle<GameObject> labelObject = &label->gameObject();
        Tweens::anchorPos(*label, kSpeedTextGone, 0.5f).onComplete([labelObject] {
            if (labelObject) labelObject->setActive(false);
        });
    }
}

void TafangUIManager::setSpeedTime(float value) {
    mTimers.setSpeedTime(value);
    if (value <= 0) {
        // The flag is checked so that a time of 0 set while no boost runs does not play the exit
        // slide. setIsSpeed(false) does not call back here, so the two setters cannot loop.
        if (mIsSpeed) setIsSpeed(false);
        return;
    }
    if (speedTimeText) speedTimeText->setText(std::to_string(static_cast<int>(value)));
}

void TafangUIManager::setIsContinueCoin(bool value) {
    mIsContinueCoin = value;
    if (continueCoinEft) continueCoinEft->setActive(value);
    if (continueCoinTimeText) continueCoinTimeText->gameObject().setActive(value);
    user().gameMoney = value ? 5 : 1;
    // Time is added to what is left: with 50 seconds to go, another coin boost makes it 250.
    if (value) setContinueCoinTimes(continueCoinTimes() + 200);
}

void TafangUIManager::setContinueCoinTimes(float value) {
    mTimers.setContinueCoinTimes(value);
    if (value <= 0) {
        if (mIsContinueCoin) setIsContinueCoin(false);
        return;
    }
    if (continueCoinTimeText) continueCoinTimeText->setText(std::to_string(static_cast<int>(value)));
}

int TafangUIManager::studyIndex() {
    if (mStudyIndex == -1) return settings().getInt(UserInfo::STUDY, 0);
    return mStudyIndex;
}

void TafangUIManager::setStudyIndex(int value) {
    mStudyIndex = value;
    // The panel is opened before Current() is asked, so that a tutorial step has a panel to set
    // up; from endStudyIndex on none is opened.
    if (value < endStudyIndex) MergePanels::openStudy();
    if (TafangStudy* study = TafangStudy::Current()) study->SetUpStep(*this, value);
    settings().setInt(UserInfo::STUDY, value);
}

int TafangUIManager::studyCreateCarCount() const {
    return settings().getInt(UserInfo::StudyCreateCarCount, 0);
}

void TafangUIManager::setStudyCreateCarCount(int value) {
    settings().setInt(UserInfo::StudyCreateCarCount, value);
    // Outside step 0 the count is only stored. In step 0, a count of 2 moves on to step 1, and a
    // lower one sets the same step up again.
    if (mStudyIndex != 0) return;
    if (value >= 2)
        setStudyIndex(1);
    else if (TafangStudy* study = TafangStudy::Current())
        study->SetUpStep(*this, 0);
}

void TafangUIManager::SetStudy(int doorCount, const std::string& info, Transform& hand) {
    TafangStudy* study = TafangStudy::Current();
    // An index outside the slots gives no door, and the call then does nothing.
    Door* door = doorCount >= 0 && doorCount < static_cast<int>(doors.size()) ? doors[doorCount].get() : nullptr;
    if (!study || !door) return;
    study->Highlight(*door->rectTransform(), &hand);
    study->ShowInfo(info, door->transform().position() - Vec2{0, 1}, false);
}

// ---- Economy ----

void TafangUIManager::AddCoin(const ComputeStringInt& addcoin) {
    setMoney((ComputeStringInt(money()) + addcoin).ToString());
}

void TafangUIManager::SpendCoin(const ComputeStringInt& addcoin) {
    setMoney((ComputeStringInt(money()) - addcoin).ToString());
}

void TafangUIManager::AddDiamond(const ComputeStringInt& addDiamond) {
    setDiamond((ComputeStringInt(diamond()) + addDiamond).ToString());
}

void TafangUIManager::SpendDiamond(const ComputeStringInt& addDiamond) {
    setDiamond((ComputeStringInt(diamond()) - addDiamond).ToString());
}

// ---- Garage and purchases ----

std::array<std::string, 2> TafangUIManager::GetSkillDiamond(int skillID) {
    return mEconomy.GetSkillDiamond(skillID, creatCarID());
}

void TafangUIManager::CreateCar() {
    const int id = creatCarID();
    CreateCar(id, GetCarMoney(id));
    // The count goes up after the purchase, so while the second tutorial car is bought it still
    // reads 1, which is how the other overload knows to mark that car with isStudyMoveCar. Then it
    // becomes 2 and step 1 begins.
    if (studyIndex() == 0) setStudyCreateCarCount(studyCreateCarCount() + 1);
}

void TafangUIManager::CreateCar(int carID, const std::array<std::string, 3>& buyNeedMoney) {
    // Both refusals come before anything changes, so lack of money or of a free slot costs the
    // player nothing. The check has to be here because SpendCoin makes none.
    if (!IsCanBuyCoin(buyNeedMoney[2])) {
        SetGameTip(TipInfo::NOMONEY);
        return;
    }
    Door* door = IsNoneDoor();
    if (!door) {
        SetGameTip(TipInfo::NODOOR);
        return;
    }
    // A purchase restarts the car box clock, so the next box is a full createBoxTime away.
    mTimers.setTimes(0);
    SpendCoin(buyNeedMoney[2]);
    door->setCarID(carID);
    const int step = studyIndex();
    if ((step == 0 || step == 1) && studyCreateCarCount() == 1 && door->doorCar) door->doorCar->isStudyMoveCar = true;
    TafangEconomy::RaiseCarPrice(carID, buyNeedMoney);
    // Read again after RaiseCarPrice, so that the button shows what the next car of this id costs.
    setNeedMoney(GetCarMoney(carID)[2]);
}

Door* TafangUIManager::IsNoneDoor() const {
    // Slots are searched in list order, so cars and boxes fill the lowest free index; null means
    // the garage is full.
    for (const auto& door : doors)
        if (door && door->curDoorType == Door::DoorType::None) return door.get();
    return nullptr;
}

void TafangUIManager::CreateDoor() {
    GameObject* parentObject = doorParent ? &doorParent->gameObject() : nullptr;
    GameObject* slot = Engine::current().resources().instantiate(Door::kTemplatePath, parentObject, false);
    Door* door = slot ? slot->getComponent<Door>() : nullptr;
    if (!door) {
        Log::error("TafangUIManager: the slot template '" + std::string(Door::kTemplatePath) + "' has no Door");
        return;
    }
    // Named before it is added, so the number matches the index in doors, starting with Door0.
    slot->setName("Door" + std::to_string(doors.size()));
    doors.emplace_back(door);
}

void TafangUIManager::SetDoorConstraintCount(int doorCount) {
    GridLayoutGroup* grid = doorParent ? doorParent->getComponent<GridLayoutGroup>() : nullptr;
    if (!grid) {
        Log::warning("TafangUIManager: the slot parent has no grid layout");
        return;
    }
    // Half the slots, rounded up, gives two rows: 4 slots take 2 columns, 7 take 4 and 10 take 5.
    // Above 10 the width stays at 5, so 15 slots make 3 rows.
    int columns = (doorCount - 1) / 2 + 1;
    if (doorCount > 10) {
        grid->setSpacing({55, 0});
        grid->setCellSize({150, 150});
        for (int i = 0; i < doorCount && i < static_cast<int>(doors.size()); ++i) {
            Door* door = doors[i].get();
            if (!door) continue;
            // Colliders are sized only for slots and cars that exist at this moment, so slots have
            // to be created before this call.
            if (auto* box = door->getComponent<BoxCollider2D>()) box->setSize({30, 30});
            if (door->doorCar)
                if (auto* box = door->doorCar->getComponent<BoxCollider2D>()) box->setSize({30, 60});
        }
        columns = 5;
    } else if (doorCount >= 7) {
        grid->setSpacing({20, 0});
    }
    grid->setColumnCount(std::max(columns, 2));
}

// ---- Tips and the missile barrage ----

void TafangUIManager::SetGameTip(TipInfo info) {
    SetGameTip(std::string(tipText(info)));
}

void TafangUIManager::SetGameTip(const std::string& info) {
    PanelManager* panels = PanelManager::current();
    TafangTopUI* top = panels ? panels->get<TafangTopUI>() : nullptr;
    if (!top || !top->TipText) return;
    Text& tip = *top->TipText;
    GameObject& tipObject = tip.gameObject();
    // An earlier tip's tween would otherwise finish during this one and switch the new text off.
    Tweens::killAll(tipObject);
    tipObject.setActive(true);
    tip.transform().setLocalPosition({0, 0});
    tip.setText(info);
    Handle<GameObject> handle = &tipObject;
    // The tip rests for 2 seconds, moves for 1 and is then hidden. The handle covers a label
    // destroyed before that.
    Tweens::position(tip.transform(), {tip.transform().position().x, 0.5f}, 1).setDelay(2).onComplete([handle] {
        if (handle) handle->setActive(false);
    });
}

void TafangUIManager::CreateMissile() {
    if (!isMissile) return;
    SoundManager::Play(SoundManager::AudioClips::MISSILE);
    // Cleared before the launch, so further calls do nothing until the flag is set again, even
    // when there is no launch parent.
    isMissile = false;
    if (!missileBornParent) return;
    std::vector<Transform*> launchPoints;
    CollectLaunchPoints(missileBornParent->gameObject(), launchPoints);
    GameObject* parentObject = myCarsParent ? &myCarsParent->gameObject() : nullptr;
    for (Transform* point : launchPoints)
        Engine::current().pools().spawn(kPool, missileTemplate, parentObject, point->position());
}

void TafangUIManager::CollectLaunchPoints(const GameObject& under, std::vector<Transform*>& out) {
    // Goes depth first and takes each object below the root as a launch point, including those
    // that have children of their own.
    for (const auto& child : under.children()) {
        out.push_back(&child->transform());
        CollectLaunchPoints(*child, out);
    }
}

void TafangUIManager::ClickShop() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    MergePanels::openShop();
}

void TafangUIManager::ClickSpeed() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    TafangSpeed::TweenMusicPitch(TafangSpeed::kBoostPitch);
    MergePanels::openSpeed();
}

void TafangUIManager::onAgeCheckHandler(int resultCode, const std::string& msg) {
    Log::info("TafangUIManager: age check result " + std::to_string(resultCode) + " " + msg);
}

// ---- Leaderboard row ----

void TafangUIManager::CreateNewNimbo(std::function<void()> action) {
    mRegistration.CreateNewNimbo(*this, std::move(action));
}

void TafangUIManager::messgae() {
    GetLocationInfo();
}

void TafangUIManager::GetLocationInfo() {
    if (!locationInfo) {
        Log::warning("GetLocationInfo: no location bridge");
        return;
    }
    const TafangLocationInfo location = locationInfo();
    if (location.ErrorCode != 0) {
        SetGameTip(location.ErrorMessage);
        user().SetAdrressName();
        return;
    }
    Log::info("GetLocationInfo: country " + location.country + ", province " + location.province + ", city " +
              location.city);
    // Registration may answer after this object is gone, so the action holds a handle and looks up
    // the cloud table only when it runs.
    Handle<TafangUIManager> self = this;
    auto update = [self, location] {
        CloudTable* client = user().nimbo();
        if (self && client) self->UpdateAddress(*client, location);
    };
    // A known row id lets the update run at once; otherwise it waits until registration has
    // produced one.
    if (user().NimboObjectID().empty())
        CreateNewNimbo(update);
    else
        update();
}

void TafangUIManager::UpdateAddress(CloudTable& client, const TafangLocationInfo& location) {
    Log::info("UpdateAddress");
    const std::string id = user().NimboObjectID();
    if (id.empty()) return;
    CloudRow row;
    row.set(GameScore::adress, GameScore::Address(location.country, location.province, location.city))
        .set(GameScore::province, location.province)
        .set(GameScore::city, location.city);
    client.updateRow(CloudTable::Gearbrawl, id, row, this, [this, id, location](const CloudReply& reply) {
        if (!reply.ok()) {
            Log::warning(id + "保存失败, 失败原因为： " + reply.error);
            return;
        }
        Log::info("UpdateAddress保存成功");
        // The profile takes the address only after the row is saved, so a failed request leaves
        // the old one in place.
        user().setAddress(location.country, location.province, location.city);
        user().SetAdrressName();
        UpdateLV();
    });
}

void TafangUIManager::UpdateLV() {
    const std::string id = user().NimboObjectID();
    CloudTable* client = user().nimbo();
    if (id.empty() || !client) return;
    // The row is empty, so no column is set; the reply serves to log the row's update time.
    client->updateRow(CloudTable::Gearbrawl, id, CloudRow(), this, [](const CloudReply& reply) {
        Log::info(reply.ok() ? "UpdateLV: " + (reply.row() ? reply.row()->updatedAt() : std::string())
                             : "保存失败, 失败原因为： " + reply.error);
    });
}

void TafangUIManager::ClickRanking() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (user().UserName().empty()) {
        MergePanels::openSetName();
        return;
    }
    // The score is sent before the panel opens, so the ranking is asked for after the player's
    // latest money went out.
    user().UpdateRankingMoney();
    MergePanels::openRanking();
}

// ---- Start-up ----

void TafangUIManager::awake() {
    // The hooks go in first, so that profile calls further down, such as LoadDerivedStats, can
    // already reach this controller.
    WireProfileHooks();
    WireLocationBridge();
    StartAgeCheck();
    // The setters below write to labels that come from the top bar. Opened later, it would miss
    // the loaded values, since a setter skips a label that is not there.
    OpenTopBar();
    user().LoadDerivedStats();
    // With limits of 4 and 15, a stored 2 makes 4 slots and a stored 20 makes 15. The slots must
    // exist before the layout and RestoreDoors go through them.
    const int doorCount = storedCount(UserInfo::DOORCOUNT, initDoorCount, initDoorCount, maxDoorCount);
    for (int i = 0; i < doorCount; ++i) CreateDoor();
    SetDoorConstraintCount(doorCount);
    setMoney(storedAmount(UserInfo::MYCOIN, "1000"));
    setDiamond(storedAmount(UserInfo::MYDIAMOND, "0"));
    setCreatCarID(std::clamp(settings().getInt(UserInfo::CREATCARID, 1), 1, 20));
    const int storedLevel = settings().getInt(UserInfo::EXPLV, 1);
    if (storedLevel < 1) {
        Log::warning("TafangUIManager: stored EXPLV " + std::to_string(storedLevel) + " is below 1; level 1");
        // Written before setExpLV(1) runs: a stored 0 would be below that level and open the
        // level-up panel at start.
        settings().setInt(UserInfo::EXPLV, 1);
    } else if (storedLevel > maxExpLV) {
        Log::warning("TafangUIManager: stored EXPLV " + std::to_string(storedLevel) + " is above " +
                     std::to_string(maxExpLV) + "; level " + std::to_string(maxExpLV));
        // Left at 5000, the stored level would be above the next one, 1001, and setExpLV would not
        // treat that as a level-up.
        settings().setInt(UserInfo::EXPLV, maxExpLV);
    }
    // The level goes first because it sets maxExp, which setExp divides by. Against the initial
    // maxExp of 10, a stored experience of 20 would count as a full bar and raise the level.
    setExpLV(std::clamp(storedLevel, 1, maxExpLV));
    setExp(storedAmount(UserInfo::EXP, "0"));
    maxWarCarCount = storedCount(UserInfo::WARCARCOUNT, initWarCarCount, initWarCarCount, maxWarCarLimit);
    // The highest car reached sizes the shop's car list and the boxes' cars: a damaged one is repaired at once.
    const int activeCarID = storedCount(UserInfo::ACTIVECARID, 0, 0, CarArt::kCarCount);
    if (activeCarID != settings().getInt(UserInfo::ACTIVECARID, 0))
        settings().setInt(UserInfo::ACTIVECARID, activeCarID);
    // Set after the limit is known, so the label shows the right maximum, and before RestoreDoors
    // brings the war cars back.
    setWarCarCount(0);
    RestoreDoors();
    const int flyBoxCount = settings().getInt(UserInfo::FLYBOXCOUNT, 0);
    if (flyBoxCount < 0)
        Log::warning("TafangUIManager: stored FLYBOXCOUNT " + std::to_string(flyBoxCount) + " is negative; 0");
    mTimers.setFlyBoxCount(std::max(flyBoxCount, 0));
    setStudyIndex(settings().getInt(UserInfo::STUDY, 0));
    // Called before mLoaded lets SaveDate through, so no save can run ahead of the first Remember.
    mSave.Remember(doors);
    mLoaded = true;
    StartLeaderboard();
    // A desktop game is closed where a phone's is sent to the background: a cold start pays the time away too.
    if (studyIndex() >= endStudyIndex) GetOffline();
}

void TafangUIManager::StartLeaderboard() {
    CreateNewNimbo(nullptr);
    const std::string name = user().UserName();
    // A player counts as known with a row id or with a name other than "我"; for the rest the
    // prompt is put off until update finds the tutorial over.
    if (!user().NimboObjectID().empty() || (!name.empty() && name != "我"))
        user().UpdateRankingMoney();
    else
        mNamePromptPending = true;
}

void TafangUIManager::OpenPendingNamePrompt() {
    // The tutorial's mask would cover the prompt, and the new car it ends with is picked first.
    if (!mNamePromptPending || MergePanels::isActiveNewCarOpen()) return;
    mNamePromptPending = false;
    MergePanels::openSetName();
}

void TafangUIManager::StartAgeCheck() {
    const auto* config = GameInst<UserConfig>::Inst();
    // Only this channel goes without the age check; a missing config does not skip it.
    if (config && config->curQudao() == UserConfig::QUDAO::Huluxia) return;
    ageCheckService.configure({true, true, true, false});
    Handle<TafangUIManager> self = this;
    // The handler is in place before init and login, so no result can arrive without one. It may
    // be called after this object is gone, hence the handle.
    ageCheckService.setResultHandler([self](int resultCode, const std::string& msg) {
        if (TafangUIManager* manager = self.get())
            Lifecycle::guard(*manager, "onAgeCheckHandler", [&] { manager->onAgeCheckHandler(resultCode, msg); });
    });
    ageCheckService.init();
    ageCheckService.login(AgeCheckService::InstallUserId(), 0);
}

void TafangUIManager::OpenTopBar() {
    PanelManager* panels = PanelManager::current();
    TafangTopUI* top = panels ? panels->open<TafangTopUI>(PanelLayer::AlwaysTop) : nullptr;
    if (!top) {
        Log::error("TafangUIManager: no top bar");
        return;
    }
    // Without a top bar these handles stay empty, and the setters go on without their labels.
    moneyText = top->MoneyText;
    diamondText = top->DiamondText;
    expText = top->ExpText;
    lvText = top->LVText;
    expImage = top->ExpImage;
    const std::string name = user().UserName();
    if (!name.empty() && top->NameText) top->NameText->setText(name);
    // When a pending name settles, the label takes the name from the profile and not from the
    // argument.
    CloudPendingName::settled().subscribe(*top, [top = Handle<TafangTopUI>(top)](const std::string&) {
        if (top && top->NameText) top->NameText->setText(user().UserName());
    });
}

void TafangUIManager::RestoreDoors() {
    // The loop indexes doors without a check of its own, so Parse must return no more entries than
    // the slot count it is given.
    const auto entries = DoorData::Parse(settings().getString(UserInfo::DOORDATA, "0_0"), doors.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Door* door = doors[i].get();
        if (!door) continue;
        const auto type = entries[i].type;
        door->setCarID(entries[i].carID);
        // Assigned after setCarID, so the saved type is the one that stands.
        door->curDoorType = type;
        if (studyIndex() <= 1 && i == 1 && door->carID() != 0 && door->doorCar) door->doorCar->isStudyMoveCar = true;
        // Comes last, when the slot already has its car and its type.
        if (type == Door::DoorType::WarCar && door->doorCar) door->doorCar->CreateWarCar();
    }
}

// ---- Every frame ----

void TafangUIManager::update(float dt) {
    // During the tutorial the clocks stand still: no boxes or offers come, and a boost keeps its
    // remaining time.
    if (studyIndex() < endStudyIndex) return;
    OpenPendingNamePrompt();
    mTimers.Tick(*this, dt);
}

bool TafangUIManager::PlaceBox(Door::DoorType type, int carID) {
    // Callers may pass an id below 1: the car box asks for ACTIVECARID less 10, so a player at car
    // 4 asks for -6 and gets car 1. On false nothing has changed, and the caller may try again.
    Door* door = IsNoneDoor();
    if (!door) return false;
    door->curDoorType = type;
    door->setCarID(std::clamp(carID, 1, CarArt::kCarCount));  // a damaged ACTIVECARID must not make a car
    return true;
}

void TafangUIManager::lateUpdate(float /*dt*/) {
    // Done each frame after update, so that a box placed in this frame is included.
    mSave.Remember(doors);
}

// ---- Saving and offline time ----

void TafangUIManager::SaveDate() {
    if (!mLoaded) return;  // a controller that never finished loading must not overwrite the profile
    // mSave puts its values into the settings before settings().save() runs, so that they are part
    // of what is written.
    mSave.Save(settings(), *this);
    ageCheckService.stop();
    settings().save();
    user().UpdateRankingMoney();
}

void TafangUIManager::GetOffline() {
    mTimers.CheckOffline();
}

std::string TafangUIManager::DateDiff(const DateTime& DateTime1, const DateTime& DateTime2) {
    return mTimers.DateDiff(DateTime1, DateTime2);
}

void TafangUIManager::ApplyTutorialExitFixes() {
    const int step = studyIndex();
    // Only the stored step changes, not mStudyIndex: a game that comes back from a pause goes on
    // from its current step, while a new start reads the later one. The step is read once, so at
    // most one of the two fixes applies.
    if (step == 1 && MergePanels::isActiveNewCarOpen()) settings().setInt(UserInfo::STUDY, 2);
    if (step == 3) settings().setInt(UserInfo::STUDY, 4);
}

void TafangUIManager::onApplicationPause(bool paused) {
    if (paused) {
        SaveDate();
        ApplyTutorialExitFixes();
        return;
    }
    // Time away is not paid during the tutorial. The resume below is the counterpart of the stop
    // in SaveDate.
    if (studyIndex() >= endStudyIndex) GetOffline();
    ageCheckService.resume();
}

void TafangUIManager::onApplicationQuit() {
    SaveDate();
    ApplyTutorialExitFixes();
}

void TafangUIManager::onDestroy() {
    // The save goes first, while the hooks still answer for the money and the cloud table.
    SaveDate();
    user().hooks().doublePower = nullptr;
    user().hooks().money = nullptr;
    user().hooks().nimbo = nullptr;
    user().hooks().startLocation = nullptr;
}

void TafangUIManager::WireProfileHooks() {
    Handle<TafangUIManager> self = this;
    // The hooks hold a handle, not this, so a call after the controller is gone gets zero, "0" or
    // null instead of reaching a dead object.
    user().hooks().doublePower = [self](int carID) {
        return self ? self->doublePower(carID) : ComputeStringInt::Zero();
    };
    user().hooks().money = [self] { return self ? self->money() : std::string("0"); };
    user().hooks().nimbo = [self]() -> CloudTable* { return self ? self->getComponent<CloudTable>() : nullptr; };
    // A location service that is missing or refuses is logged; the panel that asked carries on without an address.
    user().hooks().startLocation = [] {
        try {
            LocationBridge::Instance().StartLocaionInit();
        } catch (const std::exception& e) {
            Log::warning(std::string("SetAdrress: the location service did not start: ") + e.what());
        }
    };
}

void TafangUIManager::WireLocationBridge() {
    // The message only says that a result is ready; messgae then fetches it through locationInfo.
    registerMessage(std::string(LocationBridge::kReadyMessage), [this](std::string_view) { messgae(); });
    locationInfo = [] {
        const LocationInfo info = LocationBridge::Instance().ReadLocationInfo();
        // Filled by position, so the order must match the struct: code, error text, country,
        // province, city.
        return TafangLocationInfo{info.NErrorCode, info.SErrorCode, info.SCountry, info.SProvince, info.SCity};
    };
}

}  // namespace gb
