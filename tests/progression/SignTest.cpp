/*
 * Checks the daily sign-in window: which item can be claimed, what a claim pays and which clock
 * decides the day. A local server returns the text in `answer`, and openSign builds a window,
 * waits for the time answer and hands it to the test, which reads each item with state. Tests seed
 * the claim counter and last claim date in the stored settings before opening the window. The
 * later tests take the time host away, so that the day comes from the leaderboard server or from
 * the device clock.
 */
#include "core/GetLanguage.h"
#include "core/StoredDate.h"
#include "progression/LocalTimeServer.h"
#include "progression/NetworkTime.h"
#include "progression/Sign.h"
#include "progression/SignTime.h"
#include "progression/SignWindowBuilder.h"
#include "progression/StoreFixture.h"
#include "services/CloudSettings.h"

namespace gb::test {
namespace {

// The server's day is three weeks after the fixture's device clock, so a date taken from the wrong
// one shows up.
constexpr DateTime kDay{2024, 6, 10, 12, 0, 0};

// The answer is "t=" and the milliseconds since the start of 1970: 1970-01-02 00:00 would give
// t=86400000.
std::string answerFor(const DateTime& utc) {
    return "t=" + std::to_string(DateTime::secondsBetween({1970, 1, 1, 0, 0, 0}, utc) * 1000);
}

class SignTest : public StoreFixture {
protected:
    // The base goes first because it creates the engine. The handler reads `answer` at each
    // request, so a test changes the reply by assigning the member before it calls openSign.
    void SetUp() override {
        StoreFixture::SetUp();
        server = std::make_unique<LocalTimeServer>([this] { return std::pair<int, std::string>{200, answer}; });
        NetworkTime::setHost(server->url());
    }
    // Undoes SetUp in reverse: the host is cleared first, so that NetworkTime no longer points at
    // the server when it goes away.
    void TearDown() override {
        NetworkTime::setHost(std::nullopt);
        server.reset();
        StoreFixture::TearDown();
    }

    // The sign-in window of a cycle rule after the time service answered.
    Sign& openSign(int signType) {
        // Registered anew on each call, so that the template builds the window for this call's
        // rule. The parent is the main UI's object, which means the menu must be open already.
        engine->resources().registerTemplate("Test/Sign", [signType] { return SignWindowBuilder::build(signType); });
        GameObject* window = engine->resources().instantiate("Test/Sign", &MainUIManager::inst()->gameObject());
        Sign& sign = *window->getComponent<Sign>();
        driver->step();
        // The answer arrives over a real connection, so the number of frames it takes is not
        // fixed. A timeout fails the test here but still returns the window.
        EXPECT_TRUE(driver->settle([&] { return !sign.isWaiting(); }));
        driver->step();
        return sign;
    }
    // 0 claimed, 1 claimable, 2 waiting.
    static int state(Sign& sign, int item) {
        GameObject* object = sign.gameObject().find("Panel/Items/Day" + std::to_string(item));
        // The claimed mark is looked at first, so an item showing both marks counts as claimed.
        if (object->child(0)->activeSelf()) return 0;
        return object->child(1)->activeSelf() ? 1 : 2;
    }

