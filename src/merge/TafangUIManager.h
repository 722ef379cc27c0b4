#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ComputeStringInt.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "merge/Door.h"
#include "merge/TafangEconomy.h"
#include "merge/TafangLocationInfo.h"
#include "merge/TafangRegistration.h"
#include "merge/TafangSave.h"
#include "merge/TafangTimers.h"
#include "services/AgeCheckService.h"

namespace gb {

class CloudTable;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// Controller of the merge war-car mode: experience and level as decimal texts, garage slots, the boosts' labels,
// the top bar's labels and the tips. The wallet and prices are its TafangEconomy, the clocks and their values
// (car boxes, gift box, speed and coin boosts, offline time) its TafangTimers, the save is its TafangSave.
// Reached through GameInst<TafangUIManager>.
class TafangUIManager : public Component {
public:
    enum class TipInfo { NOMONEY = 0, NODIAMOND = 1, NODOOR = 2, NOWARCAR = 3 };
    // The merge scene's pool: war cars, enemies, their bullets and effects.
    static constexpr const char* kPool = "Cars";
    static constexpr int initDoorCount = 4;
    // The most garage slots and battle places the upgrade skills grant (Skill::maxCarDoorCount, maxWarCar).
    static constexpr int maxDoorCount = 15;
    static constexpr int initWarCarCount = 4;
    static constexpr int maxWarCarLimit = 10;
    // A level no play reaches (its power of two has over 300 digits); a larger stored one is a damaged profile.
    static constexpr int maxExpLV = 1000;
    // Canvas positions the boost banner flies in from, rests at while the boost runs, and leaves to.
    static constexpr Vec2 kSpeedTextFrom{-544, 338};
    static constexpr Vec2 kSpeedTextShown{90, 744};
    static constexpr Vec2 kSpeedTextGone{456, 1094};

    // Scene references, set by the scene builder.
    Handle<GameObject> continueCoinEft;
    Handle<RectTransform> creatCarButtonRect, speedButtonRect;
    Handle<GameObject> speedImage;
    Handle<Text> speedTimeText;
    Handle<Text> continueCoinTimeText;
    Handle<GameObject> gameSpeedImage;
    Handle<Text> speedText;
    Handle<Text> warCarCountText;
    Handle<Text> lvText;
    Handle<Image> expImage;
    Handle<Text> expText;
    Handle<Text> diamondText;
    Handle<Text> moneyText;
    Handle<Transform> aiCarsParent, myCarsParent;
    Handle<Transform> doorParent, missileBornParent;
    Handle<Image> carImage;
    Handle<Text> needMoneyText;

    int maxWarCarCount = 5;
    std::string maxExp = "10";
    std::vector<Handle<Transform>> aiCars;  // enemy cars alive, oldest first
    std::vector<Handle<Door>> doors;        // garage slots in order
    int endStudyIndex = 6;
    bool isMissile = true;
    std::string missileTemplate = "TafangMissile";
    AgeCheckService ageCheckService;
    // The location result, supplied by the location bridge; messgae() reads it when the bridge says it is ready.
    std::function<TafangLocationInfo()> locationInfo;

    // Properties.
    const std::string& money() const { return mEconomy.money(); }
    void setMoney(const std::string& value);
    const std::string& diamond() const { return mEconomy.diamond(); }
    void setDiamond(const std::string& value);
    const std::string& exp() const { return mExp; }
    void setExp(const std::string& value);
    int expLV() const { return mExpLV; }
    void setExpLV(int value);
    const std::string& needMoney() const { return mNeedMoney; }
    void setNeedMoney(const std::string& value);
    int creatCarID();
    void setCreatCarID(int value);
    int warCarCount() const { return mWarCarCount; }
    void setWarCarCount(int value);
    bool isSpeed() const { return mIsSpeed; }
    void setIsSpeed(bool value);
    float speedTime() const { return mTimers.speedTime(); }
    void setSpeedTime(float value);
    bool isContinueCoin() const { return mIsContinueCoin; }
    void setIsContinueCoin(bool value);
    float continueCoinTimes() const { return mTimers.continueCoinTimes(); }
    void setContinueCoinTimes(float value);
    int studyIndex();
    void setStudyIndex(int value);
    int studyCreateCarCount() const;
    void setStudyCreateCarCount(int value);

