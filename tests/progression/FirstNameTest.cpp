/*
 * Follows a player without a nickname from the menu's request to the saved name. The menu decides
 * from three stored values: the best score, the name and the best score it last asked for. A
 * confirmed name goes through the cloud, so the tests wait for its answer before they read the
 * store, the windows or the error line.
 */
#include <string>

#include "core/LanguageSwitch.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "progression/SettingFixture.h"
#include "road/UIManagerData.h"
#include "services/CloudReply.h"
#include "services/CloudRequest.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

constexpr const char* kWindow = "Canvas/SetName";
constexpr const char* kInput = "Canvas/SetName/Panel/Name/Input";
constexpr const char* kOK = "Canvas/SetName/Panel/OK";

class FirstNameTest : public SettingFixture {
protected:
    // The menu opened by a player with a best endless score and no nickname; the window slid in.
    bool openUnnamed() {
        // A best score of 900 above the 0 last asked for, with no name stored, is what makes the
        // menu ask.
        store().setInt(UserInfo::BESTSCORE, 900);
        store().setInt(UserInfo::NAMEASKED, 0);
        if (!openMenu()) return false;
        driver->step(40);
        return isOpen("SetName");
    }
    static bool isOpen(const char* window) { return DataInst<UIManagerData>::Inst().IsOpen(window); }
    // The order matters: the answer must be in before the 40 steps, which give the window time to
    // slide out if the name was accepted.
    void typeAndConfirm(const std::string& name) {
        ASSERT_TRUE(driver->typeText(kInput, name));
        ASSERT_TRUE(driver->tapObject(kOK));
        awaitCloud();
        driver->step(40);
    }
    // A hidden line reads as empty, so text left in an inactive object does not pass for a shown
    // message.
    std::string tip() {
        GameObject* line = find("Canvas/SetName/Panel/Name/Tip");
        return line && line->activeInHierarchy() ? line->getComponent<Text>()->text() : "";
    }
};

TEST_F(FirstNameTest, TheMenuAsksForANameOnceForEachBestScoreWithoutOne) {
    struct Case {
        int bestScore;
        const char* name;
        int askedFor;
        bool asked;
    };
    // No score, no request; a name ends the requests; 900 already asked for stays quiet, and 1000
    // against 900 asks again.
    for (const Case& c : {Case{0, "", 0, false}, Case{900, "", 0, true}, Case{900, "Racer", 0, false},
                          Case{900, "", 900, false}, Case{1000, "", 900, true}}) {
        store().setInt(UserInfo::BESTSCORE, c.bestScore);
        store().setString(UserInfo::NAME, c.name);
        store().setInt(UserInfo::NAMEASKED, c.askedFor);
        ASSERT_TRUE(openMenu());
        driver->step(40);
        EXPECT_EQ(isOpen("SetName"), c.asked) << c.bestScore << " " << c.name << " " << c.askedFor;
        // Closed without a name, the window waits for the next best score.
        ASSERT_TRUE(openMenu());
        driver->step(40);
        EXPECT_FALSE(isOpen("SetName")) << c.bestScore << " on the next visit";
    }
}

TEST_F(FirstNameTest, AnAcceptedNameClosesTheWindowAndShowsOnTheBadge) {
    ASSERT_TRUE(openUnnamed());
    typeAndConfirm("Racer");
    EXPECT_EQ(store().getString(UserInfo::NAME), "Racer");
    // The id stored on saving leads to the player's row, which is then read straight from the
    // backend and not through the game's own state.
    const std::string objectId = store().getString(UserInfo::OBJECTID);
    ASSERT_FALSE(objectId.empty());
    CloudRequest get;
    get.kind = CloudRequest::Kind::Get;
    get.table = CloudTable::Gearbrawl;
    get.objectId = objectId;
    const CloudReply reply = cloud->execute(get);
    ASSERT_TRUE(reply.row()) << reply.detail;
    EXPECT_EQ(reply.row()->getString(GameScore::score), "900") << "the kept best score goes on the board";
    EXPECT_EQ(find(kWindow), nullptr) << "the window closes once the name is saved";
    EXPECT_FALSE(isOpen("NoNameTip"));
    awaitCloud();
    EXPECT_EQ(driver->text("Canvas/Name/Text"), "Racer");
}

TEST_F(FirstNameTest, OKWithoutANameOpensTheHint) {
    ASSERT_TRUE(openUnnamed());
    ASSERT_TRUE(driver->tapObject(kOK));
    driver->step(40);
    EXPECT_TRUE(isOpen("NoNameTip"));
    EXPECT_TRUE(isOpen("SetName"));
    EXPECT_EQ(store().getString(UserInfo::NAME), "");
}

TEST_F(FirstNameTest, ARefusedNameKeepsTheWindowWithItsReasonInEachLanguage) {
    struct Case {
        const char* language;
        const char* typed;
        const char* line;
    };
    // A forbidden word inside a longer text, a name held by another row, and spaces only: each has
    // its own reason.
    for (const Case& c : {Case{UserInfo::CHINESE, "the admin", "名字含有敏感词"},
                          Case{UserInfo::ENGLISH, "Taken", "This name is already taken"},
                          Case{UserInfo::KOREA, "   ", "이름을 입력해 주세요"}}) {
        // The cloud lives through all three passes, so from the second one on the row is already
        // there and the insert has to be ignored.
        ASSERT_TRUE(
            cloud->exec("INSERT OR IGNORE INTO \"Gearbrawl\" (\"objectId\", \"createdAt\", \"updatedAt\", "
                        "\"writeToken\", \"playername\") VALUES ('other', 'x', 'x', 't', 'Taken');"));
        ASSERT_TRUE(LanguageSwitch::ChangeLanguage(c.language));
        ASSERT_TRUE(openUnnamed()) << c.language;
        typeAndConfirm(c.typed);
        EXPECT_EQ(tip(), c.line) << c.language;
        EXPECT_TRUE(isOpen("SetName")) << c.language;
        // Three spaces count as typed text and are answered in the line, unlike the untouched
        // field, which opens the hint window.
        EXPECT_FALSE(isOpen("NoNameTip")) << "the error line says why, " << c.language;
        EXPECT_EQ(store().getString(UserInfo::NAME), "") << c.language;
    }
}

}  // namespace
}  // namespace gb::test