    std::unique_ptr<LocalTimeServer> server;
    std::string answer = answerFor(kDay);
    std::size_t logged = 0;
};

TEST_F(SignTest, CycleRulesDecideWhatIsClaimable) {
    // Three claims with the last three days ago: the cumulative rule goes on with item 3, the
    // consecutive one starts over at item 0. One day ago the consecutive rule also goes on with
    // item 3, and on the same day nothing is claimable. After all seven, the full row stays for
    // that day and a new cycle starts the next day.
    struct Case {
        int signType;
        int claimed;
        int daysAgo;
        int claimable;  // -1: none
        int claimedShown;
    } cases[] = {
        {Sign::Cumulative, 3, 3, 3, 3},   {Sign::Consecutive, 3, 3, 0, 0}, {Sign::Consecutive, 3, 1, 3, 3},
        {Sign::Consecutive, 3, 0, -1, 3}, {Sign::Cumulative, 7, 0, -1, 7}, {Sign::Consecutive, 7, 0, -1, 7},
        {Sign::Cumulative, 7, 1, 0, 0},   {Sign::Consecutive, 7, 1, 0, 0},
    };
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signType) + "/" + std::to_string(c.claimed) + "/" + std::to_string(c.daysAgo));
        // Each rule keeps its own counter and date keys, so the case must seed the pair its window
        // reads.
        const bool consecutive = c.signType == Sign::Consecutive;
        store().setInt(consecutive ? UserInfo::ContinueSignNum : UserInfo::AddSignNum, c.claimed);
        StoredDate::write(consecutive ? UserInfo::ContinueSignData : UserInfo::AddSignData,
                          kDay.addSeconds(-86400LL * c.daysAgo));
        // Seven days ahead, the device clock would turn the third case's gap of one day into eight
        // and break the run.
        clock->setNow(kDay.addSeconds(7 * 86400));  // the device clock plays no part
        Sign& sign = openSign(c.signType);
        ASSERT_TRUE(sign.isOpen());
        int shownClaimed = 0, claimable = -1;
        for (int i = 0; i < SignWindowBuilder::kItems; ++i) {
            // Adds one for each item in state 0.
            shownClaimed += state(sign, i) == 0;
            if (state(sign, i) == 1) claimable = i;
        }
        EXPECT_EQ(claimable, c.claimable);
        EXPECT_EQ(shownClaimed, c.claimedShown);
        // The window is removed and a frame run before the next case opens its own.
        GameObject::destroy(&sign.gameObject());
        driver->step();
    }
}

TEST_F(SignTest, ClaimPaysTheListValueOnceADay) {
    openMenu();
    user().setMyCoin(0);
    Sign& sign = openSign(Sign::Consecutive);
    ASSERT_EQ(state(sign, 0), 1);
    // The label is changed to show that the payment does not come from the displayed text: the
    // claim still pays 500.
    sign.gameObject().find("Panel/Items/Day0/Reward")->getComponent<Text>()->setText("999999");
    ASSERT_TRUE(driver->tapObject("Canvas/SignIn/Panel/Items/Day0"));
    EXPECT_EQ(user().myCoin(), 500);
    // The item just claimed and the one after it are both tried; neither may pay or raise the
    // counter on the same day.
    sign.OnClickGetSignButton(0);
    sign.OnClickGetSignButton(1);
    EXPECT_EQ(user().myCoin(), 500) << "one claim a day";
    EXPECT_EQ(store().getInt(UserInfo::ContinueSignNum), 1);
    EXPECT_EQ(StoredDate::read(UserInfo::ContinueSignData), kDay);
}

TEST_F(SignTest, AnAnswerThatIsNoTimeKeepsTheSignInClosed) {
    openMenu();
    for (const char* bad : {"", "t=", "t", "t=12ab", "t=-5", "ok 99999999999999999999"}) {
        SCOPED_TRACE(bad);
        answer = bad;
        // Counted before the window opens, so that the check below proves a new log line for this
        // very answer.
        logged = log.lines().size();
        // A counter already under way, to show that a refused answer neither resets nor raises it.
        store().setInt(UserInfo::AddSignNum, 2);
        Sign& sign = openSign(Sign::Cumulative);
        EXPECT_FALSE(sign.isOpen());
        for (int i = 0; i < SignWindowBuilder::kItems; ++i) EXPECT_NE(state(sign, i), 1);
        EXPECT_GT(log.lines().size(), logged);
        EXPECT_EQ(store().getInt(UserInfo::AddSignNum), 2);
        GameObject::destroy(&sign.gameObject());
        driver->step();
    }
}

TEST_F(SignTest, WithoutAHostTheSignInStaysClosed) {
    openMenu();
    // A host that is set but empty is not the same as std::nullopt: it keeps the window closed,
    // while std::nullopt lets another source give the day.
    NetworkTime::setHost(std::string());
    Sign& sign = openSign(Sign::Cumulative);
    EXPECT_FALSE(sign.isOpen());
    EXPECT_FALSE(driver->text("Canvas/SignIn/Panel/Status")->empty());
}

