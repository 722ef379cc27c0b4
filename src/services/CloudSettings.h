#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gb {

class CloudService;
class StoredSettings;

// Where the cloud tables live, read from the stored settings:
//   CLOUDBACKEND   "embedded" (default): a local SQLite file "cloud.db" beside the profile (in memory when the
//                  profile is); "server": the gearbrawl-cloud server at CLOUDURL
//   CLOUDURL       the server's base URL, e.g. "http://127.0.0.1:8080"
//   CLOUDAPPKEY    the application key the server asks for
//   CLOUDADMINKEY  the operator's key (creates redeem codes); empty on players' devices
//   CLOUDTIMEOUT   request timeout in milliseconds (default 10000)
class CloudSettings {
public:
    static constexpr const char* CLOUDBACKEND = "CLOUDBACKEND";
    static constexpr const char* CLOUDURL = "CLOUDURL";
    static constexpr const char* CLOUDAPPKEY = "CLOUDAPPKEY";
    static constexpr const char* CLOUDADMINKEY = "CLOUDADMINKEY";
    static constexpr const char* CLOUDTIMEOUT = "CLOUDTIMEOUT";
    static constexpr const char* kEmbedded = "embedded";
    static constexpr const char* kServer = "server";
    static constexpr int kDefaultTimeoutMs = 10000;

    // The service the settings describe; an unknown backend or a server without a URL is logged and the
    // embedded store is used.
    static std::unique_ptr<CloudService> createService(const StoredSettings& settings,
                                                       const std::filesystem::path& resourceDir);
    // The same for the current engine's settings and resources.
    static std::unique_ptr<CloudService> createService();

    // This launch's client request id: a new GUID as 32 hexadecimal digits.
    static const std::string& launchId();
    // The server's schema, which the embedded store is built from.
    static std::string schemaSql(const std::filesystem::path& resourceDir);
};

}  // namespace gb
