#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChangeSignal.h"
#include "core/ComputeStringInt.h"
#include "core/DataInst.h"
#include "core/UpgradeType.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"

namespace gb {

class CloudTable;
class GameObject;
class RectTransform;
struct Sprite;

// The player profile: the name of every stored-settings key, the currencies, spending with the shortfall tip,
// the event counters, the merge mode's derived stats and the run-time switches both modes share. Reached as
// DataInst<UserInfo>::Inst(); every value is read from and written to the current engine's stored settings.
// Main thread only.
//
// The road mode and progression keep coins and diamonds as integers under MYCOIN / MYDIAMOND through
// myCoin() / myDiamond(); the merge mode keeps its decimal texts under the same keys as text values. The store
// holds one value per key and type, so the two wallets never overwrite each other.
class UserInfo {
public:
    using UpgradeType = ::gb::UpgradeType;

    // Settings and identity.
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* CHINESE = "CHINESE";
    static constexpr const char* ENGLISH = "ENGLISH";
    static constexpr const char* KOREA = "KOREA";
    static constexpr const char* SOUND = "SOUND";
    static constexpr const char* MUSIC = "MUSIC";
    static constexpr const char* SENSITIVITY = "SENSITIVITY";
    static constexpr const char* ISVIBRATE = "ISVIBRATE";
    static constexpr const char* ISAD = "ISAD";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* OBJECTID = "OBJECTID";
    static constexpr const char* USERNAME = "USERNAME";
    static constexpr const char* NimboOBJECTID = "NIMBOOBJECTID";
    static constexpr const char* SCORE = "SCORE";
    static constexpr const char* ADDRESS = "ADDRESS";
    static constexpr const char* DEVICEID = "DEVICEID";
    static constexpr const char* Lauched = "Lauched";

    // Currencies.
    static constexpr const char* MYCOIN = "MYCOIN";
    static constexpr const char* MYDIAMOND = "MYDIAMOND";

    // Road mode.
    static constexpr const char* CAR = "CAR";
    static constexpr const char* ACTIVECHAPTER = "ACTIVECHAPTER";
    static constexpr const char* STAR = "STAR";
    static constexpr const char* BESTSCORE = "BESTSCORE";
    // The best endless score for which the road menu last asked an unnamed player for a nickname.
    static constexpr const char* NAMEASKED = "NAMEASKED";
    static constexpr const char* DOUBLELV = "DOUBLELV";
    static constexpr const char* LIFEUPLV = "LIFEUPLV";
    static constexpr const char* SPEEDUPLV = "SPEEDUPLV";
    static constexpr const char* MAGNETLV = "MAGNETLV";
    static constexpr const char* PLANELV = "PLANELV";
    static constexpr const char* PROGRESSLV = "PROGRESSLV";
    static constexpr const char* PROGRESS02LV = "PROGRESS02LV";
    static constexpr const char* PROGRESS03LV = "PROGRESS03LV";
    static constexpr const char* HRTUPLV = "HRTUPLV";
    static constexpr const char* Lifes = "Lifes";
    static constexpr const char* MaxLife = "MaxLife";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* RestLifeTimer = "RestLifeTimer";
    static constexpr const char* DateOfExit = "DateOfExit";

