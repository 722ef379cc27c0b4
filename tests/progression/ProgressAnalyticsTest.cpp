/*
 * Buys an upgrade and a car through the menu and compares the analytics file with the events
 * expected. Each test writes to a file of its own, one JSON object per line. The logger is closed
 * before the file is read, and events() then picks out one kind in the order written.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "progression/ChangeCar.h"
#include "progression/SettingFixture.h"
#include "progression/UpgradeItem.h"
#include "services/AppLogger.h"

namespace gb::test {
namespace {

using Korvane::AppLogger;
using nlohmann::json;

// Upgrades and car purchases as the analytics file records them.
class ProgressAnalyticsTest : public SettingFixture {
protected:
    void SetUp() override {
        SettingFixture::SetUp();
        file = std::filesystem::path(::testing::TempDir()) /
               ("progress-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
        std::filesystem::remove(file);
        // The path is set before init() so that the events land in this test's file.
        AppLogger::setLogFile(file);
        ASSERT_TRUE(openMenu());
        AppLogger::init("0123456789abcdef0123456789ABCDEF", "Main");
    }
    void TearDown() override {
        // The logger is closed before its file is removed. A test may have called onExit()
        // already, so it has to bear a second call.
        AppLogger::onExit();
        AppLogger::setLogFile({});
        std::filesystem::remove(file);
        SettingFixture::TearDown();
    }
    // The events of one kind, without channel and time.
    std::vector<json> events(const std::string& kind) {
        std::vector<json> found;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a broken line comes back as a discarded value and is skipped.
            json event = json::parse(line, nullptr, false);
            if (event.is_discarded() || event.value("event", "") != kind) continue;
            // Channel and time are dropped so that whole events can be compared.
            event.erase("channel");
            event.erase("time");
            found.push_back(event);
        }
        return found;
    }

    std::filesystem::path file;
};

TEST_F(ProgressAnalyticsTest, ABoughtUpgradeAndABoughtCarAreReported) {
    user().setMyCoin(100000);
    user().setMyDiamond(100);
    MainUIManager::inst()->ClickUpgrade();
    driver->step(60);
    auto* gun = component<UpgradeItem>("Canvas/Upgrade/Info/MAINGUN");
    ASSERT_TRUE(gun);
    gun->ClickUpgrade();
    // Worked out from the balance, so the test does not depend on the upgrade's price; it must
    // only be above zero.
    const int spent = 100000 - user().myCoin();
    ASSERT_GT(spent, 0);

    MainUIManager::inst()->ClickCreateWindowStr("ChangeCar");
    driver->step(40);
    ASSERT_TRUE(ChangeCar::inst());
    ChangeCar::inst()->ClickBuyCar(*find("Canvas/ChangeCar/Panel/Strip/Content/Car4"));  // 60 diamonds
    ASSERT_EQ(store().getInt(UserInfo::CarKey(4)), 1);
    AppLogger::onExit();

    // The name joins car 1 and its gun, and the levels are written as text, while the amounts
    // below are numbers.
    const json levelUp = {
        {"event", "onLevelUp"}, {"name", "1MAINGUN"}, {"oldLevel", "0"}, {"newLevel", "1"}, {"stage", "@last"}};
    EXPECT_EQ(events("onLevelUp"), std::vector<json>{levelUp});
    // The order counts: the upgrade was bought first, then the car for 60 diamonds.
    const std::vector<json> balances = {
        {{"event", "onBalance"}, {"name", "-coin"}, {"item", "upgrade"}, {"value", spent}, {"stage", "@last"}},
        {{"event", "onBalance"}, {"name", "-diamond"}, {"item", "买车"}, {"value", 60}, {"stage", "@last"}}};
    EXPECT_EQ(events("onBalance"), balances);
    const json exchange = {{"event", "onExchange"}, {"item", "Car4"}, {"count", 1}, {"stage", "@last"}};
    EXPECT_EQ(events("onExchange"), std::vector<json>{exchange});
}

}  // namespace
}  // namespace gb::test
