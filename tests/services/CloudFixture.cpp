/*
 * Connects cloud tests either to a running server or to an embedded database file. open() picks
 * the kind and, for the server, reads its state from a directory; connect() then installs a
 * matching CloudService, and call() sends a request and steps the engine until the reply arrives.
 * The service is a shared global, so each connect and the TearDown uninstall the previous one
 * first.
 */
#include "services/CloudFixture.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "services/CloudService.h"
#include "services/CloudSettings.h"
#include "services/EmbeddedCloudBackend.h"
#include "services/HttpCloudBackend.h"
#include "services/RandomHex.h"

namespace gb::test {

CloudServerInfo CloudServerInfo::read() {
    CloudServerInfo info;
    const char* dir = std::getenv("GB_CLOUD_DIR");
    if (!dir) {
        info.unavailable =
            "GB_CLOUD_DIR is not set (run through ctest, or scripts/cloud-server.sh start and export "
            "GB_CLOUD_DIR)";
        return info;
    }
    return read(std::filesystem::path(dir));
}

CloudServerInfo CloudServerInfo::read(const std::filesystem::path& root) {
    CloudServerInfo info;
    info.dir = root;
    // The server's script can leave a reason here; its first line is kept and nothing else is
    // read.
    if (std::ifstream reason(root / "unavailable"); reason) {
        std::getline(reason, info.unavailable);
        return info;
    }
    std::ifstream urls(root / "urls");
    for (std::string line; std::getline(urls, line);)
        if (!line.empty()) info.urls.push_back(line);
    std::getline(std::ifstream(root / "proxy"), info.proxy);
    if (!info.proxy.empty()) info.caFile = (root / "tls" / "cert.pem").string();
    std::ifstream config(root / "cloud.conf");
    for (std::string line; std::getline(config, line);) {
        // For "app_key = abc" the separator is found at 7, so the name is the first 7 characters
        // and the value starts at 10. Lines without the separator are skipped.
        const auto equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        if (name == "app_key") info.appKey = line.substr(equals + 3);
        if (name == "admin_key") info.adminKey = line.substr(equals + 3);
    }
    // A missing admin key is accepted here; only the addresses and the app key are required.
    if (info.urls.empty() || info.appKey.empty()) info.unavailable = "no server state in " + root.string();
    return info;
}

void CloudFixture::TearDown() {
    // Uninstalling first lets go of the database before its files are removed.
    CloudService::install(nullptr);
    if (!mStore.empty()) {
        std::error_code ignored;
        // SQLite may leave -wal and -shm files beside the database. The error code keeps a missing
        // file from throwing.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(mStore.string() + suffix, ignored);
    }
}

void CloudFixture::open(CloudKind k) {
    kind = k;
    mTag = RandomHex::make(4);
    if (kind == CloudKind::Server) {
        server = CloudServerInfo::read();
        if (!server.unavailable.empty()) {
            // Both macros leave only this function, so a test that is not stopped by them has no
            // service and no table. Under CI a missing server fails instead of passing unnoticed
            // as a skip.
            if (std::getenv("CI")) FAIL() << "the cloud server must run under CI: " << server.unavailable;
            GTEST_SKIP() << "PostgreSQL server unavailable: " << server.unavailable;
        }
    } else {
        // The random tag keeps tests running at the same time off each other's file. For the
        // server kind the path stays empty, and TearDown removes nothing.
        mStore = std::filesystem::temp_directory_path() / ("gearbrawl-cloud-test-" + mTag + ".db");
    }
    connect(false);
    mTable = &engine.scenes().activeScene().createObject("Cloud").addComponent<CloudTable>();
}

// May be called again within a test to change role or server instance. The embedded kind ignores
// the instance and reopens the same file, so its data carries over.
void CloudFixture::connect(bool asOperator, size_t instance, std::chrono::milliseconds timeout) {
    CloudService::install(nullptr);
    std::unique_ptr<CloudBackend> backend;
    if (kind == CloudKind::Server) {
        HttpCloudBackend::Options options;
        // The instance wraps around: with two addresses, instance 3 uses the second. open() has
        // already ruled out an empty list.
        options.baseUrl = server.urls.at(instance % server.urls.size());
        options.appKey = server.appKey;
        options.adminKey = asOperator ? server.adminKey : "";
        options.requestId = CloudSettings::launchId();
        options.timeout = timeout;
        backend = std::make_unique<HttpCloudBackend>(options);
    } else {
        backend = EmbeddedCloudBackend::open(mStore, CloudSettings::schemaSql(Resources::defaultRoot()), asOperator);
    }
    CloudService::install(std::make_unique<CloudService>(std::move(backend), CloudService::Options{timeout, 2}));
}

// Gives up silently after 10 seconds, so callers must check their condition themselves. Frames
// advance by a fixed 16 ms, while the limit is measured in real time.
void CloudFixture::stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine.step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

CloudReply CloudFixture::call(const Send& send) {
    std::optional<CloudReply> reply;
    send(table(), [&](const CloudReply& r) { reply = r; });
    stepUntil([&] { return reply.has_value(); });
    if (!reply) ADD_FAILURE() << "no reply within 10 s";
    // After a timeout the test is already marked as failed, and the caller still gets a failure
    // reply to work with.
    return reply.value_or(CloudReply::failure(-1));
}

}  // namespace gb::test
