#pragma once

#include <optional>
#include <string>

#include "engine/Resources.h"
#include "services/CloudWire.h"

namespace gb {

// The settings of gearbrawl-cloud. Read from a config file of "name = value" lines (--config FILE: dsn,
// app_key, admin_key, trust_proxy, schema_dir, and the numbers named in number()), then the environment (GB_CLOUD_DSN,
// GB_CLOUD_APP_KEY, GB_CLOUD_ADMIN_KEY), then the command line (--port N, --port-file FILE, --threads N,
// --write-rate N). The application key is
// required; without an admin key nobody can create operator-only rows. The keys are never logged.
struct CloudServerConfig {
    std::string dsn = "dbname=gearbrawl";
    std::string appKey;
    std::string adminKey;
    int port = 8080;  // 0: any free port, written to portFile
    std::string portFile;
    std::string schemaDir = (Resources::defaultRoot() / "cloud").string();  // schema.sql and migrations/, applied at start
    int threads = 8;  // workers running requests; connections are served by one more thread
    int maxBody = static_cast<int>(CloudWire::kMaxBody);  // bytes of a request body; larger ones are refused
    int maxParameter = 512;                               // bytes of one query parameter's name or value
    int maxConnections = 10000;
    int maxConnectionsPerClient = 1000;  // open connections of one peer address
    int headerTimeoutMs = 5000;          // to receive a request's headers
    int bodyTimeoutMs = 10000;           // to receive its body
    int idleTimeoutMs = 30000;           // a kept-alive connection without a request
    int writeRate = 20;                  // writes a second per client (0: unlimited)
    int writeBurst = 40;
    bool trustProxy = false;  // the client is the X-Real-IP header (set by the proxy in front), not the peer

    // The number setting of a config file name (max_body, header_timeout_ms, ...), or null.
    int* number(const std::string& name);

    // The configuration, or nothing with the reason in error.
    static std::optional<CloudServerConfig> load(int argc, char** argv, std::string& error);
};

}  // namespace gb
