#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace gb {

// The device around the game: vibration, network reachability, runtime permissions and named calls into the
// platform activity (what the location bridge and the logging library reach). On the desktop and headless
// the activity calls are served by handlers that the services register.
class Platform {
public:
    using ActivityCall = std::function<std::string(std::string_view argument)>;

    virtual ~Platform() = default;

    virtual void vibrate() { ++mVibrations; }
    int vibrationCount() const { return mVibrations; }

    bool isNetworkReachable() const { return mNetworkReachable; }
    void setNetworkReachable(bool reachable) { mNetworkReachable = reachable; }

    bool hasPermission(const std::string& permission) const { return mDenied.count(permission) == 0; }
    // Answers at once on the desktop: granted unless denied by setPermissionDenied.
    void requestPermission(const std::string& permission, const std::function<void(bool granted)>& done) {
        done(hasPermission(permission));
    }
    void setPermissionDenied(const std::string& permission, bool denied) {
        if (denied)
            mDenied.insert(permission);
        else
            mDenied.erase(permission);
    }

    void registerActivityCall(std::string name, ActivityCall call) { mCalls[std::move(name)] = std::move(call); }
    // The call's answer, or nothing when no handler serves that name.
    std::optional<std::string> callActivity(std::string_view name, std::string_view argument = {}) const {
        auto it = mCalls.find(name);
        if (it == mCalls.end()) return std::nullopt;
        return it->second(argument);
    }

private:
    int mVibrations = 0;
    bool mNetworkReachable = true;
    std::set<std::string> mDenied;
    std::map<std::string, ActivityCall, std::less<>> mCalls;
};

}  // namespace gb
