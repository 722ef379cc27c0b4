/*
 * Checks how LocationBridge turns the activity's text answers into a LocationInfo, and what is
 * kept of it afterwards. A test registers fake calls by name with registerActivity, then reads
 * through ReadLocationInfo or starts the bridge, whose ready message makes the fixture's receiver
 * read the result and store the address or the tip. The parameterised test removes one call, makes
 * it throw or gives it a bad answer. The last test checks the error texts without an engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "LocationFixture.h"
#include "services/ErrorMessage.h"

namespace gb::test {
namespace {

// A device activity with a full result: every getter answers, including street, number and coordinates.
const std::map<std::string, std::string> kFullResult = {
    {"GetErrorCode", "0"},      {"GetInfo", "广东省深圳市南山区科技园路88号"},
    {"GetCountry", "中国"},     {"GetProvince", "广东省"},
    {"GetCity", "深圳市"},      {"GetDistrict", "南山区"},
    {"GetStreet", "科技园路"},  {"GetStreetNum", "88号"},
    {"GetCityCode", "0755"},    {"GetAdCode", "440305"},
    {"GetAoiName", "科技园"},   {"GetLongitude", "113.9465"},
    {"GetLatitude", "22.5405"}, {"GetAccuracys", "30"},
};

class LocationBridgeTest : public LocationFixture {
protected:
    // Each lambda keeps its own copy of its answer, so the map may be gone by the time the call is
    // made.
    void registerActivity(const std::map<std::string, std::string>& answers) {
        for (const auto& [name, answer] : answers)
            platform().registerActivityCall(name, [reply = answer](std::string_view) { return reply; });
        // The fake start sends the ready message before it returns, so tests can look at the
        // receiver without stepping a frame.
        platform().registerActivityCall("StartLocaionInit", [this](std::string_view) {
            engine->sendMessage(LocationBridge::kReceiver, LocationBridge::kReadyMessage, "");
            return std::string();
        });
    }
};

TEST_F(LocationBridgeTest, ReadsEveryFieldFromItsCall) {
    registerActivity(kFullResult);
    const LocationInfo info = LocationBridge::Instance().ReadLocationInfo();
    EXPECT_EQ(info.NErrorCode, 0);
    EXPECT_EQ(info.SErrorCode, "定位成功");
    EXPECT_EQ(info.SIdAddr, "广东省深圳市南山区科技园路88号");
    EXPECT_EQ(info.SCountry, "中国");
    EXPECT_EQ(info.SProvince, "广东省");
    EXPECT_EQ(info.SCity, "深圳市");
    EXPECT_EQ(info.SDistrict, "南山区");
    EXPECT_EQ(info.SStreet, "科技园路");
    EXPECT_EQ(info.SStreetNum, "88号");
    EXPECT_EQ(info.SCityCode, "0755");
    EXPECT_EQ(info.SAdCode, "440305");
    EXPECT_EQ(info.SAoiInfo, "科技园");
    EXPECT_DOUBLE_EQ(info.Longitude, 113.9465);
    EXPECT_DOUBLE_EQ(info.Latitude, 22.5405);
    EXPECT_DOUBLE_EQ(LocationBridge::Instance().GetAccuracys(), 30);
}

TEST_F(LocationBridgeTest, KeptAddressHoldsNoStreetNumberOrCoordinates) {
    registerActivity(kFullResult);
    LocationBridge::Instance().StartLocaionInit();

    ASSERT_EQ(receiver->notified, 1);
    // An underscore follows each of the three parts, the last one too.
    EXPECT_EQ(storedAddress(), "中国_广东省_深圳市_");
    for (const char* finer : {"南山区", "科技园路", "88号", "113.9465", "22.5405", "0755", "440305"})
        EXPECT_EQ(storedAddress().find(finer), std::string::npos) << finer;
}

struct FailingCall {
    const char* name;
    std::string call;
    bool throws;  // else the activity lacks the call, or answers `answer` when one is given
    std::string answer;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class LocationFailingCallTest : public LocationBridgeTest, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(LocationFailingCallTest, GivesUnknownErrorWithEarlierFieldsKept) {
    const FailingCall& c = GetParam();
    auto answers = kFullResult;
    // The call is dropped first, then put back only with the bad answer or, below, as one that
    // throws; with neither, the activity lacks it.
    answers.erase(c.call);
    if (!c.answer.empty()) answers[c.call] = c.answer;
    registerActivity(answers);
    if (c.throws)
        platform().registerActivityCall(
            c.call, [](std::string_view) -> std::string { throw std::runtime_error("activity call failed"); });

    const LocationInfo info = LocationBridge::Instance().ReadLocationInfo();

    // GetErrorCode still answers "0" here, so -1 shows that the failed read overrides the
    // activity's own code.
    EXPECT_EQ(info.NErrorCode, -1);
    EXPECT_EQ(info.SErrorCode, "异常错误");
    // The text fields in reading order: those before the failing call keep their answers, later ones are empty.
    const std::vector<std::pair<std::string, std::string>> read = {
        {"GetInfo", info.SIdAddr},         {"GetCountry", info.SCountry},   {"GetProvince", info.SProvince},
        {"GetCity", info.SCity},           {"GetDistrict", info.SDistrict}, {"GetStreet", info.SStreet},
        {"GetStreetNum", info.SStreetNum}, {"GetCityCode", info.SCityCode}, {"GetAdCode", info.SAdCode},
        {"GetAoiName", info.SAoiInfo},
    };
    // Once set, `failed` stays set: for GetCity the address, country and province are expected,
    // and the texts from the city on must be empty. GetLongitude isn't in the list, so there all
    // ten texts must be kept.
    bool failed = false;
    for (const auto& [call, value] : read) {
        failed = failed || call == c.call;
        EXPECT_EQ(value, failed ? "" : kFullResult.at(call)) << call;
    }
    EXPECT_EQ(info.Longitude, 0);
    EXPECT_EQ(info.Latitude, 0);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// `name` becomes the end of the test's name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, LocationFailingCallTest,
                         ::testing::Values(FailingCall{"CityThrows", "GetCity", true, ""},
                                           FailingCall{"NoCity", "GetCity", false, ""},
                                           FailingCall{"DistrictThrows", "GetDistrict", true, ""},
                                           FailingCall{"LongitudeNotANumber", "GetLongitude", false, "east"}),
                         [](const ::testing::TestParamInfo<FailingCall>& info) { return info.param.name; });

TEST_F(LocationBridgeTest, FailedReadShowsItsTipAndKeepsNoAddress) {
    auto answers = kFullResult;
    answers.erase("GetCity");
    registerActivity(answers);
    LocationBridge::Instance().StartLocaionInit();
    EXPECT_EQ(receiver->tip, "异常错误");
    EXPECT_FALSE(store().hasKey(UserInfo::ADDRESS));
}

TEST(LocationErrorMessageTest, CodesReadAsTheirTextsAndUnknownCodesAsUnknownError) {
    // 35 is answered with its own text, while 36, -2 and the int limits get the same one as -1, so
    // a code of any size must be accepted.
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "异常错误"},
        {0, "定位成功"},
        {1, "一些重要参数为空"},
        {12, "缺少定位权限"},
        {34, "无法获取城市信息"},
        {35, "当前IP请求次数超过配额"},
        {36, "异常错误"},
        {-2, "异常错误"},
        {std::numeric_limits<int>::max(), "异常错误"},
        {std::numeric_limits<int>::min(), "异常错误"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(ErrorMessage::Name(code), text) << code;
}

}  // namespace
}  // namespace gb::test