    // Merge mode.
    static constexpr const char* EXP = "EXP";
    static constexpr const char* EXPLV = "EXPLV";
    static constexpr const char* DOORDATA = "DOORDATA";
    static constexpr const char* FLYBOXCOUNT = "FLYBOXCOUNT";  // car boxes won but not yet placed
    static constexpr const char* DOORCOUNT = "DOORCOUNT";
    static constexpr const char* WARCARCOUNT = "WARCARCOUNT";
    static constexpr const char* CREATCARID = "CREATCARID";
    static constexpr const char* ACTIVECARID = "ACTIVECARID";
    static constexpr const char* NEEDMONEY = "NEEDMONEY";
    static constexpr const char* NEEDSKILLDIAMOND = "NEEDSKILLDIAMOND";
    static constexpr const char* CARSKILL = "CARSKILL";
    static constexpr const char* STUDY = "STUDY";
    static constexpr const char* StudyCreateCarCount = "StudyCreateCarCount";
    static constexpr const char* ADDPOWER = "ADDPOWER";
    static constexpr const char* CRITPERSENT = "CRITPERSENT";
    static constexpr const char* ADDCRIT = "ADDCRIT";
    static constexpr const char* ADDSHOOTSPEED = "ADDSHOOTSPEED";
    static constexpr const char* ADDRECOVER = "ADDRECOVER";
    static constexpr const char* ADDSALE = "ADDSALE";
    static constexpr const char* ADDEXPPERSENT = "ADDEXPPERSENT";
    static constexpr const char* ADDMONEYPERSENT = "ADDMONEYPERSENT";
    static constexpr const char* ADDOFFLINEPERSENT = "ADDOFFLINEPERSENT";

    // Daily sign-in, achievements and the last diamond grant.
    static constexpr const char* AddSignNum = "AddSignNum";
    static constexpr const char* AddSignData = "AddSignData";
    static constexpr const char* ContinueSignNum = "ContinueSignNum";
    static constexpr const char* ContinueSignData = "ContinueSignData";
    static constexpr const char* ISACHIEVEMENT = "ISACHIEVEMENT";
    static constexpr const char* ISDAYACHIEVEMENT = "ISDAYACHIEVEMENT";
    static constexpr const char* YEAR = "YEAR";
    static constexpr const char* MONtH = "MONtH";
    static constexpr const char* DAY = "DAY";

    // Event counters: all-time total, date text of the last update's day, count of that day.
    static constexpr const char* HAVEMATCH = "HAVEMATCH";
    static constexpr const char* HAVEMATCHDATE = "HAVEMATCHDATE";
    static constexpr const char* DAYHAVEMATCH = "DAYHAVEMATCH";
    static constexpr const char* HAVECOIN = "HAVECOIN";
    static constexpr const char* HAVECOINDATE = "HAVECOINDATE";
    static constexpr const char* DAYHAVECOIN = "DAYHAVECOIN";
    static constexpr const char* HAVEUPGRADE = "HAVEUPGRADE";
    static constexpr const char* HAVEUPGRADEDATE = "HAVEUPGRADEDATE";
    static constexpr const char* DAYHAVEUPGRADE = "DAYHAVEUPGRADE";
    static constexpr const char* HAVEHEART = "HAVEHEART";
    static constexpr const char* HAVEHEARTDATE = "HAVEHEARTDATE";
    static constexpr const char* DAYHAVEHEART = "DAYHAVEHEART";
    static constexpr const char* HAVELIFE = "HAVELIFE";
    static constexpr const char* HAVELIFEDATE = "HAVELIFEDATE";
    static constexpr const char* DAYHAVELIFE = "DAYHAVELIFE";
    static constexpr const char* HAVEMAINGUN = "HAVEMAINGUN";
    static constexpr const char* HAVEMAINGUNDATE = "HAVEMAINGUNDATE";
    static constexpr const char* DAYHAVEMAINGUN = "DAYHAVEMAINGUN";
    static constexpr const char* HAVEBLOOD = "HAVEBLOOD";
    static constexpr const char* HAVEBLOODDATE = "HAVEBLOODDATE";
    static constexpr const char* DAYHAVEBLOOD = "DAYHAVEBLOOD";
    static constexpr const char* HAVEMAGNET = "HAVEMAGNET";
    static constexpr const char* HAVEMAGNETDATE = "HAVEMAGNETDATE";
    static constexpr const char* DAYHAVEMAGNET = "DAYHAVEMAGNET";
    static constexpr const char* HAVEDESTROYPLAN = "HAVEDESTROYPLAN";
    static constexpr const char* HAVEDESTROYPLANDATE = "HAVEDESTROYPLANDATE";
    static constexpr const char* DAYHAVEDESTROYPLAN = "DAYHAVEDESTROYPLAN";
    static constexpr const char* HAVELEVEL = "HAVELEVEL";
    static constexpr const char* HAVELEVELDATE = "HAVELEVELDATE";
    static constexpr const char* DAYHAVELEVEL = "DAYHAVELEVEL";
    static constexpr const char* HAVEBOSS = "HAVEBOSS";
    static constexpr const char* HAVEBOSSDATE = "HAVEBOSSDATE";
    static constexpr const char* DAYHAVEBOSS = "DAYHAVEBOSS";
    static constexpr const char* HAVEHURT = "HAVEHURT";
    static constexpr const char* HAVEHURTDATE = "HAVEHURTDATE";
    static constexpr const char* DAYHAVEHURT = "DAYHAVEHURT";
    static constexpr const char* HAVESPEEDUP = "HAVESPEEDUP";
    static constexpr const char* HAVESPEEDUPDATE = "HAVESPEEDUPDATE";
    static constexpr const char* DAYHAVESPEEDUP = "DAYHAVESPEEDUP";
    static constexpr const char* HAVEDESTROYMYCAR = "HAVEDESTROYMYCAR";
    static constexpr const char* HAVEDESTROYMYCARDATE = "HAVEDESTROYMYCARDATE";
    static constexpr const char* DAYHAVEDESTROYMYCAR = "DAYHAVEDESTROYMYCAR";
    static constexpr const char* HAVESUBGUN = "HAVESUBGUN";
    static constexpr const char* HAVESUBGUNDATE = "HAVESUBGUNDATE";
    static constexpr const char* DAYHAVESUBGUN = "DAYHAVESUBGUN";
    static constexpr const char* HAVEDOUBLE = "HAVEDOUBLE";
    static constexpr const char* HAVEDOUBLEDATE = "HAVEDOUBLEDATE";
    static constexpr const char* DAYHAVEDOUBLE = "DAYHAVEDOUBLE";
    static constexpr const char* HAVETREAT = "HAVETREAT";
    static constexpr const char* HAVETREATDATE = "HAVETREATDATE";
    static constexpr const char* DAYHAVETREAT = "DAYHAVETREAT";

