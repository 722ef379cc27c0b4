/*
 * Enters gift codes in the settings window and checks the coins and the message that follow. A
 * code is remembered in two places, on the device under its own key and in the cloud, and either
 * one must stop a second grant. Every attempt waits for the cloud before anything is read.
 */
#include "engine/InputField.h"
#include "progression/GetCoinTip.h"
#include "progression/RedeemCode.h"
#include "progression/SettingFixture.h"
#include "progression/SettingManager.h"

namespace gb::test {
namespace {

class RedeemTest : public SettingFixture {
protected:
    SettingManager* openSettings() {
        if (!openMenu()) return nullptr;
        MainUIManager::inst()->ClickSetting();
        driver->step(30);
        return SettingManager::GetInst();
    }
    // Refusals are written into the input field itself, so its text is the message to check.
    std::string field() { return component<InputField>("Canvas/Setting/Panel/Items/Code/Input")->text(); }
};

TEST_F(RedeemTest, ACodeUsedTwiceGrantsOnce) {
    ASSERT_TRUE(cloud->exec("INSERT INTO \"Duihuanma\" VALUES ('gift500', 'x', 'x', 't', 'gift', 500, 0);"));
    SettingManager* settings = openSettings();
    ASSERT_TRUE(settings);
    const int before = user().myCoin();
    // The spaces around the code must be dropped: the key checked below is made from the bare
    // "gift500".
    settings->SetDuihuanma(" gift500 ");
    awaitCloud();
    EXPECT_EQ(user().myCoin(), before + 500);
    EXPECT_EQ(store().getInt(RedeemCode::RedeemedKey("gift500")), 1);
    const GetCoinTip* tip = engine->scenes().findObjectOfType<GetCoinTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->coinCount(), 500);
    EXPECT_EQ(tip->gameObject().find("Panel/Count")->getComponent<Text>()->text(), "500");

    // The device's mark is still set here, so this attempt is refused with it in place.
    settings->SetDuihuanma("gift500");
    awaitCloud();
    EXPECT_EQ(user().myCoin(), before + 500);
    EXPECT_EQ(field(), "This gift code has expired");

    // Another device (no memory of the code) is refused by the service.
    store().deleteKey(RedeemCode::RedeemedKey("gift500"));
    settings->SetDuihuanma("gift500");
    awaitCloud();
    EXPECT_EQ(user().myCoin(), before + 500);
    EXPECT_EQ(field(), "This gift code has expired");
}

TEST_F(RedeemTest, TextThatIsNoCodeOrAnUnknownCodeIsRefused) {
    SettingManager* settings = openSettings();
    ASSERT_TRUE(settings);
    const int before = user().myCoin();
    // Empty text, text with quotes or slashes and a well-formed code without a row all get the
    // same answer.
    for (const char* typed : {"", "x' OR '1'='1", "../gift", "nosuchcode"}) {
        settings->SetDuihuanma(typed);
        awaitCloud();
        EXPECT_EQ(field(), "Wrong gift code") << typed;
    }
    EXPECT_EQ(user().myCoin(), before);
}

}  // namespace
}  // namespace gb::test
