#pragma once

namespace gb {

class Platform;
class StoredSettings;

// The location activity of the desktop and headless builds, answering from stored settings: DESKTOPLOCATION
// holds the place as "country_province_city" with optional "_district_street_streetnumber", and
// DESKTOPLOCATIONERROR a result code to answer instead (0: none). Without the location permission it answers
// code 12, without at least country, province and city code 34. There are no coordinates ("0"). A started
// positioning is reported ready on the next frame by sending `messgae` to the bridge's receiver object.
class DesktopLocationActivity {
public:
    static constexpr const char* DESKTOPLOCATION = "DESKTOPLOCATION";
    static constexpr const char* DESKTOPLOCATIONERROR = "DESKTOPLOCATIONERROR";
    static constexpr const char* kPermission = "android.permission.ACCESS_FINE_LOCATION";

    // Registers "StartLocaionInit" and every getter of the bridge on the platform; both must outlive the calls.
    static void Register(Platform& platform, const StoredSettings& settings);
};

}  // namespace gb