    enum class EventCounter {
        MATCH,
        COIN,
        UPGRADE,
        HEART,
        LIFE,
        MAINGUN,
        BLOOD,
        MAGNET,
        DESTROYPLAN,
        LEVEL,
        BOSS,
        HURT,
        SPEEDUP,
        DESTROYMYCAR,
        SUBGUN,
        DOUBLE,
        TREAT
    };
    struct CounterKeys {
        const char* total;
        const char* date;
        const char* day;
    };
    static CounterKeys EventCounterKeys(EventCounter counter);

    // Composed keys.
    static std::string CarKey(int carID);                 // CAR3: car 3 owned
    static std::string StarKey(int sceneID, int star);    // 1STAR2: star 2 of scene 1
    static std::string NeedMoneyKey(int carID);           // NEEDMONEY5
    static std::string NeedSkillDiamondKey(int skillID);  // NEEDSKILLDIAMOND3
    static std::string CarSkillKey(int carID);            // CARSKILL5
    static std::string IsAchievementKey(int id);          // ISACHIEVEMENT4
    static std::string IsDayAchievementKey(int id);       // ISDAYACHIEVEMENT4
    static std::string UpgradeName(UpgradeType type);     // "MAINGUN"
    // The upgrade level key: car id + name for MAINGUN, SUBGUN and LIFE (1MAINGUN), the name for the others.
    static std::string UpgradeKey(UpgradeType type, int carID);
    // 1 = that level is being developed, 2 = developed: 1MAINGUN2, MAGNET3.
    static std::string UpgradeLevelKey(UpgradeType type, int carID, int level);
    // The development timer and its save date, keyed like the level (1LIFETimer, MAGNETDateOfExit), so the
    // per-car kinds keep one timer per car.
    static std::string UpgradeTimerKey(UpgradeType type, int carID);
    static std::string UpgradeDateOfExitKey(UpgradeType type, int carID);

