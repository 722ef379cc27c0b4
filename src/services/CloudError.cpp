#include "services/CloudError.h"

#include "core/GetLanguage.h"

namespace gb {

using Key = GetLanguage::LanguageTextEnum;

std::string CloudError::message(int code, std::string_view objectId) {
    switch (code) {
        case Network:
            return GetLanguage::Text(Key::cloudNetwork, "网络连接失败");
        case Timeout:
            return GetLanguage::Text(Key::cloudTimeout, "请求超时");
        case BadReply:
            return GetLanguage::Text(Key::cloudBadReply, "服务器应答无效");
        case BadRequest:
            return GetLanguage::Text(Key::cloudBadRequest, "请求参数无效");
        case Unauthorized:
            return GetLanguage::Text(Key::cloudNoPermission, "没有写入权限");
        case Forbidden:
            return GetLanguage::Text(Key::cloudForbidden, "不允许的操作");
        case NotFound:
            return objectId.empty() ? std::string("object not found") : "object not found for " + std::string(objectId);
        case Conflict:
            return GetLanguage::Text(Key::cloudExists, "数据已存在");
        case TooLarge:
        case UriTooLong:
            return GetLanguage::Text(Key::cloudTooLarge, "请求数据过大");
        case UnsupportedType:
            return GetLanguage::Text(Key::cloudBadRequest, "请求参数无效");
        case Server:
            return GetLanguage::Text(Key::cloudServerError, "服务器内部错误");
        case Unavailable:
            return GetLanguage::Text(Key::cloudUnavailable, "服务暂不可用");
        default:
            return GetLanguage::Text(Key::cloudUnknown, "异常错误");
    }
}

}  // namespace gb
