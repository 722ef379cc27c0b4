/*
 * Opens the sign-in window against local servers that fail, or that answer with a wrong date, and
 * checks that neither coins nor the stored claim cycle change when they should not. A test stores
 * a cycle, points NetworkTime at a server, and calls open(), which makes a window and waits for
 * its time request to end. It then clicks items through the window's own handler and compares the
 * coins and the cycle. The host and timeout are shared static settings, so the fixture puts them
 * back after each test.
 */
#include <chrono>
#include <memory>
#include <string>

#include "core/StoredDate.h"
#include "engine/Button.h"
#include "progression/LocalTimeServer.h"
#include "progression/NetworkTime.h"
#include "progression/Sign.h"
#include "progression/SignWindowBuilder.h"
#include "progression/StoreFixture.h"
#include "services/FakeHttpServer.h"

namespace gb::test {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kDay{2024, 6, 10, 12, 0, 0};
constexpr DateTime kEpoch{1970, 1, 1, 0, 0, 0};

// The service's answer is milliseconds since the epoch behind "t=": kDay gives "t=1718020800000".
std::string answerAt(const DateTime& utc) {
    return "t=" + std::to_string(DateTime::secondsBetween(kEpoch, utc) * 1000);
}

// The daily sign-in of the road menu against a time service that fails or lies. The requests time out after
// 300 ms, so a service that does not answer costs that, not the 4 s of a player's build.
class TimeFaultTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        NetworkTime::setTimeout(300ms);
        openMenu();
        // The template reads signType when a window is built, so a test may change it between two
        // calls of open().
        engine->resources().registerTemplate("Test/Sign", [this] { return SignWindowBuilder::build(signType); });
    }
    void TearDown() override {
        NetworkTime::setHost(std::nullopt);
        NetworkTime::setTimeout(NetworkTime::kDefaultTimeout);
        StoreFixture::TearDown();
    }

    // A time service answering `answer` with status 200.
    void answering(const std::string& answer) {
        // The server's callback reads mAnswer at each request, so one server can give a new date
        // to every window.
        mAnswer = answer;
        if (!mTime)
            mTime = std::make_unique<LocalTimeServer>([this] { return std::pair<int, std::string>{200, mAnswer}; });
        NetworkTime::setHost(mTime->url());
    }
    // The sign-in window once its time request ended; the previous one is closed first.
    Sign& open() {
        // The reference an earlier open() returned must not be used after this point.
        if (mSign) GameObject::destroy(&mSign->gameObject());
        driver->step();
        GameObject* window = engine->resources().instantiate("Test/Sign", &MainUIManager::inst()->gameObject());
        mSign = window->getComponent<Sign>();
        driver->step();
        // Waiting ends on failure as well as on success, so the tests must ask isOpen() which of
        // the two it was.
        EXPECT_TRUE(driver->settle([this] { return !mSign->isWaiting(); }));
        driver->step();
        return *mSign;
    }
    // The item whose button takes a claim now, or -1.
    int claimable() {
        // Both conditions count: the item's second child must be shown and its button must be
        // interactable. The lowest such index is returned.
        for (int i = 0; i < SignWindowBuilder::kItems; ++i) {
            GameObject* item = mSign->gameObject().find("Panel/Items/Day" + std::to_string(i));
            if (item->child(1)->activeSelf() && item->getComponent<Button>()->interactable()) return i;
        }
        return -1;
    }
    // Both key helpers follow signType, so set it before storing or reading a cycle.
    const char* numKey() const {
        return signType == Sign::Consecutive ? UserInfo::ContinueSignNum : UserInfo::AddSignNum;
    }
    const char* dataKey() const {
        return signType == Sign::Consecutive ? UserInfo::ContinueSignData : UserInfo::AddSignData;
    }
    // `claimed` items of the cycle, the last on `last`.
    void claimedBefore(int claimed, const DateTime& last) {
        store().setInt(numKey(), claimed);
        StoredDate::write(dataKey(), last);
    }
    // Count and date in one string, so a single comparison notices a change in either.
    std::string cycle() { return std::to_string(store().getInt(numKey())) + "@" + store().getString(dataKey()); }

    int signType = Sign::Consecutive;

private:
    std::unique_ptr<LocalTimeServer> mTime;
    std::string mAnswer;
    Sign* mSign = nullptr;
};

