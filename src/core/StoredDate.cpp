/*
 * Reads and writes dates as settings text and measures them against the engine clock, which is
 * asked anew on each call.
 */
#include "core/StoredDate.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace gb {

DateTime StoredDate::read(const std::string& key) {
    const StoredSettings& settings = Engine::current().settings();
    const std::string text = settings.getString(key);
    if (text.empty()) return DateTime::minValue();
    if (auto parsed = DateTime::parse(text)) return *parsed;
    Log::warning("stored date " + key + " is not a date (\"" + text + "\"); using the smallest date");
    return DateTime::minValue();
}

void StoredDate::write(const std::string& key, const DateTime& value) {
    Engine::current().settings().setString(key, value.toText());
}

DateTime StoredDate::today() {
    return Engine::current().clock().now().date();
}

// A key with no date reads as the smallest date, so the result is then a huge count and not 0.
std::int64_t StoredDate::secondsSince(const std::string& key) {
    return std::max<std::int64_t>(0, DateTime::secondsBetween(read(key), Engine::current().clock().now()));
}

}  // namespace gb
