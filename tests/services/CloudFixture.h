#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "services/CloudReply.h"
#include "services/CloudTable.h"

namespace gb::test {

enum class CloudKind { Embedded, Server };

// The private server of this test run, as scripts/cloud-server.sh left it in GB_CLOUD_DIR.
struct CloudServerInfo {
    std::filesystem::path dir;  // the server's state and logs (service.<instance>.log)
    std::vector<std::string> urls;
    std::string appKey;
    std::string adminKey;
    std::string unavailable;  // why there is no server, or empty

    // The server of GB_CLOUD_DIR, or of dir.
    static CloudServerInfo read();
    static CloudServerInfo read(const std::filesystem::path& dir);
};

// An engine whose scene holds a CloudTable, connected to one backend; call() sends a request and steps frames
// until its reply arrives.
class CloudFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // Connects to the backend kind (skips, or fails under CI, when the server is unavailable).
    void open(CloudKind kind);
    // Replaces the service: the operator's (admin key) or a player's, on server instance `instance`.
    void connect(bool asOperator, size_t instance = 0, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    using Send = std::function<void(CloudTable&, CloudTable::Callback)>;
    // The reply to one request, stepping frames for at most 10 s.
    CloudReply call(const Send& send);
    // Steps frames until done() or 10 s passed.
    void stepUntil(const std::function<bool()>& done);

    CloudTable& table() { return *mTable; }
    // Unique per run, so runs against one server do not meet.
    const std::string& tag() const { return mTag; }

    LogCapture log{LogLevel::Error};
    Engine engine;
    CloudKind kind = CloudKind::Embedded;
    CloudServerInfo server;

private:
    CloudTable* mTable = nullptr;
    std::string mTag;
    std::filesystem::path mStore;
};

}  // namespace gb::test