TEST_F(SignTest, TheLeaderboardServerGivesTheDayWhenItIsTheBackend) {
    openMenu();
    // With no time host set, the day is taken from the backend chosen in the two settings below.
    NetworkTime::setHost(std::nullopt);
    store().setString(CloudSettings::CLOUDBACKEND, CloudSettings::kServer);
    store().setString(CloudSettings::CLOUDURL, server->url());  // answering as the server's time route
    // Thirty days off, so that a claim dated by the device would differ from kDay.
    clock->setNow(kDay.addSeconds(30 * 86400));
    Sign& sign = openSign(Sign::Consecutive);
    ASSERT_TRUE(sign.isOpen());
    sign.OnClickGetSignButton(0);
    EXPECT_EQ(StoredDate::read(UserInfo::ContinueSignData), kDay) << "the server's day, not the device's";
    EXPECT_EQ(store().getString(SignTime::SIGNTIMEMARK), "") << "no device time was used";
}

TEST_F(SignTest, WithoutAServerTheDeviceClockCountsAndASetBackClockGrantsNothing) {
    openMenu();
    NetworkTime::setHost(std::nullopt);
    user().setMyCoin(0);
    struct Step {
        std::int64_t days;  // the device clock, days after kDay
        int claimable;      // -1: none
    } steps[] = {{0, 0}, {1, 1}, {-5, -1}, {2, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.days);
        clock->setNow(kDay.addSeconds(step.days * 86400));
        Sign& sign = openSign(Sign::Cumulative);
        ASSERT_TRUE(sign.isOpen());
        int claimable = -1;
        for (int i = 0; i < SignWindowBuilder::kItems; ++i)
            if (state(sign, i) == 1) claimable = i;
        EXPECT_EQ(claimable, step.claimable);
        if (claimable >= 0) sign.OnClickGetSignButton(claimable);
        GameObject::destroy(&sign.gameObject());
        driver->step();
    }
    // Three claims were paid, one for each step that offered an item.
    EXPECT_EQ(user().myCoin(), 500 + 700 + 1000);
    // The mark holds the latest device time, not the set-back one: kDay plus two days is
    // 2024-06-12 12:00.
    EXPECT_EQ(StoredDate::read(SignTime::SIGNTIMEMARK), kDay.addSeconds(2 * 86400));
}

TEST_F(SignTest, OnlyTheNextDayToClaimSaysTomorrow) {
    openMenu();
    // Two items claimed, the last one yesterday: item 2 is claimable now and item 3 is the next in
    // line.
    store().setInt(UserInfo::AddSignNum, 2);
    StoredDate::write(UserInfo::AddSignData, kDay.addSeconds(-86400));
    const std::string tomorrow = GetLanguage::Text(GetLanguage::LanguageTextEnum::tomorrow, "明天");
    auto waiting = [](Sign& sign, int item) -> Text& {
        return *sign.gameObject().find("Panel/Items/Day" + std::to_string(item) + "/Waiting")->getComponent<Text>();
    };
    Sign& sign = openSign(Sign::Cumulative);
    ASSERT_EQ(state(sign, 2), 1);
    EXPECT_EQ(waiting(sign, 3).text(), tomorrow);
    EXPECT_EQ(waiting(sign, 4).text(), "");
    // The label of a later item stays active and is merely blank.
    EXPECT_TRUE(waiting(sign, 4).gameObject().activeSelf());
    EXPECT_TRUE(sign.gameObject().find("Panel/Items/Day2/Highlight/Claim")->activeInHierarchy());
    // The claim is stored and the window rebuilt, so the labels below come from the stored state
    // rather than from the old window.
    sign.OnClickGetSignButton(2);
    GameObject::destroy(&sign.gameObject());
    driver->step();

    Sign& again = openSign(Sign::Cumulative);
    EXPECT_EQ(waiting(again, 3).text(), tomorrow) << "claimed today: the next item waits for tomorrow";
    EXPECT_EQ(waiting(again, 4).text(), "");
}

}  // namespace
}  // namespace gb::test
