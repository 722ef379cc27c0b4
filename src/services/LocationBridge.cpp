/*
 * Reads a positioning result from the platform activity, one named call per field, and can ask the
 * activity to start positioning. Requests go through call, which turns a missing answer into an
 * exception; numeric fields also pass through number, which parses the text. The single getters
 * let such an exception out, while ReadLocationInfo catches it and returns a partly filled result.
 * The bridge keeps no result between reads.
 */
#include "services/LocationBridge.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "services/ErrorMessage.h"

namespace gb {

LocationBridge& LocationBridge::Instance() {
    // Created on first use; the initialisation of a local static runs once under the runtime's lock.
    static LocationBridge instance;
    return instance;
}

void LocationBridge::StartLocaionInit() {
    call("StartLocaionInit");
}

// Fields are assigned in a fixed order, the code first, so a failure keeps what came before it. If
// GetCity throws, country and province stay, city and the later fields keep their defaults, and
// the code read earlier is replaced by kUnknown.
LocationInfo LocationBridge::ReadLocationInfo() {
    LocationInfo info;
    try {
        info.NErrorCode = GetErrorCode();
        info.SErrorCode = ErrorMessage::Name(info.NErrorCode);
        info.SIdAddr = GetLocationInfo();
        info.SCountry = GetCountry();
        info.SProvince = GetProvince();
        info.SCity = GetCity();
        info.SDistrict = GetDistrict();
        info.SStreet = GetStreet();
        info.SStreetNum = GetStreetNum();
        info.SCityCode = GetCityCode();
        info.SAdCode = GetAdCode();
        info.SAoiInfo = GetAoiInfo();
        info.Longitude = GetLongitude();
        info.Latitude = GetLatitude();
    } catch (const std::exception& e) {
        Log::warning(std::string("location result not read: ") + e.what());
        info.NErrorCode = ErrorMessage::kUnknown;
        info.SErrorCode = ErrorMessage::Name(ErrorMessage::kUnknown);
        info.Latitude = 0;
    }
    return info;
}

int LocationBridge::GetErrorCode() {
    return number<int>("GetErrorCode");
}
std::string LocationBridge::GetLocationInfo() {
    return call("GetInfo");
}
std::string LocationBridge::GetCountry() {
    return call("GetCountry");
}
std::string LocationBridge::GetProvince() {
    return call("GetProvince");
}
std::string LocationBridge::GetCity() {
    return call("GetCity");
}
std::string LocationBridge::GetDistrict() {
    return call("GetDistrict");
}
std::string LocationBridge::GetStreet() {
    return call("GetStreet");
}
std::string LocationBridge::GetStreetNum() {
    return call("GetStreetNum");
}
std::string LocationBridge::GetCityCode() {
    return call("GetCityCode");
}
std::string LocationBridge::GetAdCode() {
    return call("GetAdCode");
}
std::string LocationBridge::GetAoiInfo() {
    return call("GetAoiName");
}
double LocationBridge::GetLongitude() {
    return number<double>("GetLongitude");
}
double LocationBridge::GetLatitude() {
    return number<double>("GetLatitude");
}
double LocationBridge::GetAccuracys() {
    return number<double>("GetAccuracys");
}

// Looked up per call instead of stored, so the instance, which lives until the program ends, holds
// no platform of an earlier engine.
Platform& LocationBridge::jo() {
    return Engine::current().platform();
}

std::string LocationBridge::call(std::string_view name) {
    std::optional<std::string> answer = jo().callActivity(name);
    if (!answer) throw std::runtime_error("the activity has no call " + std::string(name));
    return *answer;
}

template <class Number>
Number LocationBridge::number(std::string_view name) {
    const std::string text = call(name);
    Number value{};
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no leading spaces and stops at the first character it cannot use, so next
    // must reach end: "12" gives 12, while "12m" stops after two digits and throws. A number out
    // of range comes back as an error too.
    if (error != std::errc() || next != end || text.empty())
        throw std::runtime_error(std::string(name) + " answered \"" + text + "\", not a number");
    return value;
}

}  // namespace gb
