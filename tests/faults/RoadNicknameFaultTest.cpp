#include <string>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "faults/ScriptedCloudServer.h"
#include "progression/RoadNickname.h"
#include "progression/SettingFixture.h"
#include "progression/SettingManager.h"

namespace gb::test {
namespace {

using Key = GetLanguage::LanguageTextEnum;

// The road mode's nickname on the settings window, against a scripted leaderboard server.
class RoadNicknameFaultTest : public SettingFixture {
protected:
    void SetUp() override {
        SettingFixture::SetUp();
        ASSERT_TRUE(openMenu());
        MainUIManager::inst()->ClickSetting();
        driver->step(30);
        ASSERT_NE(SettingManager::GetInst(), nullptr);
    }

    // Ends an edit with `name` and waits for the service.
    void enter(const std::string& name) {
        SettingManager::GetInst()->SetName(name);
        awaitCloud();
    }
    std::string tip() {
        GameObject* line = find("Canvas/Setting/Panel/Items/Name/Tip");
        return line && line->activeInHierarchy() ? line->getComponent<Text>()->text() : "";
    }
    std::string input() { return component<InputField>("Canvas/Setting/Panel/Items/Name/Input")->text(); }
    static std::string textOf(Key key) { return GetLanguage::GetInst().SetLanguage(key); }
    bool busy() { return engine->scenes().findObjectOfType<RoadNickname>()->isBusy(); }

    ScriptedCloudServer server;
};

TEST_F(RoadNicknameFaultTest, AFailedServiceKeepsTheLastNameAndTheRow) {
    // A first name is accepted.
    server.heal(store());
    enter("Racer");
    ASSERT_EQ(store().getString(UserInfo::NAME), "Racer");
    ASSERT_EQ(store().getString(UserInfo::OBJECTID), ScriptedCloudServer::kRowId);

    struct Case {
        CloudCall call;
        const CloudFault* fault;
        Key shown;
        bool forgetsRow;
    };
    const CloudFault conflict{"409", FakeHttpServer::response(409, R"({"code":409,"error":"taken"})"), false,
                              CloudError::Conflict};
    const CloudFault missing{"404 without a body", FakeHttpServer::response(404, ""), false, CloudError::NotFound};
    std::vector<Case> cases;
    for (const CloudFault& fault : kCloudFaults) {
        cases.push_back({CloudCall::FindName, &fault, Key::failedName, false});
        cases.push_back({CloudCall::Update, &fault, Key::failedName, false});
    }
    cases.push_back({CloudCall::Update, &conflict, Key::failedNameHave, false});
    cases.push_back({CloudCall::Update, &missing, Key::failedName, true});  // last: the row is forgotten
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call == CloudCall::FindName ? "name check, " : "write, ") + c.fault->name);
        server.fail(store(), c.call, *c.fault);
        enter("Speedy");
        EXPECT_EQ(tip(), textOf(c.shown));
        EXPECT_EQ(input(), "Racer");
        EXPECT_EQ(store().getString(UserInfo::NAME), "Racer");
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), c.forgetsRow ? "" : ScriptedCloudServer::kRowId);
        EXPECT_FALSE(busy()) << "the next edit may send again";
    }
}

TEST_F(RoadNicknameFaultTest, AFailedFirstNameCreatesNoRow) {
    for (const CloudFault& fault : kCloudFaults) {
        if (fault.response.empty()) continue;  // nothing listens: the name check fails first
        SCOPED_TRACE(fault.name);
        server.fail(store(), CloudCall::Create, fault);
        enter("Newbie");
        EXPECT_EQ(tip(), textOf(Key::failedName));
        EXPECT_EQ(input(), "");
        EXPECT_EQ(store().getString(UserInfo::NAME), "");
        EXPECT_EQ(store().getString(UserInfo::OBJECTID), "");
        EXPECT_FALSE(busy());
    }
}

}  // namespace
}  // namespace gb::test
