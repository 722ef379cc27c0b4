#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

// The tables of the cloud table service and their keys: the only names that reach a query as identifiers.
// Shared by the client, the embedded store and the server, so all three accept and refuse the same requests.
class CloudSchema {
public:
    enum class Type { Text, Int, Bool };

    struct Column {
        std::string_view name;
        Type type;
        bool writable;  // false for the service's own keys (objectId, createdAt, updatedAt)
    };

    struct Table {
        std::string_view name;
        std::vector<Column> columns;
        bool clientCreates;                       // false: rows are created by the operator only (the admin key)
        std::string_view claimKey;                // a boolean key any player may turn from false to true (the
                                                  // conditional update of a redeem code), or empty
        std::string_view rankKey;                 // the key boards are ranked by, or empty
        std::vector<std::string_view> boardKeys;  // the keys a board is filtered by
        std::string_view bucketTable;             // the rows per score bucket and board (ScoreBucket), or empty
        bool operatorLists = false;  // finding and counting rows need the admin key: a player reads a row only
                                     // by its id (a redeem code's text), so rows cannot be listed

        const Column* column(std::string_view key) const;
        // Whether the update writes only claimKey = true on the condition claimKey = false: the one write that
        // needs no row token.
        bool isClaim(const nlohmann::json& values, const nlohmann::json& conditions) const;
    };

    static constexpr std::string_view kGearbrawl = "Gearbrawl";
    static constexpr std::string_view kDuihuanma = "Duihuanma";
    static constexpr std::string_view kObjectId = "objectId";
    static constexpr std::string_view kCreatedAt = "createdAt";
    static constexpr std::string_view kUpdatedAt = "updatedAt";

    // The table of that name, or null.
    static const Table* table(std::string_view name);
    // A row id: 1 to 64 ASCII letters and digits.
    static bool isValidId(std::string_view id);
    // The longest text value stored (the longest the game sends is a sortable score of 678 digits).
    static constexpr size_t kMaxTextBytes = 1024;

    // Whether a JSON value can be stored in a column of the type: well-formed UTF-8 text without NUL of at most
    // kMaxTextBytes, a 32-bit integer, a boolean (null never can).
    static bool fits(Type type, const nlohmann::json& value);
    // A value of the type from its text (a query parameter, a database column): integers in full, booleans as
    // true/false, t/f or 1/0; nothing for text that is not one.
    static std::optional<nlohmann::json> parse(Type type, const std::string& text);
};

}  // namespace gb
