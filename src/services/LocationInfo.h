#pragma once

#include <string>

namespace gb {

// One positioning result as read from the activity, field by field.
struct LocationInfo {
    int NErrorCode = 0;      // 0 on success, else an ErrorMessage code
    std::string SErrorCode;  // ErrorMessage::Name(NErrorCode)
    std::string SIdAddr;     // free address text
    std::string SCountry;
    std::string SProvince;
    std::string SCity;
    std::string SDistrict;
    std::string SStreet;
    std::string SStreetNum;
    std::string SCityCode;
    std::string SAdCode;
    std::string SAoiInfo;  // area-of-interest name
    double Longitude = 0;  // degrees
    double Latitude = 0;   // degrees
};

}  // namespace gb
