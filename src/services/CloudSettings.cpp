/*
 * Builds the CloudService that the stored settings describe. The timeout is read first, then the
 * backend: the HTTP client when a server and its URL are both set, otherwise the embedded store,
 * built from the schema text in the resources. Either backend is handed over to the service, which
 * owns it from then on.
 */
#include "services/CloudSettings.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "services/CloudService.h"
#include "services/EmbeddedCloudBackend.h"
#include "services/HttpCloudBackend.h"
#include "services/RandomHex.h"

namespace gb {

const std::string& CloudSettings::launchId() {
    static const std::string id = RandomHex::make(16);
    return id;
}

std::string CloudSettings::schemaSql(const std::filesystem::path& resourceDir) {
    // A file that cannot be opened is logged and gives an empty string rather than an exception,
    // so the caller still goes on to open the store.
    std::ifstream file(resourceDir / "cloud" / "schema.sql");
    if (!file) Log::error("cloud: no schema at " + (resourceDir / "cloud" / "schema.sql").string());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::unique_ptr<CloudService> CloudSettings::createService(const StoredSettings& settings,
                                                           const std::filesystem::path& resourceDir) {
    int timeoutMs = settings.getInt(CLOUDTIMEOUT, kDefaultTimeoutMs);
    if (timeoutMs <= 0) {
        Log::warning("cloud: CLOUDTIMEOUT " + std::to_string(timeoutMs) + " is not a timeout; using the default");
        timeoutMs = kDefaultTimeoutMs;
    }
    CloudService::Options options;
    options.timeout = std::chrono::milliseconds(timeoutMs);
    const std::string backend = settings.getString(CLOUDBACKEND, kEmbedded);
    const std::string url = settings.getString(CLOUDURL);
    if (backend == kServer && !url.empty()) {
        HttpCloudBackend::Options http;
        http.baseUrl = url;
        http.appKey = settings.getString(CLOUDAPPKEY);
        http.adminKey = settings.getString(CLOUDADMINKEY);
        http.requestId = launchId();
        http.timeout = options.timeout;
        Log::info("cloud: server at " + url);
        return std::make_unique<CloudService>(std::make_unique<HttpCloudBackend>(std::move(http)), options);
    }
    // Two cases end here with a warning: an unknown backend name, and "server" with an empty URL.
    // Plain "embedded" passes silently.
    if (backend != kEmbedded)
        Log::warning("cloud: backend '" + backend + "'" + (url.empty() ? " without a URL" : "") +
                     " is not usable; using the embedded store");
    // Settings without a file path give an empty database path, so no "cloud.db" is placed beside
    // a profile.
    const std::filesystem::path path =
        settings.path().empty() ? std::filesystem::path() : settings.path().parent_path() / "cloud.db";
    // The embedded store learns only whether an admin key is set, not the key itself.
    auto store = EmbeddedCloudBackend::open(path, schemaSql(resourceDir), !settings.getString(CLOUDADMINKEY).empty());
    return std::make_unique<CloudService>(std::move(store), options);
}

std::unique_ptr<CloudService> CloudSettings::createService() {
    Engine& engine = Engine::current();
    return createService(engine.settings(), engine.resources().root());
}

}  // namespace gb
