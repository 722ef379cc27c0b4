#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "engine/StoredSettings.h"
#include "services/CloudError.h"
#include "services/CloudService.h"
#include "services/CloudSettings.h"
#include "services/FakeHttpServer.h"

namespace gb::test {

// The calls the game makes on the leaderboard table, told apart by their request line.
enum class CloudCall { FindDevice, Create, Update, FindBoard, FindName };

// One way the leaderboard service goes wrong for one of its calls.
struct CloudFault {
    const char* name;
    std::string response;  // the whole HTTP answer; empty: nothing listens (connection refused)
    bool slow = false;     // answers only after the client's timeout
    int code = 0;          // the error the client must report
};

// The faults every call is put through. The texts shown come from the code alone.
inline const CloudFault kCloudFaults[] = {
    {"refused", "", false, CloudError::Network},
    {"past the timeout", FakeHttpServer::response(200, R"({"results":[]})"), true, CloudError::Timeout},
    {"500 with a body", FakeHttpServer::response(500, R"({"code":500,"error":"db down"})"), false, CloudError::Server},
    {"503 without a body", FakeHttpServer::response(503, ""), false, CloudError::Unavailable},
    {"400 with a body", FakeHttpServer::response(400, R"({"code":400,"error":"bad key"})"), false,
     CloudError::BadRequest},
    {"401 with text", FakeHttpServer::response(401, "no key"), false, CloudError::Unauthorized},
    {"malformed JSON", FakeHttpServer::response(200, R"({"results":[{"objectId":)"), false, CloudError::BadReply},
    {"truncated body",
     "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 400\r\nConnection: close\r\n\r\n"
     R"({"results":[)",
     false, CloudError::Network},
    {"wrong-typed members", FakeHttpServer::response(200, R"({"results":{"objectId":7},"objectId":7,"count":"x"})"),
     false, CloudError::BadReply},
    {"an array", FakeHttpServer::response(200, "[]"), false, CloudError::BadReply},
};

// A leaderboard server over HTTP on 127.0.0.1 whose calls answer soundly except the one a test scripts a fault
// for. The game reaches it as a player's build does, through the stored settings (CLOUDBACKEND server, CLOUDURL,
// CLOUDTIMEOUT); the timeout is short, so a service that does not answer costs 300 ms.
class ScriptedCloudServer {
public:
    static constexpr int kTimeoutMs = 300;
    static constexpr const char* kRowId = "row1";

    ScriptedCloudServer() {
        {
            FakeHttpServer closed(std::string{});
            mRefusedUrl = closed.url();
        }
        mServer = std::make_unique<FakeHttpServer>([this](const std::string& line) { return answer(line); });
    }
    ~ScriptedCloudServer() { CloudService::install(nullptr); }  // its workers end before the server does
    ScriptedCloudServer(const ScriptedCloudServer&) = delete;
    ScriptedCloudServer& operator=(const ScriptedCloudServer&) = delete;

    // From now on the calls answer soundly except `call`, which meets `fault`.
    void fail(StoredSettings& settings, CloudCall call, const CloudFault& fault) {
        {
            std::lock_guard lock(mMutex);
            mFault = fault;
        }
        point(settings, static_cast<int>(call), fault.response.empty() ? mRefusedUrl : mServer->url());
    }
    // From now on every call answers soundly.
    void heal(StoredSettings& settings) { point(settings, kNoCall, mServer->url()); }
    int requests() const { return mServer->requests(); }
    // The text the game shows for the scripted fault.
    std::string reason() {
        std::lock_guard lock(mMutex);
        return CloudError::message(mFault.code, kRowId);
    }

private:
    static constexpr int kNoCall = -1;

    // The client is made again from the stored settings at its next use.
    void point(StoredSettings& settings, int faulty, const std::string& url) {
        CloudService::install(nullptr);
        {
            std::lock_guard lock(mMutex);
            mFaulty = faulty;
        }
        settings.setString(CloudSettings::CLOUDBACKEND, CloudSettings::kServer);
        settings.setString(CloudSettings::CLOUDURL, url);
        settings.setString(CloudSettings::CLOUDAPPKEY, "key");
        settings.setInt(CloudSettings::CLOUDTIMEOUT, kTimeoutMs);
    }

    static CloudCall callOf(const std::string& line) {
        if (line.rfind("POST ", 0) == 0) return CloudCall::Create;
        if (line.rfind("PATCH ", 0) == 0) return CloudCall::Update;
        if (line.find("where.device=") != std::string::npos) return CloudCall::FindDevice;
        if (line.find("where.playername=") != std::string::npos) return CloudCall::FindName;
        return CloudCall::FindBoard;
    }
    FakeHttpServer::Answer answer(const std::string& line) {
        const CloudCall call = callOf(line);
        std::lock_guard lock(mMutex);
        if (static_cast<int>(call) == mFaulty)
            return {mFault.response, std::chrono::milliseconds(mFault.slow ? 3000 : 0)};
        return {soundAnswer(call)};
    }
    static std::string soundAnswer(CloudCall call) {
        switch (call) {
            case CloudCall::Create:
                return FakeHttpServer::response(
                    201, R"({"objectId":"row1","createdAt":"2024-05-01 12:00:00","writeToken":"t"})");
            case CloudCall::Update:
                return FakeHttpServer::response(200, R"({"objectId":"row1","updatedAt":"2024-05-01 12:00:01"})");
            case CloudCall::FindBoard:
                return FakeHttpServer::response(
                    200, R"({"results":[{"objectId":"other","playername":"甲","score":"ab10","lv":2}]})");
            default:
                return FakeHttpServer::response(200, R"({"results":[]})");
        }
    }

    std::string mRefusedUrl;  // nothing listens there
    std::unique_ptr<FakeHttpServer> mServer;
    std::mutex mMutex;  // the server's threads read the script
    int mFaulty = kNoCall;
    CloudFault mFault;
};

}  // namespace gb::test
