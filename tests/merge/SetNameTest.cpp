/*
 * Drives the nickname panel like a player and compares four places a name can appear: the label,
 * the stored user, the player's cloud row and the error line. Most tests load a registered player,
 * enter a name, then drain the service's answers before checking. Holding the service keeps an
 * answer pending, so a test can look at or change the state in between, and failWith makes later
 * calls fail until it is set back to 0.
 */
#include <string>

#include "engine/Input.h"
#include "engine/Platform.h"
#include "merge/RankingFixture.h"

namespace gb::test {
namespace {

class SetNameTest : public RankingFixture {
protected:
    // Types the name into the nickname panel (open at start for an unnamed player) and ends the edit.
    void enter(const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(panels().get<TafangSetName>(), nullptr);
        ASSERT_TRUE(driver->typeText(kInput, name));
        driver->pressKey(Key::Enter);
        driver->step();
    }
    // Sixteen presses outlast the longest name typed here, "DROP TABLE x;" with 13 characters. A
    // test with a name over 16 would have to raise the count, or the rest would stay in the input.
    void clearInput() {
        driver->tapObject(kInput);
        for (size_t i = 0; i < 16; ++i) driver->pressKey(Key::Backspace);
    }
    std::string error() {
        // Keeps a hidden line apart from a shown one without text, so "<hidden>" means that no
        // error is on screen.
        if (!driver->screenPoint(kError)) return "<hidden>";
        return driver->text(kError).value_or("<none>");
    }
};

TEST_F(SetNameTest, AnAcceptedNameIsStoredOnTheRowAndShownOnlyAfterTheServiceAccepted) {
    loadRegistered();
    hold(true);
    enter("车神");
    EXPECT_EQ(nameShown(), "");  // sent, not yet accepted
    EXPECT_EQ(user().UserName(), "");
    hold(false);
    drain();
    EXPECT_EQ(user().UserName(), "车神");
    EXPECT_EQ(nameShown(), "车神");
    EXPECT_EQ(row(user().NimboObjectID())->getString(GameScore::playername), "车神");
    EXPECT_EQ(error(), "<hidden>");
}

TEST_F(SetNameTest, RefusedNamesLeaveEverythingAsItWas) {
    struct Case {
        const char* typed;
        const char* error;
    };
    // Three spaces count as empty, and "xfuckx" is refused although the word is only a part of it.
    // "taken" gets past the word lists and fails on the row seeded below.
    const Case cases[] = {
        {"   ", "名字不能空"},
        {"大傻逼王", "改名失败，包含敏感词"},
        {"xfuckx", "改名失败，包含敏感词"},
        {"法轮大法", "改名失败，包含敏感词"},
        {"taken", "改名失败，用户名已存在"},
    };
    seedRow(CloudRow().set(GameScore::playername, "taken"));
    loadRegistered();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(c.typed);
        drain();
        EXPECT_EQ(error(), c.error);
        EXPECT_EQ(user().UserName(), "");
        EXPECT_EQ(nameShown(), "");
        // The refused text leaves the input too, which falls back to the stored name, here none.
        EXPECT_EQ(driver->text(kInput + std::string("/Text")), "");
        // Asks for the field itself, since an empty string written to the row would also be a
        // change.
        EXPECT_FALSE(row(user().NimboObjectID())->has(GameScore::playername));
        clearInput();
    }
}

TEST_F(SetNameTest, ThePlayersOwnNameIsNoDuplicate) {
    loadRegistered();
    enter("车神");
    drain();
    ASSERT_EQ(user().UserName(), "车神");
    clearInput();
    // The player's row now carries this very name, so the duplicate check must not count it.
    enter("车神");
    drain();
    EXPECT_EQ(error(), "<hidden>");
    EXPECT_EQ(user().UserName(), "车神");
}

TEST_F(SetNameTest, QuotesSemicolonsAndSqlAreStoredAndShownAsTyped) {
    const char* names[] = {"a'b\"c;--", "x' OR '1'='1", "DROP TABLE x;", "%_\\*"};
    loadRegistered();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        clearInput();
        enter(name);
        drain();
        EXPECT_EQ(user().UserName(), name);
        EXPECT_EQ(nameShown(), name);
        EXPECT_EQ(row(user().NimboObjectID())->getString(GameScore::playername), name);
    }
    // The row holds the last name of the list by now. Its wildcard characters and backslash have
    // to match literally and find that one row.
    EXPECT_EQ(rowsWhere(GameScore::playername, "%_\\*").size(), 1u);
}

