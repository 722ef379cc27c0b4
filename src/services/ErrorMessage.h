#pragma once

#include <string_view>

namespace gb {

// The location service's result codes and the texts shown for them (0 "定位成功", 12 "缺少定位权限", ...).
class ErrorMessage {
public:
    static constexpr int kUnknown = -1;
    static constexpr int kNoPermission = 12;
    static constexpr int kNoCity = 34;

    // The text of a code; a code the service does not define reads as the code -1, "异常错误".
    static std::string_view Name(int code);
};

}  // namespace gb
