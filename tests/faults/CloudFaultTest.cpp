/*
 * Fails one leaderboard call at a time in the merge scene and checks what the player sees and what
 * the profile keeps. The calls are the device lookup at start, row creation, the board, score
 * uploads, the name check and the name write. A case sets the fault, triggers the call through the
 * scene or the manager, drains the pending requests and then reads tips, cells and stored keys. A
 * fault with an empty response means that nothing listens, so an earlier call in the same chain
 * fails before the targeted one and some tests skip or special-case it.
 */
#include <string>
#include <vector>

#include "core/NumberTool.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "faults/CloudFaultFixture.h"
#include "services/CloudPendingName.h"
#include "services/CloudPendingScores.h"

namespace gb::test {
namespace {

// Adds ways to drive the nickname and ranking panels and to read them back as plain strings. The
// readers return marker texts for missing objects, so a comparison fails with a readable value.
class CloudFaultTest : public CloudFaultFixture {
protected:
    // Types a name into the nickname panel (the ranking button opens it for an unnamed player) and ends the edit.
    void enter(const std::string& name) {
        // After a refused name the panel is still open in the next pass of a loop, and then the
        // ranking button is not tapped again.
        if (!panels().get<TafangSetName>()) {
            ASSERT_TRUE(driver->tapObject("Canvas/Ranking"));
        }
        ASSERT_NE(panels().get<TafangSetName>(), nullptr);
        GameObject* field = engine->scenes().activeScene().find(kInput);
        if (InputField* input = field ? field->getComponent<InputField>() : nullptr)
            input->setTextWithoutNotify("");  // the player clears the field first
        ASSERT_TRUE(driver->typeText(kInput, name));
        driver->pressKey(Key::Enter);
        drain();
    }
    // Tells a line that is not on screen from one without text, so a test can ask for the error to
    // be hidden.
    std::string error() {
        if (!driver->screenPoint(kError)) return "<hidden>";
        return driver->text(kError).value_or("<none>");
    }
    std::string cell(int i, const char* part) {
        GameObject* items = engine->scenes().activeScene().find(kItems);
        GameObject* found = items && items->child(static_cast<size_t>(i)) ? items->child(i)->find(part) : nullptr;
        Text* text = found ? found->getComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    void openBoard() {
        ASSERT_TRUE(driver->tapObject("Canvas/Ranking"));
        ASSERT_NE(panels().get<TafangRanking>(), nullptr);
        drain();
    }
    // What the profile holds that a leaderboard call could touch.
    std::string profile() {
        // Row id, name, money, diamonds and score are joined into one string, so a single
        // comparison before and after a call covers them together.
        return store().getString(UserInfo::NimboOBJECTID) + "|" + store().getString(UserInfo::USERNAME) + "|" +
               manager().money() + "|" + manager().diamond() + "|" + store().getString(UserInfo::SCORE);
    }
};

TEST_F(CloudFaultTest, AFailedRegistrationLookupAtStartShowsTheTipAndKeepsNoRow) {
    for (const CloudFault& fault : kCloudFaults) {
        SCOPED_TRACE(fault.name);
        // The lookup runs as the scene loads, so each fault needs a new profile and must be set
        // before loading.
        startFresh();
        fail(CloudCall::FindDevice, fault);
        const int sent = requests();
        loadAfterTutorial();
        drain();
        EXPECT_EQ(topText("Tip"), "查询失败, 失败原因为： " + reason());
        EXPECT_EQ(user().NimboObjectID(), "");
        EXPECT_EQ(store().getString(UserInfo::NimboOBJECTID), "");
        // The single request is the lookup itself; a second one would be a creation. With nothing
        // listening, the server counts none.
        EXPECT_EQ(requests() - sent, fault.response.empty() ? 0 : 1) << "no row is created after a failed lookup";
        EXPECT_NE(panels().get<TafangSetName>(), nullptr) << "the unnamed player is still asked for a name";
    }
}

TEST_F(CloudFaultTest, ALookupAnsweringARowWithoutAUsableIdStoresNoId) {
    // The ids here are a number, absent, a path and empty. Each arrives in a reply with status
    // 200, so the refusal has to come from checking the id and not from the status.
    const char* rows[] = {R"({"objectId":5,"device":"d"})", R"({"device":"d"})", R"({"objectId":"../../etc"})",
                          R"({"objectId":""})"};
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        startFresh();
        fail(CloudCall::FindDevice,
             {"odd row", FakeHttpServer::response(200, std::string(R"({"results":[)") + row + "]}"), false,
              CloudError::BadReply});
        loadAfterTutorial();
        drain();
        EXPECT_EQ(user().NimboObjectID(), "");
        EXPECT_EQ(store().getString(UserInfo::NimboOBJECTID), "");
        EXPECT_EQ(topText("Tip"), "查询失败, 失败原因为： " + reason());
    }
}

TEST_F(CloudFaultTest, AFailedRowCreationShowsTheTipAndTheNextAskTriesAgain) {
    // Set before loading, so the registration at start fails too and the loop begins with a
    // profile that has no row.
    fail(CloudCall::Create, kCloudFaults[2]);
    loadAfterTutorial();  // registers at start
    drain();
    for (const CloudFault& fault : kCloudFaults) {
        if (fault.response.empty()) continue;  // nothing listens: the lookup fails first
        SCOPED_TRACE(fault.name);
        fail(CloudCall::Create, fault);
        manager().CreateNewNimbo(nullptr);
        drain();
        EXPECT_EQ(topText("Tip"), "保存失败, 失败原因为： " + reason());
        EXPECT_EQ(user().NimboObjectID(), "");
        heal();
        manager().CreateNewNimbo(nullptr);
        drain();
        EXPECT_EQ(user().NimboObjectID(), kRowId);
        // The healed call has stored an id; it is cleared so that the next fault again meets an
        // unregistered player.
        user().setNimboObjectID("");
    }
}

TEST_F(CloudFaultTest, AFailedBoardShowsTheTipAndDashesAndTheNextVisitAsksAgain) {
    registered("车手");
    heal();
    loadAfterTutorial();
    drain();
    const std::string before = profile();
    for (const CloudFault& fault : kCloudFaults) {
        SCOPED_TRACE(fault.name);
        fail(CloudCall::FindBoard, fault);
        openBoard();
        EXPECT_EQ(topText("Tip"), "查询失败, 失败原因为： " + reason());
        // A failed board still has a first row, with dashes in its parts, so it is not left empty.
        for (const char* part : {"Name", "Score/Text", "Location"}) EXPECT_EQ(cell(0, part), "--") << part;
        EXPECT_EQ(profile(), before);
        // Nothing is cached: the tab asks again.
        heal();
        ASSERT_TRUE(driver->tapObject("Canvas/Common/TafangRanking/Window/Tabs/World"));
        drain();
        EXPECT_EQ(cell(0, "Name"), "甲");
        // Closed so that openBoard() in the next pass opens the panel anew and sends its own
        // request.
        panels().close<TafangRanking>();
        driver->step();
    }
}

TEST_F(CloudFaultTest, AFailedScoreUploadIsSilentAndLosesNothing) {
    registered("车手");
    heal();
    loadAfterTutorial();
    drain();
    int money = 5000;
    for (const CloudFault& fault : kCloudFaults) {
        SCOPED_TRACE(fault.name);
        fail(CloudCall::Update, fault);
        // The amount differs in each pass, 5001, then 5002 and so on, so the MYCOIN check at the
        // end cannot be met by an earlier save.
        manager().setMoney(std::to_string(++money));
        // Taken after the fault is set but before the uploads, so any tip they raise shows up as a
        // difference.
        const std::string tip = topText("Tip");
        const std::string before = profile();
        user().UpdateRankingMoney();
        manager().onApplicationPause(true);  // saves, and uploads again
        drain();
        EXPECT_EQ(topText("Tip"), tip);
        EXPECT_EQ(profile(), before);
        EXPECT_EQ(store().getString(UserInfo::MYCOIN), std::to_string(money));
    }
}

TEST_F(CloudFaultTest, ALeaderboardRowThatCannotBeReadLeavesTheProfileAlone) {
    // Rows of the wrong shape: the ill-typed members are dropped one by one, the rest shows.
    const CloudFault oddRows{
        "odd rows",
        FakeHttpServer::response(200,
                                 R"({"results":[{"objectId":"a","playername":7,"score":12,"lv":"x","adress":["x"]},)"
                                 R"("not a row",{"objectId":5,"playername":"乙","score":"ac100","lv":3},)"
                                 R"({"objectId":"row1","playername":"车手","score":"adzzzz","lv":1.5}]})"),
        false, 0};
    registered("车手");
    fail(CloudCall::FindBoard, oddRows);
    loadAfterTutorial();
    drain();
    const std::string tip = topText("Tip");
    const std::string before = profile();
    openBoard();
    struct Row {
        const char* name;
        const char* score;
        const char* level;
    };
    // Row by row: a numeric name and score and a text level are dropped, giving dashes and an
    // empty level. The bare string makes no row. "ac100" shows as 100 with LV3. "adzzzz" has no
    // readable score and 1.5 is no level, but the name stays. The fourth line has no data at all,
    // so its level is dashes too.
    const Row expected[] = {{"--", "--", ""}, {"乙", "100", "LV3"}, {"车手", "--", ""}, {"--", "--", "--"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i, "Name"), expected[i].name);
        // The expected score goes through the same formatting as the board, so the table can hold
        // plain numbers.
        EXPECT_EQ(cell(i, "Score/Text"), NumberTool::NumFormat(expected[i].score));
        EXPECT_EQ(cell(i, "LV"), expected[i].level);
    }
    // The player's own row is the fourth entry of the reply but ranks 3, because the bare string
    // is not counted.
    EXPECT_EQ(driver->text("Canvas/Common/TafangRanking/Window/Mine/Rank"), "3");
    EXPECT_EQ(topText("Tip"), tip);
    EXPECT_EQ(profile(), before);
}

TEST_F(CloudFaultTest, AFailedNameCheckRefusesTheName) {
    registered();
    heal();
    loadAfterTutorial();
    drain();
    for (const CloudFault& fault : kCloudFaults) {
        SCOPED_TRACE(fault.name);
        fail(CloudCall::FindName, fault);
        enter("车神");
        EXPECT_EQ(error(), "改名失败");
        // The check comes before the write, so a check that fails must leave name, top bar and row
        // id untouched and empty the field.
        EXPECT_EQ(user().UserName(), "");
        EXPECT_EQ(topText("Bar/Name"), "");
        EXPECT_EQ(driver->text(std::string(kInput) + "/Text"), "");
        EXPECT_EQ(user().NimboObjectID(), kRowId);
    }
}

TEST_F(CloudFaultTest, AFailedNameWriteKeepsTheOldNameAndOnlyAMissingRowIsForgotten) {
    registered();
    heal();
    loadAfterTutorial();
    drain();
    const CloudFault missing{"404 without a body", FakeHttpServer::response(404, ""), false, CloudError::NotFound};
    std::vector<const CloudFault*> faults;
    for (const CloudFault& fault : kCloudFaults) faults.push_back(&fault);
    // This fault clears the row id, so a fault after it would no longer start from a registered
    // profile.
    faults.push_back(&missing);  // last: the row is forgotten
    for (const CloudFault* fault : faults) {
        SCOPED_TRACE(fault->name);
        fail(CloudCall::Update, *fault);
        enter("车神");
        // Nothing listens: the name check fails first. A write failing for a reason that passes is kept.
        const bool kept = !fault->response.empty() && CloudPendingScores::passes(fault->code);
        // Three outcomes: the check fails when nothing listens, a passing failure such as 503
        // keeps the name for later, and a lasting one such as 404 drops it.
        EXPECT_EQ(error(), fault->response.empty() ? "改名失败" : kept ? "联网后自动保存" : "服务器连接失败");
        EXPECT_EQ(CloudPendingName::holds(store(), "车神"), kept);
        EXPECT_EQ(user().UserName(), "");
        EXPECT_EQ(topText("Bar/Name"), "");
        EXPECT_EQ(driver->text(std::string(kInput) + "/Text"), kept ? "车神" : "");
        // Only NotFound says that the row itself is gone; after other failures the id must stay,
        // or the player would lose the row.
        EXPECT_EQ(user().NimboObjectID(), fault->code == CloudError::NotFound ? "" : kRowId);
    }
}

TEST_F(CloudFaultTest, AKeptNameReachesTheTopBarOnceTheServiceTakesIt) {
    registered();
    heal();
    loadAfterTutorial();
    drain();
    fail(CloudCall::Update, kCloudFaults[3]);  // 503
    enter("车神");
    ASSERT_TRUE(CloudPendingName::holds(store(), "车神"));
    heal();
    // 65 frames of one second each, enough to pass the minute after which the kept name is sent
    // again.
    driver->step(65, 1.0f);  // a minute of play sends it again
    drain();
    EXPECT_EQ(user().UserName(), "车神");
    EXPECT_EQ(topText("Bar/Name"), "车神");
    EXPECT_EQ(error(), "<hidden>") << "the open panel follows the answer";
    // The key must go once the name is accepted, or the same name would still count as waiting.
    EXPECT_FALSE(store().hasKey(CloudPendingName::CLOUDPENDINGNAME));
}

TEST_F(CloudFaultTest, AFailedCreateOfANamedRowStoresNeitherRowNorName) {
    // Without this the start would register a row, and the name would then be written to that row
    // instead of creating one.
    fail(CloudCall::Create, kCloudFaults[2]);  // the registration at start fails
    loadAfterTutorial();
    drain();
    for (const CloudFault& fault : kCloudFaults) {
        if (fault.response.empty()) continue;  // nothing listens: the name check fails first
        SCOPED_TRACE(fault.name);
        fail(CloudCall::Create, fault);
        enter("新人");
        EXPECT_EQ(error(), "服务器连接失败");
        EXPECT_EQ(user().UserName(), "");
        EXPECT_EQ(user().NimboObjectID(), "");
        // Both the value in use and the stored key are checked, so an id cannot slip into the save
        // alone.
        EXPECT_EQ(store().getString(UserInfo::NimboOBJECTID), "");
    }
}

}  // namespace
}  // namespace gb::test
