#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gb {

// One row of a cloud table: the keys it holds and their values (text, integer or boolean), plus the service's
// objectId, createdAt and updatedAt. A row built for a create or an update holds only the keys set, and only
// those are written. The typed getters return the default for a key that is missing or holds another kind.
class CloudRow {
public:
    CloudRow() = default;
    // A JSON object; anything else gives an empty row.
    explicit CloudRow(nlohmann::json values);

    std::string objectId() const { return getString("objectId"); }
    std::string createdAt() const { return getString("createdAt"); }
    std::string updatedAt() const { return getString("updatedAt"); }

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, const std::string& def = "") const;
    long long getInt(std::string_view key, long long def = 0) const;
    bool getBool(std::string_view key, bool def = false) const;

    CloudRow& set(std::string_view key, std::string_view value);
    CloudRow& set(std::string_view key, const char* value) { return set(key, std::string_view(value)); }
    CloudRow& set(std::string_view key, long long value);
    CloudRow& set(std::string_view key, int value) { return set(key, static_cast<long long>(value)); }
    CloudRow& set(std::string_view key, bool value);
    // Any JSON value; null removes the key.
    CloudRow& setValue(std::string_view key, nlohmann::json value);
    void erase(std::string_view key);

    bool empty() const { return mValues.empty(); }
    const nlohmann::json& values() const { return mValues; }

private:
    const nlohmann::json* find(std::string_view key) const;

    nlohmann::json mValues = nlohmann::json::object();
};

}  // namespace gb
