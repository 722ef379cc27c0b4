/*
 * Opens the settings window from the menu and checks that its sliders, language buttons and
 * nickname field change what is shown, what is stored and, for sound, what the sound manager plays
 * at. A test reaches the window through openSettings, acts on a control or on SettingManager, then
 * reads labels by their path in the scene and values from the stored settings. Nickname checks go
 * through the test cloud as well, so awaitCloud has to run between SetName and the checks wherever
 * the service must answer.
 */
#include "core/GameInst.h"
#include "core/LanguageText.h"
#include "core/SoundManager.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "progression/RoadNickname.h"
#include "progression/SettingFixture.h"
#include "progression/SettingManager.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

class SettingTest : public SettingFixture {
protected:
    // Gives null when the menu does not open, so callers assert on the result before using it. The
    // 30 frames give the window half a second to come up before its instance is read.
    SettingManager* openSettings() {
        if (!openMenu()) return nullptr;
        MainUIManager::inst()->ClickSetting();
        driver->step(30);
        return SettingManager::GetInst();
    }
    // Gives an empty text for a missing or inactive line too, so "" means that no message is
    // visible.
    std::string tip() {
        GameObject* line = find("Canvas/Setting/Panel/Items/Name/Tip");
        return line && line->activeInHierarchy() ? line->getComponent<Text>()->text() : "";
    }
    static std::string textOf(GetLanguage::LanguageTextEnum key) { return GetLanguage::GetInst().SetLanguage(key); }
    // Both values go into the SQL text as they are, so neither may contain a single quote. A
    // failed assertion leaves only this helper; the test itself runs on.
    void addRow(const std::string& id, const std::string& name) {
        ASSERT_TRUE(
            cloud->exec("INSERT INTO \"Gearbrawl\" (\"objectId\", \"createdAt\", \"updatedAt\", \"writeToken\", "
                        "\"playername\") VALUES ('" +
                        id + "', 'x', 'x', 't', '" + name + "');"));
    }
};

TEST_F(SettingTest, VolumeSlidersChangeTheSoundVolumes) {
    ASSERT_TRUE(openSettings());
    SoundManager* sound = GameInst<SoundManager>::Inst();
    ASSERT_TRUE(sound);
    component<Slider>("Canvas/Setting/Panel/Items/Sound/Slider")->setValue(0.25f);
    component<Slider>("Canvas/Setting/Panel/Items/Music/Slider")->setValue(0.75f);
    EXPECT_FLOAT_EQ(sound->soundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->groundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(store().getFloat(UserInfo::SOUND), 0.25f);
    component<Slider>("Canvas/Setting/Panel/Items/Sensitivity/Slider")->setValue(0.456f);
    // The shown percentage is cut, not rounded: 0.456 gives 45.6 and shows as 45.
    EXPECT_EQ(driver->text("Canvas/Setting/Panel/Items/Sensitivity/Value"), "45");
}

TEST_F(SettingTest, TheLanguageSwitchRelabelsEveryShownText) {
    // The steps depend on this start: left from Chinese gives Korean, then right gives Chinese
    // again and right once more English.
    store().setString(UserInfo::LANGUAGE, UserInfo::CHINESE);
    SettingManager* settings = openSettings();
    ASSERT_TRUE(settings);
    struct Step {
        bool right;
        const char* stored;
        const char* shown;
        const char* vibrate;
    };
    for (const Step& s : {Step{false, "KOREA", "한국어", "진동"}, Step{true, "CHINESE", "中文", nullptr},
                          Step{true, "ENGLISH", "ENGLISH", "Vibration"}}) {
        settings->ClickLanguage(s.right);
        driver->step();
        EXPECT_EQ(store().getString(UserInfo::LANGUAGE), s.stored);
        EXPECT_EQ(driver->text("Canvas/Setting/Panel/Items/Language/Text"), s.shown);
        const std::string vibrate = *driver->text("Canvas/Setting/Panel/Items/Vibrate/Label");
        // textOf looks the text up after the switch, so label and table must agree in the new
        // language. The literal below also catches both being in the wrong one.
        EXPECT_EQ(vibrate, textOf(GetLanguage::LanguageTextEnum::vibrate));
        if (s.vibrate) {
            EXPECT_EQ(vibrate, s.vibrate);
        }
        EXPECT_EQ(driver->text("Canvas/Setting/Panel/Title"), textOf(GetLanguage::LanguageTextEnum::setting));
    }
}

TEST_F(SettingTest, ANicknameIsStoredOnlyOnceTheServiceAcceptsIt) {
    // This row belongs to another player and is what makes "Taken" a duplicate below.
    addRow("other", "Taken");
    SettingManager* settings = openSettings();
    ASSERT_TRUE(settings);
    using Key = GetLanguage::LanguageTextEnum;
    struct Case {
        const char* typed;
        Key error;
    };
    for (const Case& c : {Case{"", Key::failedNameNull}, Case{"  ", Key::failedNameNull},
                          Case{"the admin", Key::minganci}, Case{"Taken", Key::failedNameHave}}) {
        settings->SetName(c.typed);
        awaitCloud();
        EXPECT_EQ(tip(), textOf(c.error)) << c.typed;
        // A refusal must leave neither a name nor a row id behind, otherwise the next case would
        // start from a changed profile.
        EXPECT_EQ(store().getString(UserInfo::NAME), "") << c.typed;
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), "") << c.typed;
    }

    // SQL-like text is only a name; the first name creates the row, the second updates it.
    const std::string sqlish = "x'); DROP--";
    settings->SetName(sqlish);
    awaitCloud();
    EXPECT_EQ(tip(), "");
    EXPECT_EQ(store().getString(UserInfo::NAME), sqlish);
    const std::string row = store().getString(UserInfo::OBJECTID);
    ASSERT_FALSE(row.empty());
    settings->SetName("Racer");
    awaitCloud();
    // The unchanged id shows that the second name went into the same row instead of a new one.
    EXPECT_EQ(store().getString(UserInfo::OBJECTID), row);
    EXPECT_EQ(store().getString(UserInfo::NAME), "Racer");
    // The player's own name is no duplicate.
    component<InputField>("Canvas/Setting/Panel/Items/Name/Input")->setTextWithoutNotify("x");
    settings->SetName("Racer");
    awaitCloud();
    EXPECT_EQ(tip(), "");
    // The field held "x" before the call, so "Racer" here was put there by SetName.
    EXPECT_EQ(component<InputField>("Canvas/Setting/Panel/Items/Name/Input")->text(), "Racer");

    // No network: refused, the last name comes back.
    engine->platform().setNetworkReachable(false);
    settings->SetName("Offline");
    // No awaitCloud here: the refusal must already be visible when SetName returns.
    EXPECT_EQ(tip(), textOf(Key::failedNameNetwork));
    EXPECT_EQ(component<InputField>("Canvas/Setting/Panel/Items/Name/Input")->text(), "Racer");
    EXPECT_EQ(store().getString(UserInfo::NAME), "Racer");
}

}  // namespace
}  // namespace gb::test
