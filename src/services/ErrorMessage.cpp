/*
 * Maps location result codes to display texts through a table whose first entry belongs to code
 * -1, so an index is the code plus one.
 */
#include "services/ErrorMessage.h"

#include <array>

namespace gb {
namespace {

// Indexed by code + 1 (code -1 first).
constexpr std::array<std::string_view, 37> kErrorNames = {
    "异常错误",
    "定位成功",
    "一些重要参数为空",
    "定位失败_由于仅扫描到单个WIFI_且没有基站信息",
    "获取到的请求参数为空_可能获取过程中出现异常",
    "请求服务器过程中的异常_多为网络情况差_链路不通导致",
    "请求被恶意劫持",
    "定位服务返回定位失败",
    "Key鉴权失败",
    "AndroidException常规错误",
    "定位初始化时出现异常",
    "定位客户端启动失败",
    "定位时的基站信息错误",
    "缺少定位权限",
    "定位失败_由于未获得WIFI列表和基站信息_且GPS当前不可用",
    "GPS定位失败_由于设备当前GPS状态差",
    "定位结果被模拟导致定位失败",
    "当前POI检索条件_行政区划检索条件下_无可用地理围栏",
    "定位失败_错误码_17",
    "定位失败_由于手机WIFI功能被关闭同时设置为飞行模式",
    "定位失败_由于手机没插sim卡且WIFI功能被关闭",
    "定位失败_错误码_20",
    "IO操作异常",
    "连接异常",
    "连接超时",
    "无效的参数",
    "空指针异常",
    "URL异常",
    "未知主机",
    "连接服务器失败",
    "通信协议解析错误",
    "Http连接失败",
    "未知的错误",
    "Key鉴权验证失败_请检查Key绑定的sha1值_包名与Apk信息是否对应_或通过高频问题查找相关解决办法",
    "没有获取到设备的定位权限",
    "无法获取城市信息",
    "当前IP请求次数超过配额",
};

}  // namespace

std::string_view ErrorMessage::Name(int code) {
    // With 37 names the last code is -1 + 37 - 1 = 35. Code 12 reads entry 13, code 34 entry 35.
    // The range is checked before the cast, since a negative difference would turn into a huge
    // index.
    const int last = kUnknown + static_cast<int>(kErrorNames.size()) - 1;
    if (code < kUnknown || code > last) return kErrorNames[0];
    return kErrorNames[static_cast<std::size_t>(code - kUnknown)];
}

}  // namespace gb
