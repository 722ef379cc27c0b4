/*
 * Picks the time source for the sign-in and returns it as a pending request, whichever source
 * applies. Without a server, the device time passes through GuardedNow() and is wrapped as a ready
 * answer, so callers poll and parse it like a network reply.
 */
#include "progression/SignTime.h"

#include <ctime>
#include <string>

#include "core/StoredDate.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "services/CloudSettings.h"

namespace gb {
namespace {

// Milliseconds since 1970 (UTC) of a local date and time.
long long utcMilliseconds(const DateTime& local) {
    // std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4. A tm_isdst
    // of -1 lets mktime work out daylight saving for that date.
    std::tm parts{};
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    parts.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&parts)) * 1000;
}

}  // namespace

std::shared_ptr<NetworkTime::Pending> SignTime::Fetch() {
    if (const std::optional<std::string> host = NetworkTime::host()) return NetworkTime::FetchFrom(*host);
    const StoredSettings& settings = Engine::current().settings();
    if (settings.getString(CloudSettings::CLOUDBACKEND) == CloudSettings::kServer)
        return NetworkTime::FetchFrom(settings.getString(CloudSettings::CLOUDURL));
    return NetworkTime::Answered({true, NetworkTime::AnswerText(utcMilliseconds(GuardedNow())), ""});
}

DateTime SignTime::GuardedNow() {
    const DateTime now = Engine::current().clock().now();
    const DateTime mark = StoredDate::read(SIGNTIMEMARK);
    // With a mark on 10 May and the clock on 8 May, 10 May is returned and the mark stays, so it
    // never moves back.
    if (now < mark) {
        Log::warning("SignTime: the device clock " + now.toText() + " is behind the latest time seen " + mark.toText() +
                     "; the sign-in counts the latest time");
        return mark;
    }
    StoredDate::write(SIGNTIMEMARK, now);
    return now;
}

}  // namespace gb
