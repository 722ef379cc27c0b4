/*
 * Turns a text key into the words of the loaded language. A constant table gives each key its JSON
 * name and the LanguageConfig field with its text; a lookup goes from the key to its row, then to
 * the current record in GetConfig, and copies the field out. Text() and Format() build on
 * SetLanguage() and put the caller's Chinese text in place of an empty result. Table texts appear
 * once GetConfig::GetLanguages() has succeeded. The texts stay in GetConfig; the state changed by
 * a lookup is the key asked last.
 */
#include "core/GetLanguage.h"

#include <array>

#include "core/GetConfig.h"
#include "core/TextFormat.h"
#include "engine/Log.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// One row of the key table. It ties the enumerator, its JSON name and its field together, so that
// both kinds of lookup, by key and by name, use the same data.
struct KeyText {
    TextKey key;
    std::string_view name;
    // A pointer to member names a field without naming a record, so the rows stay valid when
    // GetConfig replaces the language table.
    std::string LanguageConfig::*field;  // null: the key has no text
};

// Derives name and field from one word, so the two cannot disagree. The key or_ would get the name
// "or_" this way, while its JSON member is "or"; its row is therefore written out by hand.
#define GB_TEXT(member) \
    { TextKey::member, #member, &LanguageConfig::member }
// A key without a text still needs its row, because rows are found by position. The key endless
// has to use this form: LanguageConfig has no field of that name to point at.
#define GB_NO_TEXT(member) \
    { TextKey::member, #member, nullptr }

// The position of a row is the number of its key: touch (0) comes first and or_ (87) stands at
// index 87. A new key goes to the same place here as in the enumeration. A row left out at the end
// would be filled with zeros and so carry the key touch, which inKeyOrder() rejects.
constexpr std::array<KeyText, GetLanguage::kKeyCount> kKeys = {{
    GB_TEXT(touch),
    GB_TEXT(bag),
    GB_TEXT(store),
    GB_TEXT(weapon),
    GB_TEXT(upgrade),
    GB_TEXT(info),
    GB_TEXT(achieve),
    GB_TEXT(setting),
    GB_TEXT(fight),
    GB_TEXT(accept),
    GB_TEXT(claim),
    GB_TEXT(reward),
    GB_TEXT(cangku),
    GB_TEXT(use),
    GB_TEXT(buy),
    GB_TEXT(repair),
    GB_TEXT(complete),
    GB_TEXT(hurt),
    GB_TEXT(danjia),
    GB_TEXT(naijiu),
    GB_TEXT(speed),
    GB_TEXT(mainGun),
    GB_TEXT(subGun),
    GB_TEXT(upEnergeTime),
    GB_TEXT(downEnergeTime),
    GB_TEXT(myInfo),
    GB_TEXT(shadishu),
    GB_TEXT(baotou),
    GB_TEXT(baotouLv),
    GB_TEXT(jiluDate),
    GB_TEXT(danchangShadi),
    GB_TEXT(baotouLianji),
    GB_TEXT(story),
    GB_TEXT(kefu),
    GB_TEXT(freeGold),
    GB_TEXT(moveSpeed),
    GB_TEXT(slow),
    GB_TEXT(fast),
    GB_TEXT(volume),
    GB_TEXT(buyAllGuns),
    GB_TEXT(yuanjia),
    GB_TEXT(retry),
    GB_TEXT(resume),
    GB_TEXT(exit),
    GB_TEXT(riqi),
    GB_TEXT(renwujiangli),
    GB_TEXT(zongjiangli),
    GB_TEXT(renwuwancheng),
    GB_TEXT(siwang),
    GB_TEXT(jixuciguanqia),
    GB_TEXT(congtouzailai),
    GB_TEXT(tips),
    GB_TEXT(zombieNotMove),
    GB_TEXT(restore),
    GB_TEXT(getGold),
    GB_TEXT(freeResurrection),
    GB_TEXT(sound),
    GB_TEXT(music),
    GB_TEXT(score),
    GB_TEXT(continued),
    GB_TEXT(back),
    GB_TEXT(moreGame),
    GB_TEXT(options),
    GB_TEXT(freeCoins),
    GB_TEXT(play),
    GB_TEXT(selectLevel),
    GB_TEXT(youHave),
    GB_TEXT(noGold),
    GB_TEXT(whatchAD),
    GB_TEXT(watch),
    GB_TEXT(mainMenu),
    GB_TEXT(earned),
    GB_TEXT(bestScore),
    GB_TEXT(crashed),
    GB_TEXT(free),
    GB_TEXT(cancel),
    GB_TEXT(ranking),
    GB_TEXT(trophies),
    GB_TEXT(reviews),
    GB_TEXT(buyCoin),
    GB_TEXT(onceBuy),
    GB_TEXT(save),
    GB_TEXT(waiting),
    GB_TEXT(coin),
    GB_TEXT(removeAD),
    GB_TEXT(mission),
    GB_TEXT(freeCoins2),
    {TextKey::or_, "or", &LanguageConfig::or_},
    GB_TEXT(toBeContinued),
    GB_TEXT(Resurrection),
    GB_TEXT(easy),
    GB_TEXT(normal),
    GB_TEXT(hard),
    GB_TEXT(used),
    GB_TEXT(level),
    GB_TEXT(missile),
    GB_TEXT(prop),
    GB_TEXT(gun),
    GB_TEXT(character),
    GB_TEXT(killZombie),
    GB_TEXT(continuousKillZombie),
    GB_TEXT(wreckDrum),
    GB_TEXT(killAllZombies),
    GB_TEXT(onlyUseGun),
    GB_TEXT(moreBloodSuccess),
    GB_TEXT(useBloodBag),
    GB_TEXT(useMissile),
    GB_TEXT(wreckCar),
    GB_TEXT(getBox),
    GB_TEXT(returnd),
    GB_TEXT(chapter),
    GB_TEXT(endLess),
    GB_TEXT(completeReward),
    GB_TEXT(firstCompleteReward),
    GB_TEXT(allStarCompleteReward),
    GB_TEXT(killReward),
    GB_TEXT(summary),
    GB_TEXT(needScore),
    GB_TEXT(needTime),
    GB_TEXT(next),
    GB_TEXT(needStar),
    GB_TEXT(developing),
    GB_TEXT(life),
    GB_TEXT(magnet),
    GB_NO_TEXT(travelDistance),
    GB_NO_TEXT(travelGet),
    GB_NO_TEXT(destroyCars),
    GB_NO_TEXT(getsprintEffect),
    GB_NO_TEXT(killBOSS),
    GB_TEXT(get),
    GB_TEXT(geted),
    GB_TEXT(ok),
    GB_TEXT(failedName),
    GB_TEXT(failedNameNull),
    GB_TEXT(minganci),
    GB_TEXT(failedNameHave),
    GB_TEXT(failedNameNetwork),
    GB_TEXT(max),
    GB_TEXT(renameTip),
    GB_TEXT(enterName),
    GB_TEXT(me),
    GB_TEXT(career),
    GB_NO_TEXT(endless),
    GB_TEXT(leaderboards),
    GB_TEXT(objectives),
    GB_TEXT(dailyObjectives),
    GB_TEXT(gift),
    GB_TEXT(dailyGift),
    GB_TEXT(vibrate),
    GB_TEXT(commander),
    GB_TEXT(giftCode),
    GB_TEXT(diamond),
    GB_TEXT(energy),
    GB_TEXT(skill),
    GB_TEXT(name),
    GB_TEXT(fullBlood),
    GB_TEXT(noEnergy),
    GB_TEXT(buyEnergy),
    GB_TEXT(useTime),
    GB_TEXT(pause),
    GB_TEXT(relive),
    GB_TEXT(noCrystal),
    GB_TEXT(showAD),
    GB_TEXT(getCrystal),
    GB_TEXT(distance),
    GB_TEXT(total),
    GB_TEXT(noDiamond),
    GB_TEXT(freeDiamond),
    GB_TEXT(sensitivity),
    GB_TEXT(pleaseHaveCar),
    GB_TEXT(doubleCoin),
    GB_TEXT(weaponUpgrade),
    GB_TEXT(addLife),
    GB_TEXT(speedUp),
    GB_TEXT(doubleMoney),
    GB_TEXT(loading),
    GB_TEXT(km),
    GB_TEXT(mergeMode),
    GB_TEXT(roadMode),
    GB_TEXT(comingSoon),
    GB_TEXT(noMoneyTip),
    GB_TEXT(noDiamondTip),
    GB_TEXT(noDoorTip),
    GB_TEXT(offlineTime),
    GB_TEXT(skillAddTable),
    GB_TEXT(skillAddWarCar),
    GB_TEXT(skillAllAddExp),
    GB_TEXT(skillAllAddMoney),
    GB_TEXT(skillAllAttactBullet),
    GB_TEXT(skillAllCrit),
    GB_TEXT(skillAllCritPersent),
    GB_TEXT(skillAllOfflineReward),
    GB_TEXT(skillAllRecover),
    GB_TEXT(skillAllSale),
    GB_TEXT(skillAllSpeedBullet),
    GB_TEXT(skillAddBullet),
    GB_TEXT(skillAngleBullet),
    GB_TEXT(skillAttactBullet),
    GB_TEXT(skillCrit),
    GB_TEXT(skillCritPersent),
    GB_TEXT(skillCrossBullet),
    GB_TEXT(skillDoubleBullet),
    GB_TEXT(skillIceBullet),
    GB_TEXT(skillOutBullet),
    GB_TEXT(skillSpeedBullet),
    GB_TEXT(carPower),
    GB_TEXT(carShootSpeed),
    GB_TEXT(newSkillWon),
    GB_TEXT(coinFactor),
    GB_TEXT(offlineFactor),
    GB_TEXT(moreCarInfo),
    GB_TEXT(studyCreateCar),
    GB_TEXT(studyMerge),
    GB_TEXT(studyDrag),
    GB_TEXT(studyOpenBox),
    GB_TEXT(studyRecall),
    GB_TEXT(rankingBoard),
    GB_TEXT(queryFailed),
    GB_TEXT(saveFailed),
    GB_TEXT(renameEmpty),
    GB_TEXT(renameNoNetwork),
    GB_TEXT(renameForbidden),
    GB_TEXT(renameFailed),
    GB_TEXT(renameTaken),
    GB_TEXT(serverFailed),
    GB_TEXT(doubleClaim),
    GB_TEXT(levelUpTitle),
    GB_TEXT(luckySkill),
    GB_TEXT(newCarTitle),
    GB_TEXT(carSkillDraw),
    GB_TEXT(rankingButton),
    GB_TEXT(speedBoosting),
    GB_TEXT(coinBoostMark),
    GB_TEXT(homeButton),
    GB_TEXT(scrapLabel),
    GB_TEXT(worldBoard),
    GB_TEXT(enterNickname),
    GB_TEXT(nicknameHint),
    GB_TEXT(offlineTitle),
    GB_TEXT(offlineCaption),
    GB_TEXT(watchToClaim),
    GB_TEXT(speedInfo),
    GB_TEXT(watchToSpeed),
    GB_TEXT(coinGiftTitle),
    GB_TEXT(coinBoostTitle),
    GB_TEXT(coinBoostInfo),
    GB_TEXT(closeButton),
    GB_TEXT(diamondGiftTitle),
    GB_TEXT(watchForFree),
    GB_TEXT(diamondReward),
    GB_TEXT(carGiftTitle),
    GB_TEXT(carsTab),
    GB_TEXT(homePage),
    GB_TEXT(roadPlay),
    GB_TEXT(roadEndless),
    GB_TEXT(signIn),
    GB_TEXT(changeCar),
    GB_TEXT(resetButton),
    GB_TEXT(chapterNumber),
    GB_TEXT(levelNumber),
    GB_TEXT(levelMap),
    GB_TEXT(locked),
    GB_TEXT(goButton),
    GB_TEXT(noLives),
    GB_TEXT(nextLife),
    GB_TEXT(buyLives),
    GB_TEXT(continueGame),
    GB_TEXT(videoRevive),
    GB_TEXT(diamondRevive),
    GB_TEXT(stopCountdown),
    GB_TEXT(giveUp),
    GB_TEXT(playAgain),
    GB_TEXT(menuButton),
    GB_TEXT(endlessSummary),
    GB_TEXT(doubleButton),
    GB_TEXT(nextButton),
    GB_TEXT(restartButton),
    GB_TEXT(develop),
    GB_TEXT(buyCarFirst),
    GB_TEXT(lives),
    GB_TEXT(notEnough),
    GB_TEXT(missing),
    GB_TEXT(toStore),
    GB_TEXT(okay),
    GB_TEXT(watchForDiamonds),
    GB_TEXT(checkout),
    GB_TEXT(checkoutInfo),
    GB_TEXT(pay),
    GB_TEXT(coinsReceived),
    GB_TEXT(diamondsReceived),
    GB_TEXT(owned),
    GB_TEXT(gettingTime),
    GB_TEXT(noNetworkTime),
    GB_TEXT(tomorrow),
    GB_TEXT(dayNumber),
    GB_TEXT(signStreak),
    GB_TEXT(dailySign),
    GB_TEXT(languageLabel),
    GB_TEXT(qqGroup),
    GB_TEXT(dailyTab),
    GB_TEXT(wrongCode),
    GB_TEXT(usedCode),
    GB_TEXT(adTitle),
    GB_TEXT(cloudNetwork),
    GB_TEXT(cloudTimeout),
    GB_TEXT(cloudBadReply),
    GB_TEXT(cloudBadRequest),
    GB_TEXT(cloudNoPermission),
    GB_TEXT(cloudForbidden),
    GB_TEXT(cloudExists),
    GB_TEXT(cloudTooLarge),
    GB_TEXT(cloudServerError),
    GB_TEXT(cloudUnavailable),
    GB_TEXT(cloudUnknown),
    GB_TEXT(distanceUnit),
    GB_TEXT(awards),
    GB_TEXT(profileReadOnly),
    GB_TEXT(profileNewer),
    GB_TEXT(profileWriteFailing),
    GB_TEXT(profileMemoryOnly),
    GB_TEXT(noOtherPlayers),
    GB_TEXT(runTime),
    GB_TEXT(nameSavedLater),
    GB_TEXT(houseAdTitle),
    GB_TEXT(houseAdLine),
    GB_TEXT(carName1),
    GB_TEXT(carName2),
    GB_TEXT(carName3),
    GB_TEXT(carName4),
    GB_TEXT(carName5),
    GB_TEXT(carName6),
    GB_TEXT(carName7),
    GB_TEXT(carName8),
    GB_TEXT(firstNameInfo),
    GB_TEXT(noNameYet),
    GB_TEXT(carJeep),
    GB_TEXT(carBuggy),
    GB_TEXT(carTank),
    GB_TEXT(carHover),
    GB_TEXT(carFortress),
    GB_TEXT(mergeCarName),
    GB_TEXT(tapToContinue),
}};

#undef GB_TEXT
#undef GB_NO_TEXT

// Compares each row's key with its index at compile time. With bag (1) and store (2) swapped,
// index 1 would hold key 2 and the result would be false.
constexpr bool inKeyOrder() {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (static_cast<std::size_t>(kKeys[i].key) != i) return false;
    return true;
}
// find() takes a row by index without looking at its key, so two swapped rows would quietly give
// each other's texts. This check makes that a build error.
static_assert(inKeyOrder(), "the key table follows the enumeration's order");

// Gives the row of a key, or null for a number outside the table, which a cast from int can
// produce.
const KeyText* find(TextKey member) {
    // The unsigned cast lets one comparison cover both ends: -1 becomes the largest size_t and
    // fails the test below just as a too large number does.
    const auto index = static_cast<std::size_t>(member);
    return index < kKeys.size() ? &kKeys[index] : nullptr;
}

}  // namespace

std::unique_ptr<GetLanguage> GetLanguage::inst;

GetLanguage& GetLanguage::GetInst() {
    // Created on first use. The constructor is private, so std::make_unique could not call it and
    // new is used here inside the class.
    if (!inst) inst.reset(new GetLanguage());
    return *inst;
}

// The view points at a string literal in the key table, so it stays valid for the whole run.
std::string_view GetLanguage::KeyName(LanguageTextEnum member) {
    const KeyText* key = find(member);
    return key ? key->name : std::string_view();
}

// The reverse of KeyName(): a linear search for the exact name, case included. "or" finds or_,
// "endLess" and "endless" find two different keys, and an unknown name gives nullopt.
std::optional<GetLanguage::LanguageTextEnum> GetLanguage::FindKey(std::string_view name) {
    for (const KeyText& key : kKeys)
        if (key.name == name) return key.key;
    return std::nullopt;
}

bool GetLanguage::HasTable() {
    // The source text of the table serves as the sign of a load; no separate flag is kept. A
    // loaded table without records still counts, and SetLanguage() deals with that case.
    return !GetConfig::GetInst().languagesConfig().source().empty();
}

std::string GetLanguage::SetLanguage(LanguageTextEnum member) {
    // Asking before the first load is an ordinary case, so nothing is logged and the key is not
    // remembered either.
    if (!HasTable()) return "";
    const KeyText* key = find(member);
    if (!key) {
        Log::error("GetLanguage: no text key " + std::to_string(static_cast<int>(member)));
        return "";
    }
    // Set after the key is known to be valid, but before the record is looked up: a key is
    // remembered even if its text turns out empty, while an invalid one leaves the former key in
    // place.
    mLanguageTextEnum = member;
    const LanguagesConfig& table = GetConfig::GetInst().languagesConfig();
    // The record is fetched anew on each call, so after a change of language the next lookup gives
    // the new words.
    const LanguageConfig* record = table.GetCfg();
    if (!record) {
        Log::error("GetLanguage: " + table.source() + " holds no record; \"" + std::string(key->name) + "\" is empty");
        return "";
    }
    // The result is a copy, so a text already handed out survives a reload of the table.
    return key->field ? record->*(key->field) : "";
}

std::string GetLanguage::Text(LanguageTextEnum member, std::string_view chinese) {
    // Empty stands for every kind of miss: no table, no record, no field, or a text that is blank
    // in the file. Going through SetLanguage() also means that each call changes the key asked
    // last.
    std::string text = GetInst().SetLanguage(member);
    return text.empty() ? std::string(chinese) : text;
}

std::string GetLanguage::Format(LanguageTextEnum member, std::string_view chinese,
                                const std::vector<std::string>& args) {
    // The text is chosen first and filled in afterwards, so the same arguments serve the table's
    // text and the Chinese one. Both need placeholders that fit the same argument order.
    return TextFormat::Format(Text(member, chinese), args);
}

}  // namespace gb
