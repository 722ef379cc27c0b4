/*
 * Runs one row of the upgrade screen, from the stored level to the shown value, price and pips,
 * and on to the next level. Init sets the car, the level and the current record; SetInite then
 * derives the next record and the price that ClickUpgrade charges. The settings hold the level
 * reached and, under a separate key, the state of a single level. Whether a level is being
 * developed is read from there on each call and not kept in a member. A purchase ends in
 * RestoreUpgrade, which stores the level, counts it and redraws the row.
 */
#include "progression/UpgradeItem.h"

#include "core/CurrentProfile.h"
#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Text.h"
#include "progression/Achievement.h"
#include "progression/ChangeCar.h"
#include "progression/ProgressionArt.h"
#include "progression/UpgradeAddCounter.h"
#include "progression/UpgradeRules.h"
#include "road/MainUIManager.h"
#include "services/AppLogger.h"

namespace gb {
namespace {

// Values stored under UpgradeLevelKey: 1 while a level is being developed, 2 once it is reached.
// They are part of the saved progress, so renumbering them would misread existing saves.
constexpr int kDeveloping = 1;
constexpr int kComplete = 2;

UserInfo::EventCounter kindCounter(UpgradeType type) {
    using C = UserInfo::EventCounter;
    // Indexed by the numeric value of the type, so the order must follow UpgradeType; a kind
    // without an entry here would read past the end.
    constexpr C kCounters[] = {C::MAINGUN, C::SUBGUN, C::LIFE, C::MAGNET, C::DOUBLE, C::HURT, C::SPEEDUP, C::TREAT};
    return kCounters[static_cast<int>(type)];
}

}  // namespace

bool UpgradeItem::isUpgrade(int planeID, UpgradeType upgradeType, int lv) {
    // A finished level holds kComplete under the same key and so no longer counts as developing.
    return settings().getInt(UserInfo::UpgradeLevelKey(upgradeType, planeID, lv)) == kDeveloping;
}

UpgradeAddCounter* UpgradeItem::counter() const {
    return getComponent<UpgradeAddCounter>();
}

void UpgradeItem::start() {
    if (Button* buy = mWidgets.upgradeButton.get()) buy->onClick().addListener(*this, [this] { ClickUpgrade(); });
    if (Button* develop = mWidgets.developButton.get())
        develop->onClick().addListener(*this, [this] { ClickUpgradeDevelop(); });
    // Shared kinds can be filled at once. A per-car row depends on the shown car and waits for
    // Init to be called from elsewhere.
    if (!UpgradeRules::IsPerCar(mCurUpgradeType)) Init();
}

void UpgradeItem::Init() {
    mCarID = ChangeCar::ShownCarID();
    // Keeps the row's level within 0..12, as it also serves as a child index among the pips; a
    // stored 15 is shown as 12.
    mLv = std::clamp(settings().getInt(UserInfo::UpgradeKey(mCurUpgradeType, mCarID)), 0, UpgradeRules::kMaxLevel);
    mUpgradesConfig = &GetConfig::GetInst().upgradesConfig(mCurUpgradeType);
    mUpgradeConfig = mUpgradesConfig->GetLVCfg(mLv);
    // PlaceMarker adds nothing while a marker exists, so the one left from the previous car or
    // level has to go first.
    if (mDevelopRed.get()) GameObject::destroy(mDevelopRed.get());
    ShowPips(mLv);
    if (UpgradeAddCounter* timer = counter()) timer->Init(mCarID);
    // SetInite must not run in this state: it would replace the developing text with numbers and
    // could enable the buy button again.
    if (isDeveloping()) return ShowDeveloping();
    if (Button* buy = mWidgets.upgradeButton.get()) buy->setInteractable(mLv != UpgradeRules::kMaxLevel);
    SetInite(mLv);
    ShowIdle();
}

void UpgradeItem::SetInite(int lv) {
    const CarConfig* car = GetConfig::GetInst().carsConfig().GetIDCfg(mCarID);
    if (!mUpgradesConfig) mUpgradesConfig = &GetConfig::GetInst().upgradesConfig(mCurUpgradeType);
    const std::string current =
        mUpgradeConfig ? UpgradeRules::StatText(UpgradeRules::StatValue(mCurUpgradeType, *mUpgradeConfig, car)) : "-";
    std::string suffix;
    const bool isMax = lv >= UpgradeRules::kMaxLevel;
    if (!isMax) {
        const int stored = settings().getInt(UserInfo::UpgradeKey(mCurUpgradeType, mCarID));
        mNextUpgradeConfig = mUpgradesConfig->GetLVCfg(stored + 1);
        if (Image* icon = mWidgets.moneyImage.get())
            icon->setSprite(ProgressionArt::MoneySprite(UpgradeRules::PaysDiamonds(mCurUpgradeType, lv)));
        if (mNextUpgradeConfig) {
            const double next = UpgradeRules::StatValue(mCurUpgradeType, *mNextUpgradeConfig, car);
            // With 10 now and 12 at the next level the text reads 10>>12, the 12 in green.
            suffix = ">><color=#28FF28>" + UpgradeRules::StatText(next) + "</color>";
            const int storedCar = ChangeCar::StoredCar();
            // ClickUpgrade charges this same member, so the price shown is the price paid.
            mMoneyCount = UpgradeRules::Price(mCurUpgradeType, lv, *mNextUpgradeConfig, car, storedCar);
        } else {
            Log::error(mUpgradesConfig->source() + ": no record for level " + std::to_string(stored + 1));
        }
    }
    // A missing record for the next level locks the button just as the top level does, and
    // CanAdvance refuses on the same condition.
    if (Button* buy = mWidgets.upgradeButton.get()) buy->setInteractable(!isMax && mNextUpgradeConfig);
    SetMax(isMax);
    if (Text* value = mWidgets.developText.get()) value->setText(current + suffix);
    // At the top level this is still the previous price, but SetMax has just hidden the group the
    // text sits in.
    if (Text* price = mWidgets.needCoin.get()) price->setText("X" + std::to_string(mMoneyCount));
    // The 12 is written out here and has to change together with UpgradeRules::kMaxLevel.
    if (Text* level = mWidgets.lvText.get()) level->setText("(" + std::to_string(lv) + "/12)");
}

void UpgradeItem::SetMax(bool isMax) {
    if (Text* price = mWidgets.needCoin.get(); price && price->gameObject().parent())
        price->gameObject().parent()->setActive(!isMax);
    if (GameObject* up = mWidgets.upObj.get()) up->setActive(!isMax);
    if (GameObject* max = mWidgets.maxObj.get()) max->setActive(isMax);
}

bool UpgradeItem::CanAdvance(const char* action) const {
    // Both ways to the next level pass this check before changing anything. Because isDeveloping
    // asks about mLv + 1, a level under development can be neither bought nor started again.
    if (mLv >= UpgradeRules::kMaxLevel || isDeveloping() || !mNextUpgradeConfig) {
        Log::info(std::string(action) + " refused: " + UserInfo::UpgradeKey(mCurUpgradeType, mCarID) + " is at " +
                  std::to_string(mLv) + (isDeveloping() ? " and developing" : ""));
        return false;
    }
    return true;
}

void UpgradeItem::ClickUpgrade() {
    if (!CanAdvance("buying")) return;
    UserInfo& user = DataInst<UserInfo>::Inst();
    const bool paid =
        UpgradeRules::PaysDiamonds(mCurUpgradeType, mLv) ? user.SpendDiamond(mMoneyCount) : user.SpendCoin(mMoneyCount);
    // A refused payment ends here with just the click sound, before the level is reported or
    // stored.
    if (!paid) {
        SoundManager::Play(SoundManager::AudioClips::clickButton);
        return;
    }
    using Korvane::AppLogger;
    // Both reports must precede RestoreUpgrade, which raises mLv. After it the levels would be one
    // too high, and the first sub gun level, paid in diamonds at mLv 0, would be reported as
    // coins.
    AppLogger::onLevelUp(UserInfo::UpgradeKey(mCurUpgradeType, mCarID), std::to_string(mLv), std::to_string(mLv + 1),
                         AppLogger::kStage);
    AppLogger::onBalance(UpgradeRules::PaysDiamonds(mCurUpgradeType, mLv) ? "-diamond" : "-coin", "upgrade",
                         mMoneyCount, AppLogger::kStage);
    SoundManager::Play(SoundManager::AudioClips::getUpgrade);
    RestoreUpgrade(mCarID, mCurUpgradeType, mLv + 1);
}

void UpgradeItem::ClickUpgradeDevelop() {
    if (!CanAdvance("developing")) return;
    // The target level is marked, not the current one: at level 3 the key of level 4 becomes
    // kDeveloping, while the level itself stays 3 until RestoreUpgrade.
    settings().setInt(UserInfo::UpgradeLevelKey(mCurUpgradeType, mCarID, mLv + 1), kDeveloping);
    if (UpgradeAddCounter* timer = counter()) timer->StartDevelopment();
    ShowDeveloping();
    settings().save();
}

void UpgradeItem::ShowDeveloping() {
    if (Button* buy = mWidgets.upgradeButton.get()) buy->setInteractable(false);
    PlaceMarker();
    if (Text* value = mWidgets.developText.get())
        value->setText(GetLanguage::GetInst().SetLanguage(GetLanguage::LanguageTextEnum::developing));
    if (GameObject* buy = mWidgets.upgradeButtonObj.get()) buy->setActive(false);
    if (GameObject* movie = mWidgets.MovieButtonOBJ.get()) movie->setActive(true);
}

// Reverses only the button swap of ShowDeveloping. The value text and the buy button's
// interactable state come from SetInite, which both callers run first.
void UpgradeItem::ShowIdle() {
    if (GameObject* buy = mWidgets.upgradeButtonObj.get()) buy->setActive(true);
    if (GameObject* movie = mWidgets.MovieButtonOBJ.get()) movie->setActive(false);
}

void UpgradeItem::PlaceMarker() {
    GameObject* pips = mWidgets.elementsTrans.get();
    // Children count from 0, so child mLv is the first unlit pip: at level 3 pips 0 to 2 are lit
    // and the marker goes on pip 3.
    GameObject* pip = pips ? pips->child(static_cast<size_t>(mLv)) : nullptr;
    if (!pip || mDevelopRed.get()) return;
    mDevelopRed = Engine::current().resources().instantiate(ProgressionArt::kDevelopRed, pips, false);
    if (GameObject* marker = mDevelopRed.get())
        marker->rectTransform()->setAnchoredPosition(pip->rectTransform()->anchoredPosition());
}

void UpgradeItem::ShowPips(int count) {
    GameObject* pips = mWidgets.elementsTrans.get();
    if (!pips) return;
    // The marker shares its parent with the pips, so it is told apart by name and not switched on
    // or off as one of them.
    for (int i = 0; i < UpgradeRules::kMaxLevel; ++i)
        if (GameObject* pip = pips->child(static_cast<size_t>(i)); pip && pip->name() != ProgressionArt::kDevelopRed)
            pip->setActive(i < count);
}

void UpgradeItem::RestoreUpgrade(int planeID, UpgradeType upgradeType, int lv) {
    // Lives to the end of the method, so the settings writes below fall within its scope.
    StoredWriteGroup upgrade(settings());
    settings().setInt(UserInfo::UpgradeKey(upgradeType, planeID), lv);
    settings().setInt(UserInfo::UpgradeLevelKey(upgradeType, planeID, lv), kComplete);
    UserInfo& user = DataInst<UserInfo>::Inst();
    user.UpdateEventCounter(UserInfo::EventCounter::UPGRADE, 1);
    user.UpdateEventCounter(kindCounter(upgradeType), 1);
    settings().save();
    // The finished level may belong to a car other than the shown one; it is then stored and
    // counted, but this row stays as it is. Shared kinds redraw for whatever car is passed.
    if (upgradeType == mCurUpgradeType && (planeID == mCarID || !UpgradeRules::IsPerCar(upgradeType))) {
        mLv = lv;
        if (mDevelopRed.get()) GameObject::destroy(mDevelopRed.get());
        mUpgradeConfig = mUpgradesConfig ? mUpgradesConfig->GetLVCfg(mLv) : nullptr;
        ShowPips(mLv);
        // SetInite finds the next record from the stored level, which is why the level is written
        // above before this redraw.
        SetInite(mLv);
        ShowIdle();
    }
    if (ChangeCar* cars = ChangeCar::inst()) cars->RefreshGuns(planeID);
    RefreshAchievementDots();
}

void UpgradeItem::RefreshAchievementDots() {
    MainUIManager* menu = MainUIManager::inst();
    if (!menu) return;
    std::vector<Achievement*> entries;
    menu->gameObject().collectComponentsInChildren(entries);
    for (std::size_t i = 0; i < entries.size() && i < 2; ++i) entries[i]->SetRed();
}

}  // namespace gb
