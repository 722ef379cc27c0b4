#pragma once

#include <optional>
#include <string>

#include "services/CloudWire.h"

namespace gb {

// The settings of gearbrawl-cloud. Read from a config file of "name = value" lines (--config FILE: dsn,
// app_key, admin_key, port, max_body, max_parameter), then the environment (GB_CLOUD_DSN, GB_CLOUD_APP_KEY,
// GB_CLOUD_ADMIN_KEY), then the command line (--port N, --port-file FILE, --threads N). The application key is
// required; without an admin key nobody can create operator-only rows. The keys are never logged.
struct CloudServerConfig {
    std::string dsn = "dbname=gearbrawl";
    std::string appKey;
    std::string adminKey;
    int port = 8080;  // 0: any free port, written to portFile
    std::string portFile;
    int threads = 8;
    int maxBody = static_cast<int>(CloudWire::kMaxBody);  // bytes of a request body; larger ones are refused
    int maxParameter = 512;                               // bytes of one query parameter's name or value

    // The configuration, or nothing with the reason in error.
    static std::optional<CloudServerConfig> load(int argc, char** argv, std::string& error);
};

}  // namespace gb
