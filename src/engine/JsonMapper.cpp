/*
 * Checks the kinds of plain JSON values and parses whole texts. The checks throw JsonMapError with
 * an empty path, which the enclosing list and member readers extend; the parsing functions instead
 * log the failure and return nullopt.
 */
#include "engine/JsonMapper.h"

#include "engine/Log.h"

namespace gb {
namespace jsonmap {

std::string describe(const Json& value) {
    // Only numbers and booleans show their value; a text, list or object is named by kind alone,
    // which keeps messages short.
    if (value.is_number() || value.is_boolean()) return std::string(value.type_name()) + " " + value.dump();
    return value.type_name();
}

void requireObject(const Json& value) {
    if (!value.is_object()) throw JsonMapError("", "an object", describe(value));
}

void readValue(const Json& value, bool& out) {
    // Testing the kind first gives a JsonMapError instead of the library's own exception, and
    // leaves out untouched on failure.
    if (!value.is_boolean()) throw JsonMapError("", "a boolean", describe(value));
    out = value.get<bool>();
}

void readValue(const Json& value, std::string& out) {
    if (!value.is_string()) throw JsonMapError("", "a text", describe(value));
    out = value.get<std::string>();
}

}  // namespace jsonmap

std::optional<jsonmap::Json> JsonMapper::parse(std::string_view text, std::string_view sourceName) {
    try {
        return jsonmap::Json::parse(text);
    } catch (const jsonmap::Json::exception& error) {
        logFailure(sourceName, "", std::string("not valid JSON: ") + error.what());
        return std::nullopt;
    }
}

std::optional<jsonmap::Json> JsonMapper::recordArray(std::string_view text, std::string_view sourceName) {
    std::optional<jsonmap::Json> document = parse(text, sourceName);
    if (!document) return std::nullopt;
    if (document->is_array()) return document;
    // {"cars": [...]} yields the inner list, while an object with two members is refused even if
    // both are lists. An empty list counts as success.
    if (document->is_object() && document->size() == 1 && document->begin()->is_array())
        return std::move(*document->begin());
    logFailure(sourceName, "",
               "expects a list of records or an object holding one, found " + jsonmap::describe(*document));
    return std::nullopt;
}

void JsonMapper::logFailure(std::string_view sourceName, std::string_view where, std::string_view what) {
    Log::error("JSON " + std::string(sourceName) + ": " + std::string(where) + std::string(what));
}

}  // namespace gb
