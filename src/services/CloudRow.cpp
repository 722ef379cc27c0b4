/*
 * Wraps a JSON object so that callers can read keys by type without exceptions for missing or
 * mismatched values. Reads go through find() and the setters through setValue(), which keeps
 * mValues an object at all times.
 */
#include "services/CloudRow.h"

namespace gb {

CloudRow::CloudRow(nlohmann::json values) {
    if (values.is_object()) mValues = std::move(values);
}

// The pointer leads into the row's own data, so it must not be held across a change to the row.
const nlohmann::json* CloudRow::find(std::string_view key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &*it;
}

bool CloudRow::has(std::string_view key) const {
    const nlohmann::json* value = find(key);
    // A null can still come in through the constructor; it counts as missing here.
    return value && !value->is_null();
}

std::string CloudRow::getString(std::string_view key, const std::string& def) const {
    const nlohmann::json* value = find(key);
    return value && value->is_string() ? value->get<std::string>() : def;
}

long long CloudRow::getInt(std::string_view key, long long def) const {
    const nlohmann::json* value = find(key);
    // Nothing is converted: the number 3.0 and the text "3" both give the default.
    return value && value->is_number_integer() ? value->get<long long>() : def;
}

bool CloudRow::getBool(std::string_view key, bool def) const {
    const nlohmann::json* value = find(key);
    return value && value->is_boolean() ? value->get<bool>() : def;
}

CloudRow& CloudRow::set(std::string_view key, std::string_view value) {
    return setValue(key, std::string(value));
}

CloudRow& CloudRow::set(std::string_view key, long long value) {
    return setValue(key, value);
}

CloudRow& CloudRow::set(std::string_view key, bool value) {
    return setValue(key, value);
}

CloudRow& CloudRow::setValue(std::string_view key, nlohmann::json value) {
    if (value.is_null())
        erase(key);
    else
        mValues[std::string(key)] = std::move(value);
    return *this;
}

void CloudRow::erase(std::string_view key) {
    auto it = mValues.find(key);
    if (it != mValues.end()) mValues.erase(it);
}

}  // namespace gb
