/*
 * Collects the parts of a query through setters that return the query itself for chaining;
 * equality filters add up, while a second greater-than filter, order key or key list replaces the
 * first.
 */
#include "services/CloudQuery.h"

#include <algorithm>

namespace gb {

CloudQuery& CloudQuery::whereEqualTo(std::string key, nlohmann::json value) {
    mEquals.emplace_back(std::move(key), std::move(value));
    return *this;
}

CloudQuery& CloudQuery::whereGreaterThan(std::string key, nlohmann::json value) {
    mGreater.emplace(std::move(key), std::move(value));
    return *this;
}

CloudQuery& CloudQuery::orderByDescending(std::string key) {
    mDescending = std::move(key);
    return *this;
}

CloudQuery& CloudQuery::setLimit(int limit) {
    // A limit of 0 becomes 1, and 5000 becomes 1000.
    mLimit = std::clamp(limit, 1, kMaxLimit);
    return *this;
}

CloudQuery& CloudQuery::selectKeys(std::vector<std::string> keys) {
    mKeys = std::move(keys);
    return *this;
}

}  // namespace gb