    // Links to objects built elsewhere; each is optional and a missing one is logged where it is needed.
    struct Hooks {
        std::function<ComputeStringInt(int)> doublePower;  // the merge controller's base power of a car
        std::function<std::string()> money;                // the merge controller's current money text
        std::function<GameObject*()> windowRoot;           // main menu root, else battle screen root, or null
        std::function<CloudTable*()> nimbo;                // the cloud client on the merge controller's object
        std::function<void()> startLocation;               // asks the location service for the address
    };
    Hooks& hooks() { return mHooks; }

    // Currencies (the road mode's and progression's integer wallet). Every change raises the signal; the main
    // menu listens to it for its labels.
    int myCoin();
    void setMyCoin(int value);
    int myDiamond();
    void setMyDiamond(int value);
    ChangeSignal<int>& myCoinChanged() { return mMyCoinChanged; }
    ChangeSignal<int>& myDiamondChanged() { return mMyDiamondChanged; }

    // Deducts and returns true when the balance covers the amount; otherwise opens the shortfall tip
    // ("UI/NoDiamondTip", see ShortfallTip) under hooks().windowRoot and returns false, the balance unchanged.
    bool SpendCoin(int spendCoin);
    bool SpendDiamond(int spendDiamond);
    // Builds the window template "UI/" + windowName under hooks().windowRoot (unattached without one), keeping
    // its local placement, and slides it in; null (logged) when the template is missing.
    GameObject* OpenWindow(const std::string& windowName);
    // Slides a window in from the right: anchored at (1080, 0), then to (0, 0) in 0.3 s.
    static void ClickOpenWindow(RectTransform& rect);
    // Slides a window out to (-1080, 0) in 0.3 s, then destroys it.
    static void CloseWindow(RectTransform& rect);

    // Whether purchases are on: the scene's UserConfig has a purchase service (false without a UserConfig).
    bool IsBuyCoin() const;
    static bool IsOneDay(const DateTime& t1, const DateTime& t2);

    // Adds amount to the counter's total and to today's count (a new day restarts the count at amount and
    // stores today's date). LEVEL is set instead, keeping the larger of the stored value and amount.
    void UpdateEventCounter(EventCounter counter, int amount);

    // Derived stats of the merge mode; each setter stores the value at once.
    float addPowerPercent() const { return mAddPowerPercent; }
    void setAddPowerPercent(float value);
    int critPercent() const { return mCritPercent; }
    void setCritPercent(int value);
    float addCrit() const { return mAddCrit; }
    void setAddCrit(float value);
    float addShootSpeed() const { return mAddShootSpeed; }
    void setAddShootSpeed(float value);
    float addExpPersent() const { return mAddExpPersent; }
    void setAddExpPersent(float value);
    float addMoneyPersent() const { return mAddMoneyPersent; }
    void setAddMoneyPersent(float value);
    float addRecover() const { return mAddRecover; }
    void setAddRecover(float value);
    float addSale() const { return mAddSale; }
    void setAddSale(float value);
    float addOfflinePersent() const { return mAddOfflinePersent; }
    void setAddOfflinePersent(float value);
    // Reads all nine through their setters; a negative, non-finite or absurd stored value is logged and 0.
    void LoadDerivedStats();

    // Attack power of a merge-mode car: the base power × (1 + addPowerPercent), × (addCrit + 2) when the roll
    // 0..99 is below critPercent; the integer part as digits.
    void Power(int CarID, std::string& lastPower, bool& isCrit);
    // The same without a roll (never critical).
    std::string Power(int CarID);
    // Firing interval in seconds, 0.1 to 0.5.
    float shootSpeed(int CarID) const;

    std::string NimboObjectID();
    void setNimboObjectID(const std::string& value);
    std::string UserName() const;
    void setUserName(const std::string& value);
    // Best merge-mode money sent to the leaderboard; stored text that is not digits reads as "0" (logged).
    std::string score();
    void setScore(const std::string& value);

