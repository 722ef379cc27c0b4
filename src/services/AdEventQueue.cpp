/*
 * Turns each network report into a stored record, then replays the records on the thread that
 * calls drain. The listener methods all go through push, which appends under the mutex; drain
 * takes the whole batch, and deliver maps each kind back to the matching listener call. The closed
 * flag shares that mutex, so a report racing with close is either stored and then cleared, or
 * refused.
 */
#include "services/AdEventQueue.h"

#include <utility>

namespace gb {

void AdEventQueue::onInitialised() {
    push(Kind::Initialised);
}

void AdEventQueue::onLoaded(const std::string& unit) {
    push(Kind::Loaded, unit);
}

void AdEventQueue::onLoadFailed(const std::string& unit, const std::string& message) {
    push(Kind::LoadFailed, unit, message);
}

void AdEventQueue::onCompleted(const std::string& unit) {
    push(Kind::Completed, unit);
}

void AdEventQueue::onShowFailed(const std::string& unit, const std::string& message) {
    push(Kind::ShowFailed, unit, message);
}

void AdEventQueue::onClosed(const std::string& unit) {
    push(Kind::Closed, unit);
}

void AdEventQueue::push(Kind kind, const std::string& unit, const std::string& message) {
    std::lock_guard lock(mMutex);
    // The record holds its own copies of the strings, so the caller's need not outlive the call.
    if (!mClosed) mReports.push_back({kind, unit, message});
}

void AdEventQueue::drain(AdNetworkListener& target) {
    std::vector<Report> reports;
    {
        std::lock_guard lock(mMutex);
        // Swapping keeps the lock short: a target that causes a new report during delivery can
        // push it without deadlocking on this non-recursive mutex.
        reports.swap(mReports);
    }
    for (const Report& report : reports) deliver(report, target);
}

void AdEventQueue::close() {
    std::lock_guard lock(mMutex);
    mClosed = true;
    mReports.clear();
}

void AdEventQueue::deliver(const Report& report, AdNetworkListener& target) {
    switch (report.kind) {
        case Kind::Initialised:
            target.onInitialised();
            break;
        case Kind::Loaded:
            target.onLoaded(report.unit);
            break;
        case Kind::LoadFailed:
            target.onLoadFailed(report.unit, report.message);
            break;
        case Kind::Completed:
            target.onCompleted(report.unit);
            break;
        case Kind::ShowFailed:
            target.onShowFailed(report.unit, report.message);
            break;
        case Kind::Closed:
            target.onClosed(report.unit);
            break;
    }
}

}  // namespace gb
