#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "services/AdNetworkListener.h"

namespace gb {

// Carries a network's reports, from whatever thread they come, to the main thread: reports are stored under a
// lock and replayed in order by drain(). Once closed (its owner is gone) every report is dropped.
class AdEventQueue final : public AdNetworkListener {
public:
    void onInitialised() override;
    void onLoaded(const std::string& unit) override;
    void onLoadFailed(const std::string& unit, const std::string& message) override;
    void onCompleted(const std::string& unit) override;
    void onShowFailed(const std::string& unit, const std::string& message) override;
    void onClosed(const std::string& unit) override;

    // Replays the stored reports to target, oldest first; reports arriving meanwhile wait for the next drain.
    void drain(AdNetworkListener& target);
    void close();

private:
    enum class Kind { Initialised, Loaded, LoadFailed, Completed, ShowFailed, Closed };
    struct Report {
        Kind kind;
        std::string unit;
        std::string message;
    };

    void push(Kind kind, const std::string& unit = {}, const std::string& message = {});
    static void deliver(const Report& report, AdNetworkListener& target);

    std::mutex mMutex;
    std::vector<Report> mReports;
    bool mClosed = false;
};

}  // namespace gb
