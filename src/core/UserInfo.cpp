/*
 * Keeps the player's profile in the stored settings: balances, event counters, derived stats,
 * score, address and the keys for cars and upgrades. Balances are read from the settings on each
 * get, while the score and the leaderboard row id are cached once they are not empty. Power and
 * shootSpeed use the cached stats, so LoadDerivedStats or the setters must run before them. Hooks
 * supply the window root, car power, money, cloud client and location service, and each is tested
 * before its call. A profile reset must clear the settings and the cached values together.
 */
#include "core/UserInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/ComputeStringFloat.h"
#include "core/CurrentProfile.h"
#include "core/GameInst.h"
#include "core/ScaledIntPart.h"
#include "core/ShortfallTip.h"
#include "core/StoredDate.h"
#include "core/UserConfig.h"
#include "engine/DigitString.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Tweens.h"
#include "services/CloudRow.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {
namespace {

// The event counters' keys, in the order of UserInfo::EventCounter.
constexpr UserInfo::CounterKeys kCounterKeys[] = {
    {UserInfo::HAVEMATCH, UserInfo::HAVEMATCHDATE, UserInfo::DAYHAVEMATCH},
    {UserInfo::HAVECOIN, UserInfo::HAVECOINDATE, UserInfo::DAYHAVECOIN},
    {UserInfo::HAVEUPGRADE, UserInfo::HAVEUPGRADEDATE, UserInfo::DAYHAVEUPGRADE},
    {UserInfo::HAVEHEART, UserInfo::HAVEHEARTDATE, UserInfo::DAYHAVEHEART},
    {UserInfo::HAVELIFE, UserInfo::HAVELIFEDATE, UserInfo::DAYHAVELIFE},
    {UserInfo::HAVEMAINGUN, UserInfo::HAVEMAINGUNDATE, UserInfo::DAYHAVEMAINGUN},
    {UserInfo::HAVEBLOOD, UserInfo::HAVEBLOODDATE, UserInfo::DAYHAVEBLOOD},
    {UserInfo::HAVEMAGNET, UserInfo::HAVEMAGNETDATE, UserInfo::DAYHAVEMAGNET},
    {UserInfo::HAVEDESTROYPLAN, UserInfo::HAVEDESTROYPLANDATE, UserInfo::DAYHAVEDESTROYPLAN},
    {UserInfo::HAVELEVEL, UserInfo::HAVELEVELDATE, UserInfo::DAYHAVELEVEL},
    {UserInfo::HAVEBOSS, UserInfo::HAVEBOSSDATE, UserInfo::DAYHAVEBOSS},
    {UserInfo::HAVEHURT, UserInfo::HAVEHURTDATE, UserInfo::DAYHAVEHURT},
    {UserInfo::HAVESPEEDUP, UserInfo::HAVESPEEDUPDATE, UserInfo::DAYHAVESPEEDUP},
    {UserInfo::HAVEDESTROYMYCAR, UserInfo::HAVEDESTROYMYCARDATE, UserInfo::DAYHAVEDESTROYMYCAR},
    {UserInfo::HAVESUBGUN, UserInfo::HAVESUBGUNDATE, UserInfo::DAYHAVESUBGUN},
    {UserInfo::HAVEDOUBLE, UserInfo::HAVEDOUBLEDATE, UserInfo::DAYHAVEDOUBLE},
    {UserInfo::HAVETREAT, UserInfo::HAVETREATDATE, UserInfo::DAYHAVETREAT},
};

// Indexed by the number of UpgradeType, so the order must follow the enum. The names become part
// of stored keys, so renaming one loses the progress saved under it.
constexpr const char* kUpgradeNames[] = {"MAINGUN", "SUBGUN", "LIFE", "MAGNET", "DOUBLE", "HURT", "SPEEDUP", "TREAT"};

// The window slide: one canvas width in 0.3 s.
constexpr float kWindowSlide = 1080;
constexpr float kWindowSlideTime = 0.3F;

// Beyond this a stored derived stat is taken as damaged.
constexpr float kMaxDerivedStat = 1e6F;
// Letters of the sortable money text: two of 26 cover 676 digit counts.
constexpr std::size_t kMaxSortableDigits = 26 * 26;

// The sum is formed in 64 bits and then clamped: 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int saturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float readDerivedStat(const char* key) {
    const float value = settings().getFloat(key);
    // NaN and infinity are rejected as well as values outside 0..1000000, since one such number
    // would spoil every power or interval computed from it.
    if (std::isfinite(value) && value >= 0 && value <= kMaxDerivedStat) return value;
    Log::warning(std::string("stored ") + key + " is out of range (" + std::to_string(value) + "); using 0");
    return 0;
}

