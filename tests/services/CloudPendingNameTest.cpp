// Nickname writes that fail for a passing reason are kept in the profile and sent again; the profile takes a
// kept name only once the service accepted it, and the service ends with the player's newest name.
#include <gtest/gtest.h>

#include <string>

#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/CloudPendingName.h"
#include "services/CloudReply.h"

namespace gb::test {
namespace {

CloudReply answer(int code) {
    return code == 0 ? CloudReply{} : CloudReply::failure(code);
}

// Each case sets up a profile and perhaps a kept name, passes one finished write to settle(), then
// checks what is kept, what the profile holds and whether listeners were told.
TEST(CloudPendingNameTest, SettlingKeepsOnlyTheNameTheServiceShouldEndWith) {
    struct Case {
        const char* what;
        const char* keptBefore;  // "" none
        // Used twice: as the row inside the stored value and as the row whose write is settled.
        const char* keptRow;
        const char* profile;  // NAME before
        const char* sent;
        int code;
        // True when the write was the kept name being sent again, false for a name newly sent.
        bool again;
        const char* keptAfter;
        const char* profileAfter;
        int settled;  // settled() raised
    };
    // Unavailable, Timeout and Network leave a name waiting, while Conflict and BadRequest drop
    // it. The least obvious case is the older name landing late: the profile already says B when
    // the resent A is accepted, so the service now holds A. B is then kept to be sent again, and
    // settled() is not raised because the matter is still open.
    const Case cases[] = {
        {"a write that fails for a passing reason is kept", "", "row1", "Old", "A", CloudError::Unavailable, false, "A",
         "Old", 0},
        {"a newer failing name replaces the kept one", "A", "row1", "Old", "B", CloudError::Timeout, false, "B", "Old",
         0},
        {"a newer accepted name drops the kept one", "A", "row1", "Old", "B", 0, false, "", "Old", 0},
        {"a newer refused name drops the kept one", "A", "row1", "Old", "B", CloudError::Conflict, false, "", "Old", 0},
        {"a refused write is not kept", "", "row1", "Old", "A", CloudError::BadRequest, false, "", "Old", 0},
        {"the kept name accepted is stored", "A", "row1", "Old", "A", 0, true, "", "A", 1},
        {"the kept name refused is dropped", "A", "row1", "Old", "A", CloudError::Conflict, true, "", "Old", 1},
        {"the kept name still failing stays", "A", "row1", "Old", "A", CloudError::Network, true, "A", "Old", 0},
        {"an older name landing after a newer accepted one sends the newer again", "", "row1", "B", "A", 0, true, "B",
         "B", 0},
        {"an older name landing while a newer is kept leaves the newer", "B", "row1", "Old", "A", 0, true, "B", "Old",
         0},
        {"a kept name of a row the profile no longer has is dropped", "A", "row9", "Old", "A", 0, true, "", "Old", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        StoredSettings& settings = engine.settings();
        // The profile always belongs to row1. In the row9 case the accepted name is therefore for
        // another row, and the profile keeps "Old".
        settings.setString(UserInfo::OBJECTID, "row1");
        settings.setString(UserInfo::NAME, c.profile);
        settings.setString(UserInfo::USERNAME, c.profile);
        // For "" the key is left unset, as a stored value with an empty name would be a different
        // case.
        if (*c.keptBefore)
            settings.setString(CloudPendingName::CLOUDPENDINGNAME,
                               std::string(R"({"objectId":")") + c.keptRow + R"(","name":")" + c.keptBefore + "\"}");
        int settled = 0;
        const int id = CloudPendingName::settled().subscribe([&](const std::string&) { ++settled; });
        CloudPendingName::settle(settings, c.keptRow, c.sent, answer(c.code), c.again);
        // The callback refers to the local counter of this pass, so it must be gone before that
        // counter is.
        CloudPendingName::settled().unsubscribe(id);

        const auto kept = CloudPendingName::pending(settings);
        EXPECT_EQ(kept ? kept->name : "", c.keptAfter);
        if (kept) {
            EXPECT_EQ(kept->objectId, "row1");
        }
        EXPECT_EQ(settings.getString(UserInfo::NAME), c.profileAfter);
        // Both name keys start out equal and must still be equal afterwards, so an accepted name
        // has to reach both.
        EXPECT_EQ(settings.getString(UserInfo::USERNAME), c.profileAfter);
        EXPECT_EQ(settled, c.settled);
    }
}

TEST(CloudPendingNameTest, AKeptValueThatDoesNotReadIsDroppedWithALogLine) {
    // In turn: text that is not JSON, a missing name, an empty row id, a name that is a number,
    // and JSON that is not an object.
    for (const char* stored : {"{not json", R"({"objectId":"row1"})", R"({"objectId":"","name":"A"})",
                               R"({"objectId":"row1","name":7})", "[]"}) {
        SCOPED_TRACE(stored);
        // Created anew for each value, so a warning found below cannot come from an earlier one.
        LogCapture log{LogLevel::Warning};
        Engine engine;
        engine.settings().setString(CloudPendingName::CLOUDPENDINGNAME, stored);
        EXPECT_FALSE(CloudPendingName::pending(engine.settings()));
        // Reading the bad value also removes its key, so pending() changes the settings here and
        // must be called before this check.
        EXPECT_FALSE(engine.settings().hasKey(CloudPendingName::CLOUDPENDINGNAME));
        // Stops the test on an empty list, on which back() below would be undefined.
        ASSERT_FALSE(log.warnings().empty());
        EXPECT_NE(log.warnings().back().find("does not read"), std::string::npos);
    }
}

}  // namespace
}  // namespace gb::test
