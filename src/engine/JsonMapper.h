#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonMapError.h"

// Maps a plain record by member name: GB_JSON_RECORD(CarConfig, ID, price, name) after the struct, in its
// namespace. Reading keeps the struct's default for every member the JSON object lacks and raises JsonMapError
// (naming the member and the kind expected) for a member of the wrong kind, null included. Member types: bool,
// integers (JSON integers in range), floating point (any JSON number), std::string, std::vector of these, and
// other mapped records.
#define GB_JSON_RECORD(Type, ...)                                         \
    inline void from_json(const nlohmann::json& gbJson, Type& gbRecord) { \
        ::gb::jsonmap::requireObject(gbJson);                             \
        GB_JSON_FOR_EACH(GB_JSON_READ_MEMBER, __VA_ARGS__)                \
    }                                                                     \
    inline void to_json(nlohmann::json& gbJson, const Type& gbRecord) {   \
        gbJson = nlohmann::json::object();                                \
        GB_JSON_FOR_EACH(GB_JSON_WRITE_MEMBER, __VA_ARGS__)               \
    }

#define GB_JSON_READ_MEMBER(member) ::gb::jsonmap::readMember(gbJson, #member, gbRecord.member);
#define GB_JSON_WRITE_MEMBER(member) gbJson[#member] = gbRecord.member;

// Applies macro(x) to every argument (up to 256 of them).
#define GB_JSON_FOR_EACH(macro, ...) __VA_OPT__(GB_JSON_EXPAND(GB_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define GB_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(GB_JSON_FOR_EACH_AGAIN GB_JSON_PARENS(macro, __VA_ARGS__))
#define GB_JSON_FOR_EACH_AGAIN() GB_JSON_FOR_EACH_STEP
#define GB_JSON_PARENS ()
#define GB_JSON_EXPAND(...) GB_JSON_EXPAND4(GB_JSON_EXPAND4(GB_JSON_EXPAND4(GB_JSON_EXPAND4(__VA_ARGS__))))
#define GB_JSON_EXPAND4(...) GB_JSON_EXPAND3(GB_JSON_EXPAND3(GB_JSON_EXPAND3(GB_JSON_EXPAND3(__VA_ARGS__))))
#define GB_JSON_EXPAND3(...) GB_JSON_EXPAND2(GB_JSON_EXPAND2(GB_JSON_EXPAND2(GB_JSON_EXPAND2(__VA_ARGS__))))
#define GB_JSON_EXPAND2(...) GB_JSON_EXPAND1(GB_JSON_EXPAND1(GB_JSON_EXPAND1(GB_JSON_EXPAND1(__VA_ARGS__))))
#define GB_JSON_EXPAND1(...) __VA_ARGS__

namespace gb {

// The typed reads behind GB_JSON_RECORD; each throws JsonMapError when the JSON value has the wrong kind.
namespace jsonmap {

using Json = nlohmann::json;

// What a JSON value holds, for error texts ("string", "number 2.5").
std::string describe(const Json& value);
void requireObject(const Json& value);

void readValue(const Json& value, bool& out);
void readValue(const Json& value, std::string& out);
template <std::integral T>
requires(!std::same_as<T, bool>) void readValue(const Json& value, T& out);
template <std::floating_point T>
void readValue(const Json& value, T& out);
template <class T>
void readValue(const Json& value, std::vector<T>& out);
template <class T>
void readValue(const Json& value, T& out);

template <std::integral T>
requires(!std::same_as<T, bool>) void readValue(const Json& value, T& out) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (std::in_range<T>(number)) {
            out = static_cast<T>(number);
            return;
        }
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (std::in_range<T>(number)) {
            out = static_cast<T>(number);
            return;
        }
    }
    throw JsonMapError("", value.is_number_integer() ? "an integer in range" : "an integer", describe(value));
}

template <std::floating_point T>
void readValue(const Json& value, T& out) {
    if (!value.is_number()) throw JsonMapError("", "a number", describe(value));
    out = value.get<T>();
}

template <class T>
void readValue(const Json& value, std::vector<T>& out) {
    if (!value.is_array()) throw JsonMapError("", "a list", describe(value));
    std::vector<T> items(value.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            readValue(value[i], items[i]);
        } catch (const JsonMapError& error) {
            throw error.within("[" + std::to_string(i) + "]");
        }
    }
    out = std::move(items);
}

// A mapped record: its from_json is found by argument-dependent lookup.
template <class T>
void readValue(const Json& value, T& out) {
    from_json(value, out);
}

template <class T>
void readMember(const Json& record, const char* name, T& out) {
    auto it = record.find(name);
    if (it == record.end()) return;
    try {
        readValue(*it, out);
    } catch (const JsonMapError& error) {
        throw error.within(name);
    }
}

}  // namespace jsonmap

// Maps JSON texts onto records. Failures never throw: they log one error line naming the source (and the record
// index and member) and give nullopt.
class JsonMapper {
public:
    // A list of records: either a top-level array, or an object whose one member (of any name) is that array,
    // the form of the configuration tables.
    template <class T>
    static std::optional<std::vector<T>> parseList(std::string_view text, std::string_view sourceName) {
        std::optional<jsonmap::Json> records = recordArray(text, sourceName);
        if (!records) return std::nullopt;
        std::vector<T> result(records->size());
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (!map((*records)[i], result[i], sourceName, "record " + std::to_string(i) + ": ")) return std::nullopt;
        }
        return result;
    }

    // One record: the top-level value mapped as T.
    template <class T>
    static std::optional<T> parseObject(std::string_view text, std::string_view sourceName) {
        std::optional<jsonmap::Json> document = parse(text, sourceName);
        if (!document) return std::nullopt;
        T result{};
        if (!map(*document, result, sourceName, "")) return std::nullopt;
        return result;
    }

private:
    static std::optional<jsonmap::Json> parse(std::string_view text, std::string_view sourceName);
    static std::optional<jsonmap::Json> recordArray(std::string_view text, std::string_view sourceName);
    static void logFailure(std::string_view sourceName, std::string_view where, std::string_view what);

    template <class T>
    static bool map(const jsonmap::Json& value, T& out, std::string_view sourceName, std::string_view where) {
        try {
            jsonmap::readValue(value, out);
            return true;
        } catch (const std::exception& error) {
            logFailure(sourceName, where, error.what());
            return false;
        }
    }
};

}  // namespace gb