void storeDerivedStat(float& field, const char* key, float value) {
    field = value;
    settings().setFloat(key, value);
}

// The piece after the last separator is always added, even when empty: "a_b_c_" gives "a", "b",
// "c" and "", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t at; (at = text.find(separator, begin)) != std::string::npos; begin = at + 1)
        parts.push_back(text.substr(begin, at - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

}  // namespace

UserInfo::UserInfo() {
    // The letters must ascend with their index, because SortableMoneyText relies on a higher index
    // sorting later.
    for (std::size_t i = 0; i < mLetters.size(); ++i) mLetters[i] = std::string(1, static_cast<char>('a' + i));
}

UserInfo::CounterKeys UserInfo::EventCounterKeys(EventCounter counter) {
    // The enumerator's number is the row, so a new counter needs its keys at the same position in
    // the table.
    return kCounterKeys[static_cast<int>(counter)];
}

std::string UserInfo::CarKey(int carID) {
    return CAR + std::to_string(carID);
}

std::string UserInfo::StarKey(int sceneID, int star) {
    // The scene number comes before STAR and the star number after it, which keeps the two numbers
    // apart.
    return std::to_string(sceneID) + STAR + std::to_string(star);
}

std::string UserInfo::NeedMoneyKey(int carID) {
    return NEEDMONEY + std::to_string(carID);
}

std::string UserInfo::NeedSkillDiamondKey(int skillID) {
    return NEEDSKILLDIAMOND + std::to_string(skillID);
}

std::string UserInfo::CarSkillKey(int carID) {
    return CARSKILL + std::to_string(carID);
}

std::string UserInfo::IsAchievementKey(int id) {
    return ISACHIEVEMENT + std::to_string(id);
}

std::string UserInfo::IsDayAchievementKey(int id) {
    return ISDAYACHIEVEMENT + std::to_string(id);
}

std::string UserInfo::UpgradeName(UpgradeType type) {
    return kUpgradeNames[static_cast<int>(type)];
}

std::string UserInfo::UpgradeKey(UpgradeType type, int carID) {
    // Kinds numbered up to LIFE are kept per car: SUBGUN of car 3 is stored under "3SUBGUN", while
    // MAGNET is "MAGNET" for any car. A new per-car kind must therefore be numbered no higher than
    // LIFE.
    const bool perCar = static_cast<int>(type) <= static_cast<int>(UpgradeType::LIFE);
    return perCar ? std::to_string(carID) + UpgradeName(type) : UpgradeName(type);
}

std::string UserInfo::UpgradeLevelKey(UpgradeType type, int carID, int level) {
    // The level follows the upgrade key directly: LIFE of car 2 at level 5 gives "2LIFE5".
    return UpgradeKey(type, carID) + std::to_string(level);
}

std::string UserInfo::UpgradeTimerKey(UpgradeType type, int carID) {
    return UpgradeKey(type, carID) + "Timer";
}

std::string UserInfo::UpgradeDateOfExitKey(UpgradeType type, int carID) {
    return UpgradeKey(type, carID) + DateOfExit;
}

int UserInfo::myCoin() {
    // The setting is read on every call, so a balance written straight to the settings is seen
    // here. A profile without the key starts with 500.
    mMyCoin = settings().getInt(MYCOIN, 500);
    return mMyCoin;
}

void UserInfo::setMyCoin(int value) {
    mMyCoin = value;
    settings().setInt(MYCOIN, value);
    // Raised last, so a listener that asks for the balance already gets the new one.
    mMyCoinChanged.raise(value);
}

int UserInfo::myDiamond() {
    // A profile without the key starts with 10 diamonds.
    mMyDiamond = settings().getInt(MYDIAMOND, 10);
    return mMyDiamond;
}

void UserInfo::setMyDiamond(int value) {
    mMyDiamond = value;
    settings().setInt(MYDIAMOND, value);
    mMyDiamondChanged.raise(value);
}

bool UserInfo::SpendCoin(int spendCoin) {
    return Spend(myCoin(), spendCoin, ShortfallTip::CoinStore, &UserInfo::setMyCoin);
}

bool UserInfo::SpendDiamond(int spendDiamond) {
    return Spend(myDiamond(), spendDiamond, ShortfallTip::DiamondStore, &UserInfo::setMyDiamond);
}

bool UserInfo::Spend(int balance, int amount, int curStoreType, void (UserInfo::*setBalance)(int)) {
    // A balance equal to the price is enough and leaves 0. With 30 held and a price of 50 nothing
    // is taken, and the tip reports 20 missing.
    if (balance >= amount) {
        (this->*setBalance)(balance - amount);
        return true;
    }
    OpenShortfallTip(curStoreType, amount - balance);
    return false;
}

void UserInfo::OpenShortfallTip(int curStoreType, int needCoin) {
    GameObject* root = mHooks.windowRoot ? mHooks.windowRoot() : nullptr;
    GameObject* window = Engine::current().resources().instantiate("UI/NoDiamondTip", root, false);
    ShortfallTip* tip = window ? window->getComponent<ShortfallTip>() : nullptr;
    if (!tip) {
        Log::error("the shortfall tip UI/NoDiamondTip is not available; " + std::to_string(needCoin) + " missing");
        // An instance without the ShortfallTip component is removed, or it would stay open with
        // nothing filled in.
        if (window) GameObject::destroy(window);
        return;
    }
    // The store type and the missing amount are set before Init, so that Init can use them.
    tip->setCurStoreType(curStoreType);
    tip->setNeedCoin(needCoin);
    tip->Init();
}

GameObject* UserInfo::OpenWindow(const std::string& windowName) {
    GameObject* root = mHooks.windowRoot ? mHooks.windowRoot() : nullptr;
    GameObject* window = Engine::current().resources().instantiate("UI/" + windowName, root, false);
    // Null tells the caller that no window was created. A window without a RectTransform is still
    // returned, just not moved.
    if (!window) return nullptr;
    if (RectTransform* rect = window->rectTransform()) {
        ClickOpenWindow(*rect);
    } else {
        Log::warning("OpenWindow: UI/" + windowName + " is not an interface object; it does not slide");
    }
    return window;
}

void UserInfo::ClickOpenWindow(RectTransform& rect) {
    // The window is first put one width to the right, so the slide to 0 starts outside the canvas
    // wherever the prefab was placed.
    rect.setAnchoredPosition({kWindowSlide, 0});
    Tweens::anchorPos(rect, {0, 0}, kWindowSlideTime);
}

void UserInfo::CloseWindow(RectTransform& rect) {
    // The window may be destroyed by other code during the 0.3 s slide. The callback therefore
    // holds a handle and asks it again at the end, instead of keeping a reference that could
    // dangle.
    Handle<GameObject> window(&rect.gameObject());
    Tweens::anchorPos(rect, {-kWindowSlide, 0}, kWindowSlideTime).onComplete([window] {
        if (GameObject* w = window.get()) GameObject::destroy(w);
    });
}

bool UserInfo::IsBuyCoin() const {
    const UserConfig* config = GameInst<UserConfig>::Inst();
    // Without build settings coins count as not for sale, the same as purchase type 0.
    return config && config->curPurchaserType() != 0;
}

bool UserInfo::IsOneDay(const DateTime& t1, const DateTime& t2) {
    return DateTime::isSameDay(t1, t2);
}

void UserInfo::UpdateEventCounter(EventCounter counter, int amount) {
    StoredWriteGroup counted(settings());
    const CounterKeys keys = EventCounterKeys(counter);
    const bool isLevel = counter == EventCounter::LEVEL;
    const int total = settings().getInt(keys.total);
    // LEVEL keeps the highest level reached, the other counters add up: with 7 stored and an
    // amount of 5, LEVEL stays 7 and any other total becomes 12.
    settings().setInt(keys.total, isLevel ? std::max(total, amount) : saturatingAdd(total, amount));

    const DateTime today = StoredDate::today();
    // A missing date reads as the smallest date, so the first event ever takes the same branch as
    // the first event of a new day.
    if (IsOneDay(StoredDate::read(keys.date), today)) {
        const int day = settings().getInt(keys.day);
        settings().setInt(keys.day, isLevel ? std::max(day, amount) : saturatingAdd(day, amount));
    } else {
        // The new date must be stored along with the restarted count; otherwise the next event of
        // the same day would restart it again.
        StoredDate::write(keys.date, today);
        settings().setInt(keys.day, amount);
    }
}

void UserInfo::setAddPowerPercent(float value) {
    storeDerivedStat(mAddPowerPercent, ADDPOWER, value);
}

void UserInfo::setCritPercent(int value) {
    mCritPercent = value;
    settings().setInt(CRITPERSENT, value);
}

void UserInfo::setAddCrit(float value) {
    storeDerivedStat(mAddCrit, ADDCRIT, value);
}

void UserInfo::setAddShootSpeed(float value) {
    storeDerivedStat(mAddShootSpeed, ADDSHOOTSPEED, value);
}

void UserInfo::setAddExpPersent(float value) {
    storeDerivedStat(mAddExpPersent, ADDEXPPERSENT, value);
}

void UserInfo::setAddMoneyPersent(float value) {
    storeDerivedStat(mAddMoneyPersent, ADDMONEYPERSENT, value);
}

void UserInfo::setAddRecover(float value) {
    storeDerivedStat(mAddRecover, ADDRECOVER, value);
}

void UserInfo::setAddSale(float value) {
    storeDerivedStat(mAddSale, ADDSALE, value);
}

void UserInfo::setAddOfflinePersent(float value) {
    storeDerivedStat(mAddOfflinePersent, ADDOFFLINEPERSENT, value);
}

void UserInfo::LoadDerivedStats() {
    // Each stat goes through its setter, which writes the checked value back. A damaged setting is
    // thus replaced by 0 and is not reported again at the next load.
    setAddPowerPercent(readDerivedStat(ADDPOWER));
    int crit = settings().getInt(CRITPERSENT);
    if (crit < 0 || crit > kMaxDerivedStat) {
        Log::warning(std::string("stored ") + CRITPERSENT + " is out of range (" + std::to_string(crit) + "); using 0");
        crit = 0;
    }
    setCritPercent(crit);
    setAddCrit(readDerivedStat(ADDCRIT));
    setAddShootSpeed(readDerivedStat(ADDSHOOTSPEED));
    setAddExpPersent(readDerivedStat(ADDEXPPERSENT));
    setAddMoneyPersent(readDerivedStat(ADDMONEYPERSENT));
    setAddRecover(readDerivedStat(ADDRECOVER));
    setAddSale(readDerivedStat(ADDSALE));
    setAddOfflinePersent(readDerivedStat(ADDOFFLINEPERSENT));
}

std::string UserInfo::BasePower(int CarID) const {
    // The base power stays a number text throughout, since it may exceed the range of the built-in
    // types.
    if (mHooks.doublePower) return mHooks.doublePower(CarID).ToString();
    Log::error("Power: no base power source for car " + std::to_string(CarID));
    return "0";
}

std::string UserInfo::ScaledPower(int CarID, bool isCrit) const {
    if (!isCrit) return ScaledIntPart::Of(BasePower(CarID), 1.0F + mAddPowerPercent);
    const ComputeStringFloat power = ComputeStringFloat(BasePower(CarID)) * (1.0F + mAddPowerPercent);
    // A critical hit doubles the power, and mAddCrit raises that factor. Base 100 with
    // mAddPowerPercent 0.5 and mAddCrit 0.5 gives 100 * 1.5 * 2.5 = 375, against 150 for a normal
    // hit. The fraction is cut once, after both factors.
    return (power * (mAddCrit + 2.0F)).IntPart();
}

void UserInfo::Power(int CarID, std::string& lastPower, bool& isCrit) {
    // The draw comes first because ScaledPower needs its outcome. With mCritPercent 0 no draw can
    // be critical.
    isCrit = Engine::current().random().range(0, 100) < mCritPercent;
    lastPower = ScaledPower(CarID, isCrit);
}

std::string UserInfo::Power(int CarID) {
    return ScaledPower(CarID, false);
}

float UserInfo::shootSpeed(int CarID) const {
    // The result is an interval, so a higher stat shortens it. Car 1 with mAddShootSpeed 0.25 at
    // gameSpeed 1 gives 0.251 * -0.4 + 0.5 = 0.3996, and gameSpeed 2 halves that. With
    // mAddShootSpeed 1 the formula gives 0.0996, which the clamp lifts to 0.1.
    const float interval = ((static_cast<float>(CarID) * 0.001F + mAddShootSpeed) * -0.4F + 0.5F) / gameSpeed;
    return std::clamp(interval, 0.1F, 0.5F);
}

std::string UserInfo::NimboObjectID() {
    // An empty id is not taken as final: the setting is read again on each call until a row id
    // exists.
    if (mNimboObjectID.empty()) mNimboObjectID = settings().getString(NimboOBJECTID);
    return mNimboObjectID;
}

void UserInfo::setNimboObjectID(const std::string& value) {
    mNimboObjectID = value;
    settings().setString(NimboOBJECTID, value);
}

std::string UserInfo::UserName() const {
    return settings().getString(USERNAME);
}

void UserInfo::setUserName(const std::string& value) {
    settings().setString(USERNAME, value);
}

std::string UserInfo::score() {
    if (!mScore.empty()) return mScore;
    mScore = settings().getString(SCORE, "0");
    if (!DigitString::matches(mScore)) {
        Log::warning("stored " + std::string(SCORE) + " is not a number (\"" + mScore + "\"); using 0");
        // The replacement goes to the cache alone, so the warning appears once and the stored text
        // stays until setScore overwrites it.
        mScore = "0";
    }
    return mScore;
}

void UserInfo::setScore(const std::string& value) {
    mScore = value;
    settings().setString(SCORE, value);
}

std::string UserInfo::UpdateMyCoin() const {
    // The hook's money takes precedence; the stored coins are used when no hook is set.
    return SortableMoneyText(mHooks.money ? mHooks.money() : settings().getString(MYCOIN, "1000"));
}

std::string UserInfo::SortableMoneyText(const std::string& money) const {
    const std::size_t length = money.size();
    // At 676 digits both letters are "z"; a longer text would index past the alphabet.
    if (length > kMaxSortableDigits) {
        Log::warning("money of " + std::to_string(length) + " digits has no sortable form; not sent");
        return "";
    }
    // The two letters encode the digit count, so that comparing texts orders amounts by size: "99"
    // becomes "ab99" and "100" becomes "ac100", although "99" alone sorts after "100". After 26
    // digits the first letter advances, so 27 digits start with "ba". This holds for amounts
    // without leading zeros.
    const std::size_t q = length == 0 ? 0 : (length - 1) / 26;
    const std::size_t r = length == 0 ? 25 : (length - 1) % 26;
    return mLetters[q] + mLetters[r] + money;
}

CloudTable* UserInfo::nimbo() {
    // The client is created at the first need and then kept. If the hook yields none, the next
    // call tries again.
    if (!mNimbo && mHooks.nimbo) mNimbo = mHooks.nimbo();
    return mNimbo.get();
}

void UserInfo::UpdateRankingMoney() {
    const std::string id = NimboObjectID();
    // This method updates an existing row and does not create one, so without an id there is
    // nothing to address.
    if (id.empty()) {
        Log::info("UpdateRankingMoney: no leaderboard row yet; not sent");
        return;
    }
    const std::string sortable = UpdateMyCoin();
    if (sortable.empty()) return;
    CloudTable* client = nimbo();
    if (!client) {
        Log::info("UpdateRankingMoney: no cloud client; not sent");
        return;
    }
    CloudRow row;
    row.set(GameScore::score, sortable).set(GameScore::lv, settings().getInt(EXPLV, 1));
    // The reply is ignored. Each call sends the full current values, so a later call replaces
    // whatever the row holds.
    client->updateRow(CloudTable::Gearbrawl, id, row, nullptr, [](const CloudReply&) {});
}

void UserInfo::SetAdrress() {
    // A stored address with too few parts also counts as empty here, so the location service is
    // started for it too.
    if (!address().empty()) {
        Log::info("SetAdrressName");
        SetAdrressName();
        return;
    }
    if (!mHooks.startLocation) {
        Log::info("SetAdrress: no address stored and no location service");
        return;
    }
    Log::info("SetAdrress: no address stored; starting the location service");
    mHooks.startLocation();
}

std::string UserInfo::address() const {
    const std::string stored = settings().getString(ADDRESS);
    if (stored.empty()) return "";
    const auto parts = split(stored, '_');
    if (parts.size() < 3) {
        Log::warning("stored " + std::string(ADDRESS) + " has fewer than three parts (\"" + stored + "\")");
        return "";
    }
    // Rebuilding from the first three parts drops anything behind them: "A_B_C_D_" is returned as
    // "A_B_C_".
    return parts[0] + "_" + parts[1] + "_" + parts[2] + "_";
}

void UserInfo::setAddress(const std::string& country, const std::string& province, const std::string& city) {
    // The underscore separates the parts when read back, so none of the three names may contain
    // one.
    settings().setString(ADDRESS, country + "_" + province + "_" + city + "_");
}

std::string UserInfo::SetAdrressName() const {
    const std::string kept = address();
    // Returns the third part, the city, and stores nothing. Index 2 exists because address() is
    // either empty or has three parts.
    return kept.empty() ? "" : split(kept, '_')[2];
}

bool UserInfo::IsFirstStart() const {
    return settings().getInt(Lauched) == 0;
}

// Leaves Lauched alone, so the first start still counts as open until CompleteFirstStart. Coins
// and diamonds are not written either; their getters supply the starting amounts.
void UserInfo::WriteFirstStartDefaults() {
    StoredSettings& s = settings();
    StoredWriteGroup defaults(s);
    s.setInt(Gems, 5);
    s.setInt(Lifes, 5);
    s.setInt(MaxLife, 5);
    s.setInt(CAR, 1);
    s.setInt(CarKey(1), 1);
    s.setInt(ACTIVECHAPTER, 1);
    // Car 1 is owned, selected and has its main gun at level 1, stored under "1MAINGUN".
    s.setInt(UpgradeKey(UpgradeType::MAINGUN, 1), 1);
    s.setFloat(MUSIC, 1.0F);
    s.setFloat(SOUND, 1.0F);
    s.setFloat(SENSITIVITY, 0.5F);
    s.save();
}

void UserInfo::CompleteFirstStart(const std::string& language) {
    StoredWriteGroup completed(settings());
    settings().setString(LANGUAGE, language);
    settings().setInt(Lauched, 1);
}

void UserInfo::ResetProfile() {
    settings().deleteAll();
    settings().save();
    // Without this, score() and NimboObjectID() would go on returning the texts of the deleted
    // profile, since they prefer a cached value that is not empty.
    ForgetCachedValues();
}

// A new cached member must be cleared here too. The change events are not raised, so listeners
// keep showing the old balances until the next set. The cloud client is kept, as it holds no value
// read from the settings here.
void UserInfo::ForgetCachedValues() {
    mMyCoin = 0;
    mMyDiamond = 0;
    mNimboObjectID.clear();
    mScore.clear();
    mAddPowerPercent = 0;
    mCritPercent = 0;
    mAddCrit = 0;
    mAddShootSpeed = 0;
    mAddExpPersent = 0;
    mAddMoneyPersent = 0;
    mAddRecover = 0;
    mAddSale = 0;
    mAddOfflinePersent = 0;
}

const Sprite* UserInfo::GetCarSprite(std::string_view name) {
    // The atlas path is a lookup text and has to match the resource's own spelling exactly; the
    // three getters below follow the same rule.
    return Engine::current().resources().sprite("Atals/Heros", name);
}

const Sprite* UserInfo::GetAllSkillSprite(std::string_view name) {
    return Engine::current().resources().sprite("Atals/AllSkill", name);
}

const Sprite* UserInfo::GetCarSkillSprite(std::string_view name) {
    return Engine::current().resources().sprite("Atals/CarSkill", name);
}

const Sprite* UserInfo::GetButtonsSprite(std::string_view name) {
    return Engine::current().resources().sprite("Atals/Buttons", name);
}

}  // namespace gb
