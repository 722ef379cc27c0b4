/*
 * Runs backend requests on worker threads and hands the replies to callbacks on the thread that
 * calls pump(). submit() files the callback under an id and queues the job, work() executes it and
 * queues the reply, and pump() joins the two by id or gives up at the deadline. mMutex guards the
 * two queues and the stop flag only; the pending callbacks have no lock, so submit() and pump()
 * must be called on the same thread.
 */
#include "services/CloudService.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "services/CloudError.h"
#include "services/CloudSettings.h"

namespace gb {

CloudService::CloudService(std::unique_ptr<CloudBackend> backend, Options options)
    : mBackend(std::move(backend)), mOptions(options) {
    // Started in the body, once the members exist, because work() uses them at once. With more
    // than one worker, execute() is called on the backend from several threads at a time.
    for (int i = 0; i < std::max(1, mOptions.workers); ++i) mWorkers.emplace_back([this] { work(); });
}

CloudService::~CloudService() {
    {
        std::lock_guard lock(mMutex);
        // Set under the lock so that a worker cannot miss the wake-up between testing the
        // condition and going to sleep.
        mStopping = true;
    }
    mWake.notify_all();
    // Waits for requests already being executed; jobs still queued are dropped and their callbacks
    // are not called.
    for (std::thread& worker : mWorkers) worker.join();
}

void CloudService::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
            if (mStopping) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        CloudReply reply;
        // The lock is released by now, so a slow request does not hold up submit() or pump(). An
        // exception leaving the thread's function would end the program, hence the catch.
        try {
            reply = mBackend ? mBackend->execute(job.request)
                             : CloudReply::failure(CloudError::Unavailable, {}, "no cloud store");
        } catch (const std::exception& e) {
            Log::error(std::string("cloud: request failed: ") + e.what());
            reply = CloudReply::failure(CloudError::Server, {}, e.what());
        }
        std::lock_guard lock(mMutex);
        mDone.push_back({job.id, std::move(reply)});
    }
}

void CloudService::submit(CloudRequest request, Component* target, Callback callback) {
    const bool writes = request.kind == CloudRequest::Kind::Update || request.kind == CloudRequest::Kind::UpdateWhere;
    // A token set by the caller wins over the stored one. The lookup happens before queuing, so
    // work() itself needs no access to the settings.
    if (writes && request.writeToken.empty() && Engine::exists())
        request.writeToken = Engine::current().settings().getString(tokenKey(request.objectId));
    const std::uint64_t id = mNextId++;
    // The deadline runs from here, so time spent waiting in the queue counts. The flag for a given
    // target is kept apart from the handle, so that deliver() can tell "no target" from "target
    // destroyed".
    mPending[id] = {Clock::now() + mOptions.timeout, target != nullptr, Handle<Component>(target), std::move(callback)};
    {
        std::lock_guard lock(mMutex);
        mJobs.push_back({id, std::move(request)});
    }
    mWake.notify_one();
}

void CloudService::keepToken(const CloudReply& reply) {
    if (!reply.ok() || reply.writeToken.empty() || !reply.row() || !Engine::exists()) return;
    Engine::current().settings().setString(tokenKey(reply.row()->objectId()), reply.writeToken);
}

void CloudService::deliver(Pending& pending, const CloudReply& reply) {
    if (!pending.callback) return;
    if (pending.hasTarget) {
        Component* target = pending.target.get();
        if (!target) return;  // the asker is gone
        Lifecycle::guard(*target, "cloud reply", [&] { pending.callback(reply); });
        return;
    }
    // Without the catch, one throwing callback would end the loop in pump(), and the replies after
    // it, already taken out of mPending, would be lost.
    try {
        pending.callback(reply);
    } catch (const std::exception& e) {
        Log::error(std::string("cloud reply: ") + e.what());
    }
}

void CloudService::pump() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mMutex);
        done.swap(mDone);
    }
    std::vector<std::pair<Pending, CloudReply>> ready;
    for (Done& d : done) {
        // Done before the lookup: a create answered after its time-out has still made a row, and
        // later updates of that row need the token.
        keepToken(d.reply);
        auto it = mPending.find(d.id);
        if (it == mPending.end()) continue;  // timed out already
        ready.emplace_back(std::move(it->second), std::move(d.reply));
        mPending.erase(it);
    }
    const Clock::time_point now = Clock::now();
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->second.deadline > now) {
            ++it;
            continue;
        }
        Log::warning("cloud: no answer within " + std::to_string(mOptions.timeout.count()) + " ms");
        // Only the waiting ends here; the job is not cancelled, and a write may still take effect
        // after the caller was told of a time-out.
        ready.emplace_back(std::move(it->second), CloudReply::failure(CloudError::Timeout));
        it = mPending.erase(it);
    }
    // Callbacks run last because they may call submit(), which adds to mPending and must not do so
    // while the loops above walk it.
    for (auto& [pending, reply] : ready) {
        reply.localiseError();
        deliver(pending, reply);
    }
}

std::unique_ptr<CloudService>& CloudService::slot() {
    static std::unique_ptr<CloudService> service;
    return service;
}

CloudService& CloudService::shared() {
    auto& service = slot();
    if (!service) service = CloudSettings::createService();
    return *service;
}

void CloudService::install(std::unique_ptr<CloudService> service) {
    // Replacing a service destroys the old one, which waits for its workers. After installing
    // null, the next shared() creates a service from the settings.
    slot() = std::move(service);
}

}  // namespace gb