TEST_F(SetNameTest, WithoutARowTheNameCreatesOneThatCarriesTheDevice) {
    failWith(CloudError::Unavailable);  // the registration at start fails
    loadAfterTutorial();
    drain();
    ASSERT_EQ(user().NimboObjectID(), "");
    failWith(0);
    enter("新人");
    drain();
    ASSERT_NE(user().NimboObjectID(), "");
    EXPECT_EQ(user().UserName(), "新人");
    auto created = row(user().NimboObjectID());
    // The new row is a full one, with the device and a starting score besides the name.
    EXPECT_EQ(created->getString(GameScore::device), store().getString(UserInfo::DEVICEID));
    EXPECT_EQ(created->getString(GameScore::score), "0");
}

TEST_F(SetNameTest, AServiceErrorShowsTheTipAndChangesNothingLocally) {
    struct Case {
        int code;
        const char* name;
        bool forgetsRow;
        bool kept;  // sent again later; the line says so and the input keeps the new name
    };
    // After a Server error the row's ID stays and the input keeps "新名字". After NotFound the ID is
    // emptied and the input goes back to "赛车手". The old name stays on the label and the row in
    // both cases.
    const Case cases[] = {{CloudError::Server, "车神", false, true}, {CloudError::NotFound, "赛车手", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        startFresh();
        loadRegistered();
        enter(c.name);
        drain();
        ASSERT_EQ(user().UserName(), c.name);
        // Taken before the failing write, because NotFound empties the user's ID and the row is
        // still read by it below.
        const std::string id = user().NimboObjectID();
        failWith(c.code, true);  // the name query answers, the write fails
        clearInput();
        enter("新名字");
        drain();
        failWith(0);
        EXPECT_EQ(error(), c.kept ? "联网后自动保存" : "服务器连接失败");
        EXPECT_EQ(driver->text(kInput + std::string("/Text")), c.kept ? "新名字" : c.name);
        EXPECT_EQ(user().UserName(), c.name);
        EXPECT_EQ(nameShown(), c.name);
        EXPECT_EQ(row(id)->getString(GameScore::playername), c.name);
        EXPECT_EQ(user().NimboObjectID(), c.forgetsRow ? "" : id);
    }
}

TEST_F(SetNameTest, AnAnswerArrivingAfterThePanelClosedDoesNothing) {
    loadRegistered();
    hold(true);
    enter("迟到");
    ASSERT_EQ(pending(), 1u);  // the name query
    ASSERT_TRUE(driver->tapObject(std::string(kSetName) + "/Window/Cancel"));
    EXPECT_EQ(panels().get<TafangSetName>(), nullptr);
    // The name query is answered only now, with the panel gone, so no write may follow it.
    hold(false);
    drain();
    EXPECT_EQ(user().UserName(), "");
    EXPECT_TRUE(rowsWhere(GameScore::playername, "迟到").empty());
}

TEST_F(SetNameTest, NoNetworkRefusesTheName) {
    loadRegistered();
    engine->platform().setNetworkReachable(false);
    enter("车神");
    // Checked without a drain: the refusal comes at once and no request is left waiting.
    EXPECT_EQ(pending(), 0u);
    EXPECT_EQ(error(), "改名失败，没有网络");
    EXPECT_EQ(user().UserName(), "");
}

TEST_F(SetNameTest, TheWordListsShipInTheResources) {
    loadAfterTutorial();
    const auto words = TafangSetName::LoadWords(TafangSetName::kWordFolder);
    EXPECT_GT(words.size(), 100u);
    // An empty word is contained in every string, so a single one could get every name refused.
    for (const std::string& word : words) EXPECT_FALSE(word.empty());
}

}  // namespace
}  // namespace gb::test
