/*
 * Ends a road run once for each fault in kCloudFaults while the leaderboard's Update call is
 * scripted to fail. Every pass starts the engine, installs the uploader, scripts the fault and
 * stores the player's state and the run's numbers before the summary window is made. The checks
 * wait until no cloud call is pending.
 */
#include <memory>
#include <string>

#include "faults/ScriptedCloudServer.h"
#include "road/CloudScoreUploader.h"
#include "road/RoadEnemyFixture.h"
#include "road/RunEnd.h"
#include "services/CloudTable.h"

namespace gb::test {

// The endless run's summary sends the best total to a scripted leaderboard server through the game's uploader.
class RoadScoreFaultTest : public RoadEnemyFixture {
protected:
    ScriptedCloudServer server;
};

TEST_F(RoadScoreFaultTest, AFailedUploadKeepsTheBestScoreAndPaysTheRunOnce) {
    for (const CloudFault& fault : kCloudFaults) {
        SCOPED_TRACE(fault.name);
        startEngine();
        ASSERT_TRUE(loadBattle());
        engine->scenes().activeScene().createObject("Cloud").addComponent<CloudTable>();
        RoadScoreUploader::Install(std::make_unique<CloudScoreUploader>());
        server.fail(store(), CloudCall::Update, fault);
        war().FinityWarInit();
        store().setInt(UserInfo::BESTSCORE, 100);
        store().setString(UserInfo::OBJECTID, ScriptedCloudServer::kRowId);
        user().setMyCoin(500);
        // Score 110 plus distance 40 totals 150, which beats the stored 100; the 30 coins raise
        // 500 to 530.
        numbers.score = 110;
        numbers.distance = 40;
        numbers.coinCount = 30;
        const size_t logged = log.lines().size();
        const int sent = server.requests();
        engine->resources().instantiate(RunEnd::kSummaryWindow, hud());
        driver->step();
        EXPECT_TRUE(driver->settle([] { return CloudService::shared().pending() == 0; }));
        driver->step();
        EXPECT_EQ(store().getInt(UserInfo::BESTSCORE), 150);
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), ScriptedCloudServer::kRowId);
        EXPECT_EQ(user().myCoin(), 530);
        EXPECT_EQ(driver->text("Canvas/Hud/EndLessSummary/Panel/Total"), "150");
        // The refused case uses an address without a listener, so this server counts nothing; the
        // other faults must cost exactly one request.
        EXPECT_EQ(server.requests() - sent, fault.response.empty() ? 0 : 1);
        EXPECT_GT(log.lines().size(), logged) << "the failed upload is logged";
    }
}

}  // namespace gb::test
