#include "core/StoredDate.h"
#include "progression/NetworkTime.h"
#include "progression/SettingFixture.h"
#include "progression/UpgradeItem.h"

namespace gb::test {
namespace {

// The dots on the menu's sign-in and achievement buttons, with the device clock as the sign-in's time.
class MenuDotTest : public SettingFixture {
protected:
    void SetUp() override {
        SettingFixture::SetUp();
        NetworkTime::setHost(std::nullopt);
        ASSERT_TRUE(openMenu());
        driver->step(2);
    }
    bool dot(const char* button) { return find(std::string("Canvas/Play/") + button)->child(0)->activeSelf(); }
};

TEST_F(MenuDotTest, TheAchievementDotShowsOnceAnUpgradeCompletes) {
    EXPECT_FALSE(dot("Achievement"));
    user().setMyCoin(1000000);
    MainUIManager::inst()->ClickUpgrade();
    driver->step(60);
    auto* gun = component<UpgradeItem>("Canvas/Upgrade/Info/MAINGUN");
    ASSERT_TRUE(gun);
    gun->ClickUpgrade();  // the first upgrade: "Complete 1 upgrade" can be claimed
    EXPECT_TRUE(dot("Achievement"));
}

TEST_F(MenuDotTest, TheSignInDotShowsUntilTodaysClaim) {
    GameObject* signDot = find("Canvas/Play/SignIn/Red");
    ASSERT_TRUE(signDot);
    EXPECT_TRUE(signDot->activeSelf());
    StoredDate::write(UserInfo::AddSignData, clock->now());
    driver->step();
    EXPECT_FALSE(signDot->activeSelf());
    StoredDate::write(UserInfo::AddSignData, clock->now().addSeconds(-86400));
    driver->step();
    EXPECT_TRUE(signDot->activeSelf()) << "yesterday's claim leaves today's to take";
}

}  // namespace
}  // namespace gb::test
