#include "services/CloudError.h"

namespace gb {

std::string CloudError::message(int code, std::string_view objectId) {
    switch (code) {
        case Network:
            return "网络连接失败";
        case Timeout:
            return "请求超时";
        case BadReply:
            return "服务器应答无效";
        case BadRequest:
            return "请求参数无效";
        case Unauthorized:
            return "没有写入权限";
        case Forbidden:
            return "不允许的操作";
        case NotFound:
            return objectId.empty() ? std::string("object not found") : "object not found for " + std::string(objectId);
        case Conflict:
            return "数据已存在";
        case TooLarge:
        case UriTooLong:
            return "请求数据过大";
        case UnsupportedType:
            return "请求参数无效";
        case Server:
            return "服务器内部错误";
        case Unavailable:
            return "服务暂不可用";
        default:
            return "异常错误";
    }
}

}  // namespace gb
