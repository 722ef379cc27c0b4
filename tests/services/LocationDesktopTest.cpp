/*
 * Runs the bridge against DesktopLocationActivity, which answers from settings in the store
 * instead of a device. A test writes a place, with its parts joined by underscores, and perhaps an
 * error code or a denied permission, then starts the bridge and steps the driver, since the result
 * is reported on the next frame. It then checks what the receiver read and whether an address was
 * kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocationFixture.h"
#include "services/DesktopLocationActivity.h"

namespace gb::test {
namespace {

class LocationDesktopTest : public LocationFixture {
protected:
    void SetUp() override {
        // The base SetUp creates the engine that platform() and store() reach into, so it must run
        // first.
        LocationFixture::SetUp();
        DesktopLocationActivity::Register(platform(), store());
    }
};

TEST_F(LocationDesktopTest, ResultArrivesNextFrameAndKeepsOnlyCountryProvinceCity) {
    store().setString(DesktopLocationActivity::DESKTOPLOCATION, "中国_广东省_深圳市_南山区_科技园路_88号");

    LocationBridge::Instance().StartLocaionInit();
    EXPECT_EQ(receiver->notified, 0);
    driver->step();

    ASSERT_EQ(receiver->notified, 1);
    const LocationInfo& info = *receiver->last;
    EXPECT_EQ(info.NErrorCode, 0);
    EXPECT_EQ(info.SErrorCode, "定位成功");
    EXPECT_EQ(info.SIdAddr, "中国广东省深圳市南山区科技园路88号");
    EXPECT_EQ(info.SDistrict, "南山区");
    EXPECT_EQ(info.SStreet, "科技园路");
    EXPECT_EQ(info.SStreetNum, "88号");
    EXPECT_EQ(storedAddress(), "中国_广东省_深圳市_");
    EXPECT_EQ(DataInst<UserInfo>::Inst().SetAdrressName(), "深圳市");
    driver->step(3);
    EXPECT_EQ(receiver->notified, 1) << "one start, one report";
}

TEST_F(LocationDesktopTest, EveryReadAsksTheActivityAgain) {
    store().setString(DesktopLocationActivity::DESKTOPLOCATION, "中国_广东省_深圳市");
    EXPECT_EQ(LocationBridge::Instance().ReadLocationInfo().SCity, "深圳市");
    store().setString(DesktopLocationActivity::DESKTOPLOCATION, "中国_浙江省_杭州市");
    EXPECT_EQ(LocationBridge::Instance().ReadLocationInfo().SCity, "杭州市");
}

TEST_F(LocationDesktopTest, FailuresShowTheirTextAndKeepNoAddress) {
    struct Case {
        const char* name;
        std::string place;
        int errorSetting;
        bool permissionDenied;
        int code;
        std::string tip;
    };
    // A denied permission gives 12 even with error setting 0, a place with only two parts gives
    // 34, and 99 keeps its number while its text falls back to the unknown error.
    const std::vector<Case> cases = {
        {"error 12 set", "中国_广东省_深圳市", 12, false, 12, "缺少定位权限"},
        {"permission denied", "中国_广东省_深圳市", 0, true, 12, "缺少定位权限"},
        {"no city", "中国_广东省", 0, false, 34, "无法获取城市信息"},
        {"nothing set", "", 0, false, 34, "无法获取城市信息"},
        {"code 23", "中国_广东省_深圳市", 23, false, 23, "连接超时"},
        {"unknown code", "中国_广东省_深圳市", 99, false, 99, "异常错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier pass could have left, so an address found below belongs to this
        // case.
        store().deleteKey(UserInfo::ADDRESS);
        store().setString(DesktopLocationActivity::DESKTOPLOCATION, c.place);
        store().setInt(DesktopLocationActivity::DESKTOPLOCATIONERROR, c.errorSetting);
        platform().setPermissionDenied(DesktopLocationActivity::kPermission, c.permissionDenied);
        receiver->tip.clear();

        LocationBridge::Instance().StartLocaionInit();
        driver->step();

        ASSERT_TRUE(receiver->last);
        EXPECT_EQ(receiver->last->NErrorCode, c.code);
        EXPECT_EQ(receiver->tip, c.tip);
        EXPECT_FALSE(store().hasKey(UserInfo::ADDRESS));
    }
}

TEST_F(LocationDesktopTest, StartWithoutReceiverIsLoggedAndReportsNothing) {
    // The receiver sits on a child of Canvas, so it goes too, and the fixture's `receiver` pointer
    // must not be used after this.
    GameObject::destroy(engine->scenes().find("Canvas"));
    driver->step();
    LocationBridge::Instance().StartLocaionInit();
    driver->step();
    EXPECT_EQ(log.warnings().size(), 1u);
}

}  // namespace
}  // namespace gb::test
