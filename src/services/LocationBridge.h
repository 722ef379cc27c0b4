#pragma once

#include <string>
#include <string_view>

#include "services/LocationInfo.h"

namespace gb {

class Platform;

// The game's side of the location service: starts positioning on the platform activity and reads the result
// through the activity's named calls. The activity reports a ready result by sending `messgae` to the merge
// mode's controller (kReceiver). Results are not cached: every read asks the activity again.
class LocationBridge {
public:
    // The object the activity notifies, and the method it calls.
    static constexpr std::string_view kReceiver = "Canvas/TafangUIManager";
    static constexpr std::string_view kReadyMessage = "messgae";

    static LocationBridge& Instance();

    // Asks the activity to start positioning.
    void StartLocaionInit();
    // The current result. A failing activity call is logged and gives code -1 ("异常错误") with the fields
    // read before it kept and the later ones empty or 0.
    LocationInfo ReadLocationInfo();

    // One activity call each; they throw std::runtime_error when the activity has no such call, the call
    // fails or a number does not parse.
    int GetErrorCode();
    std::string GetLocationInfo();
    std::string GetCountry();
    std::string GetProvince();
    std::string GetCity();
    std::string GetDistrict();
    std::string GetStreet();
    std::string GetStreetNum();
    std::string GetCityCode();
    std::string GetAdCode();
    std::string GetAoiInfo();
    double GetLongitude();
    double GetLatitude();
    double GetAccuracys();

private:
    LocationBridge() = default;

    // The activity: the current engine's platform.
    static Platform& jo();
    static std::string call(std::string_view name);
    template <class Number>
    static Number number(std::string_view name);
};

}  // namespace gb
