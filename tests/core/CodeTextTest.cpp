/*
 * Checks the texts that code looks up by key, in the Chinese, English and Korean language tables.
 * A test stores a language, reloads the tables and asks GetLanguage, Skill or CloudError for
 * texts, which come from the table loaded last. Translations are compared with the Chinese by
 * their markup, the Chinese itself with a list of exact texts, and the fallback texts are checked
 * with no table, an empty text and an unknown skill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "engine/StoredSettings.h"
#include "merge/Skill.h"
#include "services/CloudError.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The texts that code shows (the start screen and the merge mode, the keys after km).
class CodeTextTest : public test::ConfigFixture {
protected:
    // The setting must be stored before the reload, which picks the table by it. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    void loadLanguage(const char* stored) {
        engine().settings().setString("LANGUAGE", stored);
        ASSERT_TRUE(config().GetLanguages());
    }
    // Walks the enum by number from the one after km up to kKeyCount, so keys added at the end are
    // covered without a change here. It relies on the values having no gaps.
    static std::vector<TextKey> codeKeys() {
        std::vector<TextKey> keys;
        for (int value = static_cast<int>(TextKey::km) + 1; value < GetLanguage::kKeyCount; ++value)
            keys.push_back(static_cast<TextKey>(value));
        return keys;
    }
    // The placeholders and colour tags of a text, in order: what a translation must keep.
    static std::vector<std::string> markup(const std::string& text) {
        // Static, so the pattern is compiled once and not for each text.
        static const std::regex pattern(R"(\{[0-9]+\}|<color=[^>]*>|</color>)");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        // Sorting lets a translation move its placeholders to suit its word order, while a lost or
        // doubled one still shows. For example, <color=#00FF01FF>{0}</color> gives </color>,
        // <color=#00FF01FF>, {0}.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(CodeTextTest, TranslationsKeepThePlaceholdersAndColourTagsOfTheChinese) {
    std::map<TextKey, std::string> chinese;
    loadLanguage("CHINESE");
    // The Chinese texts are copied out first, because loading the next language changes what Text
    // returns.
    for (TextKey key : codeKeys()) chinese[key] = GetLanguage::Text(key, "");
    for (const char* stored : {"ENGLISH", "KOREA"}) {
        SCOPED_TRACE(stored);
        loadLanguage(stored);
        for (TextKey key : codeKeys()) {
            SCOPED_TRACE(std::string(GetLanguage::KeyName(key)));
            // The empty fallback makes a key missing from the table come back empty and fail the
            // next check, instead of passing as a translation.
            const std::string text = GetLanguage::Text(key, "");
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text, chinese[key]) << "not translated";
            EXPECT_EQ(markup(text), markup(chinese[key]));
        }
    }
}

// The Chinese table holds the merge mode's texts exactly as designed.
TEST_F(CodeTextTest, ChineseTableGivesTheDesignedTexts) {
    struct Case {
        TextKey key;
        std::vector<std::string> args;
        const char* text;
    };
    // Arguments fill the placeholders and other digits belong to the text: moreCarInfo gets just
    // "3", so the 4 in its result is fixed, as is the 2 in the (1/2) of studyCreateCar.
    const Case cases[] = {
        {TextKey::noMoneyTip, {}, "没有足够的金币"},
        {TextKey::noDiamondTip, {}, "没有足够的钻石"},
        {TextKey::noDoorTip, {}, "战车建工厂已满"},
        {TextKey::offlineTime, {"2", "3", "4"}, "2小时3分钟4秒"},
        {TextKey::carPower, {"12"}, "伤害:12"},
        {TextKey::carShootSpeed, {"0.50"}, "发射速度:0.50秒"},
        {TextKey::newSkillWon, {}, "恭喜获得新技能"},
        {TextKey::coinFactor, {"7"}, "7倍"},
        {TextKey::offlineFactor, {"7"}, "7 倍"},
        {TextKey::moreCarInfo, {"3"}, "获得4辆3级战车"},
        {TextKey::studyCreateCar, {"1"}, "请创建两辆战车<color=#00FF01FF>(1/2)</color>"},
        {TextKey::studyMerge, {}, "相同的战车<color=#00FF01FF>合并</color>更高级的战车"},
        {TextKey::studyDrag, {}, "把战车拖动到战区里"},
        {TextKey::studyOpenBox, {}, "点击车辆宝箱"},
        {TextKey::studyRecall, {}, "让战区里的战车回来"},
        {TextKey::rankingBoard, {"广东"}, "广东榜"},
        {TextKey::queryFailed, {"timeout"}, "查询失败, 失败原因为： timeout"},
        {TextKey::saveFailed, {"timeout"}, "保存失败, 失败原因为： timeout"},
        {TextKey::renameEmpty, {}, "名字不能空"},
        {TextKey::renameNoNetwork, {}, "改名失败，没有网络"},
        {TextKey::renameForbidden, {}, "改名失败，包含敏感词"},
        {TextKey::renameFailed, {}, "改名失败"},
        {TextKey::renameTaken, {}, "改名失败，用户名已存在"},
        {TextKey::serverFailed, {}, "服务器连接失败"},
        {TextKey::me, {}, "我"},
        // the road mode, its windows and the cloud service
        {TextKey::chapterNumber, {"3"}, "第3章"},
        {TextKey::levelNumber, {"12"}, "第12关"},
        {TextKey::dayNumber, {"2"}, "第2天"},
        {TextKey::setting, {}, "设置"},
        {TextKey::resetButton, {}, "重置"},
        {TextKey::videoRevive, {}, "视频复活"},
        {TextKey::diamondRevive, {}, "钻石复活"},
        {TextKey::stopCountdown, {}, "暂停倒计时"},
        {TextKey::distanceUnit, {}, "公里"},
        {TextKey::watchForDiamonds, {"20"}, "看视频得 20 钻石"},
        {TextKey::cloudNetwork, {}, "网络连接失败"},
        {TextKey::cloudUnknown, {}, "异常错误"},
    };
    loadLanguage("CHINESE");
    for (const Case& c : cases)
        EXPECT_EQ(GetLanguage::Format(c.key, "", c.args), c.text) << GetLanguage::KeyName(c.key);

    // Every skill description of the registry is its own key's Chinese text.
    const Skill& skills = DataInst<Skill>::Inst();
    // An entry holds the skill's name and then its Chinese description; the name with "skill" in
    // front is the language key.
    for (const auto* table : {&skills.allSkills, &skills.carSkills})
        for (const auto& [id, entry] : *table) {
            // Stops the test before the next line dereferences a key that was not found.
            ASSERT_TRUE(GetLanguage::FindKey("skill" + entry[0])) << entry[0];
            EXPECT_EQ(GetLanguage::Text(*GetLanguage::FindKey("skill" + entry[0]), ""), entry[1]) << entry[0];
        }
}

TEST_F(CodeTextTest, CodeTextsShowTheirChineseUntilATableHasTheText) {
    const Skill::Entry sale = DataInst<Skill>::Inst().allSkills.at(9);
    // Has to run before the first loadLanguage, while the given fallback is the only source of
    // text.
    EXPECT_EQ(GetLanguage::Format(TextKey::coinFactor, "{0}倍", {"3"}), "3倍") << "no table loaded";
    EXPECT_EQ(Skill::Info(sale), "所有战车降价");

    loadLanguage("KOREA");
    EXPECT_EQ(GetLanguage::Format(TextKey::coinFactor, "{0}倍", {"3"}), "3배");
    EXPECT_EQ(Skill::Info(sale), "모든 전차 가격 인하");

    // Replaces the English table before it is loaded, leaving one key with an empty text.
    writeConfig("Language/english", R"({"languages": [{"coinFactor": ""}]})");
    loadLanguage("ENGLISH");
    EXPECT_EQ(GetLanguage::Format(TextKey::coinFactor, "{0}倍", {"3"}), "3倍") << "an empty text keeps the Chinese";
    // No language key exists for this name, so the entry's own description is shown.
    EXPECT_EQ(Skill::Info({"NoSuchSkill", "描述"}), "描述");
}

TEST_F(CodeTextTest, CloudErrorsShowInThePlayersLanguage) {
    loadLanguage("KOREA");
    EXPECT_EQ(CloudError::message(CloudError::Timeout), "요청 시간 초과");
    loadLanguage("ENGLISH");
    EXPECT_EQ(CloudError::message(CloudError::UriTooLong), "Request too large");
    // A code without a text of its own gets the general message.
    EXPECT_EQ(CloudError::message(418), "Unexpected error");
}

}  // namespace
}  // namespace gb
