#pragma once

#include <functional>
#include <string>

namespace gb {

// Our side of the age-verification and play-time service: the game configures it, logs in with the install's
// user id and reports stopping and resuming; the service answers with result codes. This build has no remote
// service: every call is recorded, and login answers at once with kLoginSuccess.
class AgeCheckService {
public:
    static constexpr int kLoginSuccess = 500;
    static constexpr int kStopped = 1000;
    static constexpr int kResumed = 1001;
    // Stored per-install six-digit id, generated on first use.
    static constexpr const char* kUserIdKey = "AGECHECKUSERID";

    struct Config {
        bool realNameVerification = false;
        bool paymentLimit = false;
        bool onlineTimeLimit = false;
        bool showSwitchAccount = true;
    };
    using ResultHandler = std::function<void(int resultCode, const std::string& msg)>;

    void configure(const Config& config);
    void setResultHandler(ResultHandler handler);
    void init();
    void login(const std::string& userId, int accountType);
    void stop();
    void resume();

    const Config& config() const { return mConfig; }
    bool initialised() const { return mInitialised; }
    bool loggedIn() const { return mLoggedIn; }
    bool running() const { return mRunning; }
    const std::string& userId() const { return mUserId; }

    // The install's stored user id: six digits, drawn from the engine's random source the first time.
    static std::string InstallUserId();

private:
    void report(int resultCode, const std::string& msg) const;

    Config mConfig;
    ResultHandler mHandler;
    bool mInitialised = false;
    bool mLoggedIn = false;
    bool mRunning = false;
    std::string mUserId;
};

}  // namespace gb