TEST_F(TimeFaultTest, AServiceThatFailsKeepsTheSignInClosedAndTheCycleAsItWas) {
    struct Case {
        const char* name;
        std::string response;  // empty: nothing listens
        std::chrono::milliseconds delay;
    };
    const std::string sound = answerAt(kDay);
    // The late answer is otherwise sound, so only its delay can make it fail. The truncated one
    // promises 40 bytes and sends 7.
    const Case cases[] = {
        {"refused", "", 0ms},
        {"past the timeout", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(sound.size()) + "\r\n\r\n" + sound,
         3000ms},
        {"500", "HTTP/1.1 500 Oops\r\nContent-Length: 5\r\n\r\nerror", 0ms},
        {"404 without a body", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", 0ms},
        {"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nt=17180", 0ms},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", 0ms},
    };
    user().setMyCoin(100);
    // With three items claimed and the last one a day ago, index 3 would be due if the time were
    // known.
    claimedBefore(3, kDay.addSeconds(-86400));
    const std::string before = cycle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FakeHttpServer> server;
        if (c.response.empty()) {
            // The server is gone at the end of this block, which leaves an address where nothing
            // listens.
            FakeHttpServer closed(std::string{});
            NetworkTime::setHost(closed.url());
        } else {
            server = std::make_unique<FakeHttpServer>(c.response, c.delay);
            NetworkTime::setHost(server->url());
        }
        const auto started = std::chrono::steady_clock::now();
        Sign& sign = open();
        // Two seconds lies between the 300 ms timeout and the 3000 ms delay, so waiting for the
        // late answer would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "the timeout ended the wait";
        EXPECT_FALSE(sign.isOpen());
        EXPECT_EQ(claimable(), -1);
        EXPECT_EQ(driver->text("Canvas/SignIn/Panel/Status"),
                  "无法获取时间，签到暂不可用\nNo network time: sign-in closed");
        // The call goes straight to the handler, past the disabled button, so the handler itself
        // has to refuse the claim.
        sign.OnClickGetSignButton(3);
        EXPECT_EQ(user().myCoin(), 100);
        EXPECT_EQ(cycle(), before);
    }
}

TEST_F(TimeFaultTest, ATimeSetBackGrantsNothingAndKeepsTheStreak) {
    struct Case {
        const char* name;
        int signType;
        std::string answer;
    };
    // Every answer here is a valid date before the last claim; 366 days before kDay is 2023-06-10.
    const Case cases[] = {
        {"consecutive, a year back", Sign::Consecutive, answerAt(kDay.addSeconds(-366LL * 86400))},
        {"consecutive, the epoch", Sign::Consecutive, "t=0"},
        {"cumulative, a day back", Sign::Cumulative, answerAt(kDay.addSeconds(-86400))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signType = c.signType;
        user().setMyCoin(100);
        claimedBefore(3, kDay);
        const std::string before = cycle();
        answering(c.answer);
        Sign& sign = open();
        // The date is readable, so the window opens; it only has nothing to claim.
        EXPECT_TRUE(sign.isOpen());
        EXPECT_EQ(claimable(), -1);
        // Item 3 would continue the streak and item 0 would restart it; neither may pay.
        sign.OnClickGetSignButton(3);
        sign.OnClickGetSignButton(0);
        EXPECT_EQ(user().myCoin(), 100);
        EXPECT_EQ(cycle(), before) << "the streak is kept";
        // The true next day: the streak goes on.
        answering(answerAt(kDay.addSeconds(86400)));
        open();
        EXPECT_EQ(claimable(), 3);
    }
}

TEST_F(TimeFaultTest, ATimeFarAheadPaysOneClaimAndTheTrueDayPaysNoSecond) {
    for (int type : {Sign::Cumulative, Sign::Consecutive}) {
        SCOPED_TRACE(type);
        signType = type;
        store().deleteKey(numKey());
        store().deleteKey(dataKey());
        user().setMyCoin(0);
        answering(answerAt({2200, 1, 1, 12, 0, 0}));
        Sign& ahead = open();
        ASSERT_EQ(claimable(), 0);
        // Only the first click pays the 500; a second click on the same item and one on the next
        // item add nothing.
        ahead.OnClickGetSignButton(0);
        ahead.OnClickGetSignButton(0);
        ahead.OnClickGetSignButton(1);
        EXPECT_EQ(user().myCoin(), 500);

        answering(answerAt(kDay));
        Sign& back = open();
        // The stored claim date is now in 2200, so the true day counts as earlier and nothing is
        // due.
        EXPECT_EQ(claimable(), -1);
        back.OnClickGetSignButton(1);
        EXPECT_EQ(user().myCoin(), 500);
        EXPECT_EQ(store().getInt(numKey()), 1) << "nothing restarts";
    }
}

TEST_F(TimeFaultTest, AnAnswerOutsideTheCalendarKeepsTheSignInClosed) {
    user().setMyCoin(100);
    claimedBefore(2, kDay.addSeconds(-86400));
    const std::string before = cycle();
    // The first value is the start of the year 10000 and the second is a day before the epoch. The
    // others are number forms a lenient parser would take: an exponent, a hex prefix and a leading
    // space before what is otherwise kDay.
    for (const char* answer : {"t=253402300800000", "t=-86400000", "t=1e12", "t=0x10", "t= 1718020800000"}) {
        SCOPED_TRACE(answer);
        answering(answer);
        Sign& sign = open();
        EXPECT_FALSE(sign.isOpen());
        EXPECT_EQ(claimable(), -1);
        EXPECT_EQ(cycle(), before);
        EXPECT_EQ(user().myCoin(), 100);
    }
}

}  // namespace
}  // namespace gb::test
