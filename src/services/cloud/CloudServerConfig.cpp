/*
 * Builds the cloud server's settings in layers, each overriding the one before: defaults, config
 * files, environment variables, command line options. load() drives it and fills a single
 * CloudServerConfig in place, with number() mapping a setting's name to the field to write. The
 * first problem met ends the load with a message in error, and ranges are checked once at the end,
 * on the merged result.
 */
#include "CloudServerConfig.h"

#include <cstdlib>
#include <fstream>

namespace gb {
namespace {

// The '\r' matters for files with CR LF line ends, since getline strips only the '\n'. Text of
// nothing but blanks gives an empty string; without that early return, substr would throw on npos.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// stoi stops at the first character that does not fit, so used is compared with the whole length:
// "80x" gives used 2 of 3 and is refused. It throws on text without a number or beyond int, hence
// the catch. out may already be overwritten when this returns false, so callers give up the load.
bool parsedNumber(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool readFile(const std::string& path, CloudServerConfig& config, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        // Only the first '=' splits the line, so a value may hold more of them: "dsn =
        // dbname=gearbrawl" gives the name dsn and the value dbname=gearbrawl.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            error = path + ": a line without '='";
            return false;
        }
        const std::string name = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (name == "dsn") {
            config.dsn = value;
        } else if (name == "app_key") {
            config.appKey = value;
        } else if (name == "admin_key") {
            config.adminKey = value;
        } else if (name == "trust_proxy") {
            if (value != "true" && value != "false") {
                error = path + ": trust_proxy is true or false";
                return false;
            }
            config.trustProxy = value == "true";
        } else if (int* setting = config.number(name)) {
            if (!parsedNumber(value, *setting)) {
                error = path + ": " + name + " is not a number";
                return false;
            }
        } else {
            error = path + ": unknown setting '" + name + "'";
            return false;
        }
    }
    return true;
}

// A variable that is set but empty still replaces the file's value, because only a null from
// getenv counts as absent.
void readEnvironment(CloudServerConfig& config) {
    if (const char* dsn = std::getenv("GB_CLOUD_DSN")) config.dsn = dsn;
    if (const char* key = std::getenv("GB_CLOUD_APP_KEY")) config.appKey = key;
    if (const char* key = std::getenv("GB_CLOUD_ADMIN_KEY")) config.adminKey = key;
}

}  // namespace

// The pointer leads into this very object, so it must not be kept beyond the object's life. Values
// written through it are range-checked only at the end of load().
int* CloudServerConfig::number(const std::string& name) {
    const std::pair<const char*, int*> settings[] = {{"port", &port},
                                                     {"threads", &threads},
                                                     {"max_body", &maxBody},
                                                     {"max_parameter", &maxParameter},
                                                     {"max_connections", &maxConnections},
                                                     {"max_connections_per_client", &maxConnectionsPerClient},
                                                     {"header_timeout_ms", &headerTimeoutMs},
                                                     {"body_timeout_ms", &bodyTimeoutMs},
                                                     {"idle_timeout_ms", &idleTimeoutMs},
                                                     {"write_rate", &writeRate},
                                                     {"write_burst", &writeBurst}};
    for (const auto& [key, setting] : settings)
        if (name == key) return setting;
    return nullptr;
}

std::optional<CloudServerConfig> CloudServerConfig::load(int argc, char** argv, std::string& error) {
    CloudServerConfig config;
    // Config files are read in a pass of their own, so an option wins over them wherever it stands
    // on the command line. With several --config options, the later file wins setting by setting.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--config" && !readFile(argv[i + 1], config, error)) return std::nullopt;
    readEnvironment(config);
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option takes a value, so one at the end without it is an error. This also catches a
        // trailing --config, which the first pass skips.
        if (i + 1 >= argc) {
            error = "option " + option + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (option == "--port" || option == "--threads" || option == "--write-rate") {
            int& setting = option == "--port" ? config.port : option == "--threads" ? config.threads : config.writeRate;
            if (!parsedNumber(value, setting)) {
                error = option + " needs a number";
                return std::nullopt;
            }
        } else if (option == "--port-file") {
            config.portFile = value;
        } else if (option != "--config") {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    if (config.appKey.empty()) {
        error = "no application key (app_key in the config file, or GB_CLOUD_APP_KEY)";
        return std::nullopt;
    }
    if (config.port < 0 || config.port > 65535 || config.threads < 1 || config.maxBody < 1 || config.maxParameter < 1 ||
        config.maxConnections < 1 || config.maxConnectionsPerClient < 1 || config.headerTimeoutMs < 1 ||
        config.bodyTimeoutMs < 1 || config.idleTimeoutMs < 1 || config.writeRate < 0 || config.writeBurst < 1) {
        error = "port, thread count, a limit or a timeout out of range";
        return std::nullopt;
    }
    return config;
}

}  // namespace gb
