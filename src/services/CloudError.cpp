/*
 * Maps cloud error codes to text for the player or in fixed wording. message and codeMessage share
 * one switch in text and differ only in the localised flag, so a new code needs adding just once.
 */
#include "services/CloudError.h"

#include "core/GetLanguage.h"

namespace gb {

using TextKey = GetLanguage::LanguageTextEnum;

std::string CloudError::message(int code, std::string_view objectId) {
    return text(true, code, objectId);
}

std::string CloudError::codeMessage(int code, std::string_view objectId) {
    return text(false, code, objectId);
}

std::string CloudError::text(bool localised, int code, std::string_view objectId) {
    // The Chinese wording is the whole result when localised is false; otherwise it goes to
    // GetLanguage::Text along with the key.
    const auto say = [localised](TextKey key, std::string_view chinese) {
        return localised ? GetLanguage::Text(key, chinese) : std::string(chinese);
    };
    switch (code) {
        case Network:
            return say(TextKey::cloudNetwork, "网络连接失败");
        case Timeout:
            return say(TextKey::cloudTimeout, "请求超时");
        case BadReply:
            return say(TextKey::cloudBadReply, "服务器应答无效");
        case BadRequest:
            return say(TextKey::cloudBadRequest, "请求参数无效");
        case Unauthorized:
            return say(TextKey::cloudNoPermission, "没有写入权限");
        case Forbidden:
            return say(TextKey::cloudForbidden, "不允许的操作");
        // The one case that uses objectId, and it is English for both callers: "a1" gives "object
        // not found for a1", and an empty id drops the ending.
        case NotFound:
            return objectId.empty() ? std::string("object not found") : "object not found for " + std::string(objectId);
        case Conflict:
            return say(TextKey::cloudExists, "数据已存在");
        case TooLarge:
        case UriTooLong:
            return say(TextKey::cloudTooLarge, "请求数据过大");
        case UnsupportedType:
            return say(TextKey::cloudBadRequest, "请求参数无效");
        case Server:
            return say(TextKey::cloudServerError, "服务器内部错误");
        case Unavailable:
        case TooManyRequests:
            return say(TextKey::cloudUnavailable, "服务暂不可用");
        // Codes without a case still get a text, so callers need not check the code first.
        default:
            return say(TextKey::cloudUnknown, "异常错误");
    }
}

}  // namespace gb