    // The sortable money text of the merge controller's money (hooks().money; the saved money text while it is
    // not set). Empty when the money has more than 676 digits: nothing is to be sent then.
    std::string UpdateMyCoin() const;
    // Two letters for the digit count, then the money: 9 -> aa9, 1000 -> ad1000. Empty beyond 676 digits.
    std::string SortableMoneyText(const std::string& money) const;

    // The cloud client of the merge controller's object (hooks().nimbo), cached while it lives; null without one.
    CloudTable* nimbo();
    // Sends the sortable money and the stored level to the player's leaderboard row; the result is ignored.
    // Nothing is sent without a row id, a client or a sortable money text.
    void UpdateRankingMoney();
    // Reads the city when an address is stored; otherwise asks the location service (hooks().startLocation).
    void SetAdrress();

    // The stored address as "country_province_city_"; parts beyond the city are dropped, and an address of
    // fewer than three parts reads as empty (logged).
    std::string address() const;
    void setAddress(const std::string& country, const std::string& province, const std::string& city);
    // The city: the third part of the address, or empty.
    std::string SetAdrressName() const;

    // True until a first start has completed ("Lauched" is 0).
    bool IsFirstStart() const;
    // The first start's lives, car, chapter, main gun and sound values, then a save.
    void WriteFirstStartDefaults();
    // Stores the chosen language and marks the first start complete.
    void CompleteFirstStart(const std::string& language);
    // Deletes every stored setting and forgets the cached values; the next start is a first start.
    void ResetProfile();

    // Sprites of the atlases "Atals/Heros", "Atals/AllSkill", "Atals/CarSkill" and "Atals/Buttons"; null when
    // the name is missing.
    static const Sprite* GetCarSprite(std::string_view name);
    static const Sprite* GetAllSkillSprite(std::string_view name);
    static const Sprite* GetCarSkillSprite(std::string_view name);
    static const Sprite* GetButtonsSprite(std::string_view name);

    const std::array<std::string, 26>& letters() const { return mLetters; }

    // Run-time switches shared by the modes; not stored.
    bool isPause = false;
    int gameMoney = 1;
    int gameSpeed = 1;
    float screenX = 10;
    float screenY = 20;
    std::vector<std::string> aiCarNames{"AI1", "AI2", "AI3", "Tafang_Oil"};
    int addMoneyCount = 1;
    int carSpeed = 1;
    float doubleTime = 0;
    float hurtTime = 0;
    float speedUpTime = 0;
    float magnetTime = 0;
    int treatCount = 0;
    bool isMagnet = false;
    Handle<GameObject> doubleStripTrans;
    Handle<GameObject> magnetstrip;
    Handle<GameObject> hutupStrip;
    Handle<GameObject> speedUpStripTrans;
    // Length in seconds of the merge mode's speed boost.
    float speedTime = 100;

private:
    friend class DataInst<UserInfo>;
    UserInfo();

    bool Spend(int balance, int amount, int curStoreType, void (UserInfo::*setBalance)(int));
    void OpenShortfallTip(int curStoreType, int needCoin);
    std::string BasePower(int CarID) const;
    // The base power × (1 + addPowerPercent), × (addCrit + 2) when critical, cut to its integer part.
    std::string ScaledPower(int CarID, bool isCrit) const;
    void ForgetCachedValues();

    Hooks mHooks;
    int mMyCoin = 0;
    int mMyDiamond = 0;
    ChangeSignal<int> mMyCoinChanged;
    ChangeSignal<int> mMyDiamondChanged;
    std::string mNimboObjectID;
    std::string mScore;
    Handle<CloudTable> mNimbo;
    float mAddPowerPercent = 0;
    int mCritPercent = 0;
    float mAddCrit = 0;
    float mAddShootSpeed = 0;
    float mAddExpPersent = 0;
    float mAddMoneyPersent = 0;
    float mAddRecover = 0;
    float mAddSale = 0;
    float mAddOfflinePersent = 0;
    std::array<std::string, 26> mLetters;
};

}  // namespace gb
