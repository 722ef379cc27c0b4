/*
 * Describes the tables in one fixed list and checks names, ids and values against it. A caller
 * finds a table by name, then its column, and uses the column's type with fits() for JSON values
 * or parse() for text. The list does not change after it is built, so lookups need no lock and the
 * pointers they return stay valid.
 */
#include "services/CloudSchema.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/Utf8.h"

namespace gb {
namespace {

using Type = CloudSchema::Type;

std::vector<CloudSchema::Column> withServiceKeys(std::vector<CloudSchema::Column> columns) {
    // The service's keys go in front of the table's own and are marked as not writable.
    columns.insert(columns.begin(), {{CloudSchema::kObjectId, Type::Text, false},
                                     {CloudSchema::kCreatedAt, Type::Text, false},
                                     {CloudSchema::kUpdatedAt, Type::Text, false}});
    return columns;
}

// Never destroyed: a cloud worker thread may still read the schema while the program's statics are torn down.
const std::array<CloudSchema::Table, 2>& tables() {
    // The fields are given by position, so their order must follow the declaration of Table; empty
    // braces stand for an empty text, an empty list or false.
    static const auto* all = new std::array<CloudSchema::Table, 2>{{
        {CloudSchema::kGearbrawl,
         withServiceKeys({{"playername", Type::Text, true},
                          {"score", Type::Text, true},
                          {"useTime", Type::Text, true},
                          {"lv", Type::Int, true},
                          {"device", Type::Text, true},
                          {"adress", Type::Text, true},
                          {"province", Type::Text, true},
                          {"city", Type::Text, true},
                          {"useAirplane", Type::Int, true}}),
         true,
         {},
         "score",
         {"province", "city"},
         "GearbrawlScoreBuckets",
         {}},
        {CloudSchema::kDuihuanma,
         withServiceKeys(
             {{"duihuanma", Type::Text, true}, {"coinCount", Type::Int, true}, {"isGet", Type::Bool, true}}),
         false,
         "isGet",
         {},
         {},
         {},
         true},
    }};
    return *all;
}

}  // namespace

const CloudSchema::Column* CloudSchema::Table::column(std::string_view key) const {
    auto it = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == key; });
    return it == columns.end() ? nullptr : &*it;
}

bool CloudSchema::Table::isClaim(const nlohmann::json& values, const nlohmann::json& conditions) const {
    // A table without a claim key has no write that counts as a claim.
    if (claimKey.empty()) return false;
    const std::string key(claimKey);
    // Whole objects are compared, so one extra key on either side fails. Setting isGet to true on
    // the condition that it is false is a claim; writing coinCount along with it is not.
    return values == nlohmann::json{{key, true}} && conditions == nlohmann::json{{key, false}};
}

const CloudSchema::Table* CloudSchema::table(std::string_view name) {
    for (const Table& t : tables())
        if (t.name == name) return &t;
    return nullptr;
}

bool CloudSchema::isValidId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    // Plain ranges do not depend on the locale and refuse the bytes of non-ASCII characters.
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool CloudSchema::fits(Type type, const nlohmann::json& value) {
    switch (type) {
        case Type::Text: {
            if (!value.is_string()) return false;
            const auto& text = value.get_ref<const std::string&>();
            // The limit counts bytes, not characters: at three bytes each, 341 Chinese characters
            // fit and 342 do not. Text that sanitized() would alter is refused, not repaired.
            return text.size() <= kMaxTextBytes && text.find('\0') == std::string::npos &&
                   Utf8::sanitized(text) == text;
        }
        case Type::Int:
            return value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
                   value.get<long long>() <= INT32_MAX;
        case Type::Bool:
            return value.is_boolean();
    }
    return false;
}

std::optional<nlohmann::json> CloudSchema::parse(Type type, const std::string& text) {
    switch (type) {
        case Type::Text:
            // The text is returned as it is; the limits of fits() are not applied here.
            return text;
        case Type::Int: {
            long long value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars stops at the first character that is no digit, so the end must be
            // compared to refuse "12a"; a leading space or plus sign fails as well. The range is
            // that of long long: "3000000000" parses here, though fits() refuses it for an Int
            // column.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            return value;
        }
        case Type::Bool:
            // The spelling is exact, so "TRUE" gives nothing.
            if (text == "true" || text == "t" || text == "1") return true;
            if (text == "false" || text == "f" || text == "0") return false;
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace gb
