/*
 * Enters nicknames on the road mode's settings window while the scripted leaderboard server fails,
 * and checks the tip, the input field, the stored name and the row id. A name is stored only after
 * the service accepts it. A write that fails for a passing reason is kept as pending, survives a
 * restart and is sent again during play, while other failures put the last accepted name back in
 * the field. Each edit waits for the cloud before anything is read, since the answer changes the
 * window.
 */
#include <string>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "faults/ScriptedCloudServer.h"
#include "progression/RoadNickname.h"
#include "progression/SettingFixture.h"
#include "progression/SettingManager.h"
#include "services/CloudPendingName.h"
#include "services/CloudPendingScores.h"

namespace gb::test {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// The road mode's nickname on the settings window, against a scripted leaderboard server.
class RoadNicknameFaultTest : public SettingFixture {
protected:
    void SetUp() override {
        SettingFixture::SetUp();
        ASSERT_TRUE(openMenu());
        // The window has to be open before a test starts, because enter() and the readers below
        // work on its objects.
        MainUIManager::inst()->ClickSetting();
        driver->step(30);
        ASSERT_NE(SettingManager::GetInst(), nullptr);
    }

    // Ends an edit with `name` and waits for the service.
    void enter(const std::string& name) {
        // Hands the name to the settings manager without typing, then waits, so the tip and field
        // read afterwards reflect the answer.
        SettingManager::GetInst()->SetName(name);
        awaitCloud();
    }
    std::string tip() {
        // A hidden line reads as empty, so "" means that no message is shown, whatever text the
        // object still holds.
        GameObject* line = find("Canvas/Setting/Panel/Items/Name/Tip");
        return line && line->activeInHierarchy() ? line->getComponent<Text>()->text() : "";
    }
    std::string input() { return component<InputField>("Canvas/Setting/Panel/Items/Name/Input")->text(); }
    static std::string textOf(TextKey key) { return GetLanguage::GetInst().SetLanguage(key); }
    bool busy() { return engine->scenes().findObjectOfType<RoadNickname>()->isBusy(); }

    ScriptedCloudServer server;
};

TEST_F(RoadNicknameFaultTest, AFailedServiceKeepsTheLastNameAndTheRow) {
    // A first name is accepted.
    server.heal(store());
    // Gives the later failures something to fall back to: a stored name and a row id that must
    // both outlive them.
    enter("Racer");
    ASSERT_EQ(store().getString(UserInfo::NAME), "Racer");
    ASSERT_EQ(store().getString(UserInfo::OBJECTID), ScriptedCloudServer::kRowId);

    struct Case {
        CloudCall call;
        const CloudFault* fault;
        TextKey shown;
        bool forgetsRow;
    };
    const CloudFault conflict{"409", FakeHttpServer::response(409, R"({"code":409,"error":"taken"})"), false,
                              CloudError::Conflict};
    const CloudFault missing{"404 without a body", FakeHttpServer::response(404, ""), false, CloudError::NotFound};
    // The cases point at their faults instead of copying them, so conflict and missing have to
    // live as long as the loop below.
    std::vector<Case> cases;
    for (const CloudFault& fault : kCloudFaults) {
        cases.push_back({CloudCall::FindName, &fault, TextKey::failedName, false});
        // A write failing for a reason that passes is kept and sent again later; the line says so. Nothing
        // listening: the name check fails first.
        const bool kept = !fault.response.empty() && CloudPendingScores::passes(fault.code);
        cases.push_back({CloudCall::Update, &fault, kept ? TextKey::nameSavedLater : TextKey::failedName, false});
    }
    // A 409 on the write means that the name is taken and has its own message, unlike the other
    // refusals.
    cases.push_back({CloudCall::Update, &conflict, TextKey::failedNameHave, false});
    cases.push_back({CloudCall::Update, &missing, TextKey::failedName, true});  // last: the row is forgotten
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call == CloudCall::FindName ? "name check, " : "write, ") + c.fault->name);
        server.fail(store(), c.call, *c.fault);
        enter("Speedy");
        EXPECT_EQ(tip(), textOf(c.shown));
        // The field keeps the new name only while it waits to be sent again; otherwise it goes
        // back to the accepted one.
        EXPECT_EQ(input(), c.shown == TextKey::nameSavedLater ? "Speedy" : "Racer");
        // The cases all send the same name, and a failed name check can follow a write that kept
        // it, so holds() is compared for writes only.
        if (c.call == CloudCall::Update) {
            EXPECT_EQ(CloudPendingName::holds(store(), "Speedy"), c.shown == TextKey::nameSavedLater);
        }
        EXPECT_EQ(store().getString(UserInfo::NAME), "Racer");
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), c.forgetsRow ? "" : ScriptedCloudServer::kRowId);
        EXPECT_FALSE(busy()) << "the next edit may send again";
    }
}

