/*
 * Checks the ranking window against rows placed in the cloud table: order, own rank, province and
 * city tabs, cleaned text, a failed query and what the player needs before the board opens. Tests
 * that compare rows seed the other players first, then loadPlayer() writes the player's own row
 * and uploads the money, and openBoard() taps the button. Helpers that start requests call drain()
 * before cells are read.
 */
#include <string>
#include <vector>

#include "core/NumberTool.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "merge/RankingFixture.h"

namespace gb::test {
namespace {

constexpr const char* kItems = "Canvas/Common/TafangRanking/Window/Viewport/Items";

class RankingBoardTest : public RankingFixture {
protected:
    // A registered, named player in Guangdong's Shenzhen with money `money`, saved to the board.
    void loadPlayer(const std::string& money) {
        loadRegistered();
        panels().close<TafangSetName>();  // opened at start for the unnamed player
        user().setUserName("我自己");
        user().setAddress("中国", "广东省", "深圳市");
        manager().setMoney(money);
        // The row carries name and address but no score; the score comes from UpdateRankingMoney()
        // below, which is why the money is set before it.
        CloudRow mine;
        mine.set(GameScore::playername, "我自己")
            .set(GameScore::adress, "中国_广东省_深圳市_")
            .set(GameScore::province, "广东省")
            .set(GameScore::city, "深圳市");
        updateOwnRow(mine);
        user().UpdateRankingMoney();
        drain();
    }
    void updateOwnRow(const CloudRow& values) {
        CloudRequest request;
        request.kind = CloudRequest::Kind::Update;
        request.table = CloudTable::Gearbrawl;
        // The row is picked by the id the user object holds, so the player must be registered
        // first, as loadPlayer() sees to.
        request.objectId = user().NimboObjectID();
        request.values = values;
        ASSERT_TRUE(call(request).ok());
    }
    // Another player's row.
    void seed(const std::string& name, const std::string& score, const std::string& province, const std::string& city,
              int lv = 3) {
        CloudRow values;
        values.set(GameScore::playername, name).set(GameScore::score, score).set(GameScore::lv, lv);
        // With both parts empty the three address columns stay unset, as for a player who never
        // gave an address.
        if (!province.empty() || !city.empty())
            values.set(GameScore::adress, "中国_" + province + "_" + city + "_")
                .set(GameScore::province, province)
                .set(GameScore::city, city);
        seedRow(values);
    }
    // A fatal assertion leaves only this helper, not the calling test, so later checks still run
    // after a failure here.
    void openBoard() {
        ASSERT_TRUE(driver->tapObject("Canvas/Ranking"));
        ASSERT_NE(panels().get<TafangRanking>(), nullptr);
        drain();
    }
    void tapTab(const char* tab) {
        ASSERT_TRUE(driver->tapObject(std::string("Canvas/Common/TafangRanking/Window/Tabs/") + tab));
        drain();
    }
    // The text of the part of board row i (from 0).
    std::string cell(int i, const char* part) {
        GameObject* items = engine->scenes().activeScene().find(kItems);
        if (!items || !items->child(static_cast<size_t>(i))) return "<none>";
        GameObject* found = items->child(static_cast<size_t>(i))->find(part);
        Text* text = found ? found->getComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    Color nameColor(int i) {
        // Needs a row i that exists and has a Name text, since the lookups are followed without a
        // check.
        GameObject* items = engine->scenes().activeScene().find(kItems);
        return items->child(static_cast<size_t>(i))->find("Name")->getComponent<Text>()->color();
    }
    std::string ownRank() { return driver->text("Canvas/Common/TafangRanking/Window/Mine/Rank").value_or("<none>"); }
};

TEST_F(RankingBoardTest, TheWorldBoardListsTheTopFiftyByMoneyWithTheOwnRank) {
    // The stored score is the number behind two letters, the second of which rises with the count
    // of digits: ab10, ac100, ad5000, ag1000000. Compared as text, these stand in the same order
    // as the amounts.
    seed("百万", "ag1000000", "浙江省", "杭州市");
    seed("十", "ab10", "广东省", "广州市");
    seed("百", "ac100", "广东省", "深圳市", 0);
    loadPlayer("5000");  // ad5000
    openBoard();

    struct Row {
        const char* name;
        const char* score;
        const char* location;
        const char* level;
    };
    // Ordered by money, not by the order of seeding, which puts the player's 5000 second. The row
    // seeded with lv 0 shows no level text.
    const Row expected[] = {
        {"百万", "1000000", "浙江省杭州市", "LV3"},
        {"我自己", "5000", "广东省深圳市", "LV1"},
        {"百", "100", "广东省深圳市", ""},
        {"十", "10", "广东省广州市", "LV3"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i, "Rank"), std::to_string(i + 1));
        EXPECT_EQ(cell(i, "Name"), expected[i].name);
        EXPECT_EQ(cell(i, "Score/Text"), NumberTool::NumFormat(expected[i].score));
        EXPECT_EQ(cell(i, "Location"), expected[i].location);
        EXPECT_EQ(cell(i, "LV"), expected[i].level);
    }
    // Yellow marks the player's own row, here row 1; another player's row must not have it.
    EXPECT_EQ(nameColor(1), Color::yellow());
    EXPECT_NE(nameColor(0), Color::yellow());
    EXPECT_EQ(ownRank(), "2");
    // Fewer than 50 rows: only the board's rows show, and no note that the board is empty.
    GameObject* items = engine->scenes().activeScene().find(kItems);
    // Four rows fill children 0 to 3; the rest of the fifty prepared row objects stay hidden.
    EXPECT_TRUE(items->child(3)->activeSelf());
    EXPECT_FALSE(items->child(4)->activeSelf());
    EXPECT_FALSE(items->child(49)->activeSelf());
    EXPECT_FALSE(engine->scenes().activeScene().find("Canvas/Common/TafangRanking/Window/Empty")->activeSelf());
    // The own area.
    EXPECT_EQ(driver->text("Canvas/Common/TafangRanking/Window/Mine/Name"), "我自己");
    EXPECT_EQ(driver->text("Canvas/Common/TafangRanking/Window/Title"), "深圳市");
    EXPECT_EQ(driver->text("Canvas/Common/TafangRanking/Window/Tabs/Province/Text"), "广东省榜");
    EXPECT_EQ(driver->text("Canvas/Common/TafangRanking/Window/Tabs/City/Text"), "深圳市榜");
}

TEST_F(RankingBoardTest, ProvinceAndCityBoardsHoldOnlyTheirRows) {
    seed("杭州", "ag1000000", "浙江省", "杭州市");
    seed("广州", "ab10", "广东省", "广州市");
    seed("深圳", "ac100", "广东省", "深圳市");
    loadPlayer("5000");
    openBoard();
    struct Case {
        const char* tab;
        std::vector<std::string> names;
        const char* rank;
    };
    // Guangdong holds 5000, 100 and 10, and Shenzhen only 5000 and 100, so the player leads both.
    // The row from Hangzhou with 1000000 counts on the world board alone and pushes the player to
    // rank 2 there.
    const Case cases[] = {
        {"Province", {"我自己", "深圳", "广州", "--"}, "1"},
        {"City", {"我自己", "深圳", "--"}, "1"},
        {"World", {"杭州", "我自己", "深圳", "广州"}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        tapTab(c.tab);
        GameObject* items = engine->scenes().activeScene().find(kItems);
        for (size_t i = 0; i < c.names.size(); ++i) {
            // "--": past the board's rows, which are not shown.
            if (c.names[i] == "--")
                EXPECT_FALSE(items->child(i)->activeSelf()) << i;
            else
                EXPECT_EQ(cell(static_cast<int>(i), "Name"), c.names[i]) << i;
        }
        EXPECT_EQ(ownRank(), c.rank);
        // The chosen tab wears the "Button" sprite and the others "ButtonDown"; one other tab is
        // compared for each case.
        auto* tab = engine->scenes().activeScene().find(std::string(kRanking) + "/Window/Tabs/" + c.tab);
        EXPECT_EQ(tab->getComponent<Image>()->sprite(), UserInfo::GetButtonsSprite("Button"));
        auto* other = engine->scenes().activeScene().find(std::string(kRanking) + "/Window/Tabs/" +
                                                          (std::string(c.tab) == "World" ? "City" : "World"));
        EXPECT_EQ(other->getComponent<Image>()->sprite(), UserInfo::GetButtonsSprite("ButtonDown"));
    }
    // A sprite that was not found would be null, and a tab without a sprite would then match it,
    // so the comparisons above only mean something if this one exists.
    ASSERT_NE(UserInfo::GetButtonsSprite("Button"), nullptr);
}

TEST_F(RankingBoardTest, ABoardWithOnlyThePlayerSaysSoAndShowsTheOwnRow) {
    loadPlayer("5000");
    openBoard();
    GameObject* items = engine->scenes().activeScene().find(kItems);
    EXPECT_TRUE(items->child(0)->activeSelf());
    EXPECT_EQ(cell(0, "Name"), "我自己");
    EXPECT_FALSE(items->child(1)->activeSelf()) << "no rows of dashes";
    EXPECT_EQ(ownRank(), "1");
    // The note shows although row 0 is filled, because the only row is the player's own.
    EXPECT_TRUE(engine->scenes().activeScene().find("Canvas/Common/TafangRanking/Window/Empty")->activeSelf());
}

TEST_F(RankingBoardTest, APlayerOutsideTheTopFiftySeesDashes) {
    // Scores run from 10000 to 10054, all above the player's 1000. The top row is p54 and the
    // fiftieth is p5, as 54 - 49 = 5, which leaves p0 to p4 and the player off the board.
    for (int i = 0; i < 55; ++i) seed("p" + std::to_string(i), "ae" + std::to_string(10000 + i), "", "");
    loadPlayer("1000");
    openBoard();
    EXPECT_EQ(cell(0, "Name"), "p54");
    EXPECT_EQ(cell(49, "Name"), "p5");
    EXPECT_EQ(ownRank(), "--");
}

TEST_F(RankingBoardTest, RemoteTextIsCleanedAndMissingAddressPartsShowDashes) {
    struct Case {
        const char* name;
        const char* adress;
        const char* shownName;
        const char* shownLocation;
    };
    // Outer spaces and line breaks go but tags stay as plain text, an empty name becomes "--", and
    // a name of 18 characters is cut to 16. A location needs both province and city, or it shows
    // "--".
    const Case cases[] = {
        {"  <b>x</b>\n ", "中国__深圳市_", "<b>x</b>", "--"},
        {"", "中国_广东省_", "--", "--"},
        {"一二三四五六七八九十一二三四五六七八", "", "一二三四五六七八九十一二三四五六", "--"},
        {"ok", "中国_广东省_深圳市_", "ok", "广东省深圳市"},
    };
    // Counts down from 90, so the rows are ranked in the order of the cases and board row i can be
    // compared with case i.
    int score = 90;
    for (const Case& c : cases) {
        CloudRow values;
        values.set(GameScore::playername, c.name).set(GameScore::score, "ab" + std::to_string(score--));
        // An empty address is left out of the row, so this case covers a column that is not set
        // rather than one holding empty text.
        if (*c.adress) values.set(GameScore::adress, c.adress);
        seedRow(values);
    }
    loadPlayer("1");  // last
    openBoard();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell(i, "Name"), cases[i].shownName);
        EXPECT_EQ(cell(i, "Location"), cases[i].shownLocation);
    }
}

TEST_F(RankingBoardTest, ABoardQueryErrorShowsTheTipAndALateBoardDoesNothing) {
    loadPlayer("1000");
    // Set only after loadPlayer(), so the player's own row is saved normally and the error meets
    // the board's query.
    failWith(CloudError::Timeout);
    openBoard();
    EXPECT_EQ(topText("Tip"), "查询失败, 失败原因为： " + CloudError::message(CloudError::Timeout));
    EXPECT_EQ(cell(0, "Name"), "--");

    // Closed before the answer: nothing is drawn and nothing breaks.
    failWith(0);
    panels().close<TafangRanking>();
    driver->step();
    openBoard();
    panels().close<TafangRanking>();
    drain();
    EXPECT_EQ(panels().get<TafangRanking>(), nullptr);
}

TEST_F(RankingBoardTest, WithoutAnAddressTheProvinceAndCityTabsAreHidden) {
    // loadRegistered() is used instead of loadPlayer(), because the latter would give the player
    // an address.
    loadRegistered();
    user().setUserName("无地址");
    openBoard();
    // screenPoint() yields no point for a tab that is not shown.
    EXPECT_FALSE(driver->screenPoint(std::string(kRanking) + "/Window/Tabs/Province"));
    EXPECT_FALSE(driver->screenPoint(std::string(kRanking) + "/Window/Tabs/City"));
    EXPECT_EQ(driver->text(std::string(kRanking) + "/Window/Mine/Name"), "无地址");
}

TEST_F(RankingBoardTest, TheRankingButtonAsksForANameFirst) {
    loadRegistered();
    // Closes the name window that opened at the start, so the one found after the tap must have
    // been opened by the ranking button.
    panels().close<TafangSetName>();
    driver->step();
    ASSERT_TRUE(driver->tapObject("Canvas/Ranking"));
    EXPECT_NE(panels().get<TafangSetName>(), nullptr);
    EXPECT_EQ(panels().get<TafangRanking>(), nullptr);
}

}  // namespace
}  // namespace gb::test
