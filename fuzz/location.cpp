// The location result read from the activity: any answer texts give a result (code -1 for a number that does
// not parse), never a crash. The input holds the answers separated by newlines, in the order of the calls.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "services/LocationBridge.h"
#include "services/LocationInfo.h"

namespace {
std::unique_ptr<gb::Engine> engine;
std::vector<std::string> answers;

constexpr const char* kCalls[] = {"GetErrorCode", "GetInfo",      "GetCountry",   "GetProvince", "GetCity",
                                  "GetDistrict",  "GetStreet",    "GetStreetNum", "GetCityCode", "GetAdCode",
                                  "GetAoiName",   "GetLongitude", "GetLatitude",  "GetAccuracys"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gb::Log::setEchoToStderr(false);
    engine = std::make_unique<gb::Engine>();
    answers.resize(std::size(kCalls));
    for (size_t i = 0; i < std::size(kCalls); ++i)
        engine->platform().registerActivityCall(kCalls[i], [i](std::string_view) { return answers[i]; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::string& answer : answers) {
        const size_t cut = input.find('\n');
        answer = std::string(input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);
    }
    (void)gb::LocationBridge::Instance().ReadLocationInfo();
    return 0;
}
