#include "CloudServerConfig.h"

#include <cstdlib>
#include <fstream>

namespace gb {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool number(const std::string& text, int& out) {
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
        } else if (name == "port" || name == "max_body" || name == "max_parameter") {
            int& setting = name == "port" ? config.port : name == "max_body" ? config.maxBody : config.maxParameter;
            if (!number(value, setting)) {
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

void readEnvironment(CloudServerConfig& config) {
    if (const char* dsn = std::getenv("GB_CLOUD_DSN")) config.dsn = dsn;
    if (const char* key = std::getenv("GB_CLOUD_APP_KEY")) config.appKey = key;
    if (const char* key = std::getenv("GB_CLOUD_ADMIN_KEY")) config.adminKey = key;
}

}  // namespace

std::optional<CloudServerConfig> CloudServerConfig::load(int argc, char** argv, std::string& error) {
    CloudServerConfig config;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--config" && !readFile(argv[i + 1], config, error)) return std::nullopt;
    readEnvironment(config);
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            error = "option " + option + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (option == "--port" || option == "--threads") {
            if (!number(value, option == "--port" ? config.port : config.threads)) {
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
    if (config.port < 0 || config.port > 65535 || config.threads < 1 || config.maxBody < 1 || config.maxParameter < 1) {
        error = "port, thread count or a size limit out of range";
        return std::nullopt;
    }
    return config;
}

}  // namespace gb
