#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/PanelManager.h"
#include "engine/Resources.h"
#include "merge/MergeFixture.h"
#include "merge/MergePanels.h"
#include "merge/TafangRanking.h"
#include "merge/TafangSetName.h"
#include "merge/TafangTopUI.h"
#include "services/CloudError.h"
#include "services/CloudService.h"
#include "services/CloudSettings.h"
#include "services/CloudTable.h"
#include "services/EmbeddedCloudBackend.h"
#include "services/GameScore.h"

namespace gb::test {

// The embedded tables in memory; while `failing` is set every request answers with that error code instead.
class SwitchableBackend : public CloudBackend {
public:
    SwitchableBackend() : mStore(EmbeddedCloudBackend::open({}, CloudSettings::schemaSql(Resources::defaultRoot()), false)) {}
    CloudReply execute(const CloudRequest& request) override {
        while (holding) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int code = failing.load();
        const bool write = request.kind != CloudRequest::Kind::Find && request.kind != CloudRequest::Kind::Count &&
                           request.kind != CloudRequest::Kind::Get;
        if (code != 0 && (write || !writesOnly)) return CloudReply::failure(code, request.objectId);
        return mStore->execute(request);
    }
    std::atomic<int> failing{0};
    std::atomic<bool> writesOnly{false};
    std::atomic<bool> holding{false};  // requests wait while set

private:
    std::unique_ptr<EmbeddedCloudBackend> mStore;
};

// The merge scene on a fresh in-memory leaderboard table of its own.
class RankingFixture : public MergeFixture {
protected:
    void SetUp() override {
        auto backend = std::make_unique<SwitchableBackend>();
        mBackend = backend.get();
        CloudService::install(std::make_unique<CloudService>(std::move(backend)));
        MergeFixture::SetUp();
    }
    void TearDown() override {
        MergeFixture::TearDown();
        hold(false);
        CloudService::install(nullptr);
    }

    void failWith(int code, bool writesOnly = false) {
        mBackend->writesOnly = writesOnly;
        mBackend->failing = code;
    }

    bool settle(const std::function<bool()>& pred) { return driver->settle(pred); }
    // Steps until every request sent so far is answered, then one more frame.
    void drain() {
        EXPECT_TRUE(settle([] { return CloudService::shared().pending() == 0; }));
        driver->step();
    }
    // Requests wait unanswered while held.
    void hold(bool on) { mBackend->holding = on; }
    size_t pending() const { return CloudService::shared().pending(); }

    // Sends one request outside the game and waits for its answer (delivering it even before the scene, whose
    // client pumps the service, is loaded).
    CloudReply call(CloudRequest request) {
        std::optional<CloudReply> reply;
        CloudService::shared().submit(std::move(request), nullptr, [&](const CloudReply& r) { reply = r; });
        EXPECT_TRUE(settle([&] {
            CloudService::shared().pump();
            return reply.has_value();
        }));
        return reply.value_or(CloudReply::failure(-1));
    }
    // A row of another player; returns its id.
    std::string seedRow(const CloudRow& values) {
        CloudRequest request;
        request.kind = CloudRequest::Kind::Create;
        request.table = CloudTable::Gearbrawl;
        request.values = values;
        const CloudReply reply = call(request);
        EXPECT_TRUE(reply.ok()) << reply.detail;
        return reply.row() ? reply.row()->objectId() : "";
    }
    std::vector<CloudRow> rowsWhere(const std::string& key, const std::string& value) {
        CloudRequest request;
        request.kind = CloudRequest::Kind::Find;
        request.table = CloudTable::Gearbrawl;
        request.query.whereEqualTo(key, value);
        return call(request).rows;
    }
    std::optional<CloudRow> row(const std::string& objectId) {
        CloudRequest request;
        request.kind = CloudRequest::Kind::Get;
        request.table = CloudTable::Gearbrawl;
        request.objectId = objectId;
        const CloudReply reply = call(request);
        if (!reply.row()) return std::nullopt;
        return *reply.row();
    }

    // Loads the scene after the tutorial and waits for the registration.
    void loadRegistered() {
        loadAfterTutorial();
        ASSERT_TRUE(settle([this] { return !user().NimboObjectID().empty(); }));
        drain();
    }
    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    PanelManager& panels() { return *PanelManager::current(); }
    std::string nameShown() { return topText("Bar/Name"); }

    static constexpr const char* kSetName = "Canvas/Common/TafangSetName";
    static constexpr const char* kInput = "Canvas/Common/TafangSetName/Window/Input";
    static constexpr const char* kError = "Canvas/Common/TafangSetName/Window/Error";
    static constexpr const char* kRanking = "Canvas/Common/TafangRanking";

private:
    SwitchableBackend* mBackend = nullptr;
};

}  // namespace gb::test