TEST_F(RoadNicknameFaultTest, AKeptNameIsSentAgainAfterARestartAndStoredOnlyOnceAccepted) {
    server.heal(store());
    enter("Racer");
    ASSERT_EQ(store().getString(UserInfo::NAME), "Racer");

    // The same fault plays two parts: it makes each new name pending at first, and for "Patient"
    // it also meets the resend.
    const CloudFault down = kCloudFaults[3];  // 503
    const CloudFault taken{"409", FakeHttpServer::response(409, R"({"code":409,"error":"taken"})"), false,
                           CloudError::Conflict};
    struct Case {
        const char* name;
        const CloudFault* later;  // null: the service is back
        bool accepted;
        bool stillKept;
    };
    const Case cases[] = {{"Speedy", nullptr, true, false},
                          {"Taken", &taken, false, false},
                          {"Patient", &down, false, true},
                          {"Newest", nullptr, true, false}};  // replaces the one still kept
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each pass because an accepted name moves it: "Racer" for the first case,
        // then "Speedy" for the other three, as "Taken" and "Patient" are not accepted.
        const std::string before = store().getString(UserInfo::NAME);
        server.fail(store(), CloudCall::Update, down);
        enter(c.name);
        ASSERT_EQ(tip(), textOf(TextKey::nameSavedLater));
        ASSERT_EQ(store().getString(UserInfo::NAME), before) << "not stored before the service accepts it";

        restart(kNow);
        // The server's answer is chosen before the menu opens, so a resend after the restart meets
        // the intended one.
        if (c.later)
            server.fail(store(), CloudCall::Update, *c.later);
        else
            server.heal(store());
        ASSERT_TRUE(openMenu());
        MainUIManager::inst()->ClickSetting();
        driver->step(30);
        EXPECT_EQ(input(), c.name) << "the window shows the kept name as it opens";
        EXPECT_EQ(tip(), textOf(TextKey::nameSavedLater));
        // 65 steps of one second carry the game past the minute that the resend waits for.
        driver->step(65, 1.0f);  // a minute of play sends it again
        awaitCloud();

        EXPECT_EQ(store().getString(UserInfo::NAME), c.accepted ? c.name : before);
        EXPECT_EQ(user().UserName(), c.accepted ? c.name : before);
        EXPECT_EQ(CloudPendingName::holds(store(), c.name), c.stillKept);
        // A name still pending leaves the window as it was, so the field and tip are compared only
        // once the service has settled it.
        if (!c.stillKept) {
            EXPECT_EQ(input(), c.accepted ? c.name : before);
            // A 409 on the resend is expected to show failedName, while the same answer to a
            // direct edit shows failedNameHave.
            EXPECT_EQ(tip(), c.accepted ? "" : textOf(TextKey::failedName)) << "the window follows the answer";
        }
    }
}

TEST_F(RoadNicknameFaultTest, AFailedFirstNameCreatesNoRow) {
    for (const CloudFault& fault : kCloudFaults) {
        if (fault.response.empty()) continue;  // nothing listens: the name check fails first
        SCOPED_TRACE(fault.name);
        // With no row id stored, a first name goes out as a creation, so this is the call to fail
        // here.
        server.fail(store(), CloudCall::Create, fault);
        enter("Newbie");
        EXPECT_EQ(tip(), textOf(TextKey::failedName));
        // No name was accepted before, so the field falls back to empty.
        EXPECT_EQ(input(), "");
        EXPECT_EQ(store().getString(UserInfo::NAME), "");
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), "");
        EXPECT_FALSE(busy());
    }
}

}  // namespace
}  // namespace gb::test
