#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gb {

// The leaderboard row of table "Gearbrawl" (a CloudRow with these keys), and the rules for what the game
// uploads and shows of it.
class GameScore {
public:
    static constexpr const char* playername = "playername";
    static constexpr const char* score = "score";
    static constexpr const char* useTime = "useTime";
    static constexpr const char* lv = "lv";
    static constexpr const char* device = "device";
    static constexpr const char* adress = "adress";
    static constexpr const char* province = "province";
    static constexpr const char* city = "city";
    static constexpr const char* useAirplane = "useAirplane";

    static constexpr size_t kMaxNameLength = 16;

    // The address as uploaded: only "country_province_city_", nothing finer.
    static std::string Address(std::string_view country, std::string_view province, std::string_view city);
    // A nickname as stored and shown: malformed UTF-8 and control characters removed, white space trimmed at
    // both ends, at most kMaxNameLength code points. Shown as plain text.
    static std::string CleanName(std::string_view name);
};

}  // namespace gb