    // The box, boost and offline clocks.
    TafangTimers& timers() { return mTimers; }
    const TafangTimers& timers() const { return mTimers; }

    // Economy (decimal texts; spending does not check the balance).
    void AddCoin(const ComputeStringInt& addcoin);
    void SpendCoin(const ComputeStringInt& addcoin);
    void AddDiamond(const ComputeStringInt& addDiamond);
    void SpendDiamond(const ComputeStringInt& addDiamond);
    bool IsCanBuyCoin(const std::string& NeedMoney) const { return mEconomy.IsCanBuyCoin(NeedMoney); }
    bool IsCanBuyDiamond(const std::string& NeedMoney) const { return mEconomy.IsCanBuyDiamond(NeedMoney); }
    ComputeStringInt doublePower(int powerIndex) { return mEconomy.doublePower(powerIndex); }
    ComputeStringInt FivePower(int powerIndex) { return mEconomy.FivePower(powerIndex); }

    // Garage and purchases.
    std::array<std::string, 3> GetCarMoney(int creatCarID) { return mEconomy.GetCarMoney(creatCarID); }
    std::array<std::string, 2> GetSkillDiamond(int skillID);
    void CreateCar();
    void CreateCar(int carID, const std::array<std::string, 3>& buyNeedMoney);
    Door* IsNoneDoor() const;
    void CreateDoor();
    void SetDoorConstraintCount(int doorCount);
    void ClickDoor() {}

    // Tutorial: darkens all but garage slot doorCount, puts the hand on it and the hint info one unit below.
    void SetStudy(int doorCount, const std::string& info, Transform& hand);
    // Puts a box of the car id (at least 1) into the first free slot; false when the garage is full.
    bool PlaceBox(Door::DoorType type, int carID);

    void SetGameTip(TipInfo info);
    void SetGameTip(const std::string& info);
    void CreateMissile();
    void ClickShop();
    void ClickSpeed();
    void onAgeCheckHandler(int resultCode, const std::string& msg);
    void GetOffline();
    std::string DateDiff(const DateTime& DateTime1, const DateTime& DateTime2);
    void SaveDate();

    // Leaderboard row: registration (action runs once the row id is known), address and the ranking button.
    void CreateNewNimbo(std::function<void()> action);
    void messgae();
    void GetLocationInfo();
    void UpdateAddress(CloudTable& client, const TafangLocationInfo& location);
    void UpdateLV();
    void ClickRanking();

    void awake() override;
    void update(float dt) override;
    void lateUpdate(float dt) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    static void CollectLaunchPoints(const GameObject& under, std::vector<Transform*>& out);
    void RefreshPriceColor();
    // The profile's base power and money come from this controller while it lives.
    void WireProfileHooks();
    // The location bridge answers the address through "messgae" on this object.
    void WireLocationBridge();
    void StartAgeCheck();
    void OpenTopBar();
    // Registration, then a score update for a known player, else the nickname panel.
    void StartLeaderboard();
    // The nickname prompt of a player without a name, opened once the tutorial is over.
    void OpenPendingNamePrompt();
    void RestoreDoors();
    // The tutorial's exit fixes, applied on pause as well, since quitting is often not delivered on phones.
    void ApplyTutorialExitFixes();

    bool mLoaded = false;
    bool mNamePromptPending = false;
    TafangRegistration mRegistration;
    TafangEconomy mEconomy;
    TafangSave mSave;
    TafangTimers mTimers;
    bool mIsSpeed = false;
    bool mIsContinueCoin = false;
    int mWarCarCount = 0;
    int mExpLV = 1;
    std::string mExp = "0";
    int mStudyIndex = 0;
    int mCreatCarID = 0;
    std::string mNeedMoney = "0";
};

}  // namespace gb
