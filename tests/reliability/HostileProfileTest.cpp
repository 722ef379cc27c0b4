/*
 * Runs the headless game on profiles filled with damaged stored values and checks that it keeps
 * going, warns briefly and leaves the undamaged values alone. Key lists feed two case tables, and
 * each case pairs keys with a function that writes one bad value. For each case the fixture builds
 * a fresh engine, stores the valid values, then goes through the scenes, writing the bad values
 * again before each one. Range checks follow the pause, the kept values are compared after
 * quitting, and the captured warnings are judged last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "core/DataInst.h"
#include "core/GetConfig.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "merge/MergePanels.h"
#include "merge/TafangUIManager.h"
#include "progression/DesktopPurchaseService.h"
#include "progression/Sign.h"
#include "progression/UpgradeRules.h"
#include "road/FinityWarDataMgr.h"
#include "road/MainUIManager.h"
#include "road/UIManagerData.h"
#include "services/ADS.h"
#include "services/AdSettings.h"
#include "services/AgeCheckService.h"
#include "services/CloudSettings.h"
#include "services/DesktopLocationActivity.h"

namespace gb::test {
namespace {

using Store = StoredSettings;

// The stored texts of the profile and the services read under plain keys.
std::vector<std::string> profileTextKeys() {
    // A key added here also reaches plainTextKeys, gameKeys and hugeTextKeys, so it gets the
    // wrong-type and extreme values as well as the 1 MB texts.
    return {UserInfo::LANGUAGE,
            UserInfo::NAME,
            UserInfo::OBJECTID,
            UserInfo::USERNAME,
            UserInfo::NimboOBJECTID,
            UserInfo::SCORE,
            UserInfo::ADDRESS,
            UserInfo::DEVICEID,
            UserInfo::MYCOIN,
            UserInfo::MYDIAMOND,
            UserInfo::DateOfExit,
            UserInfo::EXP,
            UserInfo::DOORDATA,
            UserInfo::AddSignData,
            UserInfo::ContinueSignData,
            AdSettings::APPKEY,
            AgeCheckService::kUserIdKey,
            CloudSettings::CLOUDBACKEND,
            CloudSettings::CLOUDURL,
            CloudSettings::CLOUDAPPKEY,
            CloudSettings::CLOUDADMINKEY,
            DesktopLocationActivity::DESKTOPLOCATION};
}

// Every stored text the game reads under a plain key: the above, the ad identifiers and the counters' dates.
std::vector<std::string> plainTextKeys() {
    std::vector<std::string> keys = profileTextKeys();
    // Each ad placement has two identifiers, one under the scene prefix and one under the slot
    // prefix; both end in the placement's name.
    for (ADS placement : kAllADS) {
        keys.push_back(AdSettings::SCENE_PREFIX + std::string(ADSName(placement)));
        keys.push_back(AdSettings::SLOT_PREFIX + std::string(ADSName(placement)));
    }
    keys.push_back(std::string(AdSettings::SCENE_PREFIX) + AdSettings::BANNER);
    keys.push_back(std::string(AdSettings::SCENE_PREFIX) + AdSettings::INTERSTITIAL);
    // The loop casts 0 up to TREAT back to the enum, so it relies on consecutive values with TREAT
    // as the last. A counter declared after TREAT would go untested.
    for (int counter = 0; counter <= static_cast<int>(UserInfo::EventCounter::TREAT); ++counter)
        keys.push_back(UserInfo::EventCounterKeys(static_cast<UserInfo::EventCounter>(counter)).date);
    return keys;
}

// The stored texts under keys composed with a car, skill, achievement or upgrade id.
std::vector<std::string> composedTextKeys(int id) {
    std::vector<std::string> keys = {UserInfo::NeedMoneyKey(id), UserInfo::NeedSkillDiamondKey(id),
                                     UserInfo::IsDayAchievementKey(id)};
    // Counts on UpgradeType running from 0 to TREAT without gaps, as the loops in gameKeys do; a
    // type added behind TREAT needs all of these bounds moved.
    for (int type = 0; type <= static_cast<int>(UpgradeType::TREAT); ++type)
        keys.push_back(UserInfo::UpgradeDateOfExitKey(static_cast<UpgradeType>(type), id));
    return keys;
}

// Every key the game reads: texts, ints and floats, plain and composed for every id in reach.
std::vector<std::string> gameKeys() {
    std::vector<std::string> keys = plainTextKeys();
    // These are the keys read as numbers. The cases also write texts under them, and numbers under
    // the text keys, so a wrong stored type is tried along with a wrong value.
    keys.insert(keys.end(), {UserInfo::SOUND,
                             UserInfo::MUSIC,
                             UserInfo::SENSITIVITY,
                             UserInfo::ISVIBRATE,
                             UserInfo::ISAD,
                             UserInfo::CAR,
                             UserInfo::ACTIVECHAPTER,
                             UserInfo::DOUBLELV,
                             UserInfo::LIFEUPLV,
                             UserInfo::SPEEDUPLV,
                             UserInfo::MAGNETLV,
                             UserInfo::PLANELV,
                             UserInfo::PROGRESSLV,
                             UserInfo::PROGRESS02LV,
                             UserInfo::PROGRESS03LV,
                             UserInfo::HRTUPLV,
                             UserInfo::Lifes,
                             UserInfo::MaxLife,
                             UserInfo::Gems,
                             UserInfo::RestLifeTimer,
                             UserInfo::EXPLV,
                             UserInfo::FLYBOXCOUNT,
                             UserInfo::DOORCOUNT,
                             UserInfo::WARCARCOUNT,
                             UserInfo::CREATCARID,
                             UserInfo::ACTIVECARID,
                             UserInfo::STUDY,
                             UserInfo::StudyCreateCarCount,
                             UserInfo::ADDPOWER,
                             UserInfo::CRITPERSENT,
                             UserInfo::ADDCRIT,
                             UserInfo::ADDSHOOTSPEED,
                             UserInfo::ADDRECOVER,
                             UserInfo::ADDSALE,
                             UserInfo::ADDEXPPERSENT,
                             UserInfo::ADDMONEYPERSENT,
                             UserInfo::ADDOFFLINEPERSENT,
                             UserInfo::AddSignNum,
                             UserInfo::ContinueSignNum,
                             UserInfo::YEAR,
                             UserInfo::MONtH,
                             UserInfo::DAY,
                             AdSettings::COUNTDOWN,
                             CloudSettings::CLOUDTIMEOUT,
                             DesktopLocationActivity::DESKTOPLOCATIONERROR,
                             DesktopPurchaseService::PURCHASESERIAL});
    // Only the total and the day are added, because the date key of each counter already came in
    // through plainTextKeys.
    for (int counter = 0; counter <= static_cast<int>(UserInfo::EventCounter::TREAT); ++counter) {
        const UserInfo::CounterKeys k = UserInfo::EventCounterKeys(static_cast<UserInfo::EventCounter>(counter));
        keys.insert(keys.end(), {k.total, k.day});
    }
    // Ids 0 to 21 make 22 rounds, each adding its composed texts, its flags, three star keys (66
    // over all ids) and, for every upgrade type, a key per level from 0 to kMaxLevel.
    for (int id = 0; id <= 21; ++id) {
        const std::vector<std::string> texts = composedTextKeys(id);
        keys.insert(keys.end(), texts.begin(), texts.end());
        keys.insert(keys.end(), {UserInfo::CarKey(id), UserInfo::CarSkillKey(id), UserInfo::IsAchievementKey(id),
                                 std::to_string(id) + "DOUBLE"});
        for (int star = 1; star <= 3; ++star) keys.push_back(UserInfo::StarKey(id, star));
        for (int type = 0; type <= static_cast<int>(UpgradeType::TREAT); ++type) {
            const auto upgrade = static_cast<UpgradeType>(type);
            keys.insert(keys.end(), {UserInfo::UpgradeKey(upgrade, id), UserInfo::UpgradeTimerKey(upgrade, id)});
            for (int level = 0; level <= UpgradeRules::kMaxLevel; ++level)
                keys.push_back(UserInfo::UpgradeLevelKey(upgrade, id, level));
        }
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first. Without
    // this step a key listed twice would be written twice and counted twice in the printed total.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The texts that get a huge value: the profile's and services' plain ones and the composed ones of car 1 (the
// ad identifiers and counter dates are checked by length or compared whole, like these).
std::vector<std::string> hugeTextKeys() {
    // Composed keys are taken for id 1 alone, which keeps down the number of 1 MB strings written
    // again for every scene.
    std::vector<std::string> keys = profileTextKeys();
    const std::vector<std::string> texts = composedTextKeys(1);
    keys.insert(keys.end(), texts.begin(), texts.end());
    return keys;
}

// Values a profile holds that every hostile case leaves alone; each must read the same after play. The slot
// layout (a war car 3 and a garage car 4) keeps its cars in their slots; slots a hostile slot count adds may
// fill with boxes.
struct ValidKey {
    std::string key;
    // Selects which of the next two fields counts: number for Int, text otherwise. The other one
    // is just a filler in the table.
    Store::Type type;
    std::string text;
    int number;
    // When set, the stored text need only begin with the expected one: "2_3,1_4," followed by
    // further entries passes, while "1_4,2_3," fails.
    bool prefix = false;
};

const std::vector<ValidKey>& validKeys() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // the whole run.
    static const std::vector<ValidKey> keys = {
        {UserInfo::Lauched, Store::Type::Int, "", 1},
        {UserInfo::BESTSCORE, Store::Type::Int, "", 345},
        {UserInfo::CarKey(3), Store::Type::Int, "", 1},
        {UserInfo::NAME, Store::Type::String, "Valid Name", 0},
        {UserInfo::MYCOIN, Store::Type::String, "5000", 0},
        {UserInfo::DOORDATA, Store::Type::String, "2_3,1_4,", 0, true},
    };
    return keys;
}

// Decides both whether a valid value is stored and whether it is checked later. The two uses must
// agree, or a check would look for a value that was never written.
bool isHostile(const std::vector<std::string>& hostile, const std::string& key) {
    return std::find(hostile.begin(), hostile.end(), key) != hostile.end();
}

// Leaves out the keys the case damages, which expectValidKept leaves out too. With DOORDATA
// hostile, for example, the other five values are still stored and compared.
void storeValid(Store& store, const std::vector<std::string>& hostile) {
    for (const ValidKey& v : validKeys()) {
        if (isHostile(hostile, v.key)) continue;
        if (v.type == Store::Type::Int)
            store.setInt(v.key, v.number);
        else
            store.setString(v.key, v.text);
    }
}

std::string huge() {
    // 1 << 20 is 1,048,576 characters, all of them digits, so the text is a well-formed number and
    // only its length is extreme.
    return std::string(1 << 20, '9');
}

// One row of a test table. The keys double as the list of values exempt from the kept-value check
// and, when logged is null, as the names looked for in the warnings.
struct Case {
    const char* name;
    std::vector<std::string> keys;                                // the keys made hostile
    // Called once per key before every scene, so it must be repeatable and must not depend on what
    // the store holds at that moment.
    std::function<void(Store&, const std::string& key)> corrupt;  // what each of them gets
    // Part of the warning telling what was dropped; null: a hostile key's name; kTakenAsIs: nothing is dropped,
    // the values are in range for the game (no warning needed).
    const char* logged = nullptr;
};

// Recognised by its address, not by its characters. A case has to use this constant itself;
// another literal with the same content is not sure to compare equal.
constexpr const char* kTakenAsIs = "";

// Every key, or every text, damaged at once.
std::vector<Case> everyKeyCases() {
    // Takes the valid keys out of the full list, such as NAME, MYCOIN, DOORDATA and CarKey(3).
    // They stay undamaged, so even these cases prove that good values survive among bad ones.
    const std::vector<std::string> all = [] {
        std::vector<std::string> keys = gameKeys();
        std::erase_if(keys, [](const std::string& key) {
            return std::any_of(validKeys().begin(), validKeys().end(), [&](const ValidKey& v) { return v.key == key; });
        });
        return keys;
    }();
    const std::vector<std::string> hugeTexts = [] {
        std::vector<std::string> keys = hugeTextKeys();
        // DOORDATA remains in this list, unlike in the one above, so the slot layout does get the
        // 1 MB texts and is then exempt from the kept-value check.
        std::erase_if(keys, [](const std::string& key) { return key == UserInfo::NAME || key == UserInfo::MYCOIN; });
        return keys;
    }();
    auto text = [](std::string value) {
        // The value is captured by copy because the returned function outlives this call; a
        // reference to the parameter would dangle by the time a scene is played.
        return [value](Store& s, const std::string& key) { s.setString(key, value); };
    };
    auto number = [](int value) { return [value](Store& s, const std::string& key) { s.setInt(key, value); }; };
    auto real = [](float value) { return [value](Store& s, const std::string& key) { s.setFloat(key, value); }; };
    return {
        {"every key the largest int", all, number(INT_MAX)},
        {"every key the smallest int", all, number(INT_MIN)},
        {"every key -1", all, number(-1)},
        {"every key an infinite float", all, real(std::numeric_limits<float>::infinity())},
        {"every key a huge negative float", all, real(-3e38f)},
        {"every key empty text", all, text("")},
        {"every key non-numeric text", all, text("abc")},
        {"every text a 1 MB number", hugeTexts, text(huge())},
        {"every text 1 MB of signs", hugeTexts, text(std::string(1 << 20, '-'))},
    };
}

// One kind of damage to the keys it concerns.
std::vector<Case> singleValueCases() {
    // These otherwise belong to the valid values. Being hostile in their two cases, they are
    // neither stored as valid nor compared afterwards.
    const std::vector<std::string> kept = {UserInfo::Lauched, UserInfo::BESTSCORE, UserInfo::CarKey(3)};
    // Covers the exit date, the sign-in dates, two counter dates and two upgrade timers, so one
    // bad date text reaches several readers in a single case.
    const std::vector<std::string> dates = {UserInfo::DateOfExit,
                                            UserInfo::AddSignData,
                                            UserInfo::ContinueSignData,
                                            UserInfo::HAVECOINDATE,
                                            UserInfo::HAVEMATCHDATE,
                                            UserInfo::UpgradeDateOfExitKey(UpgradeType::MAGNET, 1),
                                            UserInfo::UpgradeDateOfExitKey(UpgradeType::MAINGUN, 1)};
    const std::vector<std::string> volumes = {UserInfo::SOUND, UserInfo::MUSIC, UserInfo::SENSITIVITY};
    const std::vector<std::string> lives = {UserInfo::Lifes, UserInfo::MaxLife, UserInfo::Gems};
    // Each of these texts joins a price and a count with an underscore. "12_abc_" has a good first
    // part and a bad second one, while "-5_-3" parses but is negative in both.
    const std::vector<std::string> prices = {UserInfo::NeedMoneyKey(1), UserInfo::NeedMoneyKey(2),
                                             UserInfo::NeedSkillDiamondKey(1), UserInfo::NeedSkillDiamondKey(3)};
    auto text = [](std::string value) {
        return [value](Store& s, const std::string& key) { s.setString(key, value); };
    };
    auto number = [](int value) { return [value](Store& s, const std::string& key) { s.setInt(key, value); }; };
    auto real = [](float value) { return [value](Store& s, const std::string& key) { s.setFloat(key, value); }; };
    // Rows without a fourth value expect a warning naming one of their keys. Two rows deserve
    // care: the binary layout passes an explicit length, as the string would otherwise end at its
    // embedded zero byte, and the date with trailing text begins with the exact start time of the
    // test clock, so only the extra words make it wrong.
    return {
        {"the kept keys themselves -1", kept, number(-1), kTakenAsIs},
        {"the kept keys themselves the largest int", kept, number(INT_MAX), kTakenAsIs},
        {"money text not a number", {UserInfo::MYCOIN, UserInfo::MYDIAMOND, UserInfo::EXP}, text("12abc"), "12abc"},
        {"money text a fraction", {UserInfo::MYCOIN, UserInfo::MYDIAMOND, UserInfo::EXP}, text("1.5e3"), "1.5e3"},
        {"money text negative", {UserInfo::MYCOIN, UserInfo::MYDIAMOND}, text("-999999999999999999999")},
        {"money text of a million digits", {UserInfo::MYCOIN, UserInfo::SCORE}, text(huge()), kTakenAsIs},
        {"slot layout garbage", {UserInfo::DOORDATA}, text("1_3,x_y,,_,__,1_,_1,,,"), "DoorData"},
        {"slot layout numbers overflowing",
         {UserInfo::DOORDATA},
         text("99999999999_1,1_99999999999,-0_-0,"),
         "DoorData"},
        {"slot layout of a million entries",
         {UserInfo::DOORDATA},
         text([] {
             // Each entry has four characters, so the loop stops at exactly 1,048,576 characters,
             // which is 262,144 entries.
             std::string s;
             while (s.size() < (1 << 20)) s += "1_5,";
             return s;
         }()),
         "DoorData"},
        {"slot layout of binary bytes", {UserInfo::DOORDATA}, text(std::string("1_\0\xff,\x80_\x01", 9)), "DoorData"},
        {"prices not price_count", prices, text("12_abc_")},
        {"prices negative", prices, text("-5_-3")},
        {"dates not dates", dates, text("yesterday")},
        {"dates out of range", dates, text("2024-13-40 25:61:61")},
        {"dates far in the future", dates, text("9999-12-31 23:59:59"), kTakenAsIs},
        {"dates before the calendar", dates, text("0000-01-01 00:00:00")},
        {"dates with trailing text", dates, text("2024-05-01 12:00:00 and more")},
        {"volumes above 1", volumes, real(7.5f)},
        {"volumes below 0", volumes, real(-2.0f)},
        {"more lives than the cap", {UserInfo::Lifes}, number(1000), kTakenAsIs},
        {"a zero life cap", {UserInfo::MaxLife}, number(0), kTakenAsIs},
        {"lives and gems negative", lives, number(-7)},
        {"a refill timer of minus infinity", {UserInfo::RestLifeTimer}, real(-std::numeric_limits<float>::infinity())},
        {"unknown language", {UserInfo::LANGUAGE}, text("KLINGON")},
        {"selected car out of range", {UserInfo::CAR, UserInfo::CREATCARID, UserInfo::ACTIVECARID}, number(21)},
        {"tutorial step past the end", {UserInfo::STUDY}, number(99), kTakenAsIs},
        {"car skills unknown", {UserInfo::CarSkillKey(1), UserInfo::CarSkillKey(3)}, number(999)},
        {"upgrade levels past the top",
         {UserInfo::UpgradeKey(UpgradeType::MAINGUN, 1), UserInfo::UpgradeKey(UpgradeType::SUBGUN, 1),
          UserInfo::UpgradeKey(UpgradeType::LIFE, 1), UserInfo::UpgradeKey(UpgradeType::MAGNET, 1),
          UserInfo::UpgradeKey(UpgradeType::DOUBLE, 1), UserInfo::UpgradeKey(UpgradeType::TREAT, 1)},
         number(UpgradeRules::kMaxLevel + 5)},
        {"stats beyond their sense",
         {UserInfo::ADDSALE, UserInfo::ADDSHOOTSPEED, UserInfo::ADDPOWER, UserInfo::ADDCRIT},
         real(1e30f)},
        {"address of two parts", {UserInfo::ADDRESS}, text("country_province")},
    };
}

// Counts a key once per case, not once per scene: the three volumes add 3 to the total although
// they are written 9 times over the three visits.
std::size_t countKeys(const std::vector<Case>& all) {
    std::size_t count = 0;
    for (const Case& c : all) count += c.keys.size();
    return count;
}

// A scene the game plays on the hostile profile, and the windows opened there (each reads its own keys).
struct Visit {
    const char* scene;
    // Runs after the scene has had 10 frames. Whatever it opens last needs no frames of its own,
    // since play steps 20 more afterwards.
    std::function<void(HeadlessDriver&)> openWindows;
    bool savesMergeValues = false;  // its pause saves the merge mode's values
};

const std::vector<Visit>& visits() {
    static const std::vector<Visit> all = {
        {"Tafang",
         [](HeadlessDriver& driver) {
             driver.tapObject("Canvas/BottomBar/Shop");
             // Gives the shop some frames on the hostile values before the ranking is opened on
             // top.
             driver.step(10);
             MergePanels::openRanking();
         },
         true},
        {"Main",
         [](HeadlessDriver& driver) {
             MainUIManager* menu = driver.engine().scenes().findObjectOfType<MainUIManager>();
             // A failed assertion leaves only this function; play still goes on with its frames,
             // the pause and the remaining checks.
             ASSERT_NE(menu, nullptr);
             menu->ClickCreateWindowStr("SignIn");
             // The sign-in reads its keys once the time service answered (on another thread); a failed answer
             // closes it.
             driver.settle([&] {
                 const Sign* sign = driver.engine().scenes().findObjectOfType<Sign>();
                 // A missing Sign counts as settled too, otherwise a sign-in that closed itself
                 // after a failed answer would keep the wait going.
                 return !sign || sign->isOpen();
             });
             for (const char* window : {"Achievement", "ChangeCar"}) {
                 menu->ClickCreateWindowStr(window);
                 driver.step(10);
             }
             menu->ClickSetting();
             driver.step(10);
             menu->ClickUpgrade();
             driver.step(10);
             menu->ClickStore(0);
         }},
        {"001", [](HeadlessDriver&) {}},
    };
    return all;
}

// The game on a profile holding one case's hostile values: the merge scene, the road menu and the road battle.
class HostileProfileTest : public ::testing::Test {
protected:
    // play resets only at its start, so this clears what the last case left behind before another
    // test runs in the same process.
    void TearDown() override { resetSingletons(); }

    // These objects live outside any single Engine. State left in them would carry one case's
    // profile into the next.
    static void resetSingletons() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
        GetConfig::ResetInst();
    }

    void play(const Case& c) {
        resetSingletons();
        EngineOptions options;
        // A fixed start time and seed make the date cases repeatable: 9999-12-31 is in the future
        // on every run, whatever the machine's clock says.
        options.clock = std::make_unique<ManualClock>(DateTime{2024, 5, 1, 12, 0, 0});
        options.seed = 5;
        Engine engine(std::move(options));
        GameContent::registerAll(engine);
        HeadlessDriver driver(engine);
        Store& store = engine.settings();
        // Done once, ahead of all scenes, so the valid values must last through all three visits
        // and the quit without being refreshed.
        storeValid(store, c.keys);
        // Each scene meets the hostile values, whatever the scene before wrote over them.
        for (const Visit& visit : visits()) {
            SCOPED_TRACE(visit.scene);
            for (const std::string& key : c.keys) c.corrupt(store, key);
            // Without this the step saved by one scene could change how the next one plays. The
            // key is not among the valid ones, so its final value is not compared.
            if (!isHostile(c.keys, UserInfo::STUDY)) store.setInt(UserInfo::STUDY, 6);
            EXPECT_TRUE(driver.loadScene(visit.scene));
            driver.step(10);
            visit.openWindows(driver);
            driver.step(20);
            // Pausing makes the merge mode save, so the range check below reads what the game
            // wrote and not the hostile input.
            engine.setApplicationPaused(true);
            engine.setApplicationPaused(false);
            // Catches a bad value that made the game leave the scene under test.
            EXPECT_EQ(engine.scenes().activeScene().name(), visit.scene);
            if (visit.savesMergeValues) expectMergeValuesInRange(store);
        }
        // Quitting comes before the comparison so that anything written on the way out is checked
        // too. The engine must still exist here, as store refers to its settings.
        engine.quit();
        expectValidKept(store, c.keys);
    }

    // Plays every case; each must tell in a short warning what it dropped, unless it drops nothing.
    void playAll(const std::vector<Case>& all) {
        for (const Case& c : all) {
            SCOPED_TRACE(c.name);
            // Created anew for each case, so a warning from an earlier case cannot satisfy a later
            // one.
            LogCapture log(LogLevel::Warning);
            play(c);
            const auto names = [&](const std::string& line) {
                // A given text must appear in the line; otherwise the name of any one damaged key
                // is enough. Cases with many keys therefore need a single matching warning, not
                // one per key.
                if (c.logged) return line.find(c.logged) != std::string::npos;
                return std::any_of(c.keys.begin(), c.keys.end(),
                                   [&](const std::string& key) { return line.find(key) != std::string::npos; });
            };
            const std::vector<std::string> lines = log.lines();
            if (c.logged != kTakenAsIs) {
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), names)) << "no warning tells what was dropped";
            }
            // The limit covers all three scenes of a case and also holds for cases that need no
            // warning, so a message repeated every frame is caught.
            EXPECT_LT(lines.size(), 500u) << "a flood of warnings";
            for (const std::string& line : lines)
                EXPECT_LT(line.size(), 4096u) << "a warning quotes a hostile value whole: " << line.substr(0, 200);
        }
        std::cout << "[ profile ] " << all.size() << " cases, " << countKeys(all) << " hostile values tried\n";
    }

    // Must be given the same hostile list as storeValid. Failure messages show at most 80
    // characters of a prefix text, as a stored text may be huge.
    static void expectValidKept(const Store& store, const std::vector<std::string>& hostile) {
        for (const ValidKey& v : validKeys()) {
            if (isHostile(hostile, v.key)) continue;
            SCOPED_TRACE(v.key);
            if (v.type == Store::Type::Int)
                EXPECT_EQ(store.getInt(v.key), v.number);
            else if (v.prefix)
                EXPECT_TRUE(store.getString(v.key).starts_with(v.text)) << store.getString(v.key).substr(0, 80);
            else
                EXPECT_EQ(store.getString(v.key), v.text);
        }
    }

    // What the merge mode saved on pause is whole amounts and counts in their ranges, whatever it read.
    static void expectMergeValuesInRange(const Store& store) {
        for (const char* key : {UserInfo::MYCOIN, UserInfo::MYDIAMOND, UserInfo::EXP}) {
            const std::string value = store.getString(key);
            // Parsing the text and printing it again must give the same characters, so a saved
            // amount has to be in the form ComputeStringInt itself writes: "5000" must come back
            // as "5000".
            EXPECT_EQ(ComputeStringInt(value).ToString(), value) << key << " " << value.substr(0, 80);
        }
        EXPECT_GE(store.getInt(UserInfo::EXPLV), 1);
        EXPECT_LE(store.getInt(UserInfo::EXPLV), TafangUIManager::maxExpLV);
        // Only the lower bound is checked for the box count, whereas the level above is held
        // between 1 and maxExpLV.
        EXPECT_GE(store.getInt(UserInfo::FLYBOXCOUNT), 0);
    }
};

// Nine cases share one test body. The checks in play and playAll do not abort, so a failing case
// does not hide those after it, and the trace gives the case and scene.
TEST_F(HostileProfileTest, EveryKeyDamagedAtOnce) {
    playAll(everyKeyCases());
}

// Damage limited to a few keys shows which kind of value goes unreported, which the cases above
// cannot tell because one warning about any key satisfies them.
TEST_F(HostileProfileTest, OneKindOfDamageAtATime) {
    playAll(singleValueCases());
}

}  // namespace
}  // namespace gb::test
