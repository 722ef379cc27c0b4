#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gb::test {

// The analytics events of the given kinds in the logger's file, in order, without channel and time.
inline std::vector<nlohmann::json> LoggedEvents(const std::filesystem::path& file,
                                                std::initializer_list<std::string_view> kinds) {
    std::vector<nlohmann::json> result;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (std::ranges::find(kinds, event.value("event", "")) == kinds.end()) continue;
        event.erase("channel");
        event.erase("time");
        result.push_back(event);
    }
    return result;
}

}  // namespace gb::test
