/*
 * Sends the time request to a running server and checks that its answer parses into a time near
 * this machine's clock. The request is asynchronous, so the test polls for a reply before it looks
 * at the text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CloudFixture.h"
#include "engine/DateTime.h"
#include "progression/NetworkTime.h"

namespace gb::test {
namespace {

class CloudTimeTest : public CloudFixture {
protected:
    void SetUp() override { open(CloudKind::Server); }
};

TEST_F(CloudTimeTest, TheServerAnswersTheTimeRequestWithItsClock) {
    const auto pending = NetworkTime::FetchFrom(server.urls.at(0));
    std::optional<NetworkTime::Reply> reply;
    // At most 500 polls 10 ms apart, about five seconds; a reply with an error ends the loop too,
    // and the assertion below tells the two apart.
    for (int i = 0; i < 500 && !(reply = pending->poll()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(reply && reply->ok) << (reply ? reply->error : "no reply");
    const std::optional<DateTime> time = NetworkTime::ParseAnswer(reply->text);
    ASSERT_TRUE(time) << reply->text;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The absolute difference lets either clock be ahead by up to five seconds.
    EXPECT_LE(std::abs(DateTime::secondsBetween(NetworkTime::LocalTime(now), *time)), 5);
}

}  // namespace
}  // namespace gb::test
