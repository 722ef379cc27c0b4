#pragma once

#include <string>

#include "engine/PanelManager.h"
#include "faults/ScriptedCloudServer.h"
#include "merge/MergeFixture.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"

namespace gb::test {

// The merge scene on a scripted leaderboard server.
class CloudFaultFixture : public MergeFixture {
protected:
    static constexpr const char* kRowId = ScriptedCloudServer::kRowId;

    void fail(CloudCall call, const CloudFault& fault) { cloud.fail(store(), call, fault); }
    void heal() { cloud.heal(store()); }
    int requests() const { return cloud.requests(); }
    std::string reason() { return cloud.reason(); }

    // A profile that has its row (and, when given, its name): the start-up registers nothing.
    void registered(const std::string& name = "") {
        store().setString(UserInfo::NimboOBJECTID, kRowId);
        if (!name.empty()) store().setString(UserInfo::USERNAME, name);
    }
    // Steps until every request sent is answered or timed out, then one more frame.
    void drain() {
        EXPECT_TRUE(driver->settle([] { return CloudService::shared().pending() == 0; }));
        driver->step();
    }

    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    PanelManager& panels() { return *PanelManager::current(); }

    static constexpr const char* kInput = "Canvas/Common/TafangSetName/Window/Input";
    static constexpr const char* kError = "Canvas/Common/TafangSetName/Window/Error";
    static constexpr const char* kItems = "Canvas/Common/TafangRanking/Window/Viewport/Items";

    ScriptedCloudServer cloud;
};

}  // namespace gb::test
