/*
 * Answers the platform's location calls from two stored settings, without any positioning.
 * Register attaches a handler to each call name, and the handlers read the settings anew at every
 * call, so a changed place or error code shows in the next answer. Starting only schedules the
 * ready message; errorCode works out the result separately when it is asked for.
 */
#include "services/DesktopLocationActivity.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/Tweens.h"
#include "services/ErrorMessage.h"
#include "services/LocationBridge.h"

namespace gb {
namespace {

// The getters that answer one part of DESKTOPLOCATION, in the order of its parts.
constexpr std::array<const char*, 6> kPartCalls = {"GetCountry",  "GetProvince", "GetCity",
                                                   "GetDistrict", "GetStreet",   "GetStreetNum"};
constexpr std::array<const char*, 3> kEmptyCalls = {"GetCityCode", "GetAdCode", "GetAoiName"};
constexpr std::array<const char*, 3> kZeroCalls = {"GetLongitude", "GetLatitude", "GetAccuracys"};
constexpr std::size_t kRequiredParts = 3;

// Splits the stored place at '_' into exactly six parts: "A_B_C" gives A, B, C and three empty
// ones, and a seventh part would be cut off. Callers can therefore index the result without
// checking its size.
std::vector<std::string> parts(const StoredSettings& settings) {
    std::vector<std::string> result;
    const std::string text = settings.getString(DesktopLocationActivity::DESKTOPLOCATION);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('_', start);
        if (end == std::string::npos) end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    result.resize(kPartCalls.size());
    return result;
}

int errorCode(const Platform& platform, const StoredSettings& settings) {
    // The stored code goes before permission and place, so an error can be played through whatever
    // the others hold.
    if (int set = settings.getInt(DesktopLocationActivity::DESKTOPLOCATIONERROR); set != 0) return set;
    if (!platform.hasPermission(DesktopLocationActivity::kPermission)) return ErrorMessage::kNoPermission;
    const std::vector<std::string> known = parts(settings);
    // A gap counts as missing: "A__C" splits into A, an empty province and C, which gives kNoCity.
    for (std::size_t i = 0; i < kRequiredParts; ++i)
        if (known[i].empty()) return ErrorMessage::kNoCity;
    return 0;
}

void notifyNextFrame() {
    GameObject* receiver = Engine::current().scenes().find(LocationBridge::kReceiver);
    if (!receiver) {
        Log::warning("location started without a receiver '" + std::string(LocationBridge::kReceiver) +
                     "'; the result is not reported");
        return;
    }
    // The zero delay takes the message out of the running StartLocaionInit call, which returns
    // first; ignoring the time scale lets it arrive while the game is paused too.
    Tweens::delayedCall(*receiver, 0, [] {
        Engine::current().sendMessage(LocationBridge::kReceiver, LocationBridge::kReadyMessage, "");
    }).setIgnoreTimeScale();
}

}  // namespace

void DesktopLocationActivity::Register(Platform& platform, const StoredSettings& settings) {
    platform.registerActivityCall("StartLocaionInit", [](std::string_view) {
        notifyNextFrame();
        return std::string();
    });
    platform.registerActivityCall("GetErrorCode", [&platform, &settings](std::string_view) {
        return std::to_string(errorCode(platform, settings));
    });
    platform.registerActivityCall("GetInfo", [&settings](std::string_view) {
        std::string joined;
        for (const std::string& part : parts(settings)) joined += part;
        return joined;
    });
    // The index is captured by value, because the loop variable is gone by the time a getter runs.
    for (std::size_t i = 0; i < kPartCalls.size(); ++i)
        platform.registerActivityCall(kPartCalls[i], [&settings, i](std::string_view) { return parts(settings)[i]; });
    for (const char* name : kEmptyCalls)
        platform.registerActivityCall(name, [](std::string_view) { return std::string(); });
    for (const char* name : kZeroCalls)
        platform.registerActivityCall(name, [](std::string_view) { return std::string("0"); });
}

}  // namespace gb
