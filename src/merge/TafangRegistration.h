#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gb {

struct CloudReply;
class CloudTable;
class TafangUIManager;

// Gives this device its leaderboard row in "Gearbrawl": finds the row holding the device's identifier, or
// creates one holding only "device", and stores its id as UserInfo::NimboObjectID. One registration runs at a
// time; callers arriving meanwhile wait for its result, and every waiting action runs once the id is known.
class TafangRegistration {
public:
    using Action = std::function<void()>;

    // Nothing (and the action is not run) when the id is already known.
    void CreateNewNimbo(TafangUIManager& owner, Action action);
    bool running() const { return mRunning; }

    // The device's unique identifier: drawn once per install and kept under UserInfo::DEVICEID.
    static std::string DeviceId();

private:
    void Found(TafangUIManager& owner, CloudTable& client, const CloudReply& reply);
    void Created(TafangUIManager& owner, const CloudReply& reply);
    void Fail(TafangUIManager& owner, const std::string& tip);
    void Finish(const std::string& objectId);

    bool mRunning = false;
    std::vector<Action> mWaiting;
};

}  // namespace gb
