#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gb {

// A find or count on one table: equality filters, at most one "greater than" filter, descending order on one
// key (ties in row id order), a row limit and the keys to return (objectId always comes back).
class CloudQuery {
public:
    using Condition = std::pair<std::string, nlohmann::json>;

    static constexpr int kDefaultLimit = 100;
    static constexpr int kMaxLimit = 1000;

    CloudQuery& whereEqualTo(std::string key, nlohmann::json value);
    CloudQuery& whereGreaterThan(std::string key, nlohmann::json value);
    CloudQuery& orderByDescending(std::string key);
    // Clamped to 1..kMaxLimit.
    CloudQuery& setLimit(int limit);
    CloudQuery& selectKeys(std::vector<std::string> keys);

    const std::vector<Condition>& equals() const { return mEquals; }
    const std::optional<Condition>& greater() const { return mGreater; }
    const std::string& descending() const { return mDescending; }
    int limit() const { return mLimit; }
    const std::vector<std::string>& keys() const { return mKeys; }

private:
    std::vector<Condition> mEquals;
    std::optional<Condition> mGreater;
    std::string mDescending;
    int mLimit = kDefaultLimit;
    std::vector<std::string> mKeys;
};

}  // namespace gb
