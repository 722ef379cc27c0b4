/*
 * Holds the words of one language as string fields and maps them to and from JSON. Three macro
 * lists name the fields, and the reading and the writing function expand the same lists, so both
 * directions cover the same members. from_json takes the texts one by one, where a value of the
 * wrong kind costs just that text, and then the number units, where a mapping error ends the whole
 * record. GetLanguage later picks single fields out of the finished record by pointer to member.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/NumberUnit.h"
#include "engine/JsonMapper.h"
#include "engine/Log.h"

namespace gb {

// The words of one language, one text per field; the field names are the JSON member names. The achievement
// kind descriptions are format texts with {0} for the target count.
struct LanguageConfig {
    // A text starts empty, and GetLanguage::Text() takes empty as missing and gives the caller's
    // Chinese text. A new text needs its field here, its name in one of the member lists below,
    // and a key with a row in GetLanguage's table. With the field alone the code still compiles,
    // but the text is neither read nor written.
    std::string touch;
    std::string bag;
    std::string store;
    std::string weapon;
    std::string upgrade;
    std::string info;
    std::string achieve;
    std::string setting;
    std::string fight;
    std::string accept;
    std::string claim;
    std::string reward;
    std::string cangku;
    std::string use;
    std::string buy;
    std::string repair;
    std::string complete;
    std::string hurt;
    std::string danjia;
    std::string naijiu;
    std::string speed;
    std::string mainGun;
    std::string subGun;
    std::string upEnergeTime;
    std::string downEnergeTime;
    std::string myInfo;
    std::string shadishu;
    std::string baotou;
    std::string baotouLv;
    std::string jiluDate;
    std::string danchangShadi;
    std::string baotouLianji;
    std::string story;
    std::string kefu;
    std::string freeGold;
    std::string moveSpeed;
    std::string slow;
    std::string fast;
    std::string volume;
    std::string buyAllGuns;
    std::string yuanjia;
    std::string retry;
    std::string resume;
    std::string exit;
    std::string riqi;
    std::string renwujiangli;
    std::string zongjiangli;
    std::string renwuwancheng;
    std::string siwang;
    std::string jixuciguanqia;
    std::string congtouzailai;
    std::string tips;
    std::string zombieNotMove;
    std::string restore;
    std::string getGold;
    std::string freeResurrection;
    std::string sound;
    std::string music;
    std::string score;
    std::string continued;
    std::string back;
    std::string moreGame;
    std::string options;
    std::string freeCoins;
    // Stands next to freeCoins here, while its key is number 86, after mission (85). The order of
    // the fields is free, because JSON is mapped by name and GetLanguage goes by pointer to
    // member.
    std::string freeCoins2;
    std::string play;
    std::string selectLevel;
    std::string youHave;
    std::string noGold;
    // The spelling is part of the file format: the member list turns the field name itself into
    // the JSON name, here "whatchAD". Respelling the field without changing the language files
    // would leave the text unread.
    std::string whatchAD;
    std::string watch;
    std::string mainMenu;
    std::string earned;
    std::string bestScore;
    std::string crashed;
    std::string free;
    std::string cancel;
    std::string ranking;
    std::string trophies;
    std::string reviews;
    std::string buyCoin;
    std::string onceBuy;
    std::string save;
    std::string waiting;
    std::string coin;
    std::string removeAD;
    std::string mission;
    // The member lists cannot carry this text, as the macros would look for "or_" in the JSON. It
    // is handled by hand in from_json, in to_json and in GetLanguage's key table, and a change has
    // to reach all three.
    std::string or_;  // JSON member "or" (a reserved word in C++)
    std::string toBeContinued;
    std::string Resurrection;
    std::string easy;
    std::string normal;
    std::string hard;
    std::string used;
    std::string level;
    std::string missile;
    std::string prop;
    std::string gun;
    std::string character;
    std::string killZombie;
    std::string continuousKillZombie;
    std::string wreckDrum;
    std::string killAllZombies;
    std::string onlyUseGun;
    std::string moreBloodSuccess;
    std::string useBloodBag;
    std::string useMissile;
    std::string wreckCar;
    std::string getBox;
    // The JSON member has the same odd spelling as the field, so this text goes through the member
    // list and needs no handling by hand, unlike or_.
    std::string returnd;
    std::string chapter;
    // Key 111, endLess, gives this text. Key 142, endless, differs in the case of one letter and
    // has no field, so asking for it gives an empty text.
    std::string endLess;
    // This field and the eleven after it, down to destroyMyCar, are read and written like their
    // neighbours but have no row in GetLanguage's key table. Code that wants them has to take them
    // from the record itself, without the Chinese fallback of Text().
    std::string completeMatch;
    std::string getMoneyInGame;
    std::string refitcar;
    std::string takeMedical;
    std::string takeDrone;
    std::string takeFire;
    std::string takeSpeedUp;
    std::string takeStone;
    std::string destroyCar;
    std::string byPass;
    std::string haveCar;
    std::string destroyMyCar;
    std::string completeReward;
    std::string firstCompleteReward;
    std::string allStarCompleteReward;
    std::string killReward;
    std::string summary;
    std::string needScore;
    std::string needTime;
    std::string next;
    std::string needStar;
    std::string developing;
    std::string life;
    std::string magnet;
    // The keys travelDistance to killBOSS (124 to 128) exist, but their rows in GetLanguage's
    // table carry a null field. SetLanguage() therefore gives an empty text for them even when the
    // file fills this field and the four after it.
    std::string travelDistance;
    std::string travelGet;
    std::string destroyCars;
    std::string getsprintEffect;
    std::string killBOSS;
    std::string get;
    std::string geted;
    std::string ok;
    // The five fields from here to destroyAirplane have no key either. The enumeration goes
    // straight on with failedName (132), so a key's number cannot be found by counting fields.
    std::string buyLife;
    std::string upgradeMainGun;
    std::string upgradeBlood;
    std::string upgradeMagnet;
    std::string destroyAirplane;
    std::string failedName;
    std::string failedNameNull;
    std::string minganci;
    std::string failedNameHave;
    std::string failedNameNetwork;
    std::string max;
    std::string renameTip;
    std::string enterName;
    std::string me;
    std::string career;
    std::string leaderboards;
    std::string objectives;
    std::string dailyObjectives;
    std::string gift;
    std::string dailyGift;
    std::string vibrate;
    std::string commander;
    std::string giftCode;
    std::string diamond;
    std::string energy;
    std::string skill;
    std::string name;
    std::string fullBlood;
    std::string noEnergy;
    std::string buyEnergy;
    std::string useTime;
    std::string pause;
    std::string relive;
    std::string noCrystal;
    std::string showAD;
    std::string getCrystal;
    std::string distance;
    std::string total;
    std::string noDiamond;
    std::string freeDiamond;
    std::string sensitivity;
    std::string pleaseHaveCar;
    std::string doubleCoin;
    std::string weaponUpgrade;
    std::string addLife;
    std::string speedUp;
    std::string doubleMoney;
    std::string loading;
    std::string km;
    // The start screen and the merge mode.
    std::string mergeMode;
    // The fields from mergeMode to carsTab belong in GB_LANGUAGE_CONFIG_MERGE_MEMBERS. A name
    // should stand in one list alone: in two it would be read twice, and a bad value would be
    // logged twice.
    std::string roadMode;
    std::string comingSoon;
    std::string noMoneyTip;
    std::string noDiamondTip;
    std::string noDoorTip;
    std::string offlineTime;
    std::string skillAddTable;
    std::string skillAddWarCar;
    std::string skillAllAddExp;
    std::string skillAllAddMoney;
    std::string skillAllAttactBullet;
    std::string skillAllCrit;
    std::string skillAllCritPersent;
    std::string skillAllOfflineReward;
    std::string skillAllRecover;
    std::string skillAllSale;
    std::string skillAllSpeedBullet;
    std::string skillAddBullet;
    std::string skillAngleBullet;
    std::string skillAttactBullet;
    std::string skillCrit;
    std::string skillCritPersent;
    std::string skillCrossBullet;
    std::string skillDoubleBullet;
    std::string skillIceBullet;
    std::string skillOutBullet;
    std::string skillSpeedBullet;
    std::string carPower;
    std::string carShootSpeed;
    std::string newSkillWon;
    std::string coinFactor;
    std::string offlineFactor;
    std::string moreCarInfo;
    std::string studyCreateCar;
    std::string studyMerge;
    std::string studyDrag;
    std::string studyOpenBox;
    std::string studyRecall;
    std::string rankingBoard;
    std::string queryFailed;
    std::string saveFailed;
    std::string renameEmpty;
    std::string renameNoNetwork;
    std::string renameForbidden;
    std::string renameFailed;
    std::string renameTaken;
    std::string serverFailed;
    std::string doubleClaim;
    std::string levelUpTitle;
    std::string luckySkill;
    std::string newCarTitle;
    std::string carSkillDraw;
    std::string rankingButton;
    std::string speedBoosting;
    std::string coinBoostMark;
    std::string homeButton;
    std::string scrapLabel;
    std::string worldBoard;
    std::string enterNickname;
    std::string nicknameHint;
    std::string offlineTitle;
    std::string offlineCaption;
    std::string watchToClaim;
    std::string speedInfo;
    std::string watchToSpeed;
    std::string coinGiftTitle;
    std::string coinBoostTitle;
    std::string coinBoostInfo;
    std::string closeButton;
    std::string diamondGiftTitle;
    std::string watchForFree;
    std::string diamondReward;
    std::string carGiftTitle;
    std::string carsTab;
    // The road mode, the progression windows and the cloud service.
    std::string homePage;
    // The fields from homePage to tapToContinue go through GB_LANGUAGE_CONFIG_ROAD_MEMBERS. The
    // grouping does not show in the JSON, where the members of all three lists lie side by side in
    // one object.
    std::string roadPlay;
    std::string roadEndless;
    std::string signIn;
    std::string changeCar;
    std::string resetButton;
    std::string chapterNumber;
    std::string levelNumber;
    std::string levelMap;
    std::string locked;
    std::string goButton;
    std::string noLives;
    std::string nextLife;
    std::string buyLives;
    std::string continueGame;
    std::string videoRevive;
    std::string diamondRevive;
    std::string stopCountdown;
    std::string giveUp;
    std::string playAgain;
    std::string menuButton;
    std::string endlessSummary;
    std::string doubleButton;
    std::string nextButton;
    std::string restartButton;
    std::string develop;
    std::string buyCarFirst;
    std::string lives;
    std::string notEnough;
    std::string missing;
    std::string toStore;
    std::string okay;
    std::string watchForDiamonds;
    std::string checkout;
    std::string checkoutInfo;
    std::string pay;
    std::string coinsReceived;
    std::string diamondsReceived;
    std::string owned;
    std::string gettingTime;
    std::string noNetworkTime;
    std::string tomorrow;
    std::string dayNumber;
    std::string signStreak;
    std::string dailySign;
    std::string languageLabel;
    std::string qqGroup;
    std::string dailyTab;
    std::string wrongCode;
    std::string usedCode;
    std::string adTitle;
    std::string cloudNetwork;
    std::string cloudTimeout;
    std::string cloudBadReply;
    std::string cloudBadRequest;
    std::string cloudNoPermission;
    std::string cloudForbidden;
    std::string cloudExists;
    std::string cloudTooLarge;
    std::string cloudServerError;
    std::string cloudUnavailable;
    std::string cloudUnknown;
    std::string distanceUnit;
    std::string awards;
    std::string profileReadOnly;
    std::string profileNewer;
    std::string profileWriteFailing;
    std::string profileMemoryOnly;
    std::string noOtherPlayers;
    std::string runTime;
    std::string nameSavedLater;
    std::string houseAdTitle;
    std::string houseAdLine;
    // The number is part of the name, not an index: carName1 to carName8 are eight separate fields
    // and keys. GetLanguage::FindKey("carName3") finds one of them, while "carName0" and
    // "carName9" give nullopt.
    std::string carName1;
    std::string carName2;
    std::string carName3;
    std::string carName4;
    std::string carName5;
    std::string carName6;
    std::string carName7;
    std::string carName8;
    std::string firstNameInfo;
    std::string noNameYet;
    std::string carJeep;
    std::string carBuggy;
    std::string carTank;
    std::string carHover;
    std::string carFortress;
    std::string mergeCarName;
    std::string tapToContinue;
    // The large-number units, smallest first; empty: the built-in Chinese units.
    std::vector<NumberUnit> numberUnits;
};

// The members read and written by name (all but "or").
#define GB_LANGUAGE_CONFIG_MEMBERS                                                                                     \
    touch, bag, store, weapon, upgrade, info, achieve, setting, fight, accept, claim, reward, cangku, use, buy,        \
        repair, complete, hurt, danjia, naijiu, speed, mainGun, subGun, upEnergeTime, downEnergeTime, myInfo,          \
        shadishu, baotou, baotouLv, jiluDate, danchangShadi, baotouLianji, story, kefu, freeGold, moveSpeed, slow,     \
        fast, volume, buyAllGuns, yuanjia, retry, resume, exit, riqi, renwujiangli, zongjiangli, renwuwancheng,        \
        siwang, jixuciguanqia, congtouzailai, tips, zombieNotMove, restore, getGold, freeResurrection, sound, music,   \
        score, continued, back, moreGame, options, freeCoins, freeCoins2, play, selectLevel, youHave, noGold,          \
        whatchAD, watch, mainMenu, earned, bestScore, crashed, free, cancel, ranking, trophies, reviews, buyCoin,      \
        onceBuy, save, waiting, coin, removeAD, mission, toBeContinued, Resurrection, easy, normal, hard, used, level, \
        missile, prop, gun, character, killZombie, continuousKillZombie, wreckDrum, killAllZombies, onlyUseGun,        \
        moreBloodSuccess, useBloodBag, useMissile, wreckCar, getBox, returnd, chapter, endLess, completeMatch,         \
        getMoneyInGame, refitcar, takeMedical, takeDrone, takeFire, takeSpeedUp, takeStone, destroyCar, byPass,        \
        haveCar, destroyMyCar, completeReward, firstCompleteReward, allStarCompleteReward, killReward, summary,        \
        needScore, needTime, next, needStar, developing, life, magnet, travelDistance, travelGet, destroyCars,         \
        getsprintEffect, killBOSS, get, geted, ok, buyLife, upgradeMainGun, upgradeBlood, upgradeMagnet,               \
        destroyAirplane, failedName, failedNameNull, minganci, failedNameHave, failedNameNetwork, max, renameTip,      \
        enterName, me, career, leaderboards, objectives, dailyObjectives, gift, dailyGift, vibrate, commander,         \
        giftCode, diamond, energy, skill, name, fullBlood, noEnergy, buyEnergy, useTime, pause, relive, noCrystal,     \
        showAD, getCrystal, distance, total, noDiamond, freeDiamond, sensitivity, pleaseHaveCar, doubleCoin,           \
        weaponUpgrade, addLife, speedUp, doubleMoney, loading, km

// The members of the start screen and the merge mode.
#define GB_LANGUAGE_CONFIG_MERGE_MEMBERS                                                                               \
    mergeMode, roadMode, comingSoon, noMoneyTip, noDiamondTip, noDoorTip, offlineTime, skillAddTable, skillAddWarCar,  \
        skillAllAddExp, skillAllAddMoney, skillAllAttactBullet, skillAllCrit, skillAllCritPersent,                     \
        skillAllOfflineReward, skillAllRecover, skillAllSale, skillAllSpeedBullet, skillAddBullet, skillAngleBullet,   \
        skillAttactBullet, skillCrit, skillCritPersent, skillCrossBullet, skillDoubleBullet, skillIceBullet,           \
        skillOutBullet, skillSpeedBullet, carPower, carShootSpeed, newSkillWon, coinFactor, offlineFactor,             \
        moreCarInfo, studyCreateCar, studyMerge, studyDrag, studyOpenBox, studyRecall, rankingBoard, queryFailed,      \
        saveFailed, renameEmpty, renameNoNetwork, renameForbidden, renameFailed, renameTaken, serverFailed,            \
        doubleClaim, levelUpTitle, luckySkill, newCarTitle, carSkillDraw, rankingButton, speedBoosting, coinBoostMark, \
        homeButton, scrapLabel, worldBoard, enterNickname, nicknameHint, offlineTitle, offlineCaption, watchToClaim,   \
        speedInfo, watchToSpeed, coinGiftTitle, coinBoostTitle, coinBoostInfo, closeButton, diamondGiftTitle,          \
        watchForFree, diamondReward, carGiftTitle, carsTab

// The members of the road mode, the progression windows and the cloud service.
#define GB_LANGUAGE_CONFIG_ROAD_MEMBERS                                                                              \
    homePage, roadPlay, roadEndless, signIn, changeCar, resetButton, chapterNumber, levelNumber, levelMap, locked,   \
        goButton, noLives, nextLife, buyLives, continueGame, videoRevive, diamondRevive, stopCountdown, giveUp,      \
        playAgain, menuButton, endlessSummary, doubleButton, nextButton, restartButton, develop, buyCarFirst, lives, \
        notEnough, missing, toStore, okay, watchForDiamonds, checkout, checkoutInfo, pay, coinsReceived,             \
        diamondsReceived, owned, gettingTime, noNetworkTime, tomorrow, dayNumber, signStreak, dailySign,             \
        languageLabel, qqGroup, dailyTab, wrongCode, usedCode, adTitle, cloudNetwork, cloudTimeout, cloudBadReply,   \
        cloudBadRequest, cloudNoPermission, cloudForbidden, cloudExists, cloudTooLarge, cloudServerError,            \
        cloudUnavailable, cloudUnknown, distanceUnit, awards, profileReadOnly, profileNewer, profileWriteFailing,    \
        profileMemoryOnly, noOtherPlayers, runTime, nameSavedLater, houseAdTitle, houseAdLine, carName1, carName2,   \
        carName3, carName4, carName5, carName6, carName7, carName8, firstNameInfo, noNameYet, carJeep, carBuggy,     \
        carTank, carHover, carFortress, mergeCarName, tapToContinue

// One text of a language table: a value that is not a text is logged and dropped alone (the code's own text
// stands in), so one bad value does not cost the whole table.
inline void readLanguageText(const nlohmann::json& record, const char* name, std::string& out) {
    // The try block surrounds a single member, so from_json goes on with the next text after a
    // failure. An exception other than JsonMapError is not held here and ends the mapping of the
    // record.
    try {
        ::gb::jsonmap::readMember(record, name, out);
    } catch (const JsonMapError& error) {
        // A warning rather than an error, since the table stays usable: with a number as the value
        // of "bag", that text is reported here and "store" is still read.
        Log::warning(std::string("language table: ") + error.what() + "; that text is dropped");
    }
}

// Turns one list entry into one statement: bag becomes readLanguageText(gbJson, "bag",
// gbRecord.bag); with the semicolon included, so the lines that expand a list end without one. The
// function using it must name its parameters gbJson and gbRecord.
#define GB_LANGUAGE_READ_TEXT(member) readLanguageText(gbJson, #member, gbRecord.member);

// GB_JSON_RECORD's mapping, spelled out for the member "or", which cannot be a field name.
inline void from_json(const nlohmann::json& gbJson, LanguageConfig& gbRecord) {
    ::gb::jsonmap::requireObject(gbJson);
    // The object check above lies outside the catch for single texts, so an error from it leaves
    // from_json before a field is touched. The order of the three lists has no effect, as each
    // text is looked up by its name.
    GB_JSON_FOR_EACH(GB_LANGUAGE_READ_TEXT, GB_LANGUAGE_CONFIG_MEMBERS)
    GB_JSON_FOR_EACH(GB_LANGUAGE_READ_TEXT, GB_LANGUAGE_CONFIG_MERGE_MEMBERS)
    GB_JSON_FOR_EACH(GB_LANGUAGE_READ_TEXT, GB_LANGUAGE_CONFIG_ROAD_MEMBERS)
    readLanguageText(gbJson, "or", gbRecord.or_);
    ::gb::jsonmap::readMember(gbJson, "numberUnits", gbRecord.numberUnits);
    // The units are read without readLanguageText, so a mapping error in them leaves from_json
    // although the texts are already filled. The list read is moved into Checked() and the result
    // is assigned back; the field has no dependable content in between and ends up with what
    // Checked() returns.
    gbRecord.numberUnits = NumberUnit::Checked(std::move(gbRecord.numberUnits), "language table");
}

// nlohmann::json finds this function and from_json by argument-dependent lookup, so both have to
// stay in the namespace of LanguageConfig.
inline void to_json(nlohmann::json& gbJson, const LanguageConfig& gbRecord) {
    // Starting from an empty object drops whatever the caller's value held. If it still were an
    // array or a number, the string subscripts below would throw.
    gbJson = nlohmann::json::object();
    // These are the lists that from_json expands, so a name added to one of them is read and
    // written alike. "or" and "numberUnits" lie outside the lists and need their own line in each
    // function.
    GB_JSON_FOR_EACH(GB_JSON_WRITE_MEMBER, GB_LANGUAGE_CONFIG_MEMBERS)
    GB_JSON_FOR_EACH(GB_JSON_WRITE_MEMBER, GB_LANGUAGE_CONFIG_MERGE_MEMBERS)
    GB_JSON_FOR_EACH(GB_JSON_WRITE_MEMBER, GB_LANGUAGE_CONFIG_ROAD_MEMBERS)
    gbJson["or"] = gbRecord.or_;
    // For a record that came from JSON this is the list returned by Checked(), not the raw one
    // from the file. An empty list is written as an empty array, not left out.
    gbJson["numberUnits"] = gbRecord.numberUnits;
}

}  // namespace gb
