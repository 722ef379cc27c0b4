#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Handle.h"
#include "services/CloudBackend.h"

namespace gb {

class Component;

// Runs cloud requests off the main thread and hands the replies back on it. submit queues a request for the
// worker threads; pump, called once a frame on the main thread (CloudTable does), delivers the finished ones,
// and a timeout error for each request older than the timeout (its late answer is then dropped). A reply for a
// target that is gone is dropped; the callback runs inside the target's guard. The write token of a created
// row is kept in the stored settings (key CLOUDTOKEN + objectId) as soon as the answer arrives, even when the
// reply itself is dropped, and sent with every update of that row.
class CloudService {
public:
    using Callback = std::function<void(const CloudReply&)>;

    struct Options {
        std::chrono::milliseconds timeout{10000};
        int workers = 2;
    };

    explicit CloudService(std::unique_ptr<CloudBackend> backend, Options options);
    explicit CloudService(std::unique_ptr<CloudBackend> backend) : CloudService(std::move(backend), Options{}) {}
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    // Main thread. target null: the reply has no target and is always delivered.
    void submit(CloudRequest request, Component* target, Callback callback);
    // Main thread: delivers the replies that are ready and the timeouts that are due.
    void pump();
    // Requests sent and not yet delivered.
    size_t pending() const { return mPending.size(); }
    std::chrono::milliseconds timeout() const { return mOptions.timeout; }

    static std::string tokenKey(std::string_view objectId) { return "CLOUDTOKEN" + std::string(objectId); }

    // The process's service, made from the current engine's stored settings on first use (CloudSettings).
    static CloudService& shared();
    // Replaces it (null: the next use makes one again). Tests install their own.
    static void install(std::unique_ptr<CloudService> service);

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point deadline;
        bool hasTarget = false;
        Handle<Component> target;
        Callback callback;
    };
    struct Job {
        std::uint64_t id;
        CloudRequest request;
    };
    struct Done {
        std::uint64_t id;
        CloudReply reply;
    };

    void work();
    static void keepToken(const CloudReply& reply);
    static void deliver(Pending& pending, const CloudReply& reply);
    static std::unique_ptr<CloudService>& slot();

    std::unique_ptr<CloudBackend> mBackend;
    Options mOptions;
    std::uint64_t mNextId = 1;
    std::map<std::uint64_t, Pending> mPending;  // main thread only

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Job> mJobs;
    std::vector<Done> mDone;
    bool mStopping = false;
    std::vector<std::thread> mWorkers;
};

}  // namespace gb
